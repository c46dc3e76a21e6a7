/*
 * Lists the key randomMapID, three Xint columns and taskIDArray for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_RandomTaskID, randomMapID, Success, Fail, Pass, taskIDArray)

} // namespace NuroGame
