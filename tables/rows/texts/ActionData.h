#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct ActionData : TableRow<ActionData, int> {
    int key = 0;
    std::string name;
};

} // namespace NuroGame
