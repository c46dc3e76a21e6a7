/*
 * Names the weapon level key and the Quality array beside it.
 */
#include "tables/rows/weapons/WeaponPracticeExp.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponPracticeExp, weaponLv, Quality)

} // namespace NuroGame
