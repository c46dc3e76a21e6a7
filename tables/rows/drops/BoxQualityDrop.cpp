/*
 * Lists the key Quality and three Xint columns of BoxQualityDrop for NURO_TABLE.
 */
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(BoxQualityDrop, Quality, LOW, MIDDLE, HIGH)

} // namespace NuroGame
