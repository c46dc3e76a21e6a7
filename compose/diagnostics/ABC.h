#pragma once
#include <string>

namespace NuroGame {

// The two-field record of a developer test component.
struct ABC {
    int index = 0;
    std::string str;
};

} // namespace NuroGame
