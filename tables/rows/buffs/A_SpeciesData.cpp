/*
 * Declares the species key and name and instantiates their reader.
 */
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_SpeciesData, SpeciesID, Name)

} // namespace NuroGame
