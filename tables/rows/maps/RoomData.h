/*
 * Holds one room as a flat row under an int key. Slot columns end in two digits, the wave from 1
 * to 3 and the slot from 1 to 4. DataExtensionInGame::GetRoomCreatures reads them back as nested
 * lists.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is a room described as three waves of up to four creature slots each.
struct RoomData : TableRow<RoomData, int> {
    int roomID = 0;
    std::string Template;
    std::string Template_pass;
    Xint CreatureID11;
    // A count below 1 ends the wave for GetRoomCreatures, so later slots of that wave are skipped
    // even when filled.
    Xint Number11;
    Xint PhysiqueIndex11;
    Xint Level11;
    std::string BtName11;
    Xint CreatureID12;
    Xint Number12;
    Xint PhysiqueIndex12;
    Xint Level12;
    std::string BtName12;
    Xint CreatureID13;
    Xint Number13;
    Xint PhysiqueIndex13;
    Xint Level13;
    std::string BtName13;
    Xint CreatureID14;
    Xint Number14;
    Xint PhysiqueIndex14;
    Xint Level14;
    std::string BtName14;
    Xint CreatureID21;
    // The first count of wave 2: below 1, it drops waves 2 and 3 from the list.
    Xint Number21;
    Xint PhysiqueIndex21;
    Xint Level21;
    std::string BtName21;
    Xint CreatureID22;
    Xint Number22;
    Xint PhysiqueIndex22;
    Xint Level22;
    std::string BtName22;
    Xint CreatureID23;
    Xint Number23;
    Xint PhysiqueIndex23;
    Xint Level23;
    std::string BtName23;
    Xint CreatureID24;
    Xint Number24;
    Xint PhysiqueIndex24;
    Xint Level24;
    std::string BtName24;
    Xint CreatureID31;
    // Reached only when slots 11 and 21 both have a count of at least 1.
    Xint Number31;
    Xint PhysiqueIndex31;
    Xint Level31;
    std::string BtName31;
    Xint CreatureID32;
    Xint Number32;
    Xint PhysiqueIndex32;
    Xint Level32;
    std::string BtName32;
    Xint CreatureID33;
    Xint Number33;
    Xint PhysiqueIndex33;
    Xint Level33;
    std::string BtName33;
    Xint CreatureID34;
    Xint Number34;
    Xint PhysiqueIndex34;
    Xint Level34;
    std::string BtName34;
};

} // namespace NuroGame
