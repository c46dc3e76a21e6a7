#pragma once
#include "core/tools/ToolsEnums.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace NuroGame {

class Creature;

// A spare hit box that can follow a creature's side; its contacts are left to the creature's own circle.
class HitHandler : public host::Component {
public:
    host::Ref<Creature> creature;
    // Moves the object to the side's hit-box layer (left alone when the host has no such layer).
    void SetGroup(Group group);
    void OnTriggerEnter(host::Collider2D &) override {}
};

} // namespace NuroGame
