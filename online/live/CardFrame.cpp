/*
 * Runs the claim window shared by the day cards: it shows the days left and the rewards waiting,
 * and greys the button when there is nothing to claim. The subclasses supply the card to read and
 * the notice to listen for. A tap claims through CardModule::GetRewards, and the window redraws
 * through OnCardUpdate when that notice arrives.
 */
#include "online/live/CardFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/tools/FrameTools.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/MonthlyModule.h"
#include "online/live/WeeklyModule.h"

#include <algorithm>

namespace NuroGame {

void CardFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    daysleft = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "daysleft"));
    waiting = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "waiting"));
    getbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "getbtn"));
    getbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "getbtntext"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void CardFrame::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = close.Get()) {
        button->RemoveAllListeners();
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    }
    if (host::Button *button = getbtn.Get()) {
        // Old listeners go first, so that setting the window up again does not leave two of them
        // and claim twice on one tap.
        button->RemoveAllListeners();
        host::Ref<CardFrame> self(this);
        // The card is looked up at each tap, and CanGet is asked here because GetRewards does not
        // ask it.
        button->AddListener([self] {
            CardFrame *frame = self.Get();
            CardModule *card = frame ? frame->Card() : nullptr;
            // Nothing waiting is not offered.
            if (card && card->CanGet())
                card->GetRewards();
        });
    }
    UpdateUI();
}

void CardFrame::UpdateUI() {
    CardModule *card = Card();
    if (!card)
        return;
    // VipLeft goes negative after the expiry: an expiry on day 110 seen on day 113 gives -3 and is
    // shown as 0.
    FrameParts::SetPlain(daysleft.Get(), std::to_string(std::max(0, card->VipLeft())));
    // A lapsed card claimed up to its last day counts below zero; the window says nothing is waiting.
    FrameParts::SetPlain(waiting.Get(),
                         host::Format(LocalModule::Local(StringConfig::MonthlyTips), std::max(0, card->GetNum())));
    const bool can = card->CanGet();
    FrameParts::SetPlain(getbtntext.Get(),
                         LocalModule::Local(can ? StringConfig::MonthlyGet : StringConfig::MonthlyHaveGet));
    if (host::Button *button = getbtn.Get())
        FrameTools::SetGray(button->GetObject(), !can);
}

void CardFrame::OnCardUpdate(NoticeID, Args *) {
    UpdateUI();
}

void CardFrame::OnEnable() {
    // UpdateNotice is virtual, so each window listens for its own card's notice. OnDisable has to
    // name the same notice and handler to undo this.
    NoticeUI::RegisterNotice(UpdateNotice(), NoticeCall::Of<&CardFrame::OnCardUpdate>(this));
}

void CardFrame::OnDisable() {
    NoticeUI::UnRegisterNotice(UpdateNotice(), NoticeCall::Of<&CardFrame::OnCardUpdate>(this));
}

void MonthlyFrame::Load(const nlohmann::json &props) {
    CardFrame::Load(props);
    adnode = host::Ref<host::Object>(FrameParts::FindObject(GetObject(), props, "adnode"));
}

void MonthlyFrame::InitWithObjects(int frameID, Args *args) {
    // Hidden at each opening, whatever state the template left it in.
    if (host::Object *ad = adnode.Get())
        ad->SetActive(false);
    CardFrame::InitWithObjects(frameID, args);
}

CardModule *MonthlyFrame::Card() const {
    return MonthlyModule::Instance();
}

CardModule *WeeklyFrame::Card() const {
    return WeeklyModule::Instance();
}

NURO_COMPONENT(MonthlyFrame);
NURO_COMPONENT(WeeklyFrame);

} // namespace NuroGame
