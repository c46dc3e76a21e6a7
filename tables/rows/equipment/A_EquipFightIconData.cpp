/*
 * Pairs the key EquipFightIconID with the text column Image for NURO_TABLE.
 */
#include "tables/rows/equipment/A_EquipFightIconData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_EquipFightIconData, EquipFightIconID, Image)

} // namespace NuroGame
