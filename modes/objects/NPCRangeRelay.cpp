/*
 * Passes trigger enter and exit from the collider's object to the component in owner. Attach
 * reuses a relay already there, so a second call replaces the owner instead of adding another
 * relay.
 */
#include "modes/objects/NPCRangeRelay.h"

#include "host/scene/Object.h"

namespace NuroGame {

void NPCRangeRelay::Attach(host::Component *collider, host::Component *target) {
    if (!collider || !target || collider->GetObject() == target->GetObject())
        return;
    host::Object *o = collider->GetObject();
    auto *relay = o->GetComponent<NPCRangeRelay>();
    if (!relay)
        relay = o->AddComponent<NPCRangeRelay>();
    relay->owner = target;
}

void NPCRangeRelay::OnTriggerEnter(host::Collider2D &other) {
    // An empty owner drops the contact; the object test keeps the relay from forwarding to its own
    // object.
    if (host::Component *o = owner.Get(); o && o->GetObject() != GetObject())
        o->OnTriggerEnter(other);
}

void NPCRangeRelay::OnTriggerExit(host::Collider2D &other) {
    if (host::Component *o = owner.Get(); o && o->GetObject() != GetObject())
        o->OnTriggerExit(other);
}

} // namespace NuroGame
