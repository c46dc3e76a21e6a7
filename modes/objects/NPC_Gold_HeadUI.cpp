/*
 * Writes a message line and an amount, and fades the graphics that show the amount. GetGold sets
 * the number, fades it in and leaves the fade-out to a routine. A reference that was not found is
 * skipped, so a template may lack any of the parts.
 */
#include "modes/objects/NPC_Gold_HeadUI.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void NPC_Gold_HeadUI::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "timecount", timecount);
    TemplateRefs::Read(GetObject(), props, "goldnum", goldnum);
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "getobj"))
        getobj = o;
}

void NPC_Gold_HeadUI::SetString(const std::string &value) {
    if (host::Text *t = timecount.Get())
        t->SetText(value);
}

void NPC_Gold_HeadUI::SetAlpha(float duration, float alpha) {
    host::Object *o = getobj.Get();
    if (!o)
        return;
    for (host::Graphic *g : o->GetComponentsInChildren<host::Graphic>(true))
        g->CrossFadeAlpha(alpha, duration, true);
}

void NPC_Gold_HeadUI::GetGold(int amount) {
    if (host::Text *t = goldnum.Get())
        t->SetText(std::to_string(amount));
    // The amount fades in over 0.1 s; the routine waits GoldHold, 1 s, and then fades it out over
    // 0.5 s, so it is gone after about 1.5 s.
    SetAlpha(0.1f, 1);
    StartRoutine(FadeGold());
}

host::Routine NPC_Gold_HeadUI::FadeGold() {
    co_await host::WaitSeconds{GoldHold};
    SetAlpha(0.5f, 0);
}

NURO_COMPONENT(NPC_Gold_HeadUI);

} // namespace NuroGame
