/*
 * Names the two columns that map an Index to a HeroID.
 */
#include "tables/rows/texts/LoginHeroData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(LoginHeroData, Index, HeroID)

} // namespace NuroGame
