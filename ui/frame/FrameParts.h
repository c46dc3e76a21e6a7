#pragma once
#include "host/scene/Object.h"

#include <nlohmann/json.hpp>

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// What window components share when they read their templates and fill their texts.
class FrameParts {
public:
    // The component T on the object that the property names by path below root ("Box/Title"); null when the
    // property is absent, the path leads nowhere or the object has no T.
    template <class T> static T *Find(host::Object *root, const nlohmann::json &props, const char *key) {
        host::Object *o = FindObject(root, props, key);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static host::Object *FindObject(host::Object *root, const nlohmann::json &props, const char *key);

    // Shows a localisation key on a text widget: a widget that localises by itself (TextEx) takes the key, a
    // plain one gets the text for the device language. A null widget is skipped.
    static void SetKey(host::Text *text, const std::string &key);
    // Shows a text as it is (player input, texts already filled in).
    static void SetPlain(host::Text *text, const std::string &value);
};

} // namespace NuroGame
