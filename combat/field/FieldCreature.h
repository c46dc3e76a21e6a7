#pragma once
#include "host/scene/Math.h"

namespace NuroGame {

// What the battle field needs of a fighter: where it stands, how far it sees, and its target fields.
// Creature implements it (with host::Component as its other base); the enter and exit notices carry a
// FieldCreature* (or the creature as a host::Component*) as their one argument.
class FieldCreature {
public:
    virtual ~FieldCreature() = default;

    virtual host::Vec2 FieldWorldPosition() const = 0;
    // Room-local: the position inside the creatures' layer of the room, which is what the walking verbs aim at.
    virtual host::Vec2 FieldLocalPosition() const = 0;
    // World units (the table's pixels / 100).
    virtual float GetViewRange() const = 0;

    virtual bool GetCircleExist() const = 0;
    // Writing it also tells the steering whether we have a target.
    virtual void SetCircleExist(bool exist) = 0;
    virtual float GetCircleDistance() const = 0;
    // Everything but the exist flag, in one call: local position of the target, the angle from us to it
    // (degrees, 0 to 360 from +x), the distance and the target itself.
    virtual void SetCircleTarget(host::Vec2 localPos, float angle, float distance, FieldCreature *target) = 0;
};

} // namespace NuroGame
