/*
 * Drives two courier windows: one collects a courier's gold or cuts its trip short, the other buys
 * more couriers. The pick-up window does not pay out itself: it broadcasts OPEN_GOLD with its
 * slot, and a redraw every second reads the time left from ExpressModule to choose which buttons
 * show. The purchase window looks up the price for the current count, charges the diamonds, has
 * ExpressModule add the courier and then draws one more figure. Ready times and the courier count
 * stay in ExpressModule, which both windows ask when they draw.
 */
#include "world/courier/GetExpressLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "online/sdk/AdModule.h"
#include "tables/rows/economy/ExpressData.h"
#include "tables/rows/economy/ExpressGetGoldData.h"
#include "world/courier/ExpressModule.h"

namespace NuroGame {

namespace {

void Show(host::Component *c, bool shown) {
    if (c)
        c->GetObject()->SetActive(shown);
}

// Without a DataModule the player counts as having 0 diamonds, so a purchase with a price above 0
// stops at the tip.
int Diamonds() {
    DataModule *data = DataModule::Instance();
    return data ? data->Diamond() : 0;
}

} // namespace

// ---------------------------------------------------------------- pick-up window

void GetExpressLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "effect", effect);
    TemplateRefs::Read(root, props, "goldtext", goldtext);
    TemplateRefs::Read(root, props, "timetext", timetext);
    TemplateRefs::Read(root, props, "getbtn", getbtn);
    TemplateRefs::Read(root, props, "buybtn", buybtn);
    TemplateRefs::Read(root, props, "adbtn", adbtn);
    TemplateRefs::Read(root, props, "close", close);
}

void GetExpressLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    index = ArgsTool::Get<int>(args, 1, 0);
    if (host::Button *b = getbtn.Get())
        b->AddListener([this] { OnGet(); });
    if (host::Button *b = buybtn.Get())
        b->AddListener([this] { OnBuy(); });
    if (host::Button *b = adbtn.Get())
        b->AddListener([this] { OnVideo(); });
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    // Set only once index is known. OnEnable can start Refresh before the arguments arrive, and
    // the loop would then draw slot 0 whatever courier was meant.
    inited = true;
    UpdateUI();
    if (host::Armature *a = effect.Get())
        a->Play("normal", -1);
}

void GetExpressLogic::OnEnable() {
    StartRoutine(Refresh());
}

host::Routine GetExpressLogic::Refresh() {
    while (true) {
        if (inited)
            UpdateUI();
        co_await host::WaitSeconds{RefreshSeconds};
    }
}

void GetExpressLogic::UpdateUI() {
    HerosModule *heroes = HerosModule::Instance();
    // The gold depends on the level of the top hero and not on the slot; NPC_Gold looks up the
    // same row when it pays, so the window shows the amount that will be handed over. With no row
    // the label is left empty.
    auto row = ExpressGetGoldData::GetData(heroes ? heroes->TopHeroLv() : 1);
    FrameParts::SetPlain(goldtext.Get(), row ? std::to_string(static_cast<int>(row->Gold)) : std::string());
    TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
    const int left = counts ? counts->GetCount(VideoCounter) : 0;
    ExpressModule *express = ExpressModule::Instance();
    const host::TimeSpan span = express ? express->GetSpan(index) : host::TimeSpan(0);
    // GetSpan never goes below 0, so an exact test is enough. A slot that is not owned reports 240
    // hours and therefore gets the countdown and not the collect button.
    if (span.Ticks() == 0) {
        FrameParts::SetPlain(timetext.Get(), "");
        Show(getbtn.Get(), true);
        Show(buybtn.Get(), false);
        Show(adbtn.Get(), false);
        return;
    }
    FrameParts::SetPlain(timetext.Get(), FrameTools::ShortTime(span));
    Show(getbtn.Get(), false);
    Show(buybtn.Get(), true);
    AdModule *ads = AdModule::Instance();
    // Needs both a use left today and a loaded video, so the button can come or go at any of the
    // one-second redraws while the window is open.
    Show(adbtn.Get(), left > 0 && ads && ads->ReadyReward(AdModule::Express));
}

void GetExpressLogic::OnGet() {
    // The payment happens in NPC_Gold::HandleOpenGold: the courier with this slot checks its time
    // once more, adds the gold and starts the next trip.
    NoticeUI::Broadcast(NoticeID::OPEN_GOLD, Args{index});
    if (host::Armature *a = effect.Get())
        a->Play("openning", -1);
    UpdateUI();
}

void GetExpressLogic::OnBuy() {
    if (Diamonds() < SpeedUpDiamonds) {
        Tools::ShowTipsFrame("tips", "no_diamond");
        return;
    }
    // Getting past the check means Diamonds() gave at least 5, which it can do only with a
    // DataModule present, so the pointer is used without another test.
    DataModule::Instance()->ChangeDiamond(-SpeedUpDiamonds, CostReason::Un);
    if (ExpressModule *express = ExpressModule::Instance())
        express->BuyCD(index);
    UpdateUI();
}

