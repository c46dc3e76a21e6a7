#pragma once
#include <string>
#include <utility>
#include <vector>

namespace NuroGame {

// The game's collision layers and the pairs of them that meet, declared once when the first room starts.
class RoomPhysics {
public:
    static const std::vector<std::string> &Layers();
    static const std::vector<std::pair<std::string, std::string>> &Pairs();
    // Declares the layers and the table unless this was done already in this process.
    static void EnsureDeclared();
    static bool Declared();
};

} // namespace NuroGame
