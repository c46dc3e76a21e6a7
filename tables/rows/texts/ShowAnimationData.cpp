/*
 * Names the two columns that map a key to an animID.
 */
#include "tables/rows/texts/ShowAnimationData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ShowAnimationData, key, animID)

} // namespace NuroGame
