/*
 * Names the two columns that map a key to anim_name.
 */
#include "tables/rows/texts/AnimData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(AnimData, key, anim_name)

} // namespace NuroGame
