#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Transform.h"

#include <cstdint>

class b2Body;
class b2Fixture;
class b2Shape;

namespace host {

class PhysicsWorld;
class Rigidbody2D;

// A collider's shape in world space this step.
struct ColliderPose {
    Vec2 center;
    Vec2 axisX{1, 0}; // the box's local x axis in the world (unit)
    Vec2 half;        // box half extents, or the radius in x
    Vec2 min, max;    // bounds
};

// Base of the circle and box colliders. A collider belongs to the nearest Rigidbody2D on its object or above
// it; without one it is a static collider. Its layer is its object's layer. Enabled, trigger flag, offset and
// the shape may change at any time; the change takes effect at the next fixed step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    int Layer() const;
    // The body this collider moves with (null: static); resolves a pending attachment first.
    Rigidbody2D *AttachedRigidbody() const;
    // World bounds as of the last fixed step (or now, when the collider has not been stepped yet).
    Rect Bounds() const;
    Vec2 Center() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool IsCircle() const = 0;
    virtual Vec2 Extents() const = 0; // (radius, radius) or size / 2, before scale
    void MarkDirty();

private:
    friend class PhysicsWorld;
    ColliderPose ComputePose() const;
    ColliderPose PoseFrom(const Transform::Affine &world) const;

    bool trigger_ = false;
    Vec2 offset_;
    PhysicsWorld *world_ = nullptr;
    Rigidbody2D *body_ = nullptr;
    Object *bodyParentSeen_ = nullptr;
    b2Fixture *fixture_ = nullptr;
    b2Body *ownBody_ = nullptr; // the static body of a collider without a Rigidbody2D
    uint64_t fixtureVersion_ = 0;
    uint32_t id_ = 0;
    uint32_t index_ = UINT32_MAX; // position in the world's list
    int fixtureLayer_ = -1;
    bool dirty_ = false;
    ColliderPose pose_;
    bool posed_ = false;
};

} // namespace host
