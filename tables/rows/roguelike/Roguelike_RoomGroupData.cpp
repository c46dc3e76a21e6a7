/*
 * Pairs the key RoomGroupID with the text column Content for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_RoomGroupData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_RoomGroupData, RoomGroupID, Content)

} // namespace NuroGame
