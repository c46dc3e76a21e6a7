#include "core/resources/CacheModule.h"

#include "core/registry/RootModule.h"

namespace NuroGame {

CacheModule *CacheModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<CacheModule>() : nullptr;
}

void CacheModule::Init() {
    resourcesdict.clear();
}

std::vector<CacheModule::KindLoader> &CacheModule::Kinds() {
    static std::vector<KindLoader> kinds;
    return kinds;
}

void CacheModule::AddKind(KindLoader loader) {
    Kinds().push_back(std::move(loader));
}

std::any CacheModule::Load(const std::string &path) {
    auto it = resourcesdict.find(path);
    if (it != resourcesdict.end())
        return it->second;
    std::any loaded;
    for (auto &kind : Kinds()) {
        loaded = kind(path);
        if (loaded.has_value())
            break;
    }
    if (!loaded.has_value()) {
        if (auto node = ResourceLoader<const nlohmann::json>::Load(path))
            loaded = node;
        else if (auto text = ResourceLoader<TextAsset>::Load(path))
            loaded = text;
    }
    resourcesdict[path] = loaded;
    return loaded;
}

} // namespace NuroGame
