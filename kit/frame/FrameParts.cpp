/*
 * Resolves template paths to objects and fills text widgets, treating a null root, property or
 * widget as nothing to do.
 */
#include "kit/frame/FrameParts.h"

#include "core/locale/LocalModule.h"
#include "host/widgets/Text.h"

namespace NuroGame {

host::Object *FrameParts::FindObject(host::Object *root, const nlohmann::json &props, const char *key) {
    if (!root || !props.is_object())
        return nullptr;
    auto it = props.find(key);
    // A non-string value counts as missing, since get would throw on it; an empty string passes
    // and names the root.
    if (it == props.end() || !it->is_string())
        return nullptr;
    return ObjectAt(root, it->get<std::string>());
}

host::Object *FrameParts::ObjectAt(host::Object *root, const std::string &path) {
    if (path.empty() || path == ".")
        return root;
    return root->Find(path);
}

void FrameParts::SetKey(host::Text *text, const std::string &key) {
    if (!text)
        return;
    if (text->TypeName() == "TextEx")
        text->SetText(key);
    else
        text->SetText(key.empty() ? key : LocalModule::Local(key));
}

void FrameParts::SetPlain(host::Text *text, const std::string &value) {
    if (text)
        text->SetText(value);
}

} // namespace NuroGame
