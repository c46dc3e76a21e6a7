/*
 * Names the second video's subtitle columns, keyed by start time.
 */
#include "tables/rows/texts/Subtitle2Data.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Subtitle2Data, timestart, subtitle)

} // namespace NuroGame
