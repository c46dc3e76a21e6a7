/*
 * Names the columns of the OpenFrameData table, led by its key.
 */
#include "tables/rows/texts/OpenFrameData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(OpenFrameData, key, pause, isOpen, destID)

} // namespace NuroGame
