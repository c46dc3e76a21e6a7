/*
 * Shows the stone total and the run's star, and on closing pays the pass reward and holds the
 * window open until the reveal is gone. InitWithObjects keeps the reward list and wires the
 * button; OnClose grants that same list and shows it; the CloseAfterReveal routine then sends the
 * close notice.
 */
#include "modes/results/TipsStoneFrame.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/cost/CostReason.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/frame/NuroFrameManager.h"

namespace NuroGame {

void TipsStoneFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    startext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "startext"));
    stonetext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "stonetext"));
}

void TipsStoneFrame::InitWithObjects(int id, Args *args) {
    frameID = id;
    reward = ArgsTool::Get<ItemObjList>(args, 1);
    // A missing star argument reads as 1. The reward at position 1 is only kept here; nothing is
    // granted until the button is pressed.
    const int star = ArgsTool::Get<int>(args, 2, 1);
    DataModule *data = DataModule::Instance();
    FrameParts::SetPlain(startext.Get(), host::Format(LocalModule::Local("monster_star{0}"), star));
    FrameParts::SetPlain(stonetext.Get(),
                         host::Format(LocalModule::Local("repair_stone{0}"), data ? data->Stone() : 0));
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void TipsStoneFrame::OnClose() {
    // The button goes dead before the grant: the window stays up during the reveal, and a second
    // press would grant the reward again.
    if (host::Button *b = close.Get())
        b->SetInteractable(false);
    HeroGrant::Grant(reward, CostReason::Dr);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 9, reward});
    // The chain's next window opens when this one goes: stay until the reveal is taken, or the two would open
    // together and each cover the other's button.
    StartRoutine(CloseAfterReveal());
}

host::Routine TipsStoneFrame::CloseAfterReveal() {
    co_await host::WaitUntil{[] {
        // With no frame manager the wait ends at once, so the window can still close.
        NuroFrameManager *frames = NuroFrameManager::GetShared();
        return !frames || frames->FramesOf(Tools::FRAME_ID_NEW_BOX_FRAME).empty();
    }};
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(TipsStoneFrame);

} // namespace NuroGame