void GetExpressLogic::OnVideo() {
    AdModule *ads = AdModule::Instance();
    if (!ads)
        return;
    host::Ref<GetExpressLogic> self(this);
    // The slot is copied because the window may be closed before the video ends. The courier is
    // made ready and the use is counted either way; only the redraw needs the window.
    const int slot = index;
    ads->ShowRewardBasedVideo(AdModule::Express, [self, slot](AdModule::AdReason, bool ok) {
        if (!ok)
            return;
        if (ExpressModule *express = ExpressModule::Instance())
            express->BuyCD(slot);
        if (TimeLeftCountModule *counts = TimeLeftCountModule::Instance())
            counts->Eat(VideoCounter);
        if (GetExpressLogic *window = self.Get())
            window->UpdateUI();
    });
}

// ---------------------------------------------------------------- purchase window

void ExpressLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creaturenode"))
        creaturenode = o;
    TemplateRefs::Read(root, props, "counttext", counttext);
    TemplateRefs::Read(root, props, "cost", cost);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "costicon"))
        costicon = o;
    TemplateRefs::Read(root, props, "temp_uac", temp_uac);
    TemplateRefs::Read(root, props, "buy", buy);
    TemplateRefs::Read(root, props, "close", close);
}

// Copies the template figure under creaturenode and moves the copy by dx along x from the
// template's own place. Gives null when the template, the node or the copy is missing. Starting an
// animation is left to the caller, as an owned courier and a newly bought one begin with different
// ones.
host::Object *ExpressLogic::AddFigure(float dx) {
    host::Armature *temp = temp_uac.Get();
    if (!temp || !creaturenode)
        return nullptr;
    host::Object *copy = Tools::AddObject(creaturenode.Get(), temp->GetObject());
    if (!copy)
        return nullptr;
    // InitWithObjects switches the template off, so the copy has to be switched on.
    copy->SetActive(true);
    host::Vec3 p = temp->GetObject()->GetTransform().LocalPosition();
    p.x += dx;
    copy->GetTransform().SetLocalPosition(p);
    // Figures are drawn at the armature's own pixel size on the window.
    copy->GetTransform().SetLocalScale({100, 100, 1});
    return copy;
}

void ExpressLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    ExpressModule *express = ExpressModule::Instance();
    const int n = express ? express->GetCount() : 1;
    if (host::Armature *temp = temp_uac.Get())
        temp->GetObject()->SetActive(false);
    // The step is negative, so the row grows to the left: three couriers stand at 0, -60 and -120
    // from the template.
    for (int i = 0; i < n; ++i)
        if (host::Object *figure = AddFigure(FigureStep * static_cast<float>(i)))
            if (auto *a = figure->GetComponent<host::Armature>())
                a->Play("normal", -1);
    FrameParts::SetPlain(counttext.Get(), "x" + std::to_string(n));
    ShowPrice(n);
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

// Rows are keyed by the number already owned: with 2 couriers, row 2 holds the price of the third.
// When there is no such row the couriers are sold out, so the button goes grey and is left without
// a listener, and the label shows the sold-out text with no diamond icon.
void ExpressLogic::ShowPrice(int owned) {
    host::Button *b = buy.Get();
    auto row = ExpressData::GetData(owned);
    // This runs again after a purchase; without the clearing, the next press would call OnBuy once
    // for each earlier ShowPrice.
    if (b)
        b->RemoveAllListeners();
    if (row) {
        // Kept for OnBuy, which charges this same value, so the player pays the price on the
        // label.
        price = row->cost;
        if (b) {
            FrameTools::SetImageGray(b->GetObject()->GetComponent<host::Image>(), false);
            b->AddListener([this] { OnBuy(); });
        }
        FrameParts::SetPlain(cost.Get(), std::to_string(price));
        if (host::Object *icon = costicon.Get())
            icon->SetActive(true);
        return;
    }
    if (b)
        FrameTools::SetImageGray(b->GetObject()->GetComponent<host::Image>(), true);
    FrameParts::SetKey(cost.Get(), "expresser_full");
    if (host::Object *icon = costicon.Get())
        icon->SetActive(false);
}

void ExpressLogic::OnBuy() {
    if (Diamonds() < price) {
        Tools::ShowTipsFrame("tips", "no_diamond");
        return;
    }
    DataModule::Instance()->ChangeDiamond(-price, CostReason::Un);
    ExpressModule *express = ExpressModule::Instance();
    if (!express)
        return;
    express->BuyExpress();
    const int n = express->GetCount();
    FrameParts::SetPlain(counttext.Get(), "x" + std::to_string(n));
    if (host::Object *figure = AddFigure(50.0f - 50.0f * static_cast<float>(n)))
        if (auto *a = figure->GetComponent<host::Armature>()) {
            host::Ref<host::Armature> ref(a);
            // A new courier plays its birth animation once and then moves on to the normal one.
            // The listener hears the end of other animations too, hence the test of the name, and
            // it is added before Play so that the end of birth cannot be missed.
            a->AddListener(host::ArmatureEvent::Complete, [ref](const host::ArmatureEvent &e) {
                if (host::Armature *arm = ref.Get(); arm && e.animationName == "birth")
                    arm->Play("normal", -1);
            });
            a->Play("birth", 1);
        }
    // The count has grown by one, so this moves on to the next row or to the sold-out look.
    ShowPrice(n);
}

NURO_COMPONENT(GetExpressLogic);
NURO_COMPONENT(ExpressLogic);

} // namespace NuroGame
