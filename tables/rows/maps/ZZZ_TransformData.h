#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// A row is one transition.
struct ZZZ_TransformData : TableRow<ZZZ_TransformData, int> {
    int Index = 0;
    Xfloat during;
    std::string title;
    std::string subtitle;
    std::string armaturefile;
    std::string armature;
    std::string actionname;
};

} // namespace NuroGame
