/*
 * Offers a dice reward taken from the args and asks to be closed once a button is pressed.
 * InitWithObjects stores the count and connects both buttons; OnGet grants that count directly,
 * while OnDouble leaves its grant to the video's callback. Both finish by broadcasting FRAME_CLOSE
 * with the stored frameID.
 */
#include "modes/results/TipsDiceFrame.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/cost/CostReason.h"
#include "core/locale/LocalModule.h"
#include "gear/items/Item.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/sdk/AdModule.h"

namespace NuroGame {

void TipsDiceFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    getbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "getbtn"));
    twobtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "twobtn"));
    startext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "startext"));
    dicenumtext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "dicenumtext"));
}

void TipsDiceFrame::InitWithObjects(int id, Args *args) {
    frameID = id;
    // A missing dice count reads as 0 and a missing star as 1.
    dice = ArgsTool::Get<int>(args, 1, 0);
    const int star = ArgsTool::Get<int>(args, 2, 1);
    FrameParts::SetPlain(startext.Get(), host::Format(LocalModule::Local("monster_star{0}"), star));
    FrameParts::SetPlain(dicenumtext.Get(), "x" + std::to_string(dice));
    if (host::Button *b = getbtn.Get())
        b->AddListener([this] { OnGet(); });
    if (host::Button *b = twobtn.Get()) {
        b->GetObject()->SetActive(false);
        b->AddListener([this] { OnDouble(); });
    }
}

void TipsDiceFrame::OnGet() {
    // Disabled before the grant, so another press while the window is closing cannot pay the dice
    // twice.
    if (host::Button *b = getbtn.Get())
        b->SetInteractable(false);
    HeroGrant::Grant(ItemObjList{MakeItem(Item::Dice, 0, dice)}, CostReason::Dr);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

void TipsDiceFrame::OnDouble() {
    // Worked out up front so that the callback captures only a number: the frame is asked to close
    // right after the request and may be gone when the video reports back. With dice 3 a
    // successful video grants 6.
    const int doubled = dice * 2;
    if (AdModule *ads = AdModule::Instance())
        ads->ShowRewardBasedVideo(AdModule::AdReason::ResultDoubleDice, [doubled](AdModule::AdReason, bool ok) {
            if (ok)
                HeroGrant::Grant(ItemObjList{MakeItem(Item::Dice, 0, doubled)}, CostReason::Dr);
        });
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(TipsDiceFrame);

} // namespace NuroGame
