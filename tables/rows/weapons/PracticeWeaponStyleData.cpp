/*
 * Names the practice level's key and its two bonus arrays.
 */
#include "tables/rows/weapons/PracticeWeaponStyleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(PracticeWeaponStyleData, practiceLv, AtkPlus, HpPlus)

} // namespace NuroGame
