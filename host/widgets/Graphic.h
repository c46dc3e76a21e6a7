#pragma once
#include "host/render/Drawable.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"

namespace host {

class RectTransform;

// Something a canvas draws over a rect: a colour, whether pointers hit it, and an alpha fade of its own.
class Graphic : public Component, public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies the colour when drawn (a button's pressed or disabled look).
    Color stateTint = Color::White();

    RectTransform *GetRectTransform() const;
    // Whether a screen point hits this graphic (inside its rect; masks and groups are the event system's).
    virtual bool Raycast(Vec2 screen);
    // Fades the colour's alpha to `alpha` over `duration` seconds, real time when ignoreTimeScale.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Subclasses that override Update call this one.
    void Update() override;
    void Load(const nlohmann::json &props) override;

protected:
    // The colour with the canvas groups' alpha, for drawing.
    Color DrawColor(const DrawList &list) const;

private:
    bool fading_ = false;
    float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fadeReal_ = false;
};

} // namespace host
