/*
 * Names the columns of a weapon class at one level, from the text key StyleID to the SmallIcon
 * array.
 */
#include "tables/rows/weapons/WeaponStyleLevelData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponStyleLevelData, StyleID, AtkMin, AtkMax, HPMin, HPMax, RangeShort, RangeLong, RangeAim, Name,
           ArmatureFile, ArmatureName, Picture, Icon, SmallIcon)

} // namespace NuroGame
