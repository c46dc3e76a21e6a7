/*
 * Turns queued pointer input into handler calls on UI objects. Process lays out the canvases,
 * takes the input and passes it to OnDown, OnMove or OnUp, which keep one PointerState per pointer
 * id between frames. The target comes from RaycastAll, which collects graphics in drawing order
 * and reverses them; FindHandler then climbs to an object that can take the event and Send calls
 * its handlers. All state sits in one file-level struct, so there is a single event system at a
 * time.
 */
#include "host/widgets/EventSystem.h"

#include "host/input/Input.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "host/scene/World.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

// Lives from a pointer's down to its up. The objects are held by Ref because handlers may destroy
// them between events, so each use has to check Get() again.
struct PointerState {
    Ref<Object> press; // took the down (or, without a down handler, the click)
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    Vec2 pressPosition;
    Vec2 last;
    bool dragging = false;
    bool eligibleForClick = false;
};

struct State {
    World *world = nullptr;
    int hook = 0;
    float threshold = 10;
    std::map<int, PointerState> pointers;
    Ref<Object> selected;
};
State g;

// The nearest object from `start` up whose enabled component implements T.
template <class T> std::pair<Object *, T *> FindHandler(Object *start) {
    for (Object *o = start; o; o = o->Parent()) {
        for (auto &c : o->Components()) {
            if (!c->Enabled() || c->IsDestroying())
                continue;
            // The climb stops at the first match, so a handler on a child hides the same kind of
            // handler on its parents.
            if (auto *t = dynamic_cast<T *>(c.get()))
                return {o, t};
        }
    }
    return {nullptr, nullptr};
}

// Calls the method on every enabled T of the object (a game host tells each handler component).
template <class T, class F> void Send(Object *o, F &&call) {
    if (!o)
        return;
    // The targets are gathered before any call, because a handler may add or remove components and
    // upset a loop over the live list.
    std::vector<Ref<Component>> targets;
    for (auto &c : o->Components())
        if (c->Enabled() && !c->IsDestroying() && dynamic_cast<T *>(c.get()))
            targets.emplace_back(c.get());
    for (auto &ref : targets) {
        // An earlier handler in this loop may have destroyed this component.
        Component *c = ref.Get();
        if (!c)
            continue;
        World::Guard("pointer event", [&] { call(*dynamic_cast<T *>(c)); });
    }
}

// Appends the hit graphics of a subtree, parents before children and siblings in order, so later
// entries are drawn over earlier ones. `inside` tells whether the point lies within the enabled
// masks above.
void Collect(Object *o, Vec2 p, bool inside, std::vector<Graphic *> &out) {
    if (!o->ActiveInHierarchy())
        return;
    // A group that blocks no raycasts drops its whole subtree, including descendants whose own
    // group ignores its parents.
    for (CanvasGroup *cg : o->GetComponents<CanvasGroup>())
        if (cg->Enabled() && !cg->blocksRaycasts)
            return;
    for (auto &c : o->Components()) {
        auto *gr = dynamic_cast<Graphic *>(c.get());
        if (gr && inside && gr->Enabled() && gr->raycastTarget && gr->Raycast(p))
            out.push_back(gr);
    }
    // Applied after the object's own graphics, so a mask limits its children but not itself.
    // Nested masks combine: once a point is outside one, it stays outside further down.
    if (auto *mask = o->GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        if (auto *rt = o->GetComponent<RectTransform>())
            inside = inside && rt->ContainsWorldPoint(p);
    }
    for (size_t i = 0; i < o->ChildCount(); ++i)
        Collect(o->Child(i), p, inside, out);
}

PointerEvent MakeEvent(int id, const PointerState &s, Vec2 pos, Object *current) {
    PointerEvent e;
    e.pointerId = id;
    e.position = pos;
    e.pressPosition = s.pressPosition;
    // Movement since the last handled event of this pointer, so s.last must not be updated before
    // the event is built.
    e.delta = pos - s.last;
    e.dragging = s.dragging;
    e.pressed = s.press.Get();
    e.dragged = s.dragTarget.Get();
    e.current = current;
    return e;
}

Object *TopmostAt(Vec2 p) {
    auto hits = EventSystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front()->GetObject();
}

void OnDown(int id, Vec2 pos) {
    PointerState &s = g.pointers[id];
    // A repeated down for the same id starts afresh and forgets any press or drag still stored.
    s = PointerState{};
    s.pressPosition = pos;
    s.last = pos;
    Object *hit = TopmostAt(pos);
    auto [dragObj, dragH] = FindHandler<DragHandler>(hit);
    s.dragTarget = dragObj;
    auto [downObj, downH] = FindHandler<PointerDownHandler>(hit);
    auto [clickObj, clickH] = FindHandler<PointerClickHandler>(hit);
    // With no down handler the click object is stored instead, so it still gets pointer up if it
    // has a handler for that.
    s.press = downObj ? downObj : clickObj;
    s.clickTarget = clickObj;
    s.eligibleForClick = true;
    PointerEvent e = MakeEvent(id, s, pos, hit);
    // The drag target hears of the press before the down handler does, and before any movement has
    // made it a drag.
    if (dragObj)
        Send<InitializePotentialDragHandler>(
            dragObj, [&](InitializePotentialDragHandler &h) { h.OnInitializePotentialDrag(e); });
    if (downObj)
        Send<PointerDownHandler>(downObj, [&](PointerDownHandler &h) { h.OnPointerDown(e); });
}

