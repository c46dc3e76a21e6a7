#pragma once
#include "host/input/PointerEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <cstdint>

namespace host {
class Object;
class RectTransform;
class ScrollRect;
class Routine;
} // namespace host

namespace NuroGame {

class BSNotice;

// What the two snap scrollers share: a horizontal scroll view dragged past a fixed focus mark, the index of
// the item at the mark, a snap to that item one frame after release, and glides to the neighbour for the
// arrow buttons. Glides run on the game clock, so they stand still while the game is paused.
class SnapScroll : public host::Component,
                   public host::PointerDownHandler,
                   public host::DragHandler,
                   public host::PointerUpHandler {
public:
    host::Ref<host::ScrollRect> scrollrect;
    host::Ref<host::RectTransform> focus;
    host::Ref<host::Object> notice_delegate_obj;
    float moveSpeed = 2000;
    int Index = 0;
    BSNotice *notice_delegate = nullptr;
    float m_scrollX = 0;

    int MaxShowIndex() const { return maxShowIndex_; }
    void SetMaxShowIndex(int v) { maxShowIndex_ = v; }
    int MaxSelectIndex() const { return maxSelectIndex_; }
    void SetMaxSelectIndex(int v) { maxSelectIndex_ = v; }

    // Jumps to the item at the end of this frame (never animated, whatever the flag says).
    void MoveTo(int index, bool animation);
    void MoveToIndex(int index, bool animate);
    void MoveToScrollX(float posX, bool animate);
    void MoveToPercent(float percent, bool animate);
    void MoveToNeabour(int d) { MoveToIndex(Index + d, true); }
    void Next() { MoveToNeabour(1); }
    void Last() { MoveToNeabour(-1); }
    bool IsMoving() const { return move_animation != 0; }

    float PosX() const { return m_scrollX; }
    virtual void SetPosX(float value) = 0;
    virtual float GetIndexX(int index) = 0;
    virtual int ItemCount() const = 0;
    float ScrollableWidth();

    void OnPointerDown(const host::PointerEvent &e) override;
    void OnDrag(const host::PointerEvent &e) override;
    void OnPointerUp(const host::PointerEvent &e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

protected:
    virtual void OnValueChanged(float x) = 0;
    virtual void RecalculateIndex() = 0;
    void SetIndex(int index);
    void FindDelegate();
    float ContentWidth();
    float ViewportWidth();
    host::RectTransform *Content();
    host::RectTransform *Viewport();
    uint64_t move_animation = 0;

private:
    void StopMove();
    host::Routine Glide(float x, float speed);
    host::Routine JumpAtEndOfFrame(int index);
    int maxShowIndex_ = 0;
    int maxSelectIndex_ = 0;
    int listener_ = 0;
    bool listening_ = false;
};

} // namespace NuroGame
