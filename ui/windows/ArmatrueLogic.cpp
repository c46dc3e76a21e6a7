/*
 * Plays one animation chosen by a table row and asks for its window to be closed when the
 * animation completes or is tapped away. InitWithObjects builds and starts the armature;
 * OnComplete and OnTap are the two ways out, and both end in Close, which broadcasts FRAME_CLOSE
 * with the stored id.
 */
#include "ui/windows/ArmatrueLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/windows/ArmatrueFrameData.h"

namespace NuroGame {

void ArmatrueLogic::Load(const nlohmann::json &props) {
    closeeffect = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "closeeffect"));
}

void ArmatrueLogic::InitWithObjects(int frameID, Args *args) {
    // Stored first, because the early exits below already need it in Close.
    frameID_ = frameID;
    const int id = ArgsTool::Get<int>(args, 1, 0);
    const bool canClose = ArgsTool::Get<bool>(args, 2, false);
    if (host::Button *b = closeeffect.Get()) {
        b->GetObject()->SetActive(canClose);
        // Drops listeners of an earlier opening, so one tap runs OnTap once.
        b->RemoveAllListeners();
        host::Ref<ArmatrueLogic> self(this);
        b->AddListener([self] {
            if (ArmatrueLogic *logic = self.Get())
                logic->OnTap();
        });
    }
    // Without a row or an armature no completion would ever arrive, so the window closes at once
    // instead of staying up empty.
    std::shared_ptr<const ArmatrueFrameData> row = ArmatrueFrameData::GetData(id);
    if (!row) {
        Close();
        return;
    }
    action_ = row->ActionName;
    host::Armature *armature =
        ToolsInGame::CreateArmatureComponent(row->ArmatureFile + "_Data", row->Armature, GetObject(), true);
    if (!armature) {
        Close();
        return;
    }
    armature_ = host::Ref<host::Armature>(armature);
    armature->GetObject()->GetTransform().SetLocalScale({1, 1, 1});
    host::Ref<ArmatrueLogic> self(this);
    armature->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
        if (ArmatrueLogic *logic = self.Get())
            logic->OnComplete(e);
    });
    armature->Play(action_, -1);
}

void ArmatrueLogic::OnComplete(const host::ArmatureEvent &event) {
    // Only the animation named by the row ends the window; completions of others are ignored.
    if (event.animationName != action_)
        return;
    if (host::Button *b = closeeffect.Get())
        b->GetObject()->SetActive(false);
    Close();
}

void ArmatrueLogic::OnTap() {
    host::Armature *armature = armature_.Get();
    // Only while the animation is shown and running; a finished one is already closing.
    if (!armature || !armature->GetObject()->ActiveInHierarchy() || !armature->IsPlaying())
        return;
    // Stopped and hidden before closing, so a second tap fails the check above and FRAME_CLOSE is
    // not sent again.
    armature->Stop();
    armature->GetObject()->SetActive(false);
    if (host::Button *b = closeeffect.Get())
        b->GetObject()->SetActive(false);
    Close();
}

void ArmatrueLogic::Close() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

NURO_COMPONENT(ArmatrueLogic);

} // namespace NuroGame
