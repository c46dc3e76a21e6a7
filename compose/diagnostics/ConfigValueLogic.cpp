/*
 * Builds one button per tunable value by cloning a hidden template, then wires the raise, lower
 * and close buttons. Pressing a value button stores its key in currentkey. Raising and lowering
 * act on that key through ConfigValueModule, after which UpdateConfigValue redraws the description
 * and the number. Load has to fill the widget references before InitWithObjects runs, because a
 * missing widget is skipped and gets no listener.
 */
#include "compose/diagnostics/ConfigValueLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void ConfigValueLogic::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "ConfigDescription", ConfigDescription);
    TemplateRefs::Read(GetObject(), props, "ConfigValue", ConfigValueText);
    TemplateRefs::Read(GetObject(), props, "tempButton", tempButton);
    TemplateRefs::Read(GetObject(), props, "addbtn", addbtn);
    TemplateRefs::Read(GetObject(), props, "delbtn", delbtn);
    TemplateRefs::Read(GetObject(), props, "close", close);
}

void ConfigValueLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    if (close)
        close->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_}); });
    ConfigValueModule *values = ConfigValueModule::Instance();
    if (host::Button *temp = tempButton.Get()) {
        host::Object *templateObject = temp->GetObject();
        // The template stays hidden and serves only as the source of copies, so each copy is
        // switched on explicitly.
        templateObject->SetActive(false);
        const std::vector<ConfigValue> keys = values ? values->GetValues() : std::vector<ConfigValue>{};
        for (size_t i = 0; i < keys.size(); ++i) {
            const ConfigValue key = keys[i];
            host::Object *copy = Tools::AddObject(templateObject->Parent(), templateObject);
            if (!copy)
                continue;
            copy->SetActive(true);
            if (host::Text *label = copy->GetComponentInChildren<host::Text>())
                label->SetText(ConfigValueName(key));
            // Three columns 200 apart around x 0, rows going down by 80 from y 200: entry 0 lands
            // at (-200, 200), entry 4 at (0, 120).
            const int n = static_cast<int>(i);
            copy->GetTransform().SetLocalPosition(
                {static_cast<float>((n % 3) * 200 - 200), static_cast<float>(200 - (n / 3) * 80), 0});
            if (auto *b = copy->GetComponent<host::Button>())
                b->AddListener([this, key] {
                    currentkey = key;
                    UpdateConfigValue();
                });
        }
    }
    // currentkey starts as VSyncCount, so these two buttons act on it even before a value button
    // is pressed.
    if (addbtn)
        addbtn->AddListener([this] {
            if (ConfigValueModule *m = ConfigValueModule::Instance())
                m->AddValue(currentkey);
            UpdateConfigValue();
        });
    if (delbtn)
        delbtn->AddListener([this] {
            if (ConfigValueModule *m = ConfigValueModule::Instance())
                m->DelValue(currentkey);
            UpdateConfigValue();
        });
}

void ConfigValueLogic::UpdateConfigValue() {
    ConfigValueModule *m = ConfigValueModule::Instance();
    if (!m)
        return;
    FrameParts::SetKey(ConfigDescription.Get(), m->GetDesc(currentkey));
    if (ConfigValueText) {
        std::optional<int> v = m->GetValue(currentkey);
        // A key without an entry shows blank text, since 0 is a real setting.
        ConfigValueText->SetText(v ? std::to_string(*v) : std::string());
    }
}

NURO_COMPONENT(ConfigValueLogic);

} // namespace NuroGame
