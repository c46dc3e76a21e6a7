/*
 * Names the two columns of the practice table, keyed by PracticeLv.
 */
#include "tables/rows/weapons/PracticeData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(PracticeData, PracticeLv, NeexPracticeExp)

} // namespace NuroGame
