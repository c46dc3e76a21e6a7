/*
 * Pairs the key RandomRoomGroupID with the integer list RoomGroupArray for NURO_TABLE.
 */
#include "tables/rows/roguelike/Roguelike_RandomRoomGroup.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_RandomRoomGroup, RandomRoomGroupID, RoomGroupArray)

} // namespace NuroGame
