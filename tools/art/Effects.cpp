// Effects: bullets by the kind their name says (orbs, arrows, bolts, blades, fire, ice, beams, traps ...),
// hits, states, the target circle, shadows, and the default look for anything else a content file names.
#include "Gen.h"

#include <cmath>
#include <functional>
#include <tuple>

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Plain substring test, case-sensitive, so callers lower-case the name first. A word also matches
// inside a longer one: "firebolt" holds both "fire" and "bolt", which is why the order of the
// tests in Bullet decides the look.
bool Has(const std::string &s, const char *word) {
    return s.find(word) != std::string::npos;
}

// A bullet flying to the right, centred in w × h.
void Bullet(Painter &p, const std::string &kind, double w, double h) {
    // The branches run from shape to element, and the first match wins: "fire_arrow" is drawn as
    // an arrow and "ice_blast" as a ring. Moving a branch changes the look of every name that
    // holds two of the words. r is half the shorter side, so round looks fit a picture that is not
    // square.
    const Style &s = p.S();
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    if (Has(kind, "arrow")) {
        // Lengths follow w, but the thickness is in fixed units. At w = 48 the shaft runs from
        // 5.76 to 39.36 and the head starts at 34.56, so the head, drawn later, covers the shaft's
        // end.
        p.Shape(RoundRect(w * 0.12, cy - 1.6, w * 0.7, 3.2, 1.5), s.Color("leather"), {true, false, false, 0.6});
        p.Shape(Poly({{w * 0.72, cy - 5}, {w * 0.97, cy}, {w * 0.72, cy + 5}}), s.Color("steel"),
                {true, false, false, 0.6});
        p.Shape(Poly({{w * 0.04, cy - 5}, {w * 0.2, cy - 1}, {w * 0.2, cy + 1}, {w * 0.04, cy + 5}, {w * 0.1, cy}}),
                s.Color("crimson"), {true, false, false, 0.6});
    } else if (Has(kind, "bolt") && !Has(kind, "lightning")) {
        p.Glow(cx, cy, r * 1.1, s.Color("steel").Alpha(0.3));
        p.Shape(RoundRect(w * 0.1, cy - 2.2, w * 0.66, 4.4, 2), s.Color("iron"), {true, false, false, 0.6});
        p.Shape(Poly({{w * 0.66, cy - 6}, {w * 0.96, cy}, {w * 0.66, cy + 6}}), s.Color("steel"),
                {true, false, false, 0.6});
    } else if (Has(kind, "slash") || Has(kind, "blade")) {
        p.Shape(
            [=](cairo_t *cr) {
                // The outer arc runs forward and the inner one runs back, which makes one closed
                // crescent. On the centre line the outer edge is at cx + 0.7r and the inner at cx
                // + 0.2r, so the blade is 0.5r thick there and narrows toward both ends.
                cairo_arc(cr, cx - r * 0.4, cy, r * 1.1, -Pi * 0.4, Pi * 0.4);
                cairo_arc_negative(cr, cx - r * 1.0, cy, r * 1.2, Pi * 0.3, -Pi * 0.3);
                cairo_close_path(cr);
            },
            s.Color("white").Alpha(0.95), {true, false, false, 0.7});
        p.Glow(cx + r * 0.3, cy, r * 1.2, s.Color("ice").Alpha(0.55));
    } else if (Has(kind, "blast") || Has(kind, "shock") || Has(kind, "trap")) {
        Rgb c = Has(kind, "trap") ? s.Color("crimson") : s.Color("holy");
        p.Glow(cx, cy, r, c.Alpha(0.45));
        p.Shape(Ring(cx, cy, r * 0.92, r * 0.7), c, {true, false, false, 0.7});
        for (int i = 0; i < 8; ++i) {
            // Eight small stars 45 degrees apart, at 0.8r, which is about the middle of the ring's
            // band from 0.7r to 0.92r.
            double a = i * Pi / 4;
            p.Shape(Star(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, 4, r * 0.16, r * 0.06), c.Lighter(0.4),
                    {false, false, false});
        }
    } else if (Has(kind, "spark") || Has(kind, "lightning") || Has(kind, "beam")) {
        Rgb c = s.Color("lightning");
        p.Glow(cx, cy, r, c.Alpha(0.6));
        p.Shape(Star(cx, cy, 6, r * 0.9, r * 0.3, -90), c.Lighter(0.3), {true, false, false, 0.6});
        p.Flat(Circle(cx, cy, r * 0.25), s.Color("white"));
    } else if (Has(kind, "ember") || Has(kind, "fire") || Has(kind, "flame")) {
        p.Glow(cx, cy, r, s.Color("fire").Alpha(0.6));
        p.Shape(Smooth({{cx - r * 0.8, cy + r * 0.5},
                        {cx - r * 0.4, cy - r * 0.7},
                        {cx, cy - r * 0.2},
                        {cx + r * 0.3, cy - r * 0.9},
                        {cx + r * 0.8, cy + r * 0.4},
                        {cx, cy + r * 0.8}}),
                s.Color("fire"), {true, false, false, 0.7});
        p.Shape(Ellipse(cx, cy + r * 0.25, r * 0.38, r * 0.3), s.Color("fire_core"), {false, false, false});
    } else if (Has(kind, "ice") || Has(kind, "frost")) {
        p.Glow(cx, cy, r, s.Color("ice").Alpha(0.5));
        p.Shape(Poly({{w * 0.05, cy}, {w * 0.4, cy - r * 0.45}, {w * 0.95, cy}, {w * 0.4, cy + r * 0.45}}),
                s.Color("ice"), {true, true, true, 0.6});
    } else if (Has(kind, "poison")) {
        p.Glow(cx, cy, r, s.Color("poison").Alpha(0.5));
        p.Shape(Circle(cx, cy, r * 0.6), s.Color("poison"), {true, true, true, 0.6});
    } else { // orb and anything unknown
        // An unknown name gets its hue from its hash, so equal names share a colour. A hash ending
        // in 234 gives hue 0.234; the cast to double keeps the division from cutting that to 0.
        Rgb c = Has(kind, "orb") ? s.Color("arcane") : Rgb::FromHue(double(StableHash(kind) % 1000) / 1000, 0.6, 0.95);
        p.Glow(cx, cy, r, c.Alpha(0.6));
        p.Shape(Circle(cx, cy, r * 0.55), c, {true, true, true, 0.6});
        p.Flat(Circle(cx - r * 0.15, cy - r * 0.15, r * 0.18), s.Color("white").Alpha(0.8));
    }
}

