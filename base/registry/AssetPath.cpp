#include "base/registry/AssetPath.h"

#include "host/loop/Application.h"

namespace NuroGame {

std::string AssetPath::StreamingAssetsPath() {
    return NURO_RESOURCE_DIR;
}

std::string AssetPath::PersistentDataPath() {
    return "file://" + host::Application::DataPath();
}

} // namespace NuroGame
