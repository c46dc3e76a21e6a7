/*
 * Lists the key Index, the float during and five text columns for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_TransformData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_TransformData, Index, during, title, subtitle, armaturefile, armature, actionname)

} // namespace NuroGame
