/*
 * Names the window table's columns for NURO_TABLE, keyed by type_ID, with both flags last.
 */
#include "tables/rows/windows/FrameTolvekData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(FrameTolvekData, type_ID, frames_name, move_armaturefile, move_armature, frames_image, pause_game, keep_top)

} // namespace NuroGame
