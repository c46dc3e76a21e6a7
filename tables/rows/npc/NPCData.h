#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one map object.
struct NPCData : TableRow<NPCData, std::string> {
    std::string Name;
    std::string Restype;
    std::string ResPath;
    std::string PathName;
    std::vector<std::string> Slot;
    Xint ActiveFrameID;
    Xbool InitShow;
    Xint ShowEvent;
    Xint HideEvent;
    std::string ExtraData;
};

} // namespace NuroGame
