/*
 * Moves its object round a circle by advancing an angle each frame and writing the local position
 * from it.
 */
#include "combat/bullets/CircleMove.h"

#include "core/tools/FrameTools.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"

#include <cmath>

namespace NuroGame {

void CircleMove::SetInit(float radius, float angularSpeed, float startAngle) {
    r = radius;
    speed = angularSpeed;
    currentangle = startAngle;
    Advance(host::Time::DeltaTime());
}

void CircleMove::Update() {
    Advance(host::Time::DeltaTime());
}

void CircleMove::Advance(float dt) {
    // At 90 degrees per second a step of 0.02 adds 1.8 degrees. The angle is not wrapped; cosine
    // and sine repeat by themselves.
    currentangle += speed * dt;
    float rad = FrameTools::AngleToRadian(currentangle);
    host::Transform &t = GetTransform();
    t.SetLocalPosition({r * std::cos(rad), r * std::sin(rad), t.LocalPosition().z});
}

NURO_COMPONENT(CircleMove);

} // namespace NuroGame
