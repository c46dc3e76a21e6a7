#pragma once
#include "kit/frame/FrameParts.h"

namespace NuroGame {

// Template fields that point at another part of the window, read under the one slot rule of FrameParts.
class TemplateRefs {
public:
    static host::Object *FindObject(host::Object *self, const nlohmann::json &props, const char *key) {
        return FrameParts::FindObject(self, props, key);
    }
    template <class T>
    static void Read(host::Object *self, const nlohmann::json &props, const char *key, host::Ref<T> &out) {
        FrameParts::Bind(out, self, props, key);
    }
};

} // namespace NuroGame
