#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace NuroGame {

class NPC_New;

// Sits on the object of a map object's action collider and hands its trigger contacts to the map object.
class NPCRangeRelay : public host::Component {
public:
    host::Ref<NPC_New> owner;

    void OnTriggerEnter(host::Collider2D &other) override;
    void OnTriggerExit(host::Collider2D &other) override;
};

} // namespace NuroGame
