#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One weapon tier at one weapon level.
struct DropData : TableRow<DropData, std::string> {
    std::string DropKey;
    Xint Statge;
    Xfloat p;
    Xint Level;
    Xint Color;
    Xfloat Icep;
    Xfloat Firep;
    Xfloat Poisonp;
    Xfloat Extra1;
    Xfloat Extra2;
};

} // namespace NuroGame
