/*
 * Lists the columns of FireData for NURO_TABLE in declaration order; the int key ID comes first
 * and the integer list SpeciesArray last.
 */
#include "tables/rows/fire/FireData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(FireData, ID, Name, Icon, Info, CD, Selfp, Nextp, BulletID, BigAtkp, FollowRange, FollowAngle, AtkBackType,
           AtkBack, BulletLastTime, Atkr, BigAtkr, WeaponAction, WeaponActionCount, BodyAction, BodyActionCount,
           BodyActionTime, WithBody, FireDelay, StrategyType, StrategyArray, IsSuckBlood, SpeciesArray)

} // namespace NuroGame
