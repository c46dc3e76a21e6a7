/*
 * Holds one talent per row, keyed by ID, with its hero, conditions, icon and an array of
 * description texts.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// A talent.
struct TalentData : TableRow<TalentData, int> {
    int ID = 0;
    std::string Name;
    Xint HeroID;
    std::vector<Xint> ConditionArray;
    std::string Icon;
    std::vector<std::string> DescArray;
};

} // namespace NuroGame
