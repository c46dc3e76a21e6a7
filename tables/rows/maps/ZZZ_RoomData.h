#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one room of a fixed stage or of the home city.
struct ZZZ_RoomData : TableRow<ZZZ_RoomData, int> {
    int RoomID = 0;
    std::string RoomName;
    Xint TransformID;
    Xint TitleID;
    Xint ThemeID;
    Xint MapID;
    Xint EnimyID;
    Xint DropGroupID;
};

} // namespace NuroGame
