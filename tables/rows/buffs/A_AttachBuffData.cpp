/*
 * Declares the attach-buff fields and instantiates their int-keyed table reader.
 */
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(A_AttachBuffData, AttachBuffID, Percent, BuffID)

} // namespace NuroGame
