/*
 * Derives world positions, rotations and scales by walking the owner's parent chain on each call;
 * no matrix is stored. Matrices map points, while rotations are summed and scales multiplied
 * separately. The setters for world values convert back to local ones and go through the local
 * setters, which stamp a new version.
 */
#include "host/scene/Transform.h"

#include "host/scene/Object.h"

namespace host {
namespace {
// One counter for all transforms. With separate counters, a parent going from 2 to 3 above a child
// at 5 would leave the chain's maximum at 5, and Version would miss the change.
uint64_t g_transformClock = 0;
}

// Composes so that this applies after l. A parent with scale 2 at x 10 and a local x of 3 gives tx
// = 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::Then(const Affine &l) const {
    Affine r;
    r.a = a * l.a + c * l.b;
    r.b = b * l.a + d * l.b;
    r.c = a * l.c + c * l.d;
    r.d = b * l.c + d * l.d;
    r.tx = a * l.tx + c * l.ty + tx;
    r.ty = b * l.tx + d * l.ty + ty;
    r.tz = tz + l.tz;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    float det = a * d - b * c;
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the space; answer the translation-only inverse rather than infinities.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset has to pass through the inverted linear part: scale 2 at x 10 gives a = 0.5 and
    // tx = -5, so 16 maps back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

void Transform::Touch() {
    version_ = ++g_transformClock;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

uint64_t Transform::Version() const {
    uint64_t v = version_;
    for (Object *p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent()) {
        if (p->GetTransform().version_ > v)
            v = p->GetTransform().version_;
    }
    return v;
}

// Scales first, then rotates, then moves: with 90 degrees and scale x 2, the point (1, 0) lands at
// (0, 2) plus the position.
Transform::Affine Transform::LocalMatrix() const {
    float r = localRotation_ * Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Affine m;
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.tz = localPosition_.z;
    return m;
}

Transform::Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (Object *p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent()) {
        m = p->GetTransform().LocalMatrix().Then(m);
    }
    return m;
}

// Own rotation and scale do not move the origin, so the parent's matrix is enough.
Vec3 Transform::Position() const {
    Object *parent = owner_ ? owner_->Parent() : nullptr;
    if (!parent)
        return localPosition_;
    return parent->GetTransform().WorldMatrix().Apply(localPosition_);
}

void Transform::SetPosition(Vec3 p) {
    Object *parent = owner_ ? owner_->Parent() : nullptr;
    SetLocalPosition(parent ? parent->GetTransform().WorldMatrix().Inverse().Apply(p) : p);
}

float Transform::Rotation() const {
    float r = localRotation_;
    for (Object *p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent())
        r += p->GetTransform().localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    float parentRot = 0;
    for (Object *p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent())
        parentRot += p->GetTransform().localRotation_;
    // With ancestors adding up to 30, asking for 90 stores 60; the result is not wrapped to one
    // turn.
    SetLocalRotation(degrees - parentRot);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (Object *p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent()) {
        Vec3 ps = p->GetTransform().localScale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return WorldMatrix().Apply(local);
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

// Uses rotation alone, so the vector's length is kept whatever the scale.
Vec2 Transform::TransformDirection(Vec2 local) const {
    float r = Rotation() * Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}
Vec2 Transform::Right() const {
    return TransformDirection({1, 0});
}
Vec2 Transform::Up() const {
    return TransformDirection({0, 1});
}

} // namespace host
