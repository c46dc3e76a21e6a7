/*
 * Plays the statue's repair: while enabled it listens for REPARE, which closes the action range,
 * starts "change" and sets off the two delayed broadcasts. The listener added in LoadWithKey moves
 * the art on to "after" when "change" completes.
 */
#include "modes/objects/NPC_Roguelike_God.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/FrameTools.h"
#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void NPC_Roguelike_God::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(key, roomMap);
    host::Armature *a = Armature();
    if (!a)
        return;
    PlayAnimation(normal);
    host::Ref<NPC_Roguelike_God> self(this);
    // Complete is reported for other animations too; without the name check the end of "after"
    // would start it again.
    a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
        if (NPC_Roguelike_God *god = self.Get(); god && e.animationName == "change")
            god->PlayAnimation("after");
    });
}

void NPC_Roguelike_God::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::REPARE, NoticeCall::Of<&NPC_Roguelike_God::HanldeRepaire>(this));
}

void NPC_Roguelike_God::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::REPARE, NoticeCall::Of<&NPC_Roguelike_God::HanldeRepaire>(this));
}

void NPC_Roguelike_God::HanldeRepaire(NoticeID, Args *) {
    // With the range off, the hero can no longer call up the repair action here.
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(false);
    if (host::Armature *a = Armature()) {
        a->Stop();
        a->Play("change", 1);
    }
    StartRoutine(FrameTools::DelayCallback(0.0f, [] { NoticeUI::Broadcast(NoticeID::HERO_SKILL, Args{GodSkill}); }));
    StartRoutine(FrameTools::DelayCallback(PassDelay, [] { NoticeUI::Broadcast(NoticeID::ROGUELIKE_PASSSUCCESS); }));
}

NURO_COMPONENT(NPC_Roguelike_God);

} // namespace NuroGame
