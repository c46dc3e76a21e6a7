/*
 * Runs the purchase window for PP. The number of purchases left is read once at initialisation,
 * and both the paid and the video route test it before anything is charged or played. Both routes
 * end in one shared routine that reveals, grants and counts a delivery. Each click then broadcasts
 * the window's own frameID to close it, whatever the outcome was. While the component is enabled,
 * a named timer refreshes the countdown text.
 */
#include "modes/economy/PPAddFrame.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/config/ConfigInGame.h"
#include "core/cost/CostTool.h"
#include "core/economy/PPModule.h"
#include "core/locale/LocalModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/sdk/AdModule.h"

namespace NuroGame {
namespace {

// Shows, grants and counts one purchase of 5 PP.
void Deliver() {
    // One list feeds both the reveal and the grant, so what the player sees and what is given are
    // the same items.
    ItemObjList list{MakeItem(Item::PP, 0, ConfigInGame::PPAdGet)};
    Args reveal{Tools::FRAME_ID_NEW_BOX_FRAME, 6, list};
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, &reveal);
    HeroGrant::Grant(list, CostReason::Dr);
    if (TimeLeftCountModule *counters = TimeLeftCountModule::Instance())
        counters->Eat(TimeLeftCountModule::GET5PP);
}

} // namespace

void PPAddFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    buybtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "buybtn"));
    adbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "adbtn"));
    backbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "backbtn"));
    cost = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "cost"));
    pptime = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "pptime"));
    add5pptimes = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "add5pptimes"));
    adnode = host::Ref<host::Object>(FrameParts::FindObject(root, props, "adnode"));
}

void PPAddFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    TimeLeftCountModule *counters = TimeLeftCountModule::Instance();
    // Without the counter module the count is 0, so both offers answer today_finish instead of
    // selling something that could not be counted.
    lefttimes = counters ? counters->GetCount(TimeLeftCountModule::GET5PP) : 0;
    FrameParts::SetPlain(add5pptimes.Get(), host::Format(LocalModule::Local("add_5PP_left{0}"), lefttimes));
    if (host::Object *node = adnode.Get())
        node->SetActive(false);
    FrameParts::SetPlain(cost.Get(), CostTool::CostString(CostID));
    if (host::Button *b = buybtn.Get())
        b->AddListener([this] { OnBuy(); });
    if (host::Button *b = adbtn.Get())
        b->AddListener([this] { OnAd(); });
    if (host::Button *b = backbtn.Get())
        b->AddListener([this] { Close(); });
}

void PPAddFrame::OnEnable() {
    // Cancelling by name first keeps a single timer even if enabling happens twice. The first tick
    // comes after one second, so until then the text keeps what it already showed.
    CancelInvoke("TickUpdatePPTime");
    InvokeRepeating("TickUpdatePPTime", 1.0f, 1.0f, [this] { TickUpdatePPTime(); });
}

void PPAddFrame::OnDisable() {
    CancelInvoke("TickUpdatePPTime");
}

void PPAddFrame::TickUpdatePPTime() {
    if (PPModule *pp = PPModule::Instance())
        FrameParts::SetPlain(pptime.Get(), pp->NextTime());
}

void PPAddFrame::OnBuy() {
    if (lefttimes <= 0) {
        Tools::ShowTipsFrame("tips", "today_finish");
    } else {
        std::string tip;
        // The tip passed in here is the text shown when the cost can't be met. Payment comes
        // before delivery, and a refusal neither pays nor counts.
        if (CostTool::CostCanAfford(CostID, tip)) {
            CostTool::PayCost(CostID, CostReason::PP);
            Deliver();
        } else {
            Tools::ShowTipsFrame("tips", tip);
        }
    }
    Close();
}

void PPAddFrame::OnAd() {
    AdModule *ads = AdModule::Instance();
    if (lefttimes <= 0) {
        Tools::ShowTipsFrame("tips", "today_finish");
    } else if (ads->ReadyReward(AdModule::AdReason::PP)) {
        // The window is gone before the video reports: the reward must not need it.
        ads->ShowRewardBasedVideo(AdModule::AdReason::PP, [](AdModule::AdReason, bool success) {
            // A video that ends without success grants nothing and leaves the daily count
            // untouched. The callback captures nothing and calls a free function, which is why it
            // can run after the window has closed.
            if (success)
                Deliver();
        });
    } else {
        Tools::ShowTipsFrame("tips", "no_tv_ad");
    }
    Close();
}

void PPAddFrame::Close() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(PPAddFrame);

} // namespace NuroGame
