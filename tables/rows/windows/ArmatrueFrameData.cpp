/*
 * Names the full-screen animation table's columns, keyed by ArmatrueID.
 */
#include "tables/rows/windows/ArmatrueFrameData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ArmatrueFrameData, ArmatrueID, ArmatureFile, Armature, ActionName)

} // namespace NuroGame
