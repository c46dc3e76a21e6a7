/*
 * Declares the hero ownership fields and instantiates their int-keyed reader.
 */
#include "tables/rows/creatures/HeroData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(HeroData, CreatureID, PhysiqueIndex, CostType, Value, BanAdValue)

} // namespace NuroGame
