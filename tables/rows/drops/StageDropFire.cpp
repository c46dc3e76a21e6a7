/*
 * Pairs the key StageID with one float array column for NURO_TABLE.
 */
#include "tables/rows/drops/StageDropFire.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(StageDropFire, StageID, P)

} // namespace NuroGame
