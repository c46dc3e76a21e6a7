/*
 * Moves a content rect inside a view rect, by pointer drag, by glide and spring, or by a set
 * normalised position. The edge logic works on two boxes in the view's local space, and
 * CalculateOffset turns them into the correction that brings content back to its edge. The drag
 * handlers place content directly and LateUpdate does the rest: it moves released content,
 * measures speed during a drag and then tells listeners about any change of position since its
 * last run. velocity links the two phases, as the drag fills it and the glide spends it.
 */
#include "host/widgets/ScrollRect.h"

#include "host/loop/Time.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {
// Critically damped spring step: returns the new position and updates velocity in place, so the
// caller must pass the same speed back on the next frame.
float SmoothDamp(float current, float target, float &velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Both sides are equal when the step has reached or passed the target, so it lands there
    // exactly and the speed becomes 0 instead of swinging back.
    if ((originalTo - current > 0.0f) == (out > originalTo)) {
        out = originalTo;
        velocity = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}
} // namespace

RectTransform *ScrollRect::View() {
    if (RectTransform *v = viewport.Get())
        return v;
    return GetObject()->GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    RectTransform *v = View();
    if (!v)
        return {};
    Rect r = v->GetRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Box around the content's four corners in view space, so a rotated or scaled content still gets
// an upright box.
ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform *c = content.Get();
    RectTransform *v = View();
    if (!c || !v)
        return {};
    Vec3 w[4];
    c->GetWorldCorners(w);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (auto &p : w) {
        Vec2 l = v->WorldToLocal(p.XY());
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so it rests at its pivot side.
    Bounds view = ViewBounds();
    // With a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below: the
    // top edges line up at rest.
    Vec2 excess = view.Size() - b.Size();
    Vec2 pivot = c->Pivot();
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Bounds c = ContentBounds(), v = ViewBounds();
    if (horizontal) {
        float min = c.min.x + delta.x, max = c.max.x + delta.x;
        if (min > v.min.x)
            offset.x = v.min.x - min;
        else if (max < v.max.x)
            offset.x = v.max.x - max;
    }
    if (vertical) {
        float min = c.min.y + delta.y, max = c.max.y + delta.y;
        if (max < v.max.y)
            offset.y = v.max.y - max;
        else if (min > v.min.y)
            offset.y = v.min.y - min;
    }
    return offset;
}

// Shrinks an overshoot so that it approaches viewSize but never reaches it, keeping the sign. For
// 50 over in a view of 100: (1 - 1 / 1.275) * 100, about 21.6.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform *c = content.Get();
    if (!c)
        return;
    Vec2 cur = c->AnchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal)
        p.x = cur.x;
    if (!vertical)
        p.y = cur.y;
    if (p != cur)
        c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent &) {
    velocity = Vec2{};
}

void ScrollRect::OnBeginDrag(const PointerEvent &e) {
    // While one pointer drags, a second one can't take over or reset the start points.
    if (!IsActiveAndEnabled() || !content || dragging_)
        return;
    RectTransform *v = View();
    if (!v)
        return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    pointerStart_ = v->WorldToLocal(e.position);
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent &e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content)
        return;
    RectTransform *v = View();
    Vec2 local = v->WorldToLocal(e.position);
    // Measured from the drag's start, not from the last event, so resistance at the edge doesn't
    // add up and content follows the pointer back along the same path.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts content exactly on the edge; Elastic then lets it out again by the damped amount.
    // An offset of -50 in a view of 100 ends about 21.6 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent &e) {
    // velocity is left alone here, since LateUpdate uses it for the glide after release.
    if (e.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -1;
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vec2{};
}

