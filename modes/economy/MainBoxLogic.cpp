/*
 * Runs the box window: an opening animation, then the drawn items, then the choice to take them or
 * draw again. Both the animation's end and a skip lead to ShowItems, which draws a new list into
 * itemlist and reveals the buttons half a second later. A reroll goes through ResetBox back to
 * PlayOpening. Nothing is granted until OnOK, so a rerolled list is simply replaced.
 */
#include "modes/economy/MainBoxLogic.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "combat/fight/FightModule.h"
#include "core/cost/CostTool.h"
#include "core/tools/ButtonData.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/economy/MainBoxModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"

#include <memory>

namespace NuroGame {
namespace {

void SetActive(host::Component *c, bool active) {
    if (c)
        c->GetObject()->SetActive(active);
}

void CloseFrame(int id) {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id});
}

} // namespace

void MainBoxLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    box = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "box"));
    effect = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "effect"));
    bg = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "bg"));
    closeeffect = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "closeeffect"));
    MoneyRepick = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "MoneyRepick"));
    AdRepick = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "AdRepick"));
    OKbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "OKbtn"));
    tips = host::Ref<host::Object>(FrameParts::FindObject(root, props, "tips"));
    costtext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "costtext"));
}

void MainBoxLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    // The quality picks both the picture and the animation: 2 gives "box_bottom_2" and "start_2".
    // A missing argument counts as 0.
    int quality = ArgsTool::Get<int>(args, 1, 0);
    if (host::Image *image = box.Get()) {
        image->SetSprite("Images/ui/all/box_bottom_" + std::to_string(quality));
        image->SetNativeSize();
    }
    animationname = "start_" + std::to_string(quality);
    if (host::Button *b = closeeffect.Get())
        b->AddListener([this] { OnSkip(); });
    if (host::Button *b = MoneyRepick.Get())
        b->AddListener([this] { OnMoneyRepick(); });
    if (host::Button *b = AdRepick.Get())
        b->AddListener([this] { OnAdRepick(); });
    if (host::Button *b = OKbtn.Get())
        b->AddListener([this] { OnOK(); });
    // The listeners are attached before PlayOpening starts the animation, so its start and end are
    // both caught. The skip button is active only between those two events.
    if (host::Armature *a = effect.Get()) {
        a->AddListener(host::ArmatureEvent::Start,
                       [this](const host::ArmatureEvent &) { SetActive(closeeffect.Get(), true); });
        a->AddListener(host::ArmatureEvent::Complete, [this](const host::ArmatureEvent &) {
            SetActive(closeeffect.Get(), false);
            ShowItems();
        });
    }
    SetActive(closeeffect.Get(), false);
    ShowChoices(false);
    FrameParts::SetPlain(costtext.Get(), CostTool::CostString(ResetCostID));
    if (host::Armature *a = bg.Get())
        a->Play("start");
    PlayOpening();
}

// If the armature is missing or can't play this animation, no Complete event would follow, so the
// items are shown at once and the window doesn't get stuck. The object is activated first because
// OnSkip may have hidden it.
void MainBoxLogic::PlayOpening() {
    host::Armature *a = effect.Get();
    if (a) {
        a->GetObject()->SetActive(true);
        if (a->Play(animationname))
            return;
    }
    ShowItems();
}

void MainBoxLogic::ShowChoices(bool shown) {
    SetActive(MoneyRepick.Get(), shown);
    SetActive(OKbtn.Get(), shown);
    if (host::Object *t = tips.Get())
        t->SetActive(shown);
    // The video reroll stays out of sight in this window.
    SetActive(AdRepick.Get(), false);
}

// Each call draws again and overwrites itemlist, so it must run once per opening. Without the
// module the list is empty and the window can still be closed with OK.
void MainBoxLogic::ShowItems() {
    MainBoxModule *module = MainBoxModule::Instance();
    itemlist = module ? module->GetMainBoxDrop() : ItemObjList{};
    Args list{Tools::FRAME_ID_ITEMLIST_FRAME, std::string("home_main_box"), itemlist};
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, &list);
    // Stops an earlier delayed reveal, leaving one pending at most.
    StopAllRoutines();
    StartRoutine(FrameTools::DelayCallback(0.5f, [this] { ShowChoices(true); }));
}

