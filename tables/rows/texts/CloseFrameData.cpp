/*
 * Names the columns of the CloseFrameData table, led by its key.
 */
#include "tables/rows/texts/CloseFrameData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(CloseFrameData, key, pause, isClose, closeID)

} // namespace NuroGame
