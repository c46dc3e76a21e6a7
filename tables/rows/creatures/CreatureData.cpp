/*
 * Declares the creature fields, key first, and instantiates their reader. Each name must match a
 * member of the row struct exactly.
 */
#include "tables/rows/creatures/CreatureData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(CreatureData, creatureID, ArmatureFile, ArmatureName, Icon, BodyScale, CreatureType, Name, Mass, ViewRange,
           FollowRange, DefaultWeaponID, DefaultClothesID, SkillArray, BirthSkillID, ReliveSkillID, UpdateSkillID,
           SkillLvArray, NPCArmatureFile, NPCArmature, Graphic, Lv, LikeWeapon, Job, Info, Slogan)

} // namespace NuroGame
