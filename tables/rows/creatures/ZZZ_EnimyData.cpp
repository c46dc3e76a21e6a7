/*
 * Declares the roster fields, with the text key first, and instantiates their reader.
 */
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_EnimyData, enimyID, roomTag, indexTag, CreatureID, Num, PhysicsID, Level, BtName, birthIndex, HeadName,
           BuffArray)

} // namespace NuroGame
