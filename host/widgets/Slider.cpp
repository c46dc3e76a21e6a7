/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle rect. Setters
 * and pointer input all end in Set, which limits the value, refreshes the rects and then notifies.
 * Load instead writes the fields directly, without limits or listeners, and Start draws the loaded
 * state.
 */
#include "host/widgets/Slider.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

// Setting the value again pulls it into the new range, and listeners hear of it only if that
// changed it.
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 4 give -6
    // / -10 = 0.6.
    if (std::abs(max_ - min_) < 1e-6f)
        return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * v);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and min_ may be above max_.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, because the range may have moved: value 1 stays 1 when max
    // goes from 1 to 2, but the fill drops to half.
    UpdateVisuals();
    if (changed && notify) {
        // A copy, so a listener may add or clear listeners while being called.
        auto copy = listeners_;
        for (auto &entry : copy)
            World::Guard("slider value changed", [&] { entry.second(v); });
    }
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    auto setAxis = [axis](Vec2 v, float x) { return axis == 0 ? Vec2{x, v.y} : Vec2{v.x, x}; };
    if (RectTransform *f = fillRect.Get()) {
        Vec2 mn = f->AnchorMin(), mx = f->AnchorMax();
        // Reversed directions fill from the far end: at 0.25 the anchors run from 0.75 to 1. The
        // anchors on the other axis are kept.
        if (reverse)
            f->SetAnchors(setAxis(mn, 1 - n), setAxis(mx, 1));
        else
            f->SetAnchors(setAxis(mn, 0), setAxis(mx, n));
    }
    if (RectTransform *h = handleRect.Get()) {
        float at = reverse ? 1 - n : n;
        // Both anchors share one point, so the handle moves along the slider without being
        // stretched by it.
        h->SetAnchors(setAxis(h->AnchorMin(), at), setAxis(h->AnchorMax(), at));
    }
}

int Slider::AddListener(std::function<void(float)> fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
}

void Slider::FromPointer(Vec2 screen) {
    RectTransform *area = nullptr;
    if (RectTransform *f = fillRect.Get())
        area = f->ParentRect();
    if (!area)
        area = GetObject()->GetComponent<RectTransform>();
    if (!area)
        return;
    Rect r = area->GetRect();
    Vec2 local = area->WorldToLocal(screen);
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0)
        return;
    // In a rect starting at -100 and 200 wide, a pointer at 50 gives 150 / 200 = 0.75, which
    // RightToLeft turns into 0.25. Pointers beyond the ends are clamped.
    float t = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent &e) {
    // The base call records the press for the tint; the value then jumps to the pointer at once,
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable())
        FromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent &e) {
    if (IsActiveAndEnabled() && IsInteractable())
        FromPointer(e.position);
}

void Slider::Load(const nlohmann::json &props) {
    Selectable::Load(props);
    Props::Read(props, "minValue", min_);
    Props::Read(props, "maxValue", max_);
    Props::Read(props, "wholeNumbers", wholeNumbers);
    Props::Read(props, "value", value_);
    std::string s;
    Props::Read(props, "direction", s);
    if (s == "LeftToRight")
        direction = Direction::LeftToRight;
    if (s == "RightToLeft")
        direction = Direction::RightToLeft;
    if (s == "BottomToTop")
        direction = Direction::BottomToTop;
    if (s == "TopToBottom")
        direction = Direction::TopToBottom;
    s.clear();
    Props::Read(props, "fillRect", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            fillRect = o->GetComponent<RectTransform>();
    s.clear();
    Props::Read(props, "handleRect", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            handleRect = o->GetComponent<RectTransform>();
}

NURO_COMPONENT(Slider);

} // namespace host
