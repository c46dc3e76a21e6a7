/*
 * Names the settings table's columns for NURO_TABLE, keyed by ConfigureID, in the struct's order.
 */
#include "tables/rows/texts/Configuration.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Configuration, ConfigureID, Name, FirstHero, DoorOpen, AnalysisOpen, BagWarning, BagWarningk, BagHeavy,
           BagHeavyk, MaxpassedLevel)

} // namespace NuroGame
