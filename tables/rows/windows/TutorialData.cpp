/*
 * Names the tutorial's key and its array of template names.
 */
#include "tables/rows/windows/TutorialData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(TutorialData, TutorialID, Template)

} // namespace NuroGame
