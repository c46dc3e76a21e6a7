/*
 * Names the weapon group's key and its array of level weights.
 */
#include "tables/rows/weapons/Roguelike_WeaponRandomGroup.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_WeaponRandomGroup, WeaponRandomGroupID, WeaponDropArray)

} // namespace NuroGame
