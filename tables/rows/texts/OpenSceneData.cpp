/*
 * Names the columns of the OpenSceneData table, led by its key.
 */
#include "tables/rows/texts/OpenSceneData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(OpenSceneData, key, pause, destID)

} // namespace NuroGame
