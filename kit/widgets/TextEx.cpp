#include "kit/widgets/TextEx.h"

#include "core/locale/LocalModule.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

std::string TextEx::Translate(const std::string &key) {
    return LocalModule::Local(key, key);
}

void TextEx::SetText(const std::string &value) {
    if (loading_ || !m_Localization) {
        host::Text::SetText(value);
        return;
    }
    if (!storekey.empty() && value.empty()) {
        storekey.clear();
        host::Text::SetText("");
        return;
    }
    if (!storekey.empty() && storekey == value)
        return;
    storekey = value;
    host::Text::SetText(Translate(value));
}

void TextEx::Awake() {
    host::Text::Awake();
    // The text written on the template is the key.
    if (m_Localization && storekey.empty()) {
        storekey = host::Text::GetText();
        if (!storekey.empty())
            host::Text::SetText(Translate(storekey));
    }
}

void TextEx::Load(const nlohmann::json &props) {
    host::Props::Read(props, "Localization", m_Localization);
    host::Props::Read(props, "m_Localization", m_Localization);
    // The template's text is taken as it stands; Awake turns it into a key.
    loading_ = true;
    host::Text::Load(props);
    loading_ = false;
}

NURO_COMPONENT(TextEx);

} // namespace NuroGame
