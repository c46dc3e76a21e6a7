#pragma once
#include <optional>
#include <string>

namespace NuroGame {

class TableAsset {
public:
    // The bytes of a packed table under the resource roots ("data/<Table>"), read in one piece: a stage's
    // first load reads megabytes of them. Nothing when the asset is missing or cannot be read.
    static std::optional<std::string> Load(const std::string &path);
};

} // namespace NuroGame
