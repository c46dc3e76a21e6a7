/*
 * Steers one creature by force: SetTargetAndType turns a request into a target point, and Update
 * pushes the bound body toward it each frame until it is close enough. Init has to bind the body
 * first, since without one Update does nothing.
 */
#include "combat/creature/NuroPath.h"

#include "core/tools/Tools.h"
#include "host/loop/Time.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void NuroPath::Init(host::Rigidbody2D *body) {
    selfrigidbody = host::Ref<host::Rigidbody2D>(body);
    TargetPos = GetTransform().Position().XY();
}

void NuroPath::SetTargetAndType(float x, float y, WalkType type) {
    host::Vec2 own = GetTransform().Position().XY();
    switch (type) {
    case WalkType::Follow:
        TargetPos = {x, y};
        break;
    // Standing at (2,0) with the threat at (5,0), the target becomes (-1,0).
    case WalkType::Flee:
        // Mirrored through ourselves: pushed straight away by the same distance.
        TargetPos = own * 2.0f - host::Vec2{x, y};
        break;
    case WalkType::Random:
        // The square is centred on us: at x = 10 it runs from 2 to 18.
        TargetPos =
            Tools::RandomVec2(own.x - RandomHalfSide, own.y - RandomHalfSide, RandomHalfSide * 2, RandomHalfSide * 2);
        break;
    default:
        // A type we do not know only changes the record; the old target stands.
        break;
    }
    walkType = type;
}

bool NuroPath::reachedEndOfPath() const {
    host::Rigidbody2D *body = selfrigidbody.Get();
    // Without a body the transform's position stands in, so the question can still be answered.
    host::Vec2 from = body ? body->Position() : GetTransform().Position().XY();
    return host::Vec2::Distance(from, TargetPos) <= endReachedDistance;
}

void NuroPath::Update() {
    host::Rigidbody2D *body = selfrigidbody.Get();
    // A frame of zero length adds no force.
    if (!body || !canMove || moveState != MoveState::Walk || host::Time::DeltaTime() == 0)
        return;
    host::Vec2 v = TargetPos - body->Position();
    // The strict test is the exact opposite of reachedEndOfPath, so the push ends when arrival is
    // reported. With speed 3 and mass 2 the force is 60, an acceleration of 30 for a body of any
    // mass.
    if (v.Length() > endReachedDistance)
        body->AddForce(v.Normalized() * (maxSpeed * body->Mass() * ForceScale));
}

void NuroPath::Load(const nlohmann::json &props) {
    // A key that is absent or of the wrong type leaves the current value standing, here and below.
    if (auto it = props.find("canMove"); it != props.end() && it->is_boolean())
        canMove = it->get<bool>();
    if (auto it = props.find("endReachedDistance"); it != props.end() && it->is_number())
        endReachedDistance = it->get<float>();
    if (auto it = props.find("maxSpeed"); it != props.end() && it->is_number())
        maxSpeed = it->get<float>();
}

NURO_COMPONENT(NuroPath);

} // namespace NuroGame
