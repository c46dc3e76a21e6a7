/*
 * Turns a sprite and its object's transform into quads on a DrawList, one in Simple mode and one
 * per slice in the others. Load goes through SetSprite and SetSortingLayer because these also look
 * up the picture and the layer's rank. Draw uses those stored results, so it asks for neither by
 * name.
 */
#include "host/render/SpriteRenderer.h"

#include "host/render/Props.h"
#include "host/render/SortingLayers.h"
#include "host/render/Sprite.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace host {

void SpriteRenderer::SetSprite(const std::string &path) {
    path_ = path;
    // Get gives a placeholder for a path without a file, so sprite_ is null only for an empty
    // path.
    sprite_ = path.empty() ? nullptr : Sprite::Get(path);
}

void SpriteRenderer::SetSortingLayer(const std::string &name) {
    layerName_ = name;
    layerRank_ = SortingLayers::Rank(name);
}

void SpriteRenderer::Draw(DrawList &list) {
    if (!sprite_)
        return;
    const Transform &t = GetTransform();
    SpriteQuad q = SpriteQuad::For(sprite_, t.WorldMatrix(), pivot);
    q.tint = color;
    q.flipX = flipX;
    q.flipY = flipY;
    q.grey = grey;
    q.key = SortKey{layerRank_, sortingOrder, renderQueue, t.Position().z, std::nullopt};
    if (drawMode != DrawMode::Simple) {
        // The pivot lies at the rect's origin: size 4 by 2 with pivot 0.5, 0.5 starts at -2, -1.
        Rect area{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        Vec2 px{static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())};
        // The pieces reuse q, so they share its tint, flips and sort key.
        for (const SlicePiece &piece :
             SlicePicture(area, px, sprite_->GetBorder(), 1.0f / Sprite::PixelsPerUnit, drawMode)) {
            q.rect = piece.rect;
            q.uv = piece.uv;
            list.Add(q);
        }
        return;
    }
    list.Add(q);
}

void SpriteRenderer::Load(const nlohmann::json &props) {
    std::string path;
    Props::Read(props, "sprite", path);
    if (!path.empty())
        SetSprite(path);
    Props::Read(props, "color", color);
    Props::Read(props, "flipX", flipX);
    Props::Read(props, "flipY", flipY);
    Props::Read(props, "grey", grey);
    Props::Read(props, "sortingOrder", sortingOrder);
    Props::Read(props, "renderQueue", renderQueue);
    Props::Read(props, "pivot", pivot);
    // An unknown or empty mode matches no name and leaves drawMode as it was.
    std::string mode;
    Props::Read(props, "drawMode", mode);
    if (mode == "Simple")
        drawMode = DrawMode::Simple;
    if (mode == "Sliced")
        drawMode = DrawMode::Sliced;
    if (mode == "Tiled")
        drawMode = DrawMode::Tiled;
    Props::Read(props, "size", size);
    std::string layer;
    Props::Read(props, "sortingLayer", layer);
    if (!layer.empty())
        SetSortingLayer(layer);
}

NURO_COMPONENT(SpriteRenderer);

} // namespace host
