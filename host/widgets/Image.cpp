/*
 * Draws a sprite, or a plain tinted rect without one, over the object's rect. Draw prepares one
 * quad and then takes one path by type: sliced and tiled pictures become several quads, a straight
 * fill trims the quad and its uv together, and a radial fill becomes a fan of points. The setters
 * keep the sprite and its path in step, and Load goes through them for the sprite.
 */
#include "host/widgets/Image.h"

#include "host/render/DrawList.h"
#include "host/render/Props.h"
#include "host/render/Slicing.h"
#include "host/render/Sprite.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

void Image::SetSprite(const std::string &path) {
    path_ = path;
    // An empty path clears the sprite, and the image is then drawn as a flat colour.
    sprite_ = path.empty() ? nullptr : Sprite::Get(path);
}

void Image::SetSprite(Sprite *sprite) {
    sprite_ = sprite;
    path_ = sprite ? sprite->Path() : std::string();
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    if (RectTransform *rt = GetRectTransform())
        rt->SetSize({static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())});
}

void Image::Draw(DrawList &list) {
    RectTransform *rt = GetRectTransform();
    if (!rt)
        return;
    // Clamped here as well as in SetFillAmount, because the field is public and Load writes it
    // directly. Types other than Filled ignore the amount.
    float amount = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0)
        return;
    SpriteQuad q;
    q.sprite = sprite_;
    q.matrix = GetTransform().WorldMatrix();
    q.rect = rt->GetRect();
    q.tint = DrawColor(list);
    q.grey = grey;
    // Without a sprite there is nothing to slice, so such an image falls through to the plain quad
    // at the end.
    if ((type == Type::Sliced || type == Type::Tiled) && sprite_) {
        Vec2 px{static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())};
        // The lower bound keeps a zero or negative multiplier out of the division.
        float upp = 1.0f / std::max(pixelsPerUnitMultiplier, 0.01f);
        for (const SlicePiece &piece :
             SlicePicture(q.rect, px, sprite_->GetBorder(), upp,
                          type == Type::Sliced ? DrawMode::Sliced : DrawMode::Tiled, fillCenter)) {
            // The quad is reused: matrix, tint and grey stay the same while rect and uv change per
            // piece.
            q.rect = piece.rect;
            q.uv = piece.uv;
            list.Add(q);
        }
        return;
    }
    if (type == Type::Filled && fillMethod != FillMethod::Radial360 && amount < 1) {
        if (fillMethod == FillMethod::Horizontal) {
            // Rect and uv lose the same share, so the picture is cut off rather than squeezed. At
            // width 200 and amount 0.25 the cut is 150; origin 1 moves x by 150 and starts the uv
            // at 0.75, leaving the right 50.
            float cut = q.rect.width * (1 - amount);
            if (fillOrigin == 1) {
                q.rect.x += cut;
                q.uv = Rect{1 - amount, 0, amount, 1};
            } else {
                q.uv = Rect{0, 0, amount, 1};
            }
            q.rect.width -= cut;
        } else {
            float cut = q.rect.height * (1 - amount);
            if (fillOrigin == 1) {
                q.rect.y += cut;
                q.uv = Rect{0, 0, 1, amount};
            } else {
                // The rect's y runs up but v runs down the picture, so keeping the bottom of the
                // rect means keeping the end of the v range.
                q.uv = Rect{0, 1 - amount, 1, amount};
            }
            q.rect.height -= cut;
        }
    }
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1) {
        // A fan from the centre: the sweep's edge points on the rect and the corners it passes.
        Rect r = q.rect;
        Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        float hw = r.width / 2, hh = r.height / 2;
        // Follows a ray from the centre to the nearer of the two sides it can meet. In a 200 by
        // 100 rect, angle 0 gives tx = 100 and a huge ty, so the point is the middle of the right
        // side. The 1e9 stands for a side the ray runs parallel to.
        auto onEdge = [&](float angle) {
            float dx = std::cos(angle), dy = std::sin(angle);
            float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f;
            float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f;
            float t = std::min(tx, ty);
            return Vec2{c.x + dx * t, c.y + dy * t};
        };
        // In degrees with y up, the origins 0 to 3 start at the bottom, right, top and left.
        static const float starts[4] = {-90, 0, 90, 180};
        float start = starts[std::clamp(fillOrigin, 0, 3)] * Deg2Rad;
        // Angles grow counter-clockwise, so a clockwise sweep is negative.
        float sweep = amount * 2 * 3.14159265f * (fillClockwise ? -1 : 1);
        std::vector<Vec2> pts{c, onEdge(start)};
        // Taken from the half sizes, since the corners lie at 45 degrees in a square alone.
        float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
        // Corners passed by the sweep, in sweep order.
        std::vector<std::pair<float, Vec2>> passed;
        for (float ca : cornerAngles) {
            // The angle from start to corner is wrapped into one turn in the sweep's direction, so
            // it can be compared with the sweep. For a square filled clockwise from the top by
            // half, the sweep is -180 degrees; the right corners lie at -45 and -135 and are
            // passed, the left ones at -225 and -315 are not.
            float d = ca - start;
            if (fillClockwise) {
                while (d > 0)
                    d -= 2 * 3.14159265f;
                while (d <= -2 * 3.14159265f)
                    d += 2 * 3.14159265f;
                // Stored negated, so that ascending order is sweep order in both directions.
                if (d > sweep)
                    passed.emplace_back(-d, onEdge(ca));
            } else {
                while (d < 0)
                    d += 2 * 3.14159265f;
                while (d >= 2 * 3.14159265f)
                    d -= 2 * 3.14159265f;
                if (d < sweep)
                    passed.emplace_back(d, onEdge(ca));
            }
        }
        // The corners were tested in a fixed order, and the fan's outline would cross itself if
        // they were not added in the order the sweep meets them.
        std::sort(passed.begin(), passed.end(), [](auto &a, auto &b) { return a.first < b.first; });
        for (auto &[d, p] : passed)
            pts.push_back(p);
        pts.push_back(onEdge(start + sweep));
        std::vector<Vec2> world, uvs;
        for (Vec2 p : pts) {
            world.push_back(q.matrix.Apply(Vec3(p)).XY());
            // The uv comes from the point's place in the untransformed rect, with y flipped
            // because v runs down the picture.
            uvs.push_back(Vec2{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height});
        }
        list.AddFan(sprite_ ? sprite_->Texture(grey) : nullptr, world, uvs, DrawColor(list));
        return;
    }
    list.Add(q);
}

