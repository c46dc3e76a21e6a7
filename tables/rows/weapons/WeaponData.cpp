/*
 * Names the predefined weapon table's columns for NURO_TABLE, from the key ID through the figures
 * to the art names.
 */
#include "tables/rows/weapons/WeaponData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponData, ID, Description, Seed, Style, Level, Attrib, ShortSkillID, LongSkillID, Special, Atk, HP,
           ShortRangeMax, LongRangeMax, AimRangeMax, Name, ArmatureFile, ArmatureName, Picture, Icon, SmallIcon)

} // namespace NuroGame
