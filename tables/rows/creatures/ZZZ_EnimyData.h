/*
 * Holds one roster entry under a text key. EnimyStruct copies its values into a spawn entry,
 * except for the key and the two tags.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One entry of an enemy roster.
struct ZZZ_EnimyData : TableRow<ZZZ_EnimyData, std::string> {
    std::string enimyID;
    Xint roomTag;
    Xint indexTag;
    Xint CreatureID;
    Xint Num;
    Xint PhysicsID;
    Xint Level;
    std::string BtName;
    Xint birthIndex;
    std::string HeadName;
    std::vector<Xint> BuffArray;
};

} // namespace NuroGame
