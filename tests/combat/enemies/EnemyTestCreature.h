/*
 * Supplies a scene component that implements the creature verbs without any real combat. What the
 * creature senses is set through public fields or the setters, a tree or the field reads it back
 * through the getters, and the acting verbs append text to calls in the order they were made.
 */
#pragma once
// A stand-in fighter for the enemy and field tests: it answers the tree verbs from plain fields and writes
// down every verb that acts, so a test can read what a tree did.
#include "combat/enemies/CreatureVerbs.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"

#include <string>
#include <vector>

namespace nurotest {

class EnemyTestCreature : public host::Component, public NuroGame::CreatureVerbs {
public:
    std::vector<std::string> calls;
    float viewRange = 5;
    bool circleExist = false;
    host::Vec2 circlePos;
    float circleAngle = 0, circleDistance = 0, circleHeight = 0;
    // Borrowed pointer that is stored for comparison and never followed here, so it may outlive
    // its creature.
    NuroGame::FieldCreature *circleTarget = nullptr;
    float hp = 1, maxHp = 1, speed = 3;
    bool skillReady = true;
    int creatureType = 1;

    host::Vec2 FieldWorldPosition() const override { return GetTransform().Position().XY(); }
    host::Vec2 FieldLocalPosition() const override { return GetTransform().LocalPosition().XY(); }
    float GetViewRange() const override { return viewRange; }
    bool GetCircleExist() const override { return circleExist; }
    void SetCircleExist(bool exist) override { circleExist = exist; }
    float GetCircleDistance() const override { return circleDistance; }
    // This leaves circleExist and circleHeight alone; whoever sets a target must also call
    // SetCircleExist for it to count.
    void SetCircleTarget(host::Vec2 pos, float angle, float distance, NuroGame::FieldCreature *target) override {
        circlePos = pos;
        circleAngle = angle;
        circleDistance = distance;
        circleTarget = target;
    }

    void walk(float end) override { calls.push_back("walk " + Num(end)); }
    void walk_flee(int, int, float, float end) override { calls.push_back("walk_flee " + Num(end)); }
    // Only the last argument is recorded, so a test cannot tell two calls apart by the others.
    void walk_random(int, int, int, float, float end) override { calls.push_back("walk_random " + Num(end)); }
    void stop() override { calls.push_back("stop"); }
    bool walkover() override { return false; }
    float TargetDistance() override { return circleDistance; }
    // A maximum of zero gives 0 instead of a division by zero; hp 1 of 4 gives 0.25.
    float Hpp() override { return maxHp > 0 ? hp / maxHp : 0; }
    float TargetHpp() override { return 0; }
    void Emoji(std::string name) override { calls.push_back("Emoji " + name); }
    float Speed() override { return speed; }
    bool ActiveSkillByIndex(int slot) override {
        // The attempt is written down even when skillReady is false and the call reports failure.
        calls.push_back("ActiveSkillByIndex " + std::to_string(slot));
        return skillReady;
    }
    bool CanActiveSkillByIndex(int) override { return skillReady; }
    host::Vec2 GetCirclePos() const override { return circlePos; }
    float GetCircleAngle() const override { return circleAngle; }
    float GetCircleHeight() const override { return circleHeight; }
    int GetCreatureType() const override { return creatureType; }

    // Matches the whole entry, arguments included: "walk" does not find "walk 120".
    bool Called(const std::string &what) const {
        for (auto &c : calls)
            if (c == what)
                return true;
        return false;
    }

private:
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        // Six decimals are printed and trailing zeros cut back to the point at most: 120 goes from
        // "120.000000" to "120." and then "120", while 0.5 stays "0.5".
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    }
};

// The pointer is valid only as long as the created object; destroying that object takes the
// component with it.
inline EnemyTestCreature *MakeTestCreature(const std::string &name, host::Vec2 at = {}) {
    host::Object *o = host::Object::Create(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<EnemyTestCreature>();
}

} // namespace nurotest
