/*
 * Fills a leaderboard statue from last week's board and answers the hero's approach. LoadWithKey
 * takes the rank and calls UpdateState at once; TOPN_UPDATED calls it again while the statue is
 * enabled. Each update that finds an entry rebuilds the figure, and active_, set by the contact
 * handlers, gives the new figure the pose of the old.
 */
#include "modes/objects/NPC_Topn.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "online/live/TopNModule.h"
#include "tables/rows/creatures/CreatureData.h"

namespace NuroGame {

void NPC_Topn::Load(const nlohmann::json &props) {
    NPC_New::Load(props);
    TemplateRefs::Read(GetObject(), props, "text", text);
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "heronode"))
        heronode = o;
}

void NPC_Topn::LoadWithKey(const std::string &k, host::TmxMap *roomMap) {
    key = k;
    NPC_New::LoadWithKey(k, roomMap);
    // Must follow the base load, which is what fills extra_data from the row.
    rank = extra_data;
    // One statue asks for both boards; every statue hears the answer.
    if (rank == 1)
        if (TopNModule *top = TopNModule::Instance())
            top->UpdateTopN();
    UpdateState();
}

bool NPC_Topn::HasEntry() const {
    TopNModule *top = TopNModule::Instance();
    return top && top->GetTopLastWeekN(rank) != nullptr;
}

void NPC_Topn::UpdateState() {
    TopNModule *top = TopNModule::Instance();
    TopNModule::Entry entry = top ? top->GetTopLastWeekN(rank) : nullptr;
    if (entry) {
        FrameParts::SetPlain(text.Get(), entry->status.NickName);
        // Destroyed immediately so that the old and new figures don't share the pedestal. The
        // reference is cleared because the row or the node may be missing and no new figure built.
        if (host::Armature *old = body.Get())
            host::Object::DestroyImmediate(old->GetObject());
        body = nullptr;
        if (auto row = CreatureData::GetData(entry->status.HeroID); row && heronode) {
            body = ToolsInGame::CreateArmatureComponent(row->NPCArmatureFile + "_Data", row->NPCArmature,
                                                        heronode.Get(), false);
            if (host::Armature *b = body.Get())
                b->Play(active_ ? "own_start" : "own_normal", -1);
        }
    }
    // A board still loading or shorter than the rank leaves the statue as it was, without an action.
    StartRoutine(ShowLater(entry != nullptr));
}

// The range is switched late because the base class enables it on "collision_size"; turning it off
// before that event would be undone.
host::Routine NPC_Topn::ShowLater(bool show) {
    co_await host::WaitSeconds{ShowDelay};
    SetShow(show);
}

void NPC_Topn::SetShow(bool show) {
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(show);
}

void NPC_Topn::SetActive(bool value) {
    active_ = value;
    if (host::Armature *b = body.Get())
        b->Play(value ? "own_start" : "own_normal", -1);
}

// Without an entry active_ stays false, so the matching InActiveUI sends nothing either.
void NPC_Topn::ActiveUI() {
    if (!HasEntry())
        return;
    SetActive(true);
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, rank});
}

// Tests active_ and not the board, which may have changed since: an NPC_IN that was sent still
// gets its NPC_OUT.
void NPC_Topn::InActiveUI() {
    if (!active_)
        return;
    SetActive(false);
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, rank});
}

void NPC_Topn::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&NPC_Topn::OnTopnUpdated>(this));
}

void NPC_Topn::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&NPC_Topn::OnTopnUpdated>(this));
}

NURO_COMPONENT(NPC_Topn);

} // namespace NuroGame