void OnMove(int id, Vec2 pos) {
    // Moves without a preceding down, such as a hovering mouse, are dropped here.
    auto it = g.pointers.find(id);
    if (it == g.pointers.end())
        return;
    PointerState &s = it->second;
    Object *drag = s.dragTarget.Get();
    // Distance is measured from the press, not the last move, so slow travel adds up. With a
    // threshold of 10, a press at (0,0) moved to (6,8) is exactly 10 away and begins the drag.
    if (drag && !s.dragging && Vec2::Distance(pos, s.pressPosition) >= g.threshold) {
        s.dragging = true;
        PointerEvent e = MakeEvent(id, s, pos, TopmostAt(pos));
        Send<BeginDragHandler>(drag, [&](BeginDragHandler &h) { h.OnBeginDrag(e); });
        // A drag takes the pointer: what was pressed is released without a click.
        if (Object *press = s.press.Get(); press && press != drag) {
            Send<PointerUpHandler>(press, [&](PointerUpHandler &h) { h.OnPointerUp(e); });
            s.press.Reset();
        }
        s.eligibleForClick = false;
    }
    // Fetched again because OnBeginDrag may have destroyed the target. The move that starts a drag
    // also sends its first OnDrag.
    if (s.dragging && (drag = s.dragTarget.Get())) {
        PointerEvent e = MakeEvent(id, s, pos, nullptr);
        Send<DragHandler>(drag, [&](DragHandler &h) { h.OnDrag(e); });
    }
    s.last = pos;
}

void OnUp(int id, Vec2 pos) {
    auto it = g.pointers.find(id);
    if (it == g.pointers.end())
        return;
    // The state is copied and erased before any handler runs, so handlers find this pointer
    // already gone from the map.
    PointerState s = it->second;
    g.pointers.erase(it);
    Object *hit = TopmostAt(pos);
    PointerEvent e = MakeEvent(id, s, pos, hit);
    if (Object *press = s.press.Get())
        Send<PointerUpHandler>(press, [&](PointerUpHandler &h) { h.OnPointerUp(e); });
    if (s.eligibleForClick) {
        // A click needs press and release to lead to the same click object. The graphics hit may
        // differ, as when a press on a button's label ends on its background.
        auto [clickObj, clickH] = FindHandler<PointerClickHandler>(hit);
        if (clickObj && clickObj == s.clickTarget.Get())
            Send<PointerClickHandler>(clickObj, [&](PointerClickHandler &h) { h.OnPointerClick(e); });
    }
    // Comes last, after pointer up. A drag target destroyed meanwhile gets no end event.
    if (s.dragging)
        if (Object *drag = s.dragTarget.Get())
            Send<EndDragHandler>(drag, [&](EndDragHandler &h) { h.OnEndDrag(e); });
}

} // namespace

void EventSystem::Start(World &world) {
    if (g.world)
        Stop();
    g.world = &world;
    g.hook = world.AddHook(
        Phase::Input, [] { Process(); }, 0);
}

void EventSystem::Stop() {
    // The stored world is compared with the current one before it is used, since it may no longer
    // exist.
    if (g.world && World::Current() == g.world)
        g.world->RemoveHook(g.hook);
    // The threshold is a setting rather than routing state, so it survives the reset and a
    // restart.
    float threshold = g.threshold;
    g = State{};
    g.threshold = threshold;
}

void EventSystem::Process() {
    // Layout first, so the rects hit are the ones the player sees.
    Canvas::UpdateAllLayouts();
    auto inputs = Input::TakePointers();
    Input::LatchFrameKeys();
    // Typing with no field focused goes nowhere.
    if (!g.selected) {
        // Taken and thrown away, so keys typed now do not reach a field that gains focus later.
        Input::TakeText();
        Input::TakeKeys();
    }
    for (const PointerInput &in : inputs) {
        switch (in.phase) {
        case PointerPhase::Down:
            OnDown(in.pointerId, in.position);
            break;
        case PointerPhase::Move:
            OnMove(in.pointerId, in.position);
            break;
        case PointerPhase::Up:
            OnUp(in.pointerId, in.position);
            break;
        }
    }
}

float EventSystem::DragThreshold() {
    return g.threshold;
}
void EventSystem::SetDragThreshold(float pixels) {
    g.threshold = pixels;
}

std::vector<Graphic *> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic *> hits;
    for (Canvas *c : Canvas::ActiveCanvases()) {
        // World canvases are skipped: the point is in screen pixels, which match the world space
        // of screen canvases alone.
        if (c->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
            continue;
        Collect(c->GetObject(), screen, true, hits);
    }
    // Canvases come lowest first and each is collected in drawing order, so one reversal puts the
    // topmost graphic in front.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Object *EventSystem::Selected() {
    return g.selected.Get();
}
void EventSystem::SetSelected(Object *o) {
    g.selected = o;
}

} // namespace host
