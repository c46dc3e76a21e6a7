/*
 * Turns anchors, pivot, size delta and anchored position into the object's local position, and
 * takes moves made directly on the transform back into the anchored position. Sync does the
 * placing and remembers what it wrote; AdoptTransformMoves compares that with the transform to
 * find moves made since. The setters change a field and end in Sync, so the transform follows at
 * once. Sizes are not stored but derived from the parent's on each call.
 */
#include "host/widgets/RectTransform.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace host {

RectTransform *RectTransform::ParentRect() const {
    Object *o = GetObject();
    Object *p = o ? o->Parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

// The size recurses up the chain of parent rects, and without a parent rect it is just the size
// delta. Anchors 0 to 1 under a parent 200 wide with a delta of -20 give 180.
Vec2 RectTransform::Size() const {
    Vec2 parent{};
    if (RectTransform *p = ParentRect())
        parent = p->Size();
    return {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::AdoptTransformMoves() {
    if (!hasWritten_ || !GetObject())
        return;
    Vec3 lp = GetTransform().LocalPosition();
    // Only the difference counts: if 10 was written and the transform now stands at 14, the
    // anchored position grows by 4. Updating written_ keeps the same move from being added again.
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ += Vec2{lp.x - written_.x, lp.y - written_.y};
        written_ = lp.XY();
    }
}

void RectTransform::Sync() {
    if (!GetObject())
        return;
    RectTransform *parent = ParentRect();
    if (!parent) {
        // At the top (or under a plain object) the anchored position is the local position.
        anchoredPosition_ = GetTransform().LocalPosition().XY();
        hasWritten_ = false;
        return;
    }
    // This has to come before the local position is overwritten below, or a move made on the
    // transform would be lost.
    AdoptTransformMoves();
    Rect pr = parent->GetRect();
    // The reference point lies between the anchors at the pivot's fraction, in the parent's own
    // space. For a parent 200 wide with a centred pivot, anchors at 0 give -100, so an anchored x
    // of 60 becomes a local x of -40.
    Vec2 ref{pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
             pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    Vec2 pos = ref + anchoredPosition_;
    Vec3 lp = GetTransform().LocalPosition();
    if (lp.x != pos.x || lp.y != pos.y)
        GetTransform().SetLocalPosition({pos.x, pos.y, lp.z});
    // Remembered even when the transform already stood there, since the next comparison starts
    // from this value.
    written_ = pos;
    hasWritten_ = true;
}

Vec2 RectTransform::AnchoredPosition() {
    if (ParentRect())
        AdoptTransformMoves();
    else if (GetObject())
        anchoredPosition_ = GetTransform().LocalPosition().XY();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    AdoptTransformMoves();
    anchorMin_ = v;
    Sync();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    AdoptTransformMoves();
    anchorMax_ = v;
    Sync();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptTransformMoves();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}
void RectTransform::SetPivot(Vec2 v) {
    AdoptTransformMoves();
    pivot_ = v;
    Sync();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    AdoptTransformMoves();
    sizeDelta_ = v;
    Sync();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // A pending transform move is absorbed first and then replaced by v. Otherwise Sync would find
    // it afterwards and add it to v.
    AdoptTransformMoves();
    anchoredPosition_ = v;
    // Without a parent rect, Sync copies the local position into the anchored one, so v must be on
    // the transform before it runs.
    if (!ParentRect() && GetObject()) {
        Vec3 lp = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({v.x, v.y, lp.z});
    }
    Sync();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parent{};
    if (RectTransform *p = ParentRect())
        parent = p->Size();
    Vec2 d = sizeDelta_;
    // Size solved for the delta: a width of 150 under a 200 wide parent with anchors 0 to 1 needs
    // -50.
    if (axis == 0)
        d.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

Vec2 RectTransform::OffsetMin() {
    Vec2 a = AnchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::OffsetMax() {
    Vec2 a = AnchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // The opposite edge is read before the size delta changes, because it is derived from it. The
    // pivot is then recomputed between the two edges, so the upper right one stays in place.
    Vec2 max = OffsetMax();
    sizeDelta_ = max - v;
    SetAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    sizeDelta_ = v - min;
    SetAnchoredPosition({min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) {
    // Syncing first brings this object's position up to date before its world matrix is read.
    Sync();
    Rect r = GetRect();
    auto m = GetTransform().WorldMatrix();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x, r.y + r.height, 0});
    out[2] = m.Apply({r.x + r.width, r.y + r.height, 0});
    out[3] = m.Apply({r.x + r.width, r.y, 0});
}

Vec2 RectTransform::WorldToLocal(Vec2 world) {
    auto inv = GetTransform().WorldMatrix().Inverse();
    return inv.Apply(Vec3(world)).XY();
}

bool RectTransform::ContainsWorldPoint(Vec2 world) {
    return GetRect().Contains(WorldToLocal(world));
}

void RectTransform::Load(const nlohmann::json &props) {
    Props::Read(props, "anchorMin", anchorMin_);
    Props::Read(props, "anchorMax", anchorMax_);
    Props::Read(props, "pivot", pivot_);
    Props::Read(props, "sizeDelta", sizeDelta_);
    Vec2 pos = anchoredPosition_;
    Props::Read(props, "anchoredPosition", pos);
    // Forgetting the last written position keeps the Sync below from taking a difference in the
    // transform for a move and adding it to the loaded position.
    hasWritten_ = false;
    anchoredPosition_ = pos;
    // Negative values mark a size that was not given. SetSize comes last because it works out the
    // delta from the anchors read above.
    Vec2 size{-1, -1};
    Props::Read(props, "size", size);
    Sync();
    if (size.x >= 0 && size.y >= 0)
        SetSize(size);
}

NURO_COMPONENT(RectTransform);

} // namespace host
