#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One row per forge material.
struct MaterialData : TableRow<MaterialData, int> {
    int MaterialID = 0;
    std::string Name;
    std::string icon;
    Xint Quality;
    std::string info;
    Xint FireID;
    Xint Num;
    std::vector<Xfloat> Make;
};

} // namespace NuroGame
