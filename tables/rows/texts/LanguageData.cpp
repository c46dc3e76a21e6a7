/*
 * Names the text key's column, then def and the language columns.
 */
#include "tables/rows/texts/LanguageData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(LanguageData, key, def, english, chinese, traditionalchinese)

} // namespace NuroGame
