#include "core/resources/ResourceLoader.h"

#include "host/scene/Resources.h"
#include "host/scene/Templates.h"

namespace NuroGame {

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(const std::string &path) {
    auto bytes = host::Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;
    return std::make_shared<TextAsset>(TextAsset{path, std::move(*bytes)});
}

std::shared_ptr<const nlohmann::json> ResourceLoader<const nlohmann::json>::Load(const std::string &path) {
    // Asked first so that a missing template is only our miss, not also the template loader's error.
    if (!host::Templates::Exists(path))
        return nullptr;
    return host::Templates::Load(path);
}

} // namespace NuroGame
