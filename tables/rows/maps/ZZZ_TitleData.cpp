/*
 * Lists the key Index and the four other columns of ZZZ_TitleData for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_TitleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_TitleData, Index, frameID, during, title, subtitle)

} // namespace NuroGame
