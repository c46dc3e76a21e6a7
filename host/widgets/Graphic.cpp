/*
 * Gives canvas graphics their rect, hit test, tinted colour and alpha fade. CrossFadeAlpha records
 * a fade and Update advances it by writing color.a, while stateTint is multiplied in at drawing
 * time and leaves the stored colour alone.
 */
#include "host/widgets/Graphic.h"

#include "host/loop/Time.h"
#include "host/render/DrawList.h"
#include "host/render/Props.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace host {

RectTransform *Graphic::GetRectTransform() const {
    Object *o = GetObject();
    if (!o)
        return nullptr;
    auto *rt = o->GetComponent<RectTransform>();
    // The rect is created on demand, so even a hit test can add a component to the object.
    return rt ? rt : o->AddComponent<RectTransform>();
}

bool Graphic::Raycast(Vec2 screen) {
    RectTransform *rt = GetRectTransform();
    return rt && rt->ContainsWorldPoint(screen);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Ends any running fade, and keeps a zero duration out of the division in Update.
    if (duration <= 0) {
        color.a = alpha;
        fading_ = false;
        return;
    }
    fading_ = true;
    // Starts from the present alpha, so a fade that interrupts another continues without a jump.
    fadeFrom_ = color.a;
    fadeTo_ = alpha;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeReal_ = ignoreTimeScale;
}

void Graphic::Update() {
    if (!fading_)
        return;
    fadeElapsed_ += fadeReal_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1)
        fading_ = false;
}

Color Graphic::DrawColor(const DrawList &) const {
    return Color{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

void Graphic::Load(const nlohmann::json &props) {
    Props::Read(props, "color", color);
    Props::Read(props, "raycastTarget", raycastTarget);
}

} // namespace host
