/*
 * Start finds the animation, subscribes to its frame events and only then plays "action", so that
 * an early event is not missed. The "FinishObserver" event leads to the notice carrying requestID.
 */
#include "kit/widgets/NuroAnim.h"

#include "base/bus/NoticeUI.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void NuroAnim::FinishObserver() {
    NoticeUI::Broadcast(NoticeID::FINISH_ANIM, Args{requestID});
}

void NuroAnim::Start() {
    if (!anim)
        anim = GetObject()->GetComponent<host::Armature>();
    if (!anim)
        return;
    listener_ = anim->AddListener(host::ArmatureEvent::FrameEvent, [this](const host::ArmatureEvent &e) {
        if (e.name == "FinishObserver")
            FinishObserver();
    });
    anim->Play("action");
}

// The listener's lambda holds a bare this, so it must be removed before the component goes.
void NuroAnim::OnDestroy() {
    if (anim && listener_)
        anim->RemoveListener(listener_);
    listener_ = 0;
}

void NuroAnim::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "anim", anim);
}

NURO_COMPONENT(NuroAnim);

} // namespace NuroGame
