#include "tables/rows/buffs/A_GenusData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_GenusData, GenusID, Desc, DescShort, Style)

} // namespace NuroGame
