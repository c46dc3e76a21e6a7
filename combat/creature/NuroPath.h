#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

namespace host {
class Rigidbody2D;
}

namespace NuroGame {

// Pushes one creature's body straight at a point every frame until it is within reach. No path search:
// walls stop it through the physics contacts alone.
class NuroPath : public host::Component {
public:
    enum class WalkType { Follow = 0, Flee = 1, Random = 2 };
    enum class MoveState { Walk = 0, Wait = 1 };

    bool canMove = false;
    bool haveTarget = false;
    WalkType walkType = WalkType::Follow;
    float nextstate_left_time = 0;
    MoveState moveState = MoveState::Walk;
    float endReachedDistance = 0;
    float maxSpeed = 0;
    host::Vec2 TargetPos;
    host::Vec2 nextpos;
    host::Ref<host::Rigidbody2D> selfrigidbody;

    // Binds the body and aims at where we stand, so a fresh creature stays put.
    void Init(host::Rigidbody2D *body);
    void SetTargetAndType(float x, float y, WalkType type);
    bool reachedEndOfPath() const;

    void Update() override;
    void Load(const nlohmann::json &props) override;

    // Half the side of the square a random walk picks its point in.
    static constexpr float RandomHalfSide = 8.0f;
    // The push is the speed factor times the mass times this, so light and heavy bodies accelerate alike.
    static constexpr float ForceScale = 10.0f;
};

} // namespace NuroGame
