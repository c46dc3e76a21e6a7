/*
 * Declares the star and physique strengthening fields and instantiates their reader.
 */
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_StarPhysicsData, StarPhysicsBuffGroupID, Star, Physics, NumScale, RandomBuffGroupIDArray)

} // namespace NuroGame
