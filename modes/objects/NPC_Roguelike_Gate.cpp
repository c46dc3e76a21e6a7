/*
 * Switches an object's art and colliders as one, and on opening starts the delayed tutorial offer.
 */
#include "modes/objects/NPC_Roguelike_Gate.h"

#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/Object.h"

namespace NuroGame {

void NPC_Roguelike_Gate::CanActive(bool show) {
    if (host::Armature *a = Armature())
        a->GetObject()->SetActive(show);
    if (host::Collider2D *c = collision.Get())
        c->SetEnabled(show);
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(show);
}

void NPC_Roguelike_Gate::LockOrOpen(bool islock, int tutorial) {
    CanActive(!islock);
    if (islock) {
        PlayAnimation("lock");
        return;
    }
    PlayAnimation(normal);
    TutorialLater(tutorial);
}

// The prefetch goes out at once, ahead of the delayed try. The id is captured by value because the
// callback runs long after this call has returned.
void NPC_Roguelike_Gate::TutorialLater(int tutorial) {
    ToolsInGame::PrefetchTutorial(tutorial);
    StartRoutine(FrameTools::DelayCallback(TutorialDelay, [tutorial] { ToolsInGame::TryTutorial(tutorial); }));
}

} // namespace NuroGame
