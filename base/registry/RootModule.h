#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace NuroGame {

// The module registry: one persistent object "RootModule" with one child object per module class. A module
// is made on its first request and lives until DestroyInstance (logout, account switch).
class RootModule : public host::Component {
public:
    // The registry, made on first use; a registry whose object was destroyed counts as absent, and during
    // DestroyInstance there is none (null), so module callbacks run by the teardown make nothing anew.
    static RootModule *Instance();
    // Tears down the registry and every module now; LoginData is cleared.
    static void DestroyInstance();
    // The login record of the account being switched to; survives the teardown that precedes it.
    static std::string LoginData;

    template <class T> T *GetModule() {
        static_assert(std::is_base_of_v<host::Component, T> && std::is_base_of_v<BaseModule, T>,
                      "a module is a component that implements BaseModule");
        auto it = dict.find(std::type_index(typeid(T)));
        if (it != dict.end()) {
            if (it->second.object)
                return static_cast<T *>(it->second.module);
            dict.erase(it); // someone destroyed the module's object behind our back: make it again
        }
        if (tearingDown_) {
            ReportTearDownRequest(typeid(T));
            return nullptr;
        }
        host::Object *child = host::Object::Create(SimpleName(typeid(T)), GetObject());
        // Awake and OnEnable run inside AddComponent, so before the entry and before Init.
        T *module = child->AddComponent<T>();
        dict[std::type_index(typeid(T))] = Entry{host::Ref<host::Component>(module), module};
        // The entry exists before Init, so an Init that asks for its own class gets this module.
        static_cast<BaseModule *>(module)->Init();
        return module;
    }
    template <class T> bool HasModule() const {
        auto it = dict.find(std::type_index(typeid(T)));
        return it != dict.end() && it->second.object;
    }

    // "NuroGame::CacheModule" gives "CacheModule".
    static std::string SimpleName(const std::type_info &type);

private:
    struct Entry {
        host::Ref<host::Component> object;
        BaseModule *module = nullptr;
    };
    static void ReportTearDownRequest(const std::type_info &type);

    static host::Ref<RootModule> instance;
    static bool destroying_;
    static std::mutex syncRoot;
    std::unordered_map<std::type_index, Entry> dict;
    bool tearingDown_ = false;
};

} // namespace NuroGame
