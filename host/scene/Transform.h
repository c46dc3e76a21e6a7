#pragma once
#include "host/scene/Math.h"

#include <cstdint>

namespace host {

class Object;

// Position, z rotation in degrees and scale of an object, local to its parent. World values follow the parent
// chain: world = parent * translate * rotate * scale; z adds up along the chain.
class Transform {
public:
    explicit Transform(Object *owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 Right() const;
    Vec2 Up() const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    // Bumped on every change of this transform or one of its ancestors' (read by caches in render and physics).
    uint64_t Version() const;
    Object *GetObject() const { return owner_; }

    // 2x3 affine matrix of the world transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
        Affine Then(const Affine &local) const;
        Affine Inverse() const;
    };
    Affine WorldMatrix() const;
    Affine LocalMatrix() const;

private:
    void Touch();
    Object *owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
};

} // namespace host
