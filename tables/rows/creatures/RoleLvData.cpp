/*
 * Declares the talent level fields and instantiates their int-keyed reader.
 */
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(RoleLvData, ID, Exp, CostID)

} // namespace NuroGame
