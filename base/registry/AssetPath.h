#pragma once
#include <string>

namespace NuroGame {

// The host's two folders as paths.
class AssetPath {
public:
    // Read-only files packed with the app.
    static std::string StreamingAssetsPath();
    // "file://" and the writable data folder.
    static std::string PersistentDataPath();
};

} // namespace NuroGame
