/*
 * Moves a horizontal scroll view and reports to a delegate, while subclasses supply the offset
 * rules and the choice of index. A move by index becomes an offset through GetIndexX, then either
 * one SetPosX or a Glide that calls it every frame. Pointer events cancel a glide, and a release
 * jumps back to the current item. The delegate hears nothing until FindDelegate has run.
 */
#include "kit/widgets/SnapScroll.h"

#include "host/loop/Routine.h"
#include "host/loop/Time.h"
#include "host/render/Props.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/BSNotice.h"

#include <cmath>

namespace NuroGame {

void SnapScroll::FindDelegate() {
    notice_delegate = nullptr;
    if (!notice_delegate_obj)
        return;
    // The first matching component wins. The pointer is not owned, so it holds good only while
    // that component lives.
    for (auto &c : notice_delegate_obj->Components())
        if (auto *d = dynamic_cast<BSNotice *>(c.get())) {
            notice_delegate = d;
            return;
        }
}

host::RectTransform *SnapScroll::Content() {
    return scrollrect ? scrollrect->content.Get() : nullptr;
}

host::RectTransform *SnapScroll::Viewport() {
    if (!scrollrect)
        return nullptr;
    // With no viewport assigned, the scroll view's own rectangle stands in.
    if (auto *v = scrollrect->viewport.Get())
        return v;
    return scrollrect->GetObject()->GetComponent<host::RectTransform>();
}

float SnapScroll::ContentWidth() {
    auto *c = Content();
    return c ? c->Size().x : 0;
}

float SnapScroll::ViewportWidth() {
    auto *v = Viewport();
    return v ? v->Size().x : 0;
}

float SnapScroll::ScrollableWidth() {
    return ContentWidth() - ViewportWidth();
}

void SnapScroll::SetIndex(int index) {
    if (index == Index)
        return;
    // Stored before the notice, so a delegate that reads Index sees the new value.
    Index = index;
    if (notice_delegate)
        notice_delegate->NoticeIndex(index);
}

void SnapScroll::MoveTo(int index, bool /*animation*/) {
    StartRoutine(JumpAtEndOfFrame(index));
}

host::Routine SnapScroll::JumpAtEndOfFrame(int index) {
    co_await host::EndOfFrame{};
    // The offset is worked out after the wait, so it uses the item positions of the frame's end,
    // not those at the call.
    MoveToIndex(index, false);
}

void SnapScroll::MoveToIndex(int index, bool animate) {
    // Next on the last item and Last on the first end here and do nothing.
    if (index < 0 || index >= ItemCount())
        return;
    MoveToScrollX(GetIndexX(index), animate);
    if (animate && notice_delegate)
        notice_delegate->NoticeBeginDrag();
}

void SnapScroll::MoveToScrollX(float posX, bool animate) {
    if (!animate) {
        SetPosX(posX);
        return;
    }
    // The old glide must stop first, or two routines would both set the position.
    StopMove();
    move_animation = StartRoutine(Glide(posX, moveSpeed));
}

void SnapScroll::MoveToPercent(float percent, bool animate) {
    // With a scrollable width of 600, a percent of 0.25 gives -150; the value is a share from 0 to
    // 1.
    MoveToScrollX(-(percent * ScrollableWidth()), animate);
}

host::Routine SnapScroll::Glide(float x, float speed) {
    const float p0 = PosX();
    const double t0 = host::Time::CurrentTime();
    // Speed is distance per clock unit: 1000 at a speed of 2000 takes 0.5. For a distance of 0, t1
    // equals t0 and the loop ends before the division by t1 - t0.
    const double t1 = t0 + std::abs(x - p0) / speed;
    for (;;) {
        co_await host::EndOfFrame{};
        const double now = host::Time::CurrentTime();
        if (now >= t1)
            break;
        SetPosX(p0 + (x - p0) * static_cast<float>((now - t0) / (t1 - t0)));
    }
    // The last frame usually falls past t1, so the exact goal is set here.
    SetPosX(x);
    // Cleared before the notice, so a delegate sees IsMoving as false and may start a new glide
    // without its handle being wiped.
    move_animation = 0;
    if (notice_delegate)
        notice_delegate->NoticeEndDrag();
}

void SnapScroll::StopMove() {
    if (move_animation)
        StopRoutine(move_animation);
    move_animation = 0;
}

void SnapScroll::OnPointerDown(const host::PointerEvent &) {
    StopMove();
    if (notice_delegate)
        notice_delegate->NoticeBeginDrag();
}

void SnapScroll::OnDrag(const host::PointerEvent &) {
    StopMove();
}

void SnapScroll::OnPointerUp(const host::PointerEvent &) {
    StopMove();
    if (notice_delegate)
        notice_delegate->NoticeEndDrag();
    // Where the row rests decides; past the last open item it goes back there without a notice.
    if (Index >= maxSelectIndex_)
        Index = maxSelectIndex_;
    MoveTo(Index, true);
}

void SnapScroll::OnEnable() {
    listening_ = true;
    // The host's scroll view keeps its listeners for life, so one is added once and stays quiet while disabled.
    if (!listener_ && scrollrect) {
        // The listener can outlive this component, so it holds a Ref and tests it on each call
        // instead of capturing this.
        host::Ref<SnapScroll> self(this);
        listener_ = scrollrect->AddValueChangedListener([self](host::Vec2 v) {
            if (SnapScroll *s = self.Get(); s && s->listening_)
                s->OnValueChanged(v.x);
        });
    }
}

void SnapScroll::OnDisable() {
    listening_ = false;
    move_animation = 0; // the host stops this component's routines
}

void SnapScroll::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "scrollrect", scrollrect);
    TemplateRefs::Read(GetObject(), props, "focus", focus);
    // Assigned only when found, so a delegate object set earlier is kept.
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "notice_delegate_obj"))
        notice_delegate_obj = o;
    host::Props::Read(props, "moveSpeed", moveSpeed);
}

} // namespace NuroGame
