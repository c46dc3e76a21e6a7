/*
 * Runs a two-step announcement that closes its own frame. InitWithObjects keeps the frame id and
 * starts the first animation; each Complete event then moves OnComplete one step on, until it
 * broadcasts FRAME_CLOSE with that id.
 */
#include "combat/hud/BossDeadLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void BossDeadLogic::Load(const nlohmann::json &props) {
    if (auto *a = FrameParts::Find<host::Armature>(GetObject(), props, "ui"))
        ui = host::Ref<host::Armature>(a);
}

void BossDeadLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    host::Armature *a = ui.Get();
    if (!a) {
        // Without its animation the window would never go; it closes at once instead.
        DebugTool::LogError("BossDeadLogic: 没有动画");
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
        return;
    }
    // The callback checks this reference, since the event may arrive after the component is gone.
    host::Ref<BossDeadLogic> self(this);
    // Removing the earlier listener keeps a repeated init from handling one Complete twice. The
    // new one is added before Play, so no completion is missed.
    a->RemoveListener(listener_);
    listener_ = a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
        if (BossDeadLogic *logic = self.Get())
            logic->OnComplete(e.name);
    });
    a->Play("start", -1);
}

void BossDeadLogic::OnComplete(const std::string &animation) {
    if (animation == "start") {
        if (host::Armature *a = ui.Get())
            a->Play("disappear", -1);
    } else if (animation == "disappear") {
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    }
}

void BossDeadLogic::OnDestroy() {
    if (host::Armature *a = ui.Get())
        a->RemoveListener(listener_);
}

NURO_COMPONENT(BossDeadLogic);

} // namespace NuroGame
