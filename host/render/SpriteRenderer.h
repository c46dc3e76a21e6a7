#pragma once
#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/render/Slicing.h"
#include "host/scene/Component.h"

#include <string>

namespace host {

class Sprite;

// Draws a sprite at its object's world transform, its size the image's pixels / 100 around the pivot. Sliced
// and Tiled cover `size` (world units) instead, keeping the sprite's border or repeating it at its own size.
class SpriteRenderer : public Component, public Drawable {
public:
    const std::string &SpritePath() const { return path_; }
    // "Images/..." by resource path; empty draws nothing.
    void SetSprite(const std::string &path);
    Sprite *GetSprite() const { return sprite_; }

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // The game's grey material.
    bool grey = false;
    int sortingOrder = 0;
    int renderQueue = 3000;
    // Pivot as a fraction of the image, from the bottom-left.
    Vec2 pivot{0.5f, 0.5f};
    DrawMode drawMode = DrawMode::Simple;
    // The covered size for Sliced and Tiled, in world units.
    Vec2 size{1, 1};

    void SetSortingLayer(const std::string &name);
    const std::string &SortingLayerName() const { return layerName_; }
    int SortingLayerRank() const { return layerRank_; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Draw(DrawList &list) override;
    void Load(const nlohmann::json &props) override;

private:
    std::string path_;
    Sprite *sprite_ = nullptr;
    std::string layerName_ = "Default";
    int layerRank_ = 0;
};

} // namespace host
