#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

namespace host {

// The scale factor of the canvas beside it. ScaleWithScreenSize blends the width and height ratios to the
// reference resolution (match 0: width only, which is how the game's 750-wide design fills any phone).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{750, 1334};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    float Factor() const;
    void Load(const nlohmann::json &props) override;
};

} // namespace host
