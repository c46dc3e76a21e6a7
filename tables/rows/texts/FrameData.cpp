/*
 * Names the two columns that map a key to frame_name.
 */
#include "tables/rows/texts/FrameData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(FrameData, key, frame_name)

} // namespace NuroGame
