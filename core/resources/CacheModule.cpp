/*
 * Looks a path up in one shared table before asking the loaders, and records the outcome either
 * way.
 */
#include "core/resources/CacheModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

CacheModule *CacheModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<CacheModule>() : nullptr;
}

void CacheModule::Init() {
    resourcesdict.clear();
}

std::any CacheModule::Load(const std::string &path) {
    auto it = resourcesdict.find(path);
    if (it != resourcesdict.end())
        return it->second;
    // The template kind is tried first, so a path that holds both is cached as a template, not as
    // text.
    std::any loaded;
    if (auto node = ResourceLoader<const nlohmann::json>::Load(path))
        loaded = node;
    else if (auto text = ResourceLoader<TextAsset>::Load(path))
        loaded = text;
    resourcesdict[path] = loaded;
    return loaded;
}

} // namespace NuroGame
