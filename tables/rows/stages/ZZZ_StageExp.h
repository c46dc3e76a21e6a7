/*
 * Holds one experience stage per row, keyed by Index; the room and drop group are held as numeric
 * IDs, not as nested rows.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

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
