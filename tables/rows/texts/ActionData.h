/*
 * Holds one name per row, found by its integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

struct ActionData : TableRow<ActionData, int> {
    int key = 0;
    std::string name;
};

} // namespace NuroGame
