/*
 * Names the columns for a weapon level's texts, keyed by level.
 */
#include "tables/rows/weapons/WeaponLevelStyleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponLevelStyleData, level, Name, Info)

} // namespace NuroGame
