/*
 * Holds one map object under a string key, so rows are told apart by Name and not by a number.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row is one map object.
struct NPCData : TableRow<NPCData, std::string> {
    std::string Name;
    std::string Restype;
    std::string ResPath;
    std::string PathName;
    // A list of texts, so one object can carry several entries or none.
    std::vector<std::string> Slot;
    Xint ActiveFrameID;
    Xbool InitShow;
    Xint ShowEvent;
    Xint HideEvent;
    std::string ExtraData;
};

} // namespace NuroGame
