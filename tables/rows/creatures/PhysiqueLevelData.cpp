/*
 * Declares the level fields, five of them arrays, for the reader.
 */
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(PhysiqueLevelData, Lv, Exp, Atk, Hp, Speed, KillExp, KillTalentExp)

} // namespace NuroGame
