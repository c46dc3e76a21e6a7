/*
 * Declares the attribute fields and instantiates the int-keyed reader for them.
 */
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_AttributeData, AttributeID, Score, Quality, Genus, Species, Value, Desc, IsShow, RandAttrDesc)

} // namespace NuroGame
