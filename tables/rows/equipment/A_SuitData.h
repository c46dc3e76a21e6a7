/*
 * Holds one suit under an int key: its equipment ids, three separate integer lists and a list of
 * description texts.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// An equipment suit.
struct A_SuitData : TableRow<A_SuitData, int> {
    int SuitID = 0;
    std::string Name;
    std::vector<Xint> EquipIDArray;
    std::vector<Xint> E2AttrArray;
    std::vector<Xint> E3AttrArray;
    std::vector<Xint> E4AttrArray;
    std::vector<std::string> DescArray;
};

} // namespace NuroGame
