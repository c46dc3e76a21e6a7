/*
 * Runs a courier figure in the city as a small state machine. Notices, the hero's contacts and the
 * end of the opening animation set flags; UpdateState turns the flags into one state, and UpdateUI
 * applies it to the colliders, the figure and the label. A pick-up arrives as an OPEN_GOLD notice,
 * whose handler adds the gold, starts the next trip in ExpressModule and raises is_getting until
 * the animation is over. Update finds the label inside the armature and keeps its countdown
 * current.
 */
#include "world/courier/NPC_Gold.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/physics/CircleCollider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "modes/objects/NPC_Gold_HeadUI.h"
#include "tables/rows/economy/ExpressGetGoldData.h"
#include "world/courier/ExpressModule.h"

namespace NuroGame {

namespace {

// A circle with radius 0 stays off even for an owned courier. A collider of another shape, or none
// at all, is left alone.
void EnableRange(host::Collider2D *c, bool owned) {
    auto *circle = dynamic_cast<host::CircleCollider2D *>(c);
    if (circle)
        circle->SetEnabled(owned && circle->Radius() > 0);
}

} // namespace

void NPC_Gold::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(key, roomMap);
    active_index = extra_data;
    // The listening flag keeps a second load from adding the handler twice. It is raised only when
    // an armature exists, so a load without one leaves the way open for a later load.
    if (host::Armature *a = Armature(); a && !listening) {
        listening = true;
        host::Ref<NPC_Gold> self(this);
        a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
            NPC_Gold *courier = self.Get();
            // Other animations end here too, so the name is tested. Once the flag drops, UpdateUI
            // settles on the active state if the hero is still in range and on waiting if not.
            if (courier && e.animationName == "openning") {
                courier->is_getting = false;
                courier->UpdateUI();
            }
        });
    }
    HandleBuyExpress();
    UpdateUI();
}

void NPC_Gold::event_listener_delegate(const std::string &type, const host::ArmatureEvent &event) {
    NPC_New::event_listener_delegate(type, event);
    // Set after the base handler has run, so ownership has the last word on both colliders.
    if (host::Collider2D *c = collision.Get())
        c->SetEnabled(have_buy);
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(have_buy);
}

// Only the hero's hit box counts: the range also touches the city's walls and the other figures, and their
// contacts would announce and withdraw the window over the hero's head.
void NPC_Gold::OnContactEnter(host::Collider2D &other) {
    if (IsHeroHitbox(other))
        ActiveUI();
}

void NPC_Gold::OnContactExit(host::Collider2D &other) {
    if (IsHeroHitbox(other))
        InActiveUI();
}

void NPC_Gold::ActiveUI() {
    is_active = true;
    UpdateUI();
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, active_index});
}

void NPC_Gold::InActiveUI() {
    is_active = false;
    UpdateUI();
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, active_index});
}

void NPC_Gold::HandleBuyExpress(NoticeID, Args *) {
    ExpressModule *express = ExpressModule::Instance();
    // Slots count from 0: with 2 couriers owned, slots 0 and 1 are bought and slot 2 stays hidden.
    // Without an ExpressModule no courier counts as owned.
    have_buy = express && active_index < express->GetCount();
    UpdateUI();
}

void NPC_Gold::HandleOpenGold(NoticeID, Args *args) {
    ExpressModule *express = ExpressModule::Instance();
    const int slot = ArgsTool::Get<int>(args, 0, -1);
    // The notice goes to all the couriers listening, so those with another slot drop it. The time
    // is tested as well, so a notice that comes during a trip pays nothing.
    if (!express || slot != active_index || express->GetSpan(active_index).Ticks() != 0)
        return;
    HerosModule *heroes = HerosModule::Instance();
    const int top = heroes ? heroes->TopHeroLv() : 1;
    auto row = ExpressGetGoldData::GetData(top);
    // With no gold row the courier is not sent off either and stays ready.
    if (!row)
        return;
    if (DataModule *data = DataModule::Instance())
        data->ChangeGold(row->Gold, CostReason::Bx);
    // Puts the ready time five minutes ahead, so a repeated notice now fails the time test above.
    express->Pickup(slot);
    is_getting = true;
    UpdateUI();
}

// The order of the tests is the priority. Not owned comes before everything, and collecting comes
// before the hero's presence, so a hero who steps in or out during the opening animation does not
// change the state and cut it short.
void NPC_Gold::UpdateState() {
    if (!have_buy)
        state = NPCGoldStete::State_HavenotBuy;
    else if (is_getting)
        state = NPCGoldStete::State_Getting;
    else if (is_active)
        state = NPCGoldStete::State_Activing;
    else
        state = NPCGoldStete::State_Wait;
}

void NPC_Gold::UpdateUI() {
    const NPCGoldStete before = state;
    UpdateState();
    EnableRange(active.Get(), have_buy);
    EnableRange(collision.Get(), have_buy);
    if (host::Armature *a = Armature())
        a->GetObject()->SetActive(have_buy);
    NPC_Gold_HeadUI *label = headui.Get();
    if (label)
        label->GetObject()->SetActive(have_buy);
    // What stands above is applied on every call, the animations below only when the state
    // changes; otherwise a repeated call would start the running animation over.
    if (state == before)
        return;
    switch (state) {
    case NPCGoldStete::State_Getting:
        PlayAnimation("openning");
        if (label)
            label->GetObject()->SetActive(false);
        break;
    case NPCGoldStete::State_Wait:
        PlayAnimation("normal");
        if (label)
            label->GetObject()->SetActive(true);
        break;
    case NPCGoldStete::State_Activing:
        if (label)
            label->GetObject()->SetActive(true);
        PlayAnimation("start");
        break;
    case NPCGoldStete::State_HavenotBuy:
        break;
    }
}

void NPC_Gold::Update() {
    host::Armature *a = Armature();
    // The label sits inside the armature's slot display, so it is looked for each frame until it
    // turns up. UpdateUI then gives it the visibility that fits the current state.
    if (!headui && a)
        if (host::Object *display = a->GetSlotDisplay("slot0"))
            if (auto *label = display->GetComponentInChildren<NPC_Gold_HeadUI>(true)) {
                headui = label;
                label->HideGold();
                UpdateUI();
            }
    NPC_Gold_HeadUI *label = headui.Get();
    ExpressModule *express = ExpressModule::Instance();
    if (!have_buy || !label || !express)
        return;
    const host::TimeSpan span = express->GetSpan(active_index);
    label->SetString(span.Ticks() == 0 ? std::string("get_express") : FrameTools::ShortTime(span));
}

void NPC_Gold::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::BUY_EXPRESS_UPDATE, NoticeCall::Of<&NPC_Gold::HandleBuyExpress>(this));
    NoticeUI::RegisterNotice(NoticeID::OPEN_GOLD, NoticeCall::Of<&NPC_Gold::HandleOpenGold>(this));
}

// Mirrors OnEnable with the same two handlers, so a disabled courier is no longer called.
void NPC_Gold::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::BUY_EXPRESS_UPDATE, NoticeCall::Of<&NPC_Gold::HandleBuyExpress>(this));
    NoticeUI::UnRegisterNotice(NoticeID::OPEN_GOLD, NoticeCall::Of<&NPC_Gold::HandleOpenGold>(this));
}

NURO_COMPONENT(NPC_Gold);

} // namespace NuroGame
