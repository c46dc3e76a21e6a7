#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

namespace host {

// The UI layout of an object: anchors (fractions of the parent's rect), a pivot (fraction of its own rect), a
// size delta and the pivot's position relative to the anchors. It drives the object's local position, so the
// transform's rotation, scale and world matrix apply as for any object; a local position set straight on the
// transform moves the anchored position with it. Sibling order is draw order.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition();
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);

    // The rect in its own space, pivot at the origin.
    Rect GetRect() const;
    Vec2 Size() const;
    // Width and height whatever the anchors (size delta is adjusted).
    void SetSize(Vec2 size);
    void SetSizeWithCurrentAnchors(int axis, float size); // axis 0 horizontal, 1 vertical
    // Edges relative to the anchor corners.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The four corners in world space (bottom-left, top-left, top-right, bottom-right, as a game host gives them).
    void GetWorldCorners(Vec3 out[4]);
    // A point of the canvas's world (screen pixels under a screen canvas) in this rect's own space.
    Vec2 WorldToLocal(Vec2 world);
    bool ContainsWorldPoint(Vec2 world);

    // Re-places the object from its anchors and the parent's rect (the canvas does this every frame, top down).
    void Sync();
    RectTransform *ParentRect() const;

    void Awake() override { Sync(); }
    void Load(const nlohmann::json &props) override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{};
    Vec2 written_{};
    bool hasWritten_ = false;
    void AdoptTransformMoves();
};

} // namespace host
