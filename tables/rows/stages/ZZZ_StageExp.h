#pragma once
#include <string>
#include <vector>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one experience stage.
struct ZZZ_StageExp : TableRow<ZZZ_StageExp, int> {
    int Index = 0;
    std::string StageName;
    Xint RoomID;
    Xint DropGroupID;
    Xint OpenLevel;
    std::string SelectBg;
    Xint SelectCreatureID;
    std::string Info;
    std::vector<Xint> ItemIDArray;
    Xfloat ExpCount;
};

} // namespace NuroGame
