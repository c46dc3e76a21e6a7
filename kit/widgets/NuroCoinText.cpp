/*
 * Counts a shown number towards a target, paced by animation events. SetValue stores the target
 * and starts the "start" animation; each "change_value" event then runs ChangeValue, which moves
 * current, writes the text and returns to "normal" once the target is reached.
 */
#include "kit/widgets/NuroCoinText.h"

#include "base/registry/DebugTool.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

#include <algorithm>
#include <string>

namespace NuroGame {

void NuroCoinText::Awake() {
    if (!armatureComponent) {
        DebugTool::LogError("NuroCoinText 没有动画");
        return;
    }
    listener_ = armatureComponent->AddListener(host::ArmatureEvent::FrameEvent,
                                               [this](const host::ArmatureEvent &e) { OnFrameEvent(e); });
    armatureComponent->Play("normal");
}

void NuroCoinText::OnDestroy() {
    if (armatureComponent && listener_)
        armatureComponent->RemoveListener(listener_);
    listener_ = 0;
}

void NuroCoinText::SetValue(int v) {
    target = v;
    // A target set during a run needs no restart: ChangeValue reads target afresh at each step.
    if (v == current || ischanging)
        return;
    if (!armatureComponent) {
        // Without its animation nothing would ever step the count: show the value at once.
        current = target;
        if (text)
            text->SetText(std::to_string(current));
        return;
    }
    armatureComponent->Stop();
    armatureComponent->Play("start");
    ischanging = true;
}

void NuroCoinText::OnFrameEvent(const host::ArmatureEvent &e) {
    if (e.name == "change_value")
        ChangeValue();
}

void NuroCoinText::ChangeValue() {
    // A current of -1, the initial value, fails this test, so the first value appears in one step
    // instead of being counted up.
    if (current >= 0 && current < target) {
        const int gap = target - current;
        // The step follows the remaining gap: from 0 to 60 the count shows 49, 56, then 57, 58, 59
        // and 60. The min below stops a step of 7 over a gap of 5 from overshooting.
        const int step = gap < 5 ? 1 : gap < 50 ? 7 : gap < 500 ? 49 : 371;
        current = std::min(current + step, target);
    } else {
        current = target;
    }
    if (text)
        text->SetText(std::to_string(current));
    if (current == target && armatureComponent) {
        ischanging = false;
        armatureComponent->Stop();
        armatureComponent->Play("normal");
    }
}

void NuroCoinText::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "text", text);
    TemplateRefs::Read(GetObject(), props, "armatureComponent", armatureComponent);
}

NURO_COMPONENT(NuroCoinText);

} // namespace NuroGame
