#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

namespace host {

// A text effect beside a Text: a copy of the glyphs in effectColor, moved by effectDistance (canvas units).
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    void Load(const nlohmann::json &props) override;
};

// Four copies at (±x, ±y) around the glyphs.
class Outline : public Shadow {};

// One blurred copy; blurSpread is the blur's reach in canvas units.
class SoftShadow : public Shadow {
public:
    float blurSpread = 1;
    void Load(const nlohmann::json &props) override;
};

} // namespace host
