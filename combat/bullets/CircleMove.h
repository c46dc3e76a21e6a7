#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// The orbit of a MAGICBALL bullet round its parent's origin, in scaled time.
class CircleMove : public host::Component {
public:
    float currentangle = 0; // degrees
    float speed = 0;        // degrees per second
    float r = 0;            // world units

    // Puts the bullet on its circle at once, already one frame's turn along.
    void SetInit(float radius, float angularSpeed, float startAngle);
    void Update() override;

private:
    void Advance(float dt);
};

} // namespace NuroGame
