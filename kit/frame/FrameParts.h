#pragma once
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace host {
class Text;
}

namespace NuroGame {

// What window components share when they read their templates and fill their texts.
//
// The one rule for a template slot: the property is a path below the component's object ("Box/Title"), ""
// or "." naming the object itself. A missing slot (no property, a path that leads nowhere, an object without
// the part) binds nothing, so a damaged template shows less instead of failing.
class FrameParts {
public:
    static host::Object *FindObject(host::Object *root, const nlohmann::json &props, const char *key);
    // The component T on the object the slot names; null for a missing slot.
    template <class T> static T *Find(host::Object *root, const nlohmann::json &props, const char *key) {
        host::Object *o = FindObject(root, props, key);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Fills the reference from the slot (an object, or the component T on it); a missing slot leaves it as
    // it was.
    template <class T>
    static void Bind(host::Ref<T> &ref, host::Object *root, const nlohmann::json &props, const char *key) {
        if constexpr (std::is_same_v<T, host::Object>) {
            if (host::Object *o = FindObject(root, props, key))
                ref = host::Ref<host::Object>(o);
        } else if (T *c = Find<T>(root, props, key)) {
            ref = host::Ref<T>(c);
        }
    }
    // An array of paths under the rule above; an entry that leads nowhere keeps its place as a null reference.
    template <class T>
    static void BindAll(std::vector<host::Ref<T>> &refs, host::Object *root, const nlohmann::json &props,
                        const char *key) {
        refs.clear();
        auto it = root && props.is_object() ? props.find(key) : props.end();
        if (it == props.end() || !it->is_array())
            return;
        for (const nlohmann::json &path : *it) {
            host::Object *o = path.is_string() ? ObjectAt(root, path.get<std::string>()) : nullptr;
            if constexpr (std::is_same_v<T, host::Object>)
                refs.emplace_back(o);
            else
                refs.emplace_back(o ? o->GetComponent<T>() : nullptr);
        }
    }

    // Shows a localisation key on a text widget: a widget that localises by itself (TextEx) takes the key, a
    // plain one gets the text for the device language. A null widget is skipped.
    static void SetKey(host::Text *text, const std::string &key);
    // Shows a text as it is (player input, texts already filled in).
    static void SetPlain(host::Text *text, const std::string &value);

private:
    static host::Object *ObjectAt(host::Object *root, const std::string &path);
};

} // namespace NuroGame
