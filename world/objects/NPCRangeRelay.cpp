/*
 * Passes trigger enter and exit on to the owner, but only while the owner still resolves and sits
 * on a different object from this relay.
 */
#include "world/objects/NPCRangeRelay.h"

#include "world/objects/NPC_New.h"

namespace NuroGame {

void NPCRangeRelay::OnTriggerEnter(host::Collider2D &other) {
    if (NPC_New *o = owner.Get(); o && o->GetObject() != GetObject())
        o->OnContactEnter(other);
}

void NPCRangeRelay::OnTriggerExit(host::Collider2D &other) {
    if (NPC_New *o = owner.Get(); o && o->GetObject() != GetObject())
        o->OnContactExit(other);
}

} // namespace NuroGame
