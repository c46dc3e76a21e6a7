#pragma once
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <string>

namespace NuroGame {

// Template fields that point at another part of the window: the property is a path from the component's own
// object ("" or "." the object itself). A missing path or part leaves the field as it was, so a damaged
// template shows less instead of failing.
class TemplateRefs {
public:
    static host::Object *FindObject(host::Object *self, const nlohmann::json &props, const char *key) {
        auto it = props.find(key);
        if (!self || it == props.end() || !it->is_string())
            return nullptr;
        const std::string path = it->get<std::string>();
        if (path.empty() || path == ".")
            return self;
        return self->Find(path);
    }
    template <class T>
    static void Read(host::Object *self, const nlohmann::json &props, const char *key, host::Ref<T> &out) {
        if (host::Object *o = FindObject(self, props, key))
            if (T *c = o->GetComponent<T>())
                out = c;
    }
};

} // namespace NuroGame
