/*
 * Maps an integer key to a name through a two-column table.
 */
#include "tables/rows/texts/ActionData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ActionData, key, name)

} // namespace NuroGame