void MainBoxLogic::OnSkip() {
    host::Armature *a = effect.Get();
    // A click that comes when the animation isn't playing is ignored; otherwise it would draw a
    // second list over the one already shown.
    if (!a || !a->GetObject()->ActiveInHierarchy() || !a->IsPlaying())
        return;
    a->Stop();
    a->GetObject()->SetActive(false);
    SetActive(closeeffect.Get(), false);
    ShowItems();
}

// The only place where the items reach the hero: the list last drawn is granted and recorded, then
// the item list and this window are closed.
void MainBoxLogic::OnOK() {
    HeroGrant::Grant(itemlist, CostReason::Mb);
    FightModule::Instance()->RecordPickupItemList(itemlist);
    CloseFrame(Tools::FRAME_ID_ITEMLIST_FRAME);
    CloseFrame(frameID);
}

// Asks for confirmation before a paid reroll. A cost that can't be met shows the reason
// CostCanAfford wrote into tip, and no question is asked.
void MainBoxLogic::OnMoneyRepick() {
    std::string tip;
    if (!CostTool::CostCanAfford(ResetCostID, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return;
    }
    // The tips window may be answered after this one has closed, so its button holds a Ref to look
    // the window up again rather than a bare this.
    host::Ref<MainBoxLogic> self(this);
    auto ok = std::make_shared<ButtonData>("OK", [self] {
        // The confirmation outlives nothing it needs: a window already gone leaves the diamonds alone.
        MainBoxLogic *window = self.Get();
        if (!window)
            return;
        // The price may have gone since the box was opened: no reroll without the payment.
        std::string shortTip;
        if (!CostTool::CostCanAfford(ResetCostID, shortTip)) {
            CloseFrame(Tools::FRAME_ID_TIPS);
            Tools::ShowTipsFrame("tips", shortTip);
            return;
        }
        // Payment comes before the reset, and both come after the checks above, so a refused
        // confirmation changes neither the balance nor the drawn items.
        CostTool::PayCost(ResetCostID, CostReason::MbR);
        AnalyticsModule::Instance()->EventWithData("MainboxDiamond", 30, true, true, true, true, true, true);
        window->ResetBox();
        CloseFrame(Tools::FRAME_ID_TIPS);
    });
    auto close = std::make_shared<ButtonData>("close", [] { CloseFrame(Tools::FRAME_ID_TIPS); });
    Tools::ShowTipsFrame("tips", "money_reset_mainbox", ok, close);
}

// The reroll waits for the video's result: a failed video, or a window closed in the meantime,
// leaves the drawn items as they are. If no video is ready, the player gets a tip instead of the
// question.
void MainBoxLogic::OnAdRepick() {
    if (!AdModule::Instance()->ReadyReward(AdModule::AdReason::MainBox)) {
        Tools::ShowTipsFrame("tips", "Ad_not_yet");
        return;
    }
    host::Ref<MainBoxLogic> self(this);
    auto ok = std::make_shared<ButtonData>("OK", [self] {
        CloseFrame(Tools::FRAME_ID_TIPS);
        AdModule::Instance()->ShowRewardBasedVideo(
            AdModule::AdReason::MainBox, [self](AdModule::AdReason, bool success) {
                MainBoxLogic *window = self.Get();
                if (!success || !window)
                    return;
                AnalyticsModule::Instance()->EventWithData("MainboxAD", 1, true, true, true, true, true, true);
                window->ResetBox();
            });
    });
    auto close = std::make_shared<ButtonData>("close", [] { CloseFrame(Tools::FRAME_ID_TIPS); });
    Tools::ShowTipsFrame("tips", "money_reset_mainbox", ok, close);
}

// Returns the window to its state before the opening. Routines are stopped first, since a pending
// reveal would bring the buttons back in the middle of the new animation.
void MainBoxLogic::ResetBox() {
    StopAllRoutines();
    ShowChoices(false);
    CloseFrame(Tools::FRAME_ID_ITEMLIST_FRAME);
    PlayOpening();
}

NURO_COMPONENT(MainBoxLogic);

} // namespace NuroGame
