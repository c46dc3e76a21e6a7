/*
 * Lists TaskID first, then the four other columns of Roguelike_TaskData, for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_TaskData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_TaskData, TaskID, Name, RandomTransformGroupID, FloorNum, FloorPointArray)

} // namespace NuroGame