// The order matters: content moves first, then the speed is taken against prevPosition_, and only
// then is prevPosition_ replaced.
void ScrollRect::LateUpdate() {
    RectTransform *c = content.Get();
    if (!c)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 pos = c->AnchoredPosition();
    Vec2 offset = CalculateOffset(Vec2{});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = pos;
        for (int axis = 0; axis < 2; ++axis) {
            float &vel = axis == 0 ? velocity.x : velocity.y;
            float &p = axis == 0 ? position.x : position.y;
            float off = axis == 0 ? offset.x : offset.y;
            float cur = axis == 0 ? pos.x : pos.y;
            // Chosen per axis, so one axis can spring back while the other still glides. The
            // glide's speed feeds the spring, which carries content a little further before it
            // returns.
            if (movementType == MovementType::Elastic && off != 0) {
                float speed = vel;
                p = SmoothDamp(cur, cur + off, speed, elasticity, dt);
                if (std::abs(speed) < 1)
                    speed = 0;
                vel = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took. Speeds below 1 are
                // cut to 0 to end the tail.
                vel *= std::pow(decelerationRate, dt);
                if (std::abs(vel) < 1)
                    vel = 0;
                p += vel * dt;
            } else {
                vel = 0;
            }
        }
        // The offset taken at the top was for the old position, so the planned move is checked
        // again and cut at the edge.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - pos);
        SetContentPosition(position);
    }
    Vec2 now = c->AnchoredPosition();
    // Blends towards the latest speed, by a fifth at dt 0.02, so one jerky frame doesn't decide
    // the glide. From 0.1 seconds upwards the new speed replaces the old one.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vec2 fresh = (now - prevPosition_) / dt;
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (fresh - velocity) * k;
    }
    if (!hasPrev_ || now != prevPosition_) {
        // The first run only records a position and notifies nobody.
        bool changed = hasPrev_;
        prevPosition_ = now;
        hasPrev_ = true;
        if (changed) {
            Vec2 n = NormalizedPosition();
            // Iterating over a copy lets a listener add or clear listeners. As prevPosition_ is
            // already updated, content moved by a listener is reported on the next run.
            auto copy = listeners_;
            for (auto &entry : copy)
                World::Guard("scroll value changed", [&] { entry.second(n); });
        }
    }
}

// Share of the hidden length lying before the view's lower edge. A view from 0 to 100 with content
// from -50 to 250 hides 200, so the result is 50 / 200 = 0.25. With nothing hidden the division is
// skipped and the result is 0 or 1.
Vec2 ScrollRect::NormalizedPosition() {
    Bounds c = ContentBounds(), v = ViewBounds();
    Vec2 out;
    float hx = c.Size().x - v.Size().x, hy = c.Size().y - v.Size().y;
    out.x = hx > 0.001f ? (v.min.x - c.min.x) / hx : (v.min.x > c.min.x ? 1.0f : 0.0f);
    out.y = hy > 0.001f ? (v.min.y - c.min.y) / hy : (v.min.y > c.min.y ? 1.0f : 0.0f);
    return out;
}

// Inverse of NormalizedPosition for one axis: value 0.25 with 200 hidden puts the content's lower
// edge 50 before the view's. It writes the position directly, so it also moves an axis that is
// locked for dragging, and value isn't clamped.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform *c = content.Get();
    if (!c)
        return;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    float hidden = axis == 0 ? cb.Size().x - vb.Size().x : cb.Size().y - vb.Size().y;
    float minPos = (axis == 0 ? vb.min.x : vb.min.y) - value * hidden;
    float delta = minPos - (axis == 0 ? cb.min.x : cb.min.y);
    Vec2 p = c->AnchoredPosition();
    if (axis == 0)
        p.x += delta;
    else
        p.y += delta;
    if (std::abs(delta) > 0.01f)
        c->SetAnchoredPosition(p);
    // Stops both axes, or a running glide would carry content away from the position just set.
    velocity = Vec2{};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalized(v, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalized(v, 1);
}

// Ids start at 1 and keep counting up after RemoveAllListeners, so an old id isn't handed out
// again.
int ScrollRect::AddValueChangedListener(std::function<void(Vec2)> fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
}

void ScrollRect::Load(const nlohmann::json &props) {
    Props::Read(props, "horizontal", horizontal);
    Props::Read(props, "vertical", vertical);
    Props::Read(props, "elasticity", elasticity);
    Props::Read(props, "inertia", inertia);
    Props::Read(props, "decelerationRate", decelerationRate);
    std::string s;
    Props::Read(props, "movementType", s);
    // An unknown or empty name matches none of these and keeps the current mode.
    if (s == "Unrestricted")
        movementType = MovementType::Unrestricted;
    if (s == "Elastic")
        movementType = MovementType::Elastic;
    if (s == "Clamped")
        movementType = MovementType::Clamped;
    // Paths below this object, as templates name their parts.
    s.clear();
    Props::Read(props, "content", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            content = o->GetComponent<RectTransform>();
    // Emptied so that the content path can't be taken for the viewport's.
    s.clear();
    Props::Read(props, "viewport", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            viewport = o->GetComponent<RectTransform>();
}

NURO_COMPONENT(ScrollRect);

} // namespace host
