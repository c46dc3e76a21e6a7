/*
 * Gives circle and box colliders their world pose and tells the PhysicsWorld when something about
 * them changes. Enabling registers the collider there and disabling removes it; setters in between
 * only mark it dirty, and the world applies the change later. Bounds and Center use the pose
 * stored by the last step while posed_ holds, and otherwise work it out from the transform.
 */
#include "host/physics/Collider2D.h"

#include "host/physics/PhysicsWorld.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace host {

Collider2D::~Collider2D() {
    // False means no exit callbacks, since the collider is already being torn down.
    if (world_)
        world_->Remove(this, false);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld *w = PhysicsWorld::For(GetWorld()))
        w->Add(this);
}

void Collider2D::OnDisable() {
    if (world_)
        world_->Remove(this);
}

void Collider2D::MarkDirty() {
    // Drops the stored pose, so Bounds and Center compute a fresh one until the next step.
    posed_ = false;
    if (world_)
        world_->MarkDirty(this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger_ == trigger)
        return;
    trigger_ = trigger;
    MarkDirty();
    // A body may enter or leave Box2D with its first or last solid shape.
    if (world_ && body_)
        world_->MarkDirty(body_);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset)
        return;
    offset_ = offset;
    MarkDirty();
}

Rigidbody2D *Collider2D::AttachedRigidbody() const {
    // Inside a step Flush does nothing, so a callback gets the attachment as last resolved.
    if (dirty_ && world_)
        world_->Flush();
    return body_;
}

int Collider2D::Layer() const {
    return GetObject() ? GetObject()->Layer() : 0;
}

ColliderPose Collider2D::ComputePose() const {
    return PoseFrom(GetTransform().WorldMatrix());
}

ColliderPose Collider2D::PoseFrom(const Transform::Affine &m) const {
    ColliderPose p;
    p.center = {m.a * offset_.x + m.c * offset_.y + m.tx, m.b * offset_.x + m.d * offset_.y + m.ty};
    // The matrix columns (a, b) and (c, d) are the object's axes, so their lengths are the scales.
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    Vec2 ext = Extents();
    if (IsCircle()) {
        float r = ext.x * std::max(sx, sy);
        p.half = {r, r};
        p.min = p.center - Vec2{r, r};
        p.max = p.center + Vec2{r, r};
        return p;
    }
    p.axisX = sx > 0 ? Vec2{m.a / sx, m.b / sx} : Vec2{1, 0};
    p.half = {ext.x * sx, ext.y * sy};
    Vec2 ay{-p.axisX.y, p.axisX.x};
    // Bounds of the turned box: half extents 1 and 1 at 45 degrees give 0.707 + 0.707 = 1.414 each
    // way.
    float ex = std::fabs(p.axisX.x) * p.half.x + std::fabs(ay.x) * p.half.y;
    float ey = std::fabs(p.axisX.y) * p.half.x + std::fabs(ay.y) * p.half.y;
    p.min = p.center - Vec2{ex, ey};
    p.max = p.center + Vec2{ex, ey};
    return p;
}

Rect Collider2D::Bounds() const {
    ColliderPose p = posed_ ? pose_ : ComputePose();
    return {p.min.x, p.min.y, p.max.x - p.min.x, p.max.y - p.min.y};
}

Vec2 Collider2D::Center() const {
    return posed_ ? pose_.center : ComputePose().center;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    ColliderPose p = ComputePose();
    Vec2 d = point - p.center;
    if (IsCircle())
        return d.SqrLength() <= p.half.x * p.half.x;
    Vec2 ay{-p.axisX.y, p.axisX.x};
    return std::fabs(Vec2::Dot(d, p.axisX)) <= p.half.x && std::fabs(Vec2::Dot(d, ay)) <= p.half.y;
}

void Collider2D::Load(const nlohmann::json &props) {
    if (auto it = props.find("isTrigger"); it != props.end() && it->is_boolean())
        SetTrigger(it->get<bool>());
    if (auto it = props.find("offset");
        it != props.end() && it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
        SetOffset({(*it)[0].get<float>(), (*it)[1].get<float>()});
    // Applied last, when trigger, offset and the subclass's shape are already set.
    if (auto it = props.find("enabled"); it != props.end() && it->is_boolean())
        SetEnabled(it->get<bool>());
}

} // namespace host
