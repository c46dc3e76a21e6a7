/*
 * Runs a window that trades a rewarded video for a random number of diamonds, limited by a daily
 * counter. Opening it wires the buttons and draws the count. A press on the watch button goes to
 * OnWatch, which checks the counter and the ad before it shows the video; the video's callback
 * then leads to OnVideoDone, which pays out, spends one use and redraws. The uses are kept in
 * TimeLeftCountModule and not in the window, so a redraw reads them afresh.
 */
#include "ui/windows/TvFrame.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/codec/Format.h"
#include "host/codec/Random.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/sdk/AdModule.h"

namespace NuroGame {
namespace {

constexpr int kCounter = TimeLeftCountModule::ADGetDiamond;

// Without the counter module this gives 0, which reads as a spent day: the button goes grey and a
// press brings only a tip.
int UsesLeft() {
    TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
    return counts ? counts->GetCount(kCounter) : 0;
}

} // namespace

void TvFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    number = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "number"));
    btntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "btntext"));
    btnactive = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "btnactive"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    Adnode = host::Ref<host::Object>(FrameParts::FindObject(root, props, "Adnode"));
    Banadnode = host::Ref<host::Object>(FrameParts::FindObject(root, props, "Banadnode"));
}

void TvFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    if (host::Button *b = close.Get()) {
        // Listeners add up, so the old ones go first; a second InitWithObjects on the same window
        // would otherwise make one click act twice.
        b->RemoveAllListeners();
        b->AddListener([id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
    }
    // The label's letters read as icons in the window's font.
    FrameParts::SetPlain(number.Get(), std::string("d+") + "2" + "~+" + "10" + "__n+" + "1");
    if (host::Object *o = Adnode.Get())
        o->SetActive(false);
    if (host::Object *o = Banadnode.Get())
        o->SetActive(true);
    if (host::Button *b = btnactive.Get()) {
        b->RemoveAllListeners();
        // The listener holds a Ref and looks the window up on the click, so a window that is gone
        // by then is skipped.
        host::Ref<TvFrame> self(this);
        b->AddListener([self] {
            if (TvFrame *frame = self.Get())
                frame->OnWatch();
        });
    }
    UpdateUI();
}

void TvFrame::UpdateUI() {
    const int left = UsesLeft();
    const int max = TimeLeftCountModule::MaxCount(kCounter);
    if (left <= 0)
        FrameParts::SetKey(title.Get(), StringConfig::DailyTvTitle2);
    else
        FrameParts::SetPlain(title.Get(), host::Format(LocalModule::Local(StringConfig::DailyTvTitle1), left));
    if (host::Button *b = btnactive.Get())
        FrameTools::SetGray(b->GetObject(), left <= 0);
    // The counter holds the uses left while the label shows the uses spent: with a maximum of 5
    // and 2 left it reads 3/5.
    FrameParts::SetPlain(btntext.Get(), std::to_string(max - left) + "/" + std::to_string(max));
}

void TvFrame::OnWatch() {
    // Checked again here, so the daily limit does not depend on the button's grey look.
    if (UsesLeft() <= 0) {
        Tools::ShowTipsFrame(StringConfig::Tips_Title, StringConfig::Tips_Text_NoEnoughDailyCountAd);
        return;
    }
    AdModule *ads = AdModule::Instance();
    if (!ads || !ads->ReadyReward(AdModule::AdReason::TV)) {
        Tools::ShowTipsFrame(StringConfig::Tips_Title, StringConfig::Tips_Text_NoEnoughTvAd);
        return;
    }
    host::Ref<TvFrame> self(this);
    ads->ShowRewardBasedVideo(AdModule::AdReason::TV, [self](AdModule::AdReason, bool success) {
        if (TvFrame *frame = self.Get())
            frame->OnVideoDone(success);
    });
}

void TvFrame::OnVideoDone(bool success) {
    if (!success)
        return;
    // Range leaves out its upper bound, hence the + 1: the call gets 2 and 11 and rolls 2 to 10.
    const int diamonds = host::Random::Range(MinDiamond, MaxDiamond + 1);
    ItemObjList bundle{MakeItem(Item::Diamond, 0, diamonds)};
    // The reveal and the grant share one bundle, so the amount shown is the amount rolled and
    // granted.
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 6, bundle});
    HeroGrant::Grant(bundle, CostReason::Dr);
    if (TimeLeftCountModule *counts = TimeLeftCountModule::Instance())
        counts->Eat(kCounter);
    // Comes after Eat, so the title, the button and the label show the reduced count.
    UpdateUI();
}

NURO_COMPONENT(TvFrame);

} // namespace NuroGame