// Draws one picture unless gen.Done already reports its path, in which case no canvas is made.
// draw works in the unscaled w and h, whatever the scale. It is called before Make returns, so the
// lambdas passed in may hold their caller's locals by reference.
void Make(Gen &gen, const std::string &path, int w, int h, double scale,
          const std::function<void(Painter &, double, double)> &draw) {
    if (gen.Done(path))
        return;
    Canvas c(w, h, scale);
    Painter p(gen.style, c.cr());
    draw(p, double(w), double(h));
    gen.Png(path, c);
}

} // namespace

// Rows come first, at the sizes they ask for, and the fixed names follow. Everything goes through
// Make, so a fixed name that gen.Done already reports keeps the picture it has.
void DrawEffects(Gen &gen) {
    const Style &s = gen.style;
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        if (!StartsWith(ref->path, "Image/Bullet/") || gen.Done(ref->path))
            continue;
        // Width and height fall back separately: a row with width 60 and no height gives 60 × 40.
        int w = ref->width > 0 ? ref->width : 40, h = ref->height > 0 ? ref->height : 40;
        // Lower-cased because the words Bullet looks for are all in lower case.
        std::string kind = Lower(LastName(ref->path));
        Make(gen, ref->path, w, h, 2, [&](Painter &p, double ww, double hh) { Bullet(p, kind, ww, hh); });
    }
    // Bullet looks by kind, for bullet rows to come.
    for (const char *kind :
         {"orb", "arrow", "bolt", "slash", "blast", "spark", "ember", "fire", "ice", "poison", "beam", "trap"})
        Make(gen, std::string("Image/Bullet/kind_") + kind, 48, 48, 2,
             [&](Painter &p, double w, double h) { Bullet(p, kind, w, h); });

    // Hits and states: hung in the creature's slot_hit and slot_state.
    Make(gen, "Image/Fx/hit", 64, 64, 2, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("white").Alpha(0.7));
        p.Shape(Star(w / 2, h / 2, 8, w * 0.44, w * 0.14), s.Color("white"), {true, false, false, 0.6});
    });
    Make(gen, "Image/Fx/crit", 80, 80, 2, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("fire").Alpha(0.7));
        p.Shape(Star(w / 2, h / 2, 10, w * 0.46, w * 0.16), s.Color("fire_core"), {true, false, false, 0.6});
    });
    // One layout for all states: name ends the path, glyph is handed to Glyph, and color tints
    // both the glow and the mark. "slow" shares the ice colour with "freeze", darkened, and is
    // told apart by its boot.
    for (auto [name, color, glyph] :
         std::vector<std::tuple<std::string, Rgb, std::string>>{{"burn", s.Color("fire"), "flame"},
                                                                {"freeze", s.Color("ice"), "snow"},
                                                                {"poison", s.Color("poison"), "drop"},
                                                                {"stun", s.Color("lightning"), "star"},
                                                                {"slow", s.Color("ice").Darker(0.8), "boot"},
                                                                {"heal", s.Color("heal"), "plus"}}) {
        Make(gen, "Image/Fx/" + name, 48, 48, 2, [&](Painter &p, double w, double h) {
            p.Glow(w / 2, h / 2, w / 2, color.Alpha(0.55));
            Glyph(p, glyph, w / 2, h / 2, w * 0.7, color);
        });
    }
    Make(gen, "Image/Fx/shadow", 60, 18, 2, [&](Painter &p, double w, double h) {
        p.Flat(Ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2), s.Color("shadow"));
    });
    // The target circle under the enemy the hero aims at.
    Make(gen, "Image/Fx/target_circle", 120, 48, 2, [&](Painter &p, double w, double h) {
        // The wide ink stroke has to come first: the crimson one, half as wide on the same
        // ellipse, then leaves 1.75 units of ink showing on either side.
        p.Stroke(Ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6), s.ink.Alpha(0.6), 7);
        p.Stroke(Ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6), s.Color("crimson"), 3.5);
        for (int i = 0; i < 4; ++i) {
            // Starting at 45 degrees puts the dots between the ellipse's axes. Using the same
            // radii as the strokes keeps them on the line: the first lands near (98.2, 36.7) in
            // the 120 × 48 picture.
            double a = i * Pi / 2 + Pi / 4;
            double x = w / 2 + std::cos(a) * (w / 2 - 6), y = h / 2 + std::sin(a) * (h / 2 - 6);
            p.Shape(Circle(x, y, 4), s.Color("crimson").Lighter(0.3), {true, false, false, 0.6});
        }
    });
    Make(gen, "Image/Fx/level_up", 160, 160, 1, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.6));
        p.Shape(Poly({{w / 2, h * 0.14},
                      {w * 0.8, h * 0.5},
                      {w * 0.62, h * 0.5},
                      {w * 0.62, h * 0.84},
                      {w * 0.38, h * 0.84},
                      {w * 0.38, h * 0.5},
                      {w * 0.2, h * 0.5}}),
                s.Color("gold"));
    });
    Make(gen, "Image/Fx/drop_glow", 64, 64, 1,
         [&](Painter &p, double w, double h) { p.Glow(w / 2, h / 2, w / 2, s.Color("holy").Alpha(0.8)); });
}

