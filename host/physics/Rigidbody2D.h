#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Transform.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace host {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A 2D body. Dynamic bodies are pushed by forces and contacts, kinematic ones move only by their velocity
// (or their transform) and push dynamic ones, static ones never move. There is no gravity.
// A kinematic body with only trigger colliders (a bullet) never enters Box2D: the physics layer moves it
// itself and tests its triggers in its own grid.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return type_; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // Forces add up until the next fixed step, which applies their sum for that step and clears it.
    // An impulse changes the velocity at once (by impulse / mass).
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    Vec2 PendingForce() const { return force_; }

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float LinearDamping() const { return damping_; }
    void SetLinearDamping(float damping);

    // The body's world position (its object's).
    Vec2 Position() const;
    void SetPosition(Vec2 p);

    const std::vector<Collider2D *> &AttachedColliders() const { return attached_; }

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    Vec2 force_;
    float mass_ = 1;
    float damping_ = 0;
    PhysicsWorld *world_ = nullptr;
    b2Body *body_ = nullptr;
    bool dirty_ = false;
    uint64_t syncedVersion_ = 0; // transform version the body last wrote or read
    // A light body's world matrix as its step left it, so its colliders skip the walk up the parents.
    Transform::Affine worldMatrix_;
    uint64_t worldVersion_ = 0;
    std::vector<Collider2D *> attached_;
};

} // namespace host
