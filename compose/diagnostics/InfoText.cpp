/*
 * Composes a label from the app version, the server time and the stored gid, and repaints it from
 * a repeating timer. OnEnable starts that timer and OnDisable cancels it by the same name, so the
 * two strings must match.
 */
#include "compose/diagnostics/InfoText.h"

#include "core/config/ConfigModule.h"
#include "core/time/TimeModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

std::string InfoText::Compose(const std::string &version, const std::string &time, const std::string &gid) {
    return host::Format("测试版{0} {1} {2}", version, time, gid);
}

void InfoText::UpdateUI() {
    if (!text)
        return;
    // Without a TimeModule the time stays empty, and the label has two spaces between version and
    // gid.
    std::string time;
    if (TimeModule *tm = TimeModule::Instance())
        time = TimeModule::ToDateTime(tm->NowTick()).ToString();
    text->SetText(Compose(ConfigModule::AppVersion(), time, host::KeyValueStore::Default().GetString("gid")));
}

void InfoText::Awake() {
    // A widget named in the template wins over the one on this object.
    if (!text)
        text = GetObject()->GetComponent<host::Text>();
    GetObject()->SetActive(false);
}

void InfoText::OnEnable() {
    InvokeRepeating("UpdateUI", 1, 60, [this] { UpdateUI(); });
}

void InfoText::OnDisable() {
    CancelInvoke("UpdateUI");
}

void InfoText::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "text", text);
}

NURO_COMPONENT(InfoText);

} // namespace NuroGame
