/*
 * Lists the key dropWeaponID, the Min and Max pair and QualityArray for NURO_TABLE.
 */
#include "tables/rows/drops/ZZZ_DropWeaponData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_DropWeaponData, dropWeaponID, Min, Max, QualityArray)

} // namespace NuroGame
