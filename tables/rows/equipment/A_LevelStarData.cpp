/*
 * Lists the key StarIndex and the four other columns of A_LevelStarData for NURO_TABLE.
 */
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_LevelStarData, StarIndex, StrongID, DropBoxValueScale, PassDropID, DiceNum)

} // namespace NuroGame
