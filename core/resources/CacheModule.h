#pragma once
#include "base/registry/BaseModule.h"
#include "core/resources/ResourceLoader.h"
#include "host/scene/Component.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace NuroGame {

// Resources loaded by path and kept for the registry's life, so each path is read from the package at most
// once; a missing resource is kept as nothing and not asked for again.
class CacheModule : public host::Component, public BaseModule {
public:
    static CacheModule *Instance();
    void Init() override;

    // Whatever the path holds, as a std::shared_ptr<Kind> in the any (an object template is
    // std::shared_ptr<const nlohmann::json>, a text asset std::shared_ptr<TextAsset>); empty when nothing.
    std::any Load(const std::string &path);

    // The resource as a T; null when missing or when the path is cached as another kind (no second load).
    template <class T> std::shared_ptr<T> Load(const std::string &path) {
        auto it = resourcesdict.find(path);
        if (it != resourcesdict.end()) {
            if (auto *p = std::any_cast<std::shared_ptr<T>>(&it->second))
                return *p;
            return nullptr;
        }
        std::shared_ptr<T> loaded = ResourceLoader<T>::Load(path);
        resourcesdict[path] = loaded ? std::any(loaded) : std::any();
        return loaded;
    }

    bool IsCached(const std::string &path) const { return resourcesdict.count(path) != 0; }

private:
    std::unordered_map<std::string, std::any> resourcesdict;
};

} // namespace NuroGame
