/*
 * Lists the key Level and the seven other columns of MainBoxData for NURO_TABLE.
 */
#include "tables/rows/economy/MainBoxData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(MainBoxData, Level, Cost, ArmatureFile, Armatrue, Quality, NextTime, DropGroupID, WeaponLv)

} // namespace NuroGame
