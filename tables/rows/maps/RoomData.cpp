/*
 * Lists the columns of RoomData for NURO_TABLE: the int key, two template texts, then the slots
 * wave by wave.
 */
#include "tables/rows/maps/RoomData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

// Three waves of four slots with five columns each give 60 columns; with roomID, Template and
// Template_pass the list has 63 names.
NURO_TABLE(RoomData, roomID, Template, Template_pass, CreatureID11, Number11, PhysiqueIndex11, Level11, BtName11,
           CreatureID12, Number12, PhysiqueIndex12, Level12, BtName12, CreatureID13, Number13, PhysiqueIndex13, Level13,
           BtName13, CreatureID14, Number14, PhysiqueIndex14, Level14, BtName14, CreatureID21, Number21,
           PhysiqueIndex21, Level21, BtName21, CreatureID22, Number22, PhysiqueIndex22, Level22, BtName22, CreatureID23,
           Number23, PhysiqueIndex23, Level23, BtName23, CreatureID24, Number24, PhysiqueIndex24, Level24, BtName24,
           CreatureID31, Number31, PhysiqueIndex31, Level31, BtName31, CreatureID32, Number32, PhysiqueIndex32, Level32,
           BtName32, CreatureID33, Number33, PhysiqueIndex33, Level33, BtName33, CreatureID34, Number34,
           PhysiqueIndex34, Level34, BtName34)

} // namespace NuroGame
