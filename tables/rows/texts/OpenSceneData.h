#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct OpenSceneData : TableRow<OpenSceneData, int> {
    int key = 0;
    Xbool pause;
    std::string destID;
};

} // namespace NuroGame
