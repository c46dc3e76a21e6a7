/*
 * Turns the screen size into a single scale factor, or hands back the fixed one, according to the
 * loaded mode.
 */
#include "host/widgets/CanvasScaler.h"

#include "host/render/Props.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"

#include <algorithm>
#include <cmath>

namespace host {

float CanvasScaler::Factor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1;
    // A reference side of zero or less would break the division and the logarithm.
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 750;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1334;
    // Logarithms make opposite ratios cancel: 2 and 0.5 at match 0.5 give 1 and -1, which blend to
    // 0, a factor of 1.
    float lw = std::log2(Screen::Width() / rw), lh = std::log2(Screen::Height() / rh);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(lw + (lh - lw) * m);
}

void CanvasScaler::Load(const nlohmann::json &props) {
    std::string mode;
    Props::Read(props, "scaleMode", mode);
    if (mode == "ConstantPixelSize")
        scaleMode = ScaleMode::ConstantPixelSize;
    if (mode == "ScaleWithScreenSize")
        scaleMode = ScaleMode::ScaleWithScreenSize;
    Props::Read(props, "referenceResolution", referenceResolution);
    Props::Read(props, "matchWidthOrHeight", matchWidthOrHeight);
    Props::Read(props, "scaleFactor", scaleFactor);
}

NURO_COMPONENT(CanvasScaler);

} // namespace host