void Image::Load(const nlohmann::json &props) {
    Graphic::Load(props);
    std::string path;
    Props::Read(props, "sprite", path);
    // A missing or empty path leaves the present sprite in place.
    if (!path.empty())
        SetSprite(path);
    std::string s;
    // "type" names the component in a template, so the image type has a name of its own.
    Props::Read(props, "imageType", s);
    if (s == "Filled")
        type = Type::Filled;
    if (s == "Simple")
        type = Type::Simple;
    if (s == "Sliced")
        type = Type::Sliced;
    if (s == "Tiled")
        type = Type::Tiled;
    Props::Read(props, "fillCenter", fillCenter);
    Props::Read(props, "pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    // Emptied so that a leftover image type is not read as a fill method.
    s.clear();
    Props::Read(props, "fillMethod", s);
    if (s == "Horizontal")
        fillMethod = FillMethod::Horizontal;
    if (s == "Vertical")
        fillMethod = FillMethod::Vertical;
    if (s == "Radial360")
        fillMethod = FillMethod::Radial360;
    Props::Read(props, "fillOrigin", fillOrigin);
    Props::Read(props, "fillAmount", fillAmount);
    Props::Read(props, "fillClockwise", fillClockwise);
    Props::Read(props, "grey", grey);
    bool native = false;
    Props::Read(props, "nativeSize", native);
    // Done last because it needs the sprite loaded above; without one, SetNativeSize changes
    // nothing.
    if (native)
        SetNativeSize();
}

NURO_COMPONENT(Image);

} // namespace host
