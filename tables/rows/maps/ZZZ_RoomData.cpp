/*
 * Lists the key RoomID, the room name and six Xint columns for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_RoomData, RoomID, RoomName, TransformID, TitleID, ThemeID, MapID, EnimyID, DropGroupID)

} // namespace NuroGame
