/*
 * Names the quality table's columns, with the attack range as two bounds.
 */
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponQuality, ID, Desc, AtkRangeMin, AtkRangeMax)

} // namespace NuroGame
