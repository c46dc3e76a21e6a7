/*
 * Lists the columns of A_EquipData for NURO_TABLE in declaration order, with the int key EquipID
 * first.
 */
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_EquipData, EquipID, Name, Quality, Icon, Localation, AttrArray, MaxLevel, UpLvArray, MaxStar, UpStarArray,
           UpLvCostArray, UpStarCostArray, Desc, RepeatDropGroupID, FightShopCostID)

} // namespace NuroGame
