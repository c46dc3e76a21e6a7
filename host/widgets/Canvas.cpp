/*
 * Lays out and draws trees of UI objects. DrawCanvases sorts the overlay canvases it is given and
 * runs UpdateLayout and then DrawTree on each, so drawing works from rectangles computed just
 * before. Both LayoutTree and DrawTree go from parent to child, the first passing sizes down, the
 * second keeping alpha and clipping as stacks on the draw list. ActiveCanvases picks the outermost
 * canvases of the current world for UpdateAllLayouts.
 */
#include "host/widgets/Canvas.h"

#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/render/Props.h"
#include "host/render/Screen.h"
#include "host/render/SortingLayers.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/LayoutController.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace host {

float Canvas::ScaleFactor() const {
    if (auto *s = GetObject()->GetComponent<CanvasScaler>(); s && s->Enabled())
        return s->Factor();
    return 1;
}

// Adds the component when it is missing, so asking for it can change the object.
RectTransform *Canvas::GetRectTransform() {
    auto *rt = GetObject()->GetComponent<RectTransform>();
    return rt ? rt : GetObject()->AddComponent<RectTransform>();
}

void Canvas::Awake() {
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    RectTransform *rt = GetRectTransform();
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        float s = ScaleFactor();
        float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        Transform &t = GetTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        // The size is in canvas units and the scale brings it back to pixels: a 1080 x 1920 screen
        // with factor 1.5 gives 720 x 1280 units, centred at (540, 960).
        rt->SetSizeDelta({w / s, h / s});
        if (t.LocalScale() != Vec3{s, s, 1})
            t.SetLocalScale({s, s, 1});
        if (t.LocalRotation() != 0)
            t.SetLocalRotation(0);
        t.SetPosition({w * 0.5f, h * 0.5f, 0});
    }
    LayoutTree(GetObject());
}

// The order matters: an object's controllers settle its own size, Sync applies it, and only then
// are its children arranged and visited. A child therefore starts from a parent that is finished.
void Canvas::LayoutTree(Object *o) {
    if (!o->ActiveInHierarchy())
        return;
    auto controllers = o->GetComponents<LayoutController>();
    // LayoutController is reached as an interface, so the cast finds the component behind it to
    // ask whether it is enabled.
    for (auto *c : controllers)
        if (auto *comp = dynamic_cast<Component *>(c); comp && comp->Enabled())
            c->SetLayoutSelf();
    if (auto *rt = o->GetComponent<RectTransform>())
        rt->Sync();
    for (auto *c : controllers)
        if (auto *comp = dynamic_cast<Component *>(c); comp && comp->Enabled())
            c->SetLayoutChildren();
    for (size_t i = 0; i < o->ChildCount(); ++i)
        LayoutTree(o->Child(i));
}

void Canvas::DrawTree(Object *o, DrawList &list) {
    if (!o->ActiveInHierarchy() || o->IsDestroying())
        return;
    // Counts the pushes actually made, so the pops match even if a group is switched on or off
    // while the tree is drawn.
    int pushedAlpha = 0;
    for (CanvasGroup *g : o->GetComponents<CanvasGroup>()) {
        if (!g->Enabled())
            continue;
        list.PushAlpha(g->alpha);
        ++pushedAlpha;
    }
    // A fully transparent branch is skipped with its children, but its alpha must still be popped,
    // or the siblings drawn next would inherit it.
    if (list.Alpha() <= 0.0f) {
        for (int i = 0; i < pushedAlpha; ++i)
            list.PopAlpha();
        return;
    }
    // The object's own drawables come before the mask and before the children: the mask clips only
    // what is below it in the tree, and children land on top.
    for (auto &c : o->Components()) {
        if (!c->Enabled() || c->IsDestroying())
            continue;
        if (auto *d = dynamic_cast<Drawable *>(c.get()))
            World::Guard("draw", [&] { d->Draw(list); });
    }
    bool clipped = false;
    if (auto *mask = o->GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        if (auto *rt = o->GetComponent<RectTransform>()) {
            Vec3 w[4];
            rt->GetWorldCorners(w);
            // Goes round the rectangle from the same first corner in the opposite direction to
            // GetWorldCorners.
            Vec2 corners[4] = {w[0].XY(), w[3].XY(), w[2].XY(), w[1].XY()};
            list.PushClip(corners);
            clipped = true;
        }
    }
    for (size_t i = 0; i < o->ChildCount(); ++i)
        DrawTree(o->Child(i), list);
    if (clipped)
        list.PopClip();
    for (int i = 0; i < pushedAlpha; ++i)
        list.PopAlpha();
}

void Canvas::DrawCanvases(const std::vector<Object *> &canvasObjects, DrawList &list) {
    std::vector<Canvas *> screen;
    for (Object *o : canvasObjects) {
        auto *c = o->GetComponent<Canvas>();
        if (!c || !c->Enabled())
            continue;
        if (c->renderMode == RenderMode::ScreenSpaceOverlay)
            screen.push_back(c);
    }
    // The sort is stable, so canvases of equal order keep the order they came in.
    std::stable_sort(screen.begin(), screen.end(),
                     [](Canvas *a, Canvas *b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas *c : screen) {
        c->UpdateLayout();
        DrawTree(c->GetObject(), list);
    }
}

std::vector<Canvas *> Canvas::ActiveCanvases() {
    std::vector<Canvas *> out;
    World *w = World::Current();
    if (!w)
        return out;
    for (Canvas *c : w->FindObjectsOfType<Canvas>()) {
        if (!c->Enabled())
            continue;
        // Only roots of UI trees; a canvas inside another is part of that tree.
        bool nested = false;
        // Any canvas further up counts, even a disabled one.
        for (Object *p = c->GetObject()->Parent(); p && !nested; p = p->Parent())
            if (p->GetComponent<Canvas>())
                nested = true;
        if (!nested)
            out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas *a, Canvas *b) {
        // The mode decides before the order: a world canvas with order 5 still comes before a
        // screen canvas with order 0.
        bool aw = a->renderMode == RenderMode::WorldSpace, bw = b->renderMode == RenderMode::WorldSpace;
        if (aw != bw)
            return aw; // world canvases are under every screen canvas
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::UpdateAllLayouts() {
    for (Canvas *c : ActiveCanvases())
        c->UpdateLayout();
}

void Canvas::Load(const nlohmann::json &props) {
    std::string mode;
    Props::Read(props, "renderMode", mode);
    if (mode == "WorldSpace")
        renderMode = RenderMode::WorldSpace;
    // Camera mode is handled as an overlay. A name that matches none of these leaves renderMode as
    // it was.
    if (mode == "ScreenSpaceOverlay" || mode == "ScreenSpaceCamera")
        renderMode = RenderMode::ScreenSpaceOverlay;
    Props::Read(props, "sortingOrder", sortingOrder);
    Props::Read(props, "sortingLayer", sortingLayer);
}

NURO_COMPONENT(Canvas);

} // namespace host
