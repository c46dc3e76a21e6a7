#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A creature species to which bonuses and damage can be tied.
struct A_SpeciesData : TableRow<A_SpeciesData, int> {
    int SpeciesID = 0;
    std::string Name;
};

} // namespace NuroGame
