#pragma once
#include "host/widgets/Text.h"

#include <string>

namespace NuroGame {

// The localised text widget: what windows assign is a localisation key, what it shows (and what reading the
// text gives) is the key's text in the device language. Assigning the key already shown does not translate
// again, so a window may set its texts every frame.
class TextEx : public host::Text {
public:
    std::string storekey;
    bool m_Localization = false;

    bool Localization() const { return m_Localization; }
    void SetLocalization(bool on) { m_Localization = on; }

    void SetText(const std::string &value) override;
    const std::string &GetText() const override { return host::Text::GetText(); }

    void Awake() override;
    void Load(const nlohmann::json &props) override;

    static std::string Translate(const std::string &key);

private:
    bool loading_ = false;
};

} // namespace NuroGame
