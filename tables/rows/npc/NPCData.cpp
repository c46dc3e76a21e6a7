/*
 * Lists the columns of NPCData for NURO_TABLE, led by its string key Name.
 */
#include "tables/rows/npc/NPCData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(NPCData, Name, Restype, ResPath, PathName, Slot, ActiveFrameID, InitShow, ShowEvent, HideEvent, ExtraData)

} // namespace NuroGame
