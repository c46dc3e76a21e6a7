/*
 * Names the scroll table's columns for NURO_TABLE in the order the struct declares them, starting
 * with ScrollID.
 */
#include "tables/rows/scrolls/Roguelike_ScrollData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(Roguelike_ScrollData, ScrollID, Name, icon, Quality, info, DropRangeInfo, UnlockMaterialID, StartShow,
           FullEnergy, Push, EnergyMaterialID)

} // namespace NuroGame
