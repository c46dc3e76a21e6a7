#pragma once
#include "combat/field/FieldCreature.h"

#include <string>

namespace NuroGame {

// The public verbs the behaviour trees call by name. Creature implements them; the names and argument
// orders are what the tree assets under Bt/ use, and they are registered with the host's verb table when
// the game library loads, so every tree can be loaded before the first creature exists.
class CreatureVerbs : public FieldCreature {
public:
    virtual void walk(float end) = 0;
    virtual void walk_flee(int a, int b, float c, float end) = 0;
    virtual void walk_random(int a, int b, int c, float d, float end) = 0;
    virtual void stop() = 0;
    virtual bool walkover() = 0;
    virtual float TargetDistance() = 0;
    virtual float Hpp() = 0;
    virtual float TargetHpp() = 0;
    virtual void Emoji(std::string name) = 0;
    virtual float Speed() = 0;
    virtual bool ActiveSkillByIndex(int slot) = 0;
    virtual bool CanActiveSkillByIndex(int slot) = 0;

    // The properties trees read (registered under CircleExist, CirclePos, CircleHeight, CreatureType and
    // ViewRange; CircleDistance, CircleAngle as well).
    virtual host::Vec2 GetCirclePos() const = 0;
    virtual float GetCircleAngle() const = 0;
    virtual float GetCircleHeight() const = 0;
    virtual int GetCreatureType() const = 0;

    // Puts every verb into the host's table (done once when the library loads; again is harmless).
    static void RegisterVerbs();
};

} // namespace NuroGame
