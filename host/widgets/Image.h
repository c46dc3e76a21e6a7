#pragma once
#include "host/widgets/Graphic.h"

#include <string>

namespace host {

class Sprite;

// A sprite over its rect (white without one), optionally filled part way: horizontally, vertically or as a
// clock sweep (origins: horizontal 0 left 1 right; vertical 0 bottom 1 top; radial 0 bottom 1 right 2 top 3 left).
// Sliced keeps the sprite's border (its corners) at its size while the rest stretches; Tiled repeats the
// sprite at its size (corners kept when it has a border). One image pixel is one canvas unit, divided by
// pixelsPerUnitMultiplier. Template properties: "sprite", "imageType" (Simple, Filled, Sliced, Tiled),
// "fillMethod", "fillOrigin", "fillAmount", "fillClockwise", "fillCenter", "pixelsPerUnitMultiplier", "grey",
// "nativeSize".
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced, Tiled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    // The game's grey material.
    bool grey = false;

    void SetSprite(const std::string &path);
    // A sprite made elsewhere (a picture from memory); null clears the image.
    void SetSprite(Sprite *sprite);
    const std::string &SpritePath() const { return path_; }
    Sprite *GetSprite() const { return sprite_; }
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount; }
    // The rect takes the sprite's pixel size.
    void SetNativeSize();

    void Draw(DrawList &list) override;
    void Load(const nlohmann::json &props) override;

private:
    std::string path_;
    Sprite *sprite_ = nullptr;
};

} // namespace host
