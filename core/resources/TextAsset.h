#pragma once
#include <string>

namespace NuroGame {

// A text or byte asset packed with the game, loaded by path.
struct TextAsset {
    std::string path;
    std::string bytes;
    const std::string &text() const { return bytes; }
};

} // namespace NuroGame
