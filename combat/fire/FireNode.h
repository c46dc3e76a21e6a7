#pragma once
#include <vector>

namespace NuroGame {

// One node of the fire tree of one skill use: the fire it fires and the fires its bullets pass the turn to
// when they die.
struct FireNode {
    int fireID = 0;
    std::vector<FireNode> next;
};

} // namespace NuroGame
