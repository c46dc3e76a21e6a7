/*
 * Names the weapon class table's columns, keyed by the text StyleName.
 */
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(WeaponStyleData, StyleName, ShortSkillIs, LongSkills, Main)

} // namespace NuroGame
