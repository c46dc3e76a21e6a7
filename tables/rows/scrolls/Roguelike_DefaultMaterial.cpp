/*
 * Ties a material to its fallback in a two-column table keyed by MaterialID.
 */
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_DefaultMaterial, MaterialID, DefaultMaterialID)

} // namespace NuroGame
