#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace NuroGame {

// Sits on the object of a map object's action collider and hands its trigger contacts to the map object (an
// NPC_New or a stage chest), whose own object carries no collider of that layer.
class NPCRangeRelay : public host::Component {
public:
    host::Ref<host::Component> owner;

    // The relay on the collider's object, made when missing, now pointing at owner; nothing when the collider
    // sits on the owner's own object (its contacts arrive there already).
    static void Attach(host::Component *collider, host::Component *owner);

    void OnTriggerEnter(host::Collider2D &other) override;
    void OnTriggerExit(host::Collider2D &other) override;
};

} // namespace NuroGame