// Takes each picture that gen.Done does not report and that has no authored .png or .jpg, so it
// belongs after the drawers with looks of their own; run earlier, it would put badges on paths
// they could draw. Returns how many pictures it filled in.
int DrawDefaults(Gen &gen) {
    int count = 0;
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        if (gen.Done(ref->path) || gen.Authored(ref->path, {".png", ".jpg"}))
            continue;
        if (!StartsWith(ref->path, "Image/") && !StartsWith(ref->path, "Images/"))
            continue; // outside the picture folders: the content check reports it
        int w = ref->width > 0 ? ref->width : 96, h = ref->height > 0 ? ref->height : 96;
        // Seeded by the path, so a picture's look depends on its own name and not on its place
        // among the rows. The glyph is drawn from r before the hue; swapping the two calls would
        // change every default look.
        Rng r(StableHash(ref->path));
        const auto &names = GlyphNames();
        std::string glyph = names[size_t(r.Int(int(names.size())))];
        Rgb back = Rgb::FromHue(r.Unit(), 0.4, 0.5);
        Canvas c(w, h);
        Painter p(gen.style, c.cr());
        double size = std::min(w, h);
        // The badge is square, so it is centred along the longer side: a 200 × 100 picture gets a
        // badge of size 100 moved 50 to the right.
        p.Translate((w - size) / 2, (h - size) / 2);
        IconBadge(p, size, back, glyph, back.Lighter(0.6));
        gen.Png(ref->path, c);
        gen.Note("default look for " + ref->path + " (" + ref->where + ")");
        ++count;
    }
    return count;
}

} // namespace art
