/*
 * Gives out a free item as long as the counter in TimeLeftCountModule has uses left.
 * InitWithObjects wires the buttons and draws the first state; OnGet grants, lowers the counter
 * and broadcasts a notice, and that notice leads back to UpdateUI. The window keeps no count of
 * its own.
 */
#include "ui/windows/FreeRedFrame.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/FrameTools.h"
#include "gear/items/Item.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {
namespace {

constexpr int kCounter = TimeLeftCountModule::FreeRed;

// Without the counter module there are no uses, so the button is grey and OnGet does nothing.
int UsesLeft() {
    TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
    return counts ? counts->GetCount(kCounter) : 0;
}

} // namespace

void FreeRedFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    getbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "getbtn"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    rewardtext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "rewardtext"));
    gettext = host::Ref<host::Object>(FrameParts::FindObject(root, props, "gettext"));
    tomorrowtext = host::Ref<host::Object>(FrameParts::FindObject(root, props, "tomorrowtext"));
}

void FreeRedFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    FrameParts::SetPlain(rewardtext.Get(), host::Format(LocalModule::Local(StringConfig::FreeRedNum), 1));
    if (host::Button *b = close.Get()) {
        b->RemoveAllListeners();
        b->AddListener([id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
    }
    if (host::Button *b = getbtn.Get()) {
        b->RemoveAllListeners();
        // The listener goes through a Ref and checks it at each tap, so it does not call a window
        // that is gone.
        host::Ref<FreeRedFrame> self(this);
        b->AddListener([self] {
            if (FreeRedFrame *frame = self.Get())
                frame->OnGet();
        });
    }
    // Needed for the opening state, since OnGet sends the update notice only after a grant.
    UpdateUI();
}

// All three widgets follow one flag: with 1 use left the button is active and gettext shows; with
// 0 it is grey and tomorrowtext takes its place.
void FreeRedFrame::UpdateUI() {
    const bool any = UsesLeft() > 0;
    if (host::Button *b = getbtn.Get()) {
        b->interactable = any;
        FrameTools::SetGray(b->GetObject(), !any);
    }
    if (host::Object *o = gettext.Get())
        o->SetActive(any);
    if (host::Object *o = tomorrowtext.Get())
        o->SetActive(!any);
}

void FreeRedFrame::OnGet() {
    // Asks the counter again instead of relying on the button's state, which may be older.
    if (UsesLeft() <= 0)
        return;
    HeroGrant::Grant(ItemObjList{MakeItem(Item::Red, 0, 1)}, CostReason::Dr);
    if (TimeLeftCountModule *counts = TimeLeftCountModule::Instance())
        counts->Eat(kCounter);
    // Must come after Eat, because UpdateUI reads the counter anew. Sent earlier, it would leave
    // the button active after the last use.
    NoticeUI::Broadcast(NoticeID::UPDATE_FREERED_FRAME);
}

void FreeRedFrame::OnUpdateNotice(NoticeID, Args *) {
    UpdateUI();
}

// Registered only while the window is enabled; OnDisable takes back the same pair.
void FreeRedFrame::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::UPDATE_FREERED_FRAME, NoticeCall::Of<&FreeRedFrame::OnUpdateNotice>(this));
}

void FreeRedFrame::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_FREERED_FRAME, NoticeCall::Of<&FreeRedFrame::OnUpdateNotice>(this));
}

NURO_COMPONENT(FreeRedFrame);

} // namespace NuroGame
