/*
 * Connects the names used in behaviour trees to the methods of CreatureVerbs. Actions and queries
 * are bound directly by method pointer, while the Circle values and other properties go through
 * small readers that take no arguments. The host passes the owner as a component, so those readers
 * cast it to CreatureVerbs on each call and fail if it is something else.
 */
#include "combat/enemies/CreatureVerbs.h"

#include "host/behaviour/BehaviourVerbs.h"
#include "host/scene/Component.h"

#include <cstdio>

namespace NuroGame {

namespace {

using host::BehaviourVerbs;
using host::BtResult;
using host::BtStatus;
using host::BtValue;

// Registers a reader whose status only says whether the owner is a creature: a value of 0 still
// succeeds, and the tree has to compare the value itself.
template <class F> void Property(const char *name, F get) {
    BehaviourVerbs::Register(name, {}, [get](host::Component &owner, const std::vector<BtValue> &) {
        auto *c = dynamic_cast<CreatureVerbs *>(&owner);
        if (!c)
            return BtResult{BtStatus::Failure, {}};
        return BtResult{BtStatus::Success, BtValue(get(*c))};
    });
}

std::string PosText(host::Vec2 p) {
    char buf[64];
    // The %g format drops trailing zeros and keeps six significant digits, so (1.5, -2) reads
    // "1.5,-2". Two such numbers fit the buffer easily.
    std::snprintf(buf, sizeof buf, "%g,%g", p.x, p.y);
    return buf;
}

} // namespace

void CreatureVerbs::RegisterVerbs() {
    // The strings are what the trees look up: a method can be renamed freely, but a changed string
    // breaks the assets that use it.
    BehaviourVerbs::Add<&CreatureVerbs::walk>("walk");
    BehaviourVerbs::Add<&CreatureVerbs::walk_flee>("walk_flee");
    BehaviourVerbs::Add<&CreatureVerbs::walk_random>("walk_random");
    BehaviourVerbs::Add<&CreatureVerbs::stop>("stop");
    BehaviourVerbs::Add<&CreatureVerbs::walkover>("walkover");
    BehaviourVerbs::Add<&CreatureVerbs::TargetDistance>("TargetDistance");
    BehaviourVerbs::Add<&CreatureVerbs::Hpp>("Hpp");
    BehaviourVerbs::Add<&CreatureVerbs::TargetHpp>("TargetHpp");
    BehaviourVerbs::Add<&CreatureVerbs::Emoji>("Emoji");
    BehaviourVerbs::Add<&CreatureVerbs::Speed>("Speed");
    BehaviourVerbs::Add<&CreatureVerbs::ActiveSkillByIndex>("ActiveSkillByIndex");
    BehaviourVerbs::Add<&CreatureVerbs::CanActiveSkillByIndex>("CanActiveSkillByIndex");
    // A bool result is also the condition's answer, so "CircleExist" fails without a target.
    BehaviourVerbs::Register("CircleExist", {}, [](host::Component &owner, const std::vector<BtValue> &) {
        auto *c = dynamic_cast<CreatureVerbs *>(&owner);
        // An owner that is not a creature reads as having no target.
        bool exist = c && c->GetCircleExist();
        return BtResult{exist ? BtStatus::Success : BtStatus::Failure, exist};
    });
    // Tree values have no vector kind: the position reads as "x,y".
    Property("CirclePos", [](CreatureVerbs &c) { return PosText(c.GetCirclePos()); });
    Property("CircleDistance", [](CreatureVerbs &c) { return c.GetCircleDistance(); });
    Property("CircleHeight", [](CreatureVerbs &c) { return c.GetCircleHeight(); });
    Property("CircleAngle", [](CreatureVerbs &c) { return c.GetCircleAngle(); });
    Property("CreatureType", [](CreatureVerbs &c) { return c.GetCreatureType(); });
    Property("ViewRange", [](CreatureVerbs &c) { return c.GetViewRange(); });
}

namespace {
// RegisterVerbs returns nothing, so the comma supplies the value that lets the call run as a
// static initialiser.
const bool g_verbsRegistered = (CreatureVerbs::RegisterVerbs(), true);
}

} // namespace NuroGame
