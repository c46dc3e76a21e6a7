/*
 * Turns the lock and opened flags into the chest's art and colliders; when both are set, locked
 * wins.
 */
#include "modes/objects/NPC_RoomChest.h"

#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/Object.h"

namespace NuroGame {

void NPC_RoomChest::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(key, roomMap);
    CanActive(false);
}

void NPC_RoomChest::CanActive(bool show) {
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(show);
}

void NPC_RoomChest::UpdateState(bool islock, bool opened) {
    host::Armature *a = Armature();
    if (islock) {
        PlayAnimation("lock");
        CanActive(false);
        if (host::Collider2D *c = collision.Get())
            c->SetEnabled(false);
        if (a)
            a->GetObject()->SetActive(false);
        return;
    }
    // An earlier locked state has switched the art off, so it is shown again before an animation
    // is chosen.
    if (a)
        a->GetObject()->SetActive(true);
    if (opened) {
        CanActive(false);
        if (a) {
            a->Stop();
            a->Play("after", 1);
        }
    } else {
        PlayAnimation("normal2");
        CanActive(true);
    }
    // The base class enables this collider from the "collision_size" event, which chests ignore,
    // so it has to be done here.
    if (host::Collider2D *c = collision.Get())
        c->SetEnabled(true);
}

} // namespace NuroGame
