/*
 * Holds one gold stage per row, keyed by Index, with the room and drop group as numeric IDs.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A row is one gold stage.
struct ZZZ_StageMoney : TableRow<ZZZ_StageMoney, int> {
    int Index = 0;
    std::string StageName;
    Xint RoomID;
    Xint DropGroupID;
    Xint OpenLevel;
    // A fraction, as HurtToMoney is.
    Xfloat TimeCount;
    std::string SelectBg;
    Xint SelectCreatureID;
    std::string Info;
    std::vector<Xint> ItemIDArray;
    Xfloat HurtToMoney;
};

} // namespace NuroGame
