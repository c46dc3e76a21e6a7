/*
 * Names the intro video's subtitle columns, keyed by start time.
 */
#include "tables/rows/texts/SubtitleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(SubtitleData, timestart, subtitle)

} // namespace NuroGame
