/*
 * Keeps a hero statue in step with HerosModule: its look, its visibility and its badge. Loading
 * and UPDATE_HEROS both go through UpdateState, which applies the state at once and starts Recheck
 * to settle the visibility a moment later. SetShow switches both colliders and the armature's
 * object together, so a hidden statue neither blocks nor offers its window.
 */
#include "modes/objects/NPC_Hero.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void NPC_Hero::Load(const nlohmann::json &props) {
    NPC_New::Load(props);
    TemplateRefs::Read(GetObject(), props, "tips", tips);
    TemplateRefs::Read(GetObject(), props, "text", text);
}

void NPC_Hero::LoadWithKey(const std::string &k, host::TmxMap *roomMap) {
    // Kept for BrenloActiveState, which compares it on each recheck and notice.
    key = k;
    NPC_New::LoadWithKey(k, roomMap);
    // Has to be set before UpdateState, which asks HerosModule about this id.
    creatureID = extra_data;
    if (host::Armature *badge = tips.Get())
        badge->Play("start", 0);
    UpdateState();
}

void NPC_Hero::UpdateState() {
    HerosModule *heroes = HerosModule::Instance();
    // Without a HerosModule the hero counts as neither owned nor current: the statue shows in its
    // plain look without a badge.
    const bool owned = heroes && heroes->HasHero(creatureID);
    start = owned ? "own_start" : "start";
    normal = owned ? "own_normal" : "normal";

    const bool current = heroes && heroes->GetCurrentHero() == creatureID;
    SetShow(!current);
    StartRoutine(Recheck());

    // The names chosen above only take effect when an animation starts, so a playing one is
    // restarted. isnearing keeps the "start" look if the player is already standing there.
    if (host::Armature *a = Armature(); a && a->IsPlaying()) {
        a->Stop();
        PlayAnimation(isnearing ? start : normal);
    }

    // An owned hero who is neither current nor used gets the badge; once HasUsed is true it stays
    // off. owned also guarantees that heroes is not null here.
    const bool badge = owned && !current && !heroes->HasUsed(creatureID);
    if (host::Armature *b = tips.Get())
        b->GetObject()->SetActive(badge);
    if (badge)
        FrameParts::SetKey(text.Get(), "New");
}

host::Routine NPC_Hero::Recheck() {
    // UPDATE_HEROS may come before the current hero is switched over; a second look settles the statue.
    co_await host::WaitSeconds{RecheckDelay};
    HerosModule *heroes = HerosModule::Instance();
    SetShow(!(heroes && heroes->GetCurrentHero() == creatureID));
    // Comes last because for the key "brenlo1" the easter egg's answer replaces the visibility
    // just set.
    BrenloActiveState();
}

void NPC_Hero::BrenloActiveState() {
    if (key != BrenloKey)
        return;
    DataModule *data = DataModule::Instance();
    // Without a DataModule this statue stays hidden.
    SetShow(data && data->GetEasteregg(BrenloEasteregg));
}

void NPC_Hero::SetShow(bool show) {
    if (host::Collider2D *c = collision.Get())
        c->SetEnabled(show);
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(show);
    if (host::Armature *a = Armature())
        a->GetObject()->SetActive(show);
}

void NPC_Hero::ActiveUI() {
    // The hero's id goes along with the frame id, so the listener can tell which statue is meant.
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, creatureID});
    isnearing = true;
}

void NPC_Hero::InActiveUI() {
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, creatureID});
    isnearing = false;
}

void NPC_Hero::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::UPDATE_HEROS, NoticeCall::Of<&NPC_Hero::OnUpdateHeros>(this));
    NoticeUI::RegisterNotice(NoticeID::NPC_BRENLO, NoticeCall::Of<&NPC_Hero::OnBrenlo>(this));
}

void NPC_Hero::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_HEROS, NoticeCall::Of<&NPC_Hero::OnUpdateHeros>(this));
    NoticeUI::UnRegisterNotice(NoticeID::NPC_BRENLO, NoticeCall::Of<&NPC_Hero::OnBrenlo>(this));
}

NURO_COMPONENT(NPC_Hero);

} // namespace NuroGame
