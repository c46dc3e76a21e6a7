/*
 * Measures where texts and buttons stand on the screen and keeps such measurements by name. Take
 * goes over the texts, then the buttons; OnScreen turns a rect into screen pixels, Letters narrows
 * a text's box to its letters, and Add drops what is off the screen and writes the entry. Keep,
 * Kept and Clear share one JSON object, which RunReport clears at Begin and writes into its
 * report.
 */
#include "app/driver/ScreenRects.h"

#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Starts as an empty object and is reset to one, so Kept().empty() tells whether anything was
// stored.
nlohmann::ordered_json &Store() {
    static nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    return kept;
}

struct Box {
    float x0, y0, x1, y1; // screen pixels, y up
};

// The corners of a rect on the screen: a world canvas goes through the camera.
std::optional<Box> OnScreen(host::RectTransform *rt, bool world) {
    host::Vec3 c[4];
    rt->GetWorldCorners(c);
    // Two opposite corners are enough for the box; the min and max below put them in order. Unless
    // the canvas is in the world, the corners are taken as screen pixels already.
    host::Vec2 a{c[0].x, c[0].y}, b{c[2].x, c[2].y};
    if (world) {
        host::Camera *cam = host::Camera::Main();
        if (!cam)
            return std::nullopt;
        a = cam->WorldToScreen(a);
        b = cam->WorldToScreen(b);
    }
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The part of a text's rect its letters take: wrapped at the rect's width unless it overflows, placed by its
// alignment.
Box Letters(host::Text *t, const Box &rect, float rectWidth) {
    // Screen pixels per unit of the rect: 300 pixels for a width of 150 gives 2. A rect without
    // width falls back to 1.
    const float scale = rectWidth > 0 ? (rect.x1 - rect.x0) / rectWidth : 1;
    float w = t->PreferredWidth();
    if (t->horizontalOverflow == host::Text::HorizontalOverflow::Wrap)
        w = std::min(w, rectWidth);
    w *= scale;
    const float h = t->PreferredHeight() * scale;
    // Relies on the alignment values running row by row, three to a row: 5 gives column 2 and row
    // 1, the middle right.
    const int a = static_cast<int>(t->alignment);
    const int column = a % 3, row = a / 3; // left, centre, right; upper, middle, lower
    const float x = column == 0 ? rect.x0 : column == 1 ? (rect.x0 + rect.x1 - w) / 2 : rect.x1 - w;
    const float y = row == 0 ? rect.y1 - h : row == 1 ? (rect.y0 + rect.y1 - h) / 2 : rect.y0;
    return Box{x, y, x + w, y + h};
}

bool UnderButton(host::Object *o) {
    // Starts at the parent, so a button on the object itself does not count. A disabled button
    // does not count either, and its caption is then listed on its own.
    for (host::Object *p = o ? o->Parent() : nullptr; p; p = p->Parent())
        if (auto *b = p->GetComponent<host::Button>(); b && b->Enabled())
            return true;
    return false;
}

void Add(nlohmann::ordered_json &out, host::Object *o, const char *kind, const Box &b) {
    const float height = static_cast<float>(host::Screen::Height());
    // A box that merely touches the screen's edge counts as off it.
    if (b.x1 <= 0 || b.y1 <= 0 || b.x0 >= host::Screen::Width() || b.y0 >= height)
        return;
    auto r = [](float v) { return std::round(v * 10) / 10; };
    nlohmann::ordered_json e;
    e["path"] = o->Path();
    e["kind"] = kind;
    // Turns y over to count from the top: on a screen 1334 high, a box from 1200 to 1300 gets y 34
    // and height 100. Values are rounded to tenths.
    e["rect"] = {r(b.x0), r(height - b.y1), r(b.x1 - b.x0), r(b.y1 - b.y0)};
    out.push_back(e);
}

} // namespace

nlohmann::ordered_json ScreenRects::Take(host::World &world) {
    nlohmann::ordered_json rects = nlohmann::ordered_json::array();
    for (host::Text *t : world.FindObjectsOfType<host::Text>()) {
        host::Object *o = t->GetObject();
        auto *canvas = o->GetComponentInParent<host::Canvas>();
        auto *rt = o->GetComponent<host::RectTransform>();
        if (!t->Enabled() || !canvas || !rt || t->ShownText().empty())
            continue;
        const bool inWorld = canvas->renderMode == host::Canvas::RenderMode::WorldSpace;
        // A button's own caption is part of the button.
        if (!inWorld && UnderButton(o))
            continue;
        // World texts become "label" even under a button, since buttons on world canvases are
        // skipped below.
        if (auto box = OnScreen(rt, inWorld))
            Add(rects, o, inWorld ? "label" : "hud", Letters(t, *box, rt->GetRect().width));
    }
    for (host::Button *b : world.FindObjectsOfType<host::Button>()) {
        host::Object *o = b->GetObject();
        auto *canvas = o->GetComponentInParent<host::Canvas>();
        auto *rt = o->GetComponent<host::RectTransform>();
        if (!b->Enabled() || !canvas || !rt || canvas->renderMode == host::Canvas::RenderMode::WorldSpace)
            continue;
        // A button counts with its whole rect, not just its caption's letters.
        if (auto box = OnScreen(rt, false))
            Add(rects, o, "hud", *box);
    }
    nlohmann::ordered_json out;
    out["screen"] = {host::Screen::Width(), host::Screen::Height()};
    out["rects"] = rects;
    return out;
}

void ScreenRects::Keep(const std::string &name, nlohmann::ordered_json rects) {
    // A name used again replaces the earlier rectangles.
    Store()[name] = std::move(rects);
}

const nlohmann::ordered_json &ScreenRects::Kept() {
    // This is the live store, so a later Keep or Clear shows through the reference.
    return Store();
}

void ScreenRects::Clear() {
    Store() = nlohmann::ordered_json::object();
}
