// The world: each theme's ground and map pieces (named by the maps), its room objects (walls, doors, chests,
// stairs, portals, statues, the main chest, the courier, the shop keeper, the gear stations) and its screen
// backgrounds.
#include "Gen.h"

#include <cmath>
#include <set>
#include <tuple>

namespace art {
namespace {

using nlohmann::json;
constexpr double Pi = 3.14159265358979323846;

// A palette bound to one theme name. It holds the style by reference, so the style must outlive
// it. The name does more than pick colours: the drawers below compare it with "meadow" and "crypt"
// and mix it into their random seeds.
struct Theme {
    const Style &s;
    std::string name;
    Rgb C(const char *key) const { return s.Theme(name, key); }
};

// Tiled edge to edge, so everything on it stays clear of the picture's borders and the tiles join unseen.
void Outside(Painter &p, const Theme &t, double w, double h) {
    // The seed holds the theme name but not the size, so each theme gets a scatter of its own.
    Rng r(StableHash("outside " + t.name));
    const Rgb base = t.C("ground").Darker(0.55);
    p.Flat(RoundRect(0, 0, w, h, 0), base);
    for (int i = 0; i < 9; ++i) {
        // The 36 px margin is what keeps the picture tileable. The largest stone has a radius of
        // 30 and its shadow reaches 1.1 times that, 33 px, which still leaves 3 px to the border.
        // A larger radius needs a larger margin.
        double x = r.Range(36, w - 36), y = r.Range(36, h - 36), rad = r.Range(14, 30);
        // Painted back to front: the shadow sits low, the stone covers its upper part, and the
        // small highlight lands up and to the left.
        p.Flat(Ellipse(x, y + rad * 0.35, rad * 1.1, rad * 0.45), base.Darker(0.7));
        p.Flat(Circle(x, y, rad), t.C("ground_alt").Darker(0.5));
        p.Flat(Circle(x - rad * 0.3, y - rad * 0.3, rad * 0.45), t.C("ground_alt").Darker(0.62));
    }
}

// Paints one of two floors, then a vignette over either. The meadow is scattered patches, tufts
// and flowers whose numbers follow the area; any other theme gets staggered tiles. It fills the
// whole canvas, so it has to be the first thing drawn there.
void Ground(Painter &p, const Theme &t, double w, double h) {
    Rng r(StableHash("ground " + t.name));
    p.Flat(RoundRect(0, 0, w, h, 0), t.C("ground"));
    if (t.name == "meadow") {
        // The count is cut down to a whole number: 768 by 1280 gives 983040 / 900, so 1092
        // patches, while a 16 by 16 piece gets none and stays plain.
        for (int i = 0; i < int(w * h / 900); ++i) {
            double x = r.Range(0, w), y = r.Range(0, h);
            p.Flat(Ellipse(x, y, r.Range(10, 26), r.Range(6, 14)), t.C("ground_alt").Alpha(0.6));
        }
        for (int i = 0; i < int(w * h / 1400); ++i) {
            double x = r.Range(0, w), y = r.Range(0, h);
            // Two blades in one path. The second move_to starts a new subpath, so no line joins
            // the tip of the first blade to the foot of the second.
            p.Stroke(
                [=](cairo_t *cr) {
                    cairo_move_to(cr, x - 3, y);
                    cairo_line_to(cr, x - 1, y - 6);
                    cairo_move_to(cr, x + 1, y);
                    cairo_line_to(cr, x + 3, y - 7);
                },
                t.C("tile_line"), 1.6);
        }
        // Flowers are sparse: 32 on a 768 by 1280 ground, and none on a piece under 30000 square
        // pixels.
        for (int i = 0; i < int(w * h / 30000); ++i) {
            double x = r.Range(0, w), y = r.Range(0, h);
            Rgb c = r.Unit() < 0.5 ? p.S().Color("white") : t.C("accent");
            p.Shape(Star(x, y, 5, 3.5, 1.8), c.Alpha(0.85), {true, false, false, 0.3});
        }
    } else {
        // Flagstones (town) or slabs (crypt), a little uneven.
        double tile = t.name == "crypt" ? 64 : 48;
        // Even rows start half a tile to the left and odd rows at 0, so the joints are staggered
        // like brickwork. With 48 px tiles, row 0 starts at x = -24 and row 1 at x = 0; what hangs
        // over the borders is cut off by the canvas.
        for (double y = 0; y < h; y += tile)
            for (double x = (int(y / tile) % 2) * tile / 2 - tile / 2; x < w; x += tile) {
                // The spread of 0.06 is multiplied by 6 before mixing, so the share of the second
                // colour runs from 0.14 to 0.86 and no tile is purely one of the two.
                double v = r.Range(-0.06, 0.06);
                Rgb c = t.C("ground").Mix(t.C("ground_alt"), 0.5 + v * 6);
                // The 2 px inset on each side leaves 4 px joints in which the base colour shows.
                p.Flat(RoundRect(x + 2, y + 2, tile - 4, tile - 4, 6), c);
                // A darker strip gives the tile a lower edge. It starts at 0.72 of the tile and
                // its height is cut by 2, so it ends flush with the tile above it in the paint
                // order.
                p.Flat(RoundRect(x + 2, y + tile * 0.72, tile - 4, tile * 0.28 - 2, 4), c.Darker(0.9));
                // The theme is tested first, so other themes draw no random number here and their
                // tile shades do not depend on the crack chance.
                if (t.name == "crypt" && r.Unit() < 0.18)
                    p.Stroke(
                        [&](cairo_t *cr) {
                            // The path takes its points from the shared generator while it is
                            // being traced, so every run of it gives another crack and shifts the
                            // shades of the slabs that follow.
                            double cx = x + r.Range(10, tile - 10), cy = y + r.Range(10, tile - 10);
                            cairo_move_to(cr, cx, cy);
                            cairo_line_to(cr, cx + r.Range(-14, 14), cy + r.Range(6, 16));
                            cairo_line_to(cr, cx + r.Range(-14, 14), cy + r.Range(16, 26));
                        },
                        t.C("tile_line"), 1.5);
            }
    }
    // A soft darkening towards the edges keeps the middle of the room readable.
    cairo_pattern_t *v =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.3, w / 2, h / 2, std::max(w, h) * 0.7);
    // Fully clear up to the inner radius, then darker towards the outer one. On 768 by 1280 the
    // radii are 230.4 and 896, and a corner lies about 746 from the centre, so it gets about 0.22
    // of black and not the full 0.28.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.28);
    cairo_set_source(p.cr(), v);
    cairo_paint(p.cr());
    // The context keeps its own reference to the pattern as its source; this drops the one that
    // came with creating it, which would otherwise leak.
    cairo_pattern_destroy(v);
}

// The outline comes wholly from the seed and the size. Callers pass a hash of the path or of the
// theme name, so pieces with different paths get different rocks.
void Rock(Painter &p, const Theme &t, double w, double h, uint64_t seed) {
    Rng r(seed);
    std::vector<Pt> pts;
    for (int i = 0; i < 7; ++i) {
        // Seven points go round an ellipse about 0.9 radians apart. A jitter of 0.2 either way
        // leaves at least 0.49 between neighbours, so they keep their order and the outline cannot
        // cross itself; a much larger jitter would break that.
        double a = i * 2 * Pi / 7 + r.Range(-0.2, 0.2);
        double k = r.Range(0.8, 1.0);
        pts.push_back({w / 2 + std::cos(a) * w * 0.42 * k, h * 0.56 + std::sin(a) * h * 0.36 * k});
    }
    p.Flat(Ellipse(w / 2, h * 0.84, w * 0.42, h * 0.1), p.S().Color("shadow"));
    p.Shape(Smooth(pts), t.C("prop"));
    // A cap of the plant colour on the upper left, for the meadow alone.
    if (t.name == "meadow")
        p.Shape(Ellipse(w * 0.36, h * 0.32, w * 0.16, h * 0.08), t.C("plant"), {true, false, false, 0.6});
}

// Draws the front face, the brick lines on it, and then the top surface over both, as if seen from
// slightly above.
void Wall(Painter &p, const Theme &t, double w, double h) {
    // The top surface takes 35% of the height but at most 22 px, so tall walls gain front and not
    // top: a height of 60 gives 21, a height of 160 gives 22.
    double top = std::min(h * 0.35, 22.0);
    p.Shape(RoundRect(2, top, w - 4, h - top - 2, 4), t.C("wall"), {true, false, false});
    // Bricks of 22 by 12 sit on a 24 by 14 grid, and odd courses shift by 12, half a step. The
    // first course starts at top + 4, exactly where the top surface drawn below ends.
    for (double y = top + 4; y < h - 4; y += 14)
        for (double x = (int((y - top) / 14) % 2) * 12 + 2; x < w - 4; x += 24)
            p.Stroke(RoundRect(x, y, 22, 12, 2), t.C("trim").Alpha(0.5), 1.5);
    // Drawn last because it reaches 4 px down over the front face and hides that face's upper
    // border.
    p.Shape(RoundRect(0, 2, w, top + 2, 4), t.C("wall_top"), {true, false, false});
}

// Both states share the frame, the arched opening and the star, so an open and a closed door of
// one size line up when one picture replaces the other.
void Door(Painter &p, const Theme &t, double w, double h, bool open) {
    p.Shape(RoundRect(4, 10, w - 8, h - 12, 8), t.C("wall"), {true, false, false});
    p.Shape(
        [=](cairo_t *cr) {
            // Up the left side, over the arch and down the right. The arc's radius of 0.3 w round
            // the middle meets the sides at 0.2 w and 0.8 w. Its crown is at 0.4 h - 0.3 w, 12.8
            // px on a 128 square, so a canvas much wider than high would push the arch out of the
            // frame.
            cairo_move_to(cr, w * 0.2, h - 4);
            cairo_line_to(cr, w * 0.2, h * 0.4);
            cairo_arc(cr, w / 2, h * 0.4, w * 0.3, Pi, 2 * Pi);
            cairo_line_to(cr, w * 0.8, h - 4);
            cairo_close_path(cr);
        },
        open ? p.S().ink.Lighter(0.15) : t.C("wood"), {true, !open, !open});
    if (open) {
        p.Glow(w / 2, h * 0.7, w * 0.3, t.C("accent").Alpha(0.5));
    } else {
        // The plank lines start at 0.3 h, below the curve of the arch at these three positions, so
        // none of them sticks out above the door.
        for (double x : {w * 0.36, w * 0.5, w * 0.64})
            p.Stroke(
                [=](cairo_t *cr) {
                    cairo_move_to(cr, x, h * 0.3);
                    cairo_line_to(cr, x, h - 6);
                },
                t.C("wood").Darker(0.7), 2);
        p.Shape(Circle(w * 0.66, h * 0.66, 4), p.S().Color("gold"), {true, false, false, 0.6});
    }
    p.Shape(Star(w / 2, 12, 4, 9, 4), t.C("accent"), {true, false, false, 0.6});
}

// The caller passes the body and band colours, which lets MainBox reuse the shape with its own.
// The theme has no effect on the picture; the cast at the end just marks the parameter as used.
void Chest(Painter &p, const Theme &t, double w, double h, bool open, Rgb body, Rgb band) {
    p.Flat(Ellipse(w / 2, h - 6, w * 0.42, 6), p.S().Color("shadow"));
    // The raised lid and the light go in before the body, so the body covers their lower parts and
    // the light seems to rise from inside.
    if (open) {
        p.Shape(RoundRect(w * 0.12, h * 0.1, w * 0.76, h * 0.3, 6), body.Darker(0.8));
        p.Glow(w / 2, h * 0.42, w * 0.42, p.S().Color("gold").Alpha(0.7));
    }
    p.Shape(RoundRect(w * 0.1, h * 0.42, w * 0.8, h * 0.48, 6), body);
    p.Flat(RoundRect(w * 0.1, h * 0.55, w * 0.8, h * 0.08, 2), band);
    // The closed lid comes after the body because it overlaps it: its base is at 0.46 h and the
    // body starts at 0.42 h. The curve's control points are at 0.12 h, but the lid itself peaks
    // near 0.205 h.
    if (!open) {
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.1, h * 0.46);
                cairo_curve_to(cr, w * 0.1, h * 0.12, w * 0.9, h * 0.12, w * 0.9, h * 0.46);
                cairo_close_path(cr);
            },
            body.Lighter(0.1));
        // The lock spans the seam between lid and body and ends at 0.54 h, just above the band.
        p.Shape(RoundRect(w * 0.44, h * 0.38, w * 0.12, h * 0.16, 3), p.S().Color("gold"));
    }
    (void)t;
}

void Stairs(Painter &p, const Theme &t, double w, double h) {
    p.Shape(RoundRect(4, 4, w - 8, h - 8, 6), t.C("trim"), {true, false, false});
    for (int i = 0; i < 5; ++i) {
        // Each step is 4 px narrower on both sides and mixed further with ink, up to 0.56 on the
        // fifth, so the flight seems to lead down. On a 96 px canvas the steps lie 15.2 px apart
        // and shrink from 76 to 44 px wide.
        double y = 10 + i * (h - 20) / 5;
        p.Shape(RoundRect(10 + i * 4, y, w - 20 - i * 8, (h - 20) / 5 - 2, 3), t.C("wall_top").Mix(p.S().ink, i * 0.14),
                {true, false, false, 0.5});
    }
}

void Portal(Painter &p, const Theme &t, double w, double h) {
    p.Flat(Ellipse(w / 2, h - 12, w * 0.44, 10), p.S().Color("shadow"));
    p.Shape(Ellipse(w / 2, h * 0.46, w * 0.42, h * 0.42), t.C("wall"));
    p.Shape(Ellipse(w / 2, h * 0.46, w * 0.32, h * 0.34), t.C("accent").Darker(0.6), {true, false, false});
    p.Stroke(
        [=](cairo_t *cr) {
            // A spiral of 80 short lines: the angle runs to 20 radians, a little over three turns,
            // and the radius from 2 to 30.8 px. These are fixed pixels, so they fit the opening at
            // 120 by 140 but would outgrow it on a much smaller canvas. The factor w / h narrows
            // the spiral to suit the oval.
            for (int i = 0; i <= 80; ++i) {
                double a = i * 0.25, r = 2 + i * 0.36;
                double x = w / 2 + std::cos(a) * r * w / h, y = h * 0.46 + std::sin(a) * r;
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
        },
        t.C("accent").Lighter(0.3), 3);
    // Painted last, so the light also lies over the spiral.
    p.Glow(w / 2, h * 0.46, w * 0.36, t.C("accent").Alpha(0.45));
}

// Both kinds share the plinth, robe and head. The god adds a halo, light and wings; the plain one
// gets a slanted bar beside its shoulder.
void Statue(Painter &p, const Theme &t, double w, double h, bool god) {
    Rgb stone = t.C("prop");
    p.Flat(Ellipse(w / 2, h - 8, w * 0.44, 8), p.S().Color("shadow"));
    p.Shape(RoundRect(w * 0.14, h * 0.78, w * 0.72, h * 0.2, 4), t.C("wall"));
    p.Shape(Poly({{w * 0.32, h * 0.78}, {w * 0.36, h * 0.4}, {w * 0.64, h * 0.4}, {w * 0.68, h * 0.78}}), stone);
    p.Shape(Circle(w / 2, h * 0.3, w * 0.15), stone);
    // The light is painted over the head drawn above, which is why the head is drawn a second time
    // after the halo and wings.
    if (god) {
        p.Glow(w / 2, h * 0.3, w * 0.45, p.S().Color("holy").Alpha(0.6));
        p.Shape(Ring(w / 2, h * 0.3, w * 0.26, w * 0.21), p.S().Color("gold"));
        // The side factor mirrors one set of wing points round the middle line.
        for (int side : {-1, 1})
            p.Shape(Smooth({{w / 2 + side * w * 0.14, h * 0.45},
                            {w / 2 + side * w * 0.46, h * 0.3},
                            {w / 2 + side * w * 0.42, h * 0.52},
                            {w / 2 + side * w * 0.2, h * 0.6}}),
                    stone.Lighter(0.25));
        p.Shape(Circle(w / 2, h * 0.3, w * 0.15), stone);
    } else {
        p.Shape(Poly({{w * 0.62, h * 0.44}, {w * 0.74, h * 0.1}, {w * 0.78, h * 0.12}, {w * 0.68, h * 0.46}}),
                stone.Darker(0.9));
    }
}

// Levels 1 to 3 choose the colours, and the level is also the number of stars. Anything from 3 up
// gets the level 3 body.
void MainBox(Painter &p, double w, double h, int level) {
    const Style &s = p.S();
    Rgb body = level >= 3 ? s.Color("violet") : level == 2 ? s.Color("royal_blue") : s.Color("leather");
    Rgb band = level >= 2 ? s.Color("gold") : s.Color("iron");
    // The light takes the quality one above the level, so level 2 glows in quality 3 and level 3
    // in quality 4.
    if (level >= 2)
        p.Glow(w / 2, h * 0.55, w * 0.5, s.Quality(level + 1).Alpha(0.5));
    // Chest asks for a theme but does not draw with it, so the name given here does not change the
    // picture.
    Theme t{s, "town"};
    Chest(p, t, w, h, false, body, band);
    // The row of stars is centred with 16 px between them: offsets of -8 and 8 for two, -16, 0 and
    // 16 for three. Dividing by 2.0 matters, since whole-number division would push the pair off
    // centre.
    for (int i = 0; i < level; ++i)
        p.Shape(Star(w * 0.5 + (i - (level - 1) / 2.0) * 16, h * 0.74, 5, 6, 2.6), s.Color("gold"),
                {true, false, false, 0.5});
}

void Courier(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    p.Flat(Ellipse(w / 2, h - 6, w * 0.4, 6), s.Color("shadow"));
    // A little cart of coins.
    p.Shape(RoundRect(w * 0.12, h * 0.42, w * 0.76, h * 0.34, 6), t.C("wood"));
    // The coins follow the cart so that they lie over its rim. They are 0.18 w across but 0.15 w
    // apart, so each overlaps the one before.
    for (int i = 0; i < 4; ++i)
        p.Shape(Circle(w * 0.28 + i * w * 0.15, h * 0.4, w * 0.09), s.Color("gold"), {true, true, false, 0.7});
    for (double x : {w * 0.28, w * 0.72})
        p.Shape(Circle(x, h * 0.8, h * 0.12), s.Color("dark_leather"));
    // At 90 by 90 the chin ends at 27 px and the coins begin at 27.9, so the head sits just above
    // the load. Resizing either closes that gap.
    p.Shape(Circle(w * 0.5, h * 0.16, w * 0.14), s.Color("skin_light"));
    p.Shape(Ellipse(w * 0.5, h * 0.08, w * 0.18, h * 0.06), s.Color("crimson"));
}

void ShopKeeper(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    // The head comes before the counter, which then hides the tip of the chin: at 110 by 120 the
    // head reaches 60.8 px and the counter starts at 60.
    p.Shape(Circle(w / 2, h * 0.36, w * 0.16), s.Color("skin_tan"));
    p.Flat(Ellipse(w * 0.44, h * 0.34, 2.5, 3), s.ink);
    p.Flat(Ellipse(w * 0.56, h * 0.34, 2.5, 3), s.ink);
    p.Shape(RoundRect(w * 0.08, h * 0.5, w * 0.84, h * 0.46, 6), t.C("wood"));
    p.Flat(RoundRect(w * 0.08, h * 0.5, w * 0.84, h * 0.08, 3), t.C("wood").Lighter(0.25));
    // Striped awning over the stall.
    for (int i = 0; i < 6; ++i)
        p.Shape(RoundRect(w * 0.04 + i * w * 0.153, h * 0.04, w * 0.153, h * 0.16, 3),
                i % 2 ? s.Color("paper") : t.C("roof"), {true, false, false, 0.6});
    Glyph(p, "potion", w * 0.3, h * 0.72, w * 0.22, s.Color("heal"));
    Glyph(p, "coin", w * 0.7, h * 0.72, w * 0.2, s.Color("gold"));
}

// The home city's gear stations: a stone plinth under the sign of what the station is for.
void Station(Painter &p, const Theme &t, double w, double h, const std::string &kind) {
    const Style &s = p.S();
    p.Flat(Ellipse(w / 2, h - 8, w * 0.42, 8), s.Color("shadow"));
    // The talent and practice stations are whole pictures of their own and return early; the other
    // kinds go on to the shared plinth.
    if (kind == "talent") {
        // A small tree: trunk, a round crown and a star in it.
        p.Shape(RoundRect(w * 0.44, h * 0.5, w * 0.12, h * 0.42, 4), t.C("wood"));
        // The light goes between the trunk and the crown, so it shows round the leaves and not on
        // them.
        p.Glow(w / 2, h * 0.34, w * 0.46, s.Color("holy").Alpha(0.45));
        p.Shape(Circle(w / 2, h * 0.34, w * 0.32), s.Color("forest"));
        p.Shape(Circle(w * 0.36, h * 0.42, w * 0.16), s.Color("forest").Lighter(0.15));
        p.Shape(Circle(w * 0.64, h * 0.42, w * 0.16), s.Color("forest").Lighter(0.15));
        p.Shape(Star(w / 2, h * 0.3, 5, w * 0.13, w * 0.055), s.Color("gold"), {true, false, false, 0.5});
        return;
    }
    if (kind == "practice") {
        // A straw dummy on its post with a target on its chest.
        p.Shape(RoundRect(w * 0.46, h * 0.3, w * 0.08, h * 0.62, 3), t.C("wood"));
        p.Shape(RoundRect(w * 0.18, h * 0.38, w * 0.64, h * 0.09, 4), t.C("wood"));
        // The body comes after the post and the crossbar and hides the place where they meet.
        p.Shape(RoundRect(w * 0.3, h * 0.3, w * 0.4, h * 0.36, 10), s.Color("bronze"));
        p.Shape(Circle(w / 2, h * 0.2, w * 0.13), s.Color("bronze").Lighter(0.2));
        p.Shape(Ring(w / 2, h * 0.48, w * 0.13, w * 0.08), s.Color("crimson"));
        p.Shape(Circle(w / 2, h * 0.48, w * 0.04), s.Color("crimson"));
        return;
    }
    // Forge, armoury and dice altar share the plinth.
    Rgb top = kind == "forge" ? s.Color("iron") : kind == "dice" ? s.Color("violet") : t.C("wall");
    // The slab drawn next overlaps the top of this block, from 0.62 h to 0.66 h, so no gap shows
    // between them.
    p.Shape(RoundRect(w * 0.16, h * 0.62, w * 0.68, h * 0.3, 5), t.C("prop"));
    p.Shape(RoundRect(w * 0.08, h * 0.5, w * 0.84, h * 0.16, 5), top);
    if (kind == "forge") {
        p.Glow(w * 0.5, h * 0.36, w * 0.4, s.Color("fire").Alpha(0.5));
        Glyph(p, "flame", w * 0.3, h * 0.34, w * 0.26, s.Color("fire"));
        Glyph(p, "hammer", w * 0.62, h * 0.3, w * 0.4, s.Color("steel"));
    } else if (kind == "dice") {
        p.Glow(w * 0.5, h * 0.32, w * 0.42, s.Color("arcane").Alpha(0.5));
        Glyph(p, "dice", w * 0.5, h * 0.3, w * 0.42, s.Color("paper"));
    } else {
        // The armoury has no test of its own: any kind not matched above ends here, with the wall
        // colour on its slab.
        Glyph(p, "armor", w * 0.36, h * 0.3, w * 0.36, s.Color("steel"));
        Glyph(p, "helmet", w * 0.68, h * 0.34, w * 0.26, s.Color("bronze"));
    }
}

// The home city's small stands. Each stands on the ground with its feet at about 90% of its height.
void NoticeBoard(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    // The ground line. The shadow is centred on it and the posts end at it, so the board stands on
    // the same line as the other small stands.
    double foot = h * 0.9;
    p.Flat(Ellipse(w / 2, foot, w * 0.42, 7), s.Color("shadow"));
    // These are left edges, not centres: with a width of 0.06 the posts cover 0.16 to 0.22 and
    // 0.78 to 0.84, which mirror each other.
    for (double x : {w * 0.16, w * 0.78})
        p.Shape(RoundRect(x, h * 0.14, w * 0.06, foot - h * 0.14, 2), t.C("wood").Darker(0.85));
    p.Shape(RoundRect(w * 0.08, h * 0.16, w * 0.84, h * 0.5, 5), t.C("wood"));
    p.Flat(RoundRect(w * 0.14, h * 0.21, w * 0.72, h * 0.4, 3), t.C("wood").Darker(0.75));
    // A little roof keeps the rain off the papers.
    p.Shape(Poly({{w * 0.02, h * 0.18},
                  {w * 0.5, h * 0.04},
                  {w * 0.98, h * 0.18},
                  {w * 0.92, h * 0.22},
                  {w * 0.5, h * 0.1},
                  {w * 0.08, h * 0.22}}),
            t.C("roof"));
    // Pinned papers, a little crooked, with lines of writing.
    struct Paper {
        // All but the tilt are fractions of the canvas; x and y give the upper left corner before
        // the paper is turned.
        double x, y, pw, ph, tilt;
    };
    for (Paper q : {Paper{0.18, 0.25, 0.26, 0.22, -6}, Paper{0.5, 0.23, 0.3, 0.17, 4}, Paper{0.28, 0.47, 0.22, 0.12, 3},
                    Paper{0.56, 0.42, 0.26, 0.18, -3}}) {
        // Moving the origin to the paper's centre first makes it turn about its own middle. On 110
        // by 130 the first paper's centre is at 34.1, 46.8. Save and Restore must stay paired, or
        // each paper would be placed in the turned frame of the one before.
        p.Save();
        p.Translate(w * (q.x + q.pw / 2), h * (q.y + q.ph / 2));
        p.Rotate(q.tilt);
        double pw = w * q.pw, ph = h * q.ph;
        p.Shape(RoundRect(-pw / 2, -ph / 2, pw, ph, 1.5), s.Color("paper"), {true, false, false, 0.6});
        // Lines of uneven length, 5 px apart. The remainder keeps the sign of ly, so it runs from
        // -2 to 2 and the width from pw - 4 to pw - 12. On the first paper, 28.6 px square, ly
        // takes -7.3, -2.3, 2.7 and 7.7, and the widths are 22.6, 24.6, 16.6 and 18.6.
        for (double ly = -ph / 2 + 7; ly < ph / 2 - 3; ly += 5)
            p.Flat(RoundRect(-pw / 2 + 4, ly, pw - 8 - (int(ly) % 3) * 2, 1.6, 0.8), s.ink.Alpha(0.35));
        // Still in the turned frame, so the pin stays at the middle of the paper's upper edge
        // whatever the tilt.
        p.Shape(Circle(0, -ph / 2 + 2.5, 2.4), s.Color("crimson"), {true, false, false, 0.4});
        p.Restore();
    }
}

void GiftStand(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    double foot = h * 0.9;
    p.Flat(Ellipse(w / 2, foot, w * 0.34, 6), s.Color("shadow"));
    p.Shape(RoundRect(w * 0.3, foot - h * 0.08, w * 0.4, h * 0.08, 3), t.C("prop"));
    // The extra 2 px run the post into the base, and the shelf drawn next covers its upper end, so
    // neither joint shows a gap.
    p.Shape(RoundRect(w * 0.45, h * 0.5, w * 0.1, foot - h * 0.08 - h * 0.5 + 2, 2), t.C("wood"));
    p.Shape(RoundRect(w * 0.22, h * 0.46, w * 0.56, h * 0.07, 3), t.C("wood").Lighter(0.1));
    p.Glow(w / 2, h * 0.3, w * 0.42, s.Color("holy").Alpha(0.45));
    // The present: a box, its lid, a ribbon both ways and a bow.
    Rgb box = s.Color("crimson"), ribbon = s.Color("gold");
    p.Shape(RoundRect(w * 0.26, h * 0.26, w * 0.48, h * 0.21, 3), box);
    p.Shape(RoundRect(w * 0.22, h * 0.19, w * 0.56, h * 0.09, 3), box.Lighter(0.12));
    // This ribbon runs over both lid and box, from 0.19 h to 0.47 h, so it has to follow them. The
    // one across lies on the box alone and is darker, which keeps the crossing visible.
    p.Flat(RoundRect(w * 0.45, h * 0.19, w * 0.1, h * 0.28, 0), ribbon);
    p.Flat(RoundRect(w * 0.26, h * 0.33, w * 0.48, h * 0.05, 0), ribbon.Darker(0.9));
    for (int side : {-1, 1})
        p.Shape(Smooth({{w * 0.5, h * 0.19}, {w * (0.5 + side * 0.2), h * 0.06}, {w * (0.5 + side * 0.16), h * 0.19}}),
                ribbon, {true, false, false, 0.7});
    // The knot covers the point where the two loops of the bow meet.
    p.Shape(Circle(w * 0.5, h * 0.18, w * 0.05), ribbon.Lighter(0.15), {true, false, false, 0.6});
    p.Shape(Star(w * 0.84, h * 0.14, 4, w * 0.06, w * 0.02), s.Color("white"), {false, false, false});
    p.Shape(Star(w * 0.16, h * 0.3, 4, w * 0.045, w * 0.015), s.Color("white"), {false, false, false});
}

void TvSet(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    double foot = h * 0.9;
    p.Flat(Ellipse(w / 2, foot, w * 0.42, 6), s.Color("shadow"));
    // The little table.
    for (double x : {w * 0.2, w * 0.74})
        p.Shape(RoundRect(x, h * 0.62, w * 0.06, foot - h * 0.62, 2), t.C("wood").Darker(0.85));
    // The table top follows the legs and hides their upper ends; the cabinet later overlaps it by
    // 0.01 h and so rests on it.
    p.Shape(RoundRect(w * 0.1, h * 0.58, w * 0.8, h * 0.08, 3), t.C("wood"));
    // The set: a wooden cabinet with a rounded screen, two knobs and the aerial.
    for (int side : {-1, 1})
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.5, h * 0.14);
                cairo_line_to(cr, w * (0.5 + side * 0.2), h * 0.02);
            },
            s.ink, 2.2);
    // The aerial's foot is centred on the cabinet's upper edge, and the cabinet drawn next hides
    // its lower half.
    p.Shape(Circle(w * 0.5, h * 0.14, w * 0.04), s.Color("iron"), {true, false, false, 0.6});
    p.Shape(RoundRect(w * 0.16, h * 0.14, w * 0.68, h * 0.45, 8), s.Color("bronze").Darker(0.85));
    p.Shape(RoundRect(w * 0.22, h * 0.2, w * 0.44, h * 0.33, 10), s.Ui("panel_dark"), {true, false, false});
    p.Flat(RoundRect(w * 0.25, h * 0.23, w * 0.38, h * 0.27, 8), s.Color("exp").Mix(s.Ui("panel_dark"), 0.35));
    p.Flat(Ellipse(w * 0.34, h * 0.29, w * 0.07, h * 0.04), s.Color("white").Alpha(0.45));
    // Centred on the lit screen, not on the set: 0.25 + 0.38 / 2 is 0.44 across, and 0.23 + 0.27 /
    // 2 is 0.365 down. Move it together with the screen.
    Glyph(p, "play", w * 0.44, h * 0.365, w * 0.16, s.Color("white"));
    for (double y : {h * 0.28, h * 0.42})
        p.Shape(Circle(w * 0.75, y, w * 0.035), s.Color("gold"), {true, false, false, 0.6});
}

// The home city's townsfolk share one figure: the villagers in apron and straw hat, the herald in a crimson
// tabard with a brass horn, the minstrel in a violet doublet with a lute and a feathered cap.
enum class Townsfolk { Villager, Herald, Minstrel };

// Built from back to front: legs, arms, shirt, the dress over the shirt, head, headgear. The
// figure picked by who changes the shirt, the dress and the headgear and leaves the pose alone, so
// the three stay interchangeable in size and stance.
void Villager(Painter &p, const Theme &t, double w, double h, Townsfolk who = Townsfolk::Villager) {
    const Style &s = p.S();
    double foot = h * 0.9;
    p.Flat(Ellipse(w / 2, foot, w * 0.34, 5), s.Color("shadow"));
    // Legs and shoes.
    for (double x : {w * 0.38, w * 0.54})
        p.Shape(RoundRect(x, h * 0.7, w * 0.09, foot - h * 0.7 - 2, 3), s.Color("dark_leather"));
    for (double x : {w * 0.35, w * 0.53})
        p.Shape(Ellipse(x + w * 0.07, foot - 2, w * 0.09, h * 0.025), s.Color("leather").Darker(0.6),
                {true, false, false, 0.6});
    // Arms, the shirt and the apron over it.
    Rgb shirt = who == Townsfolk::Herald     ? s.Color("crimson")
                : who == Townsfolk::Minstrel ? s.Color("violet")
                                             : s.Color("forest").Mix(t.C("accent"), 0.15);
    // The sleeves precede the shirt, which covers their upper ends so that they seem to grow out
    // of the shoulders.
    for (int side : {-1, 1})
        p.Shape(Capsule(w * (0.5 + side * 0.22), h * 0.42, w * (0.5 + side * 0.28), h * 0.6, w * 0.07),
                shirt.Darker(0.9));
    for (int side : {-1, 1})
        p.Shape(Circle(w * (0.5 + side * 0.28), h * 0.62, w * 0.065), s.Color("skin_light"), {true, false, false, 0.6});
    p.Shape(Poly({{w * 0.3, h * 0.4}, {w * 0.7, h * 0.4}, {w * 0.74, h * 0.72}, {w * 0.26, h * 0.72}}), shirt);
    if (who == Townsfolk::Villager) {
        p.Shape(Poly({{w * 0.36, h * 0.46}, {w * 0.64, h * 0.46}, {w * 0.67, h * 0.74}, {w * 0.33, h * 0.74}}),
                s.Color("paper"), {true, false, false, 0.7});
        p.Flat(RoundRect(w * 0.42, h * 0.55, w * 0.16, h * 0.06, 2), s.Color("paper").Darker(0.88));
    } else if (who == Townsfolk::Herald) {
        // The tabard's gold trim and the town's badge on the chest.
        p.Shape(Poly({{w * 0.4, h * 0.42}, {w * 0.6, h * 0.42}, {w * 0.62, h * 0.74}, {w * 0.38, h * 0.74}}),
                s.Color("gold"), {true, false, false, 0.7});
        // A smaller panel over the gold one: what remains uncovered, 0.02 h above and below and a
        // narrow strip on each side, is the trim.
        p.Shape(Poly({{w * 0.43, h * 0.44}, {w * 0.57, h * 0.44}, {w * 0.58, h * 0.72}, {w * 0.42, h * 0.72}}),
                s.Color("crimson").Darker(0.85));
        p.Shape(Circle(w / 2, h * 0.52, w * 0.06), s.Color("gold"));
    } else {
        // A belt, and the lute slung across the body.
        p.Flat(RoundRect(w * 0.3, h * 0.6, w * 0.42, h * 0.035, 1), s.Color("dark_leather"));
        // The lute's neck is drawn before its body, which then hides the lower end of the line.
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.36, h * 0.62);
                cairo_line_to(cr, w * 0.72, h * 0.36);
            },
            s.Color("dark_leather"), 2.4);
        p.Shape(Ellipse(w * 0.38, h * 0.62, w * 0.15, h * 0.075), s.Color("bronze"));
        p.Flat(Circle(w * 0.38, h * 0.62, w * 0.04), s.ink);
    }
    // The head, a friendly face and a straw hat.
    p.Shape(Circle(w / 2, h * 0.29, w * 0.17), s.Color("skin_light"));
    p.Flat(Ellipse(w * 0.44, h * 0.29, 1.8, 2.4), s.ink);
    p.Flat(Ellipse(w * 0.56, h * 0.29, 1.8, 2.4), s.ink);
    p.Flat(Circle(w * 0.4, h * 0.33, 2.6), s.Color("crimson").Alpha(0.35));
    p.Flat(Circle(w * 0.6, h * 0.33, 2.6), s.Color("crimson").Alpha(0.35));
    // In cairo's default frame y grows downwards, so the arc from 0.2 Pi to 0.8 Pi passes through
    // the lowest point of the circle and gives a smile.
    p.Stroke([=](cairo_t *cr) { cairo_arc(cr, w * 0.5, h * 0.315, w * 0.05, 0.2 * Pi, 0.8 * Pi); }, s.ink, 1.4);
    // The villager is finished inside this branch and returns; the cap and feather below are for
    // the herald and the minstrel.
    if (who == Townsfolk::Villager) {
        Rgb straw = s.Color("gold").Mix(s.Color("bronze"), 0.35);
        p.Shape(Ellipse(w / 2, h * 0.19, w * 0.34, h * 0.035), straw);
        // The crown stands on the brim's centre line, with its flat base at 0.19 h. The control
        // points at 0.06 h bring its peak to about 0.09 h.
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.32, h * 0.19);
                cairo_curve_to(cr, w * 0.32, h * 0.06, w * 0.68, h * 0.06, w * 0.68, h * 0.19);
                cairo_close_path(cr);
            },
            straw.Lighter(0.1));
        p.Flat(RoundRect(w * 0.33, h * 0.16, w * 0.34, h * 0.025, 1), t.C("roof"));
        return;
    }
    // A soft cap with a feather; the herald also holds up a brass horn.
    Rgb cap = who == Townsfolk::Herald ? s.Color("royal_blue") : s.Color("forest");
    p.Shape(Ellipse(w * 0.52, h * 0.17, w * 0.2, h * 0.045), cap);
    p.Stroke(
        [=](cairo_t *cr) {
            cairo_move_to(cr, w * 0.6, h * 0.16);
            cairo_curve_to(cr, w * 0.7, h * 0.1, w * 0.74, h * 0.05, w * 0.8, h * 0.03);
        },
        who == Townsfolk::Herald ? s.Color("white") : s.Color("gold"), 2.6);
    if (who == Townsfolk::Herald) {
        // The narrow end lies at the right hand, whose centre is at 0.78 w, 0.62 h, and the bell
        // below is centred on the middle of the wide end. Moving the arm means moving both.
        p.Shape(Poly({{w * 0.76, h * 0.6}, {w * 0.92, h * 0.5}, {w * 0.95, h * 0.58}, {w * 0.78, h * 0.64}}),
                s.Color("gold"));
        p.Shape(Ellipse(w * 0.935, h * 0.54, w * 0.04, h * 0.05), s.Color("bronze"));
    }
}

void RedShrine(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    double foot = h * 0.9;
    Rgb stone = t.C("prop"), red = s.Color("blood");
    p.Flat(Ellipse(w / 2, foot, w * 0.44, 6), s.Color("shadow"));
    p.Shape(RoundRect(w * 0.1, foot - h * 0.1, w * 0.8, h * 0.1, 3), stone.Darker(0.85));
    // Two posts, the niche between them and a curved roof.
    p.Shape(RoundRect(w * 0.2, h * 0.3, w * 0.6, foot - h * 0.1 - h * 0.3, 3), stone);
    p.Flat(
        [=](cairo_t *cr) {
            // The same arch as in Door: a radius of 0.18 w round the middle meets the sides at
            // 0.32 w and 0.68 w. The floor stops 0.04 h above the base, which leaves a sill of
            // stone.
            cairo_move_to(cr, w * 0.32, foot - h * 0.14);
            cairo_line_to(cr, w * 0.32, h * 0.46);
            cairo_arc(cr, w * 0.5, h * 0.46, w * 0.18, Pi, 2 * Pi);
            cairo_line_to(cr, w * 0.68, foot - h * 0.14);
            cairo_close_path(cr);
        },
        s.ink.Mix(red, 0.3));
    p.Shape(Poly({{w * 0.04, h * 0.32},
                  {w * 0.18, h * 0.2},
                  {w * 0.5, h * 0.13},
                  {w * 0.82, h * 0.2},
                  {w * 0.96, h * 0.32},
                  {w * 0.5, h * 0.26}}),
            t.C("roof"));
    p.Shape(Star(w * 0.5, h * 0.1, 4, w * 0.06, w * 0.025), t.C("accent"), {true, false, false, 0.6});
    // The glowing red stone on its little cushion.
    p.Glow(w / 2, h * 0.52, w * 0.3, red.Lighter(0.3).Alpha(0.9));
    p.Shape(RoundRect(w * 0.36, h * 0.62, w * 0.28, h * 0.06, 3), s.Color("crimson").Darker(0.6));
    // The stone's lower tip is at 0.63 h and the cushion starts at 0.62 h, so the stone seems to
    // rest on it.
    p.Shape(Poly({{w * 0.5, h * 0.4}, {w * 0.62, h * 0.5}, {w * 0.5, h * 0.63}, {w * 0.38, h * 0.5}}), red,
            {true, true, true, 0.7});
    // A pale triangle set just inside the upper half of the stone, as its lit side.
    p.Flat(Poly({{w * 0.5, h * 0.42}, {w * 0.58, h * 0.5}, {w * 0.5, h * 0.5}, {w * 0.42, h * 0.5}}),
           s.Color("white").Alpha(0.35));
}

void WishingWell(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    double foot = h * 0.9;
    Rgb stone = t.C("prop");
    p.Flat(Ellipse(w / 2, foot, w * 0.44, 6), s.Color("shadow"));
    // Posts and the roof over the well.
    for (double x : {w * 0.2, w * 0.74})
        p.Shape(RoundRect(x, h * 0.2, w * 0.06, h * 0.42, 2), t.C("wood"));
    p.Shape(RoundRect(w * 0.2, h * 0.3, w * 0.6, h * 0.035, 1.5), t.C("wood").Darker(0.85), {true, false, false, 0.6});
    p.Stroke(
        [=](cairo_t *cr) {
            // The rope starts behind the lower part of the crossbar's height and ends 0.01 h
            // inside the bucket, which is drawn over it.
            cairo_move_to(cr, w * 0.5, h * 0.32);
            cairo_line_to(cr, w * 0.5, h * 0.44);
        },
        s.ink, 1.6);
    p.Shape(RoundRect(w * 0.45, h * 0.43, w * 0.1, h * 0.08, 2), t.C("wood").Lighter(0.1), {true, false, false, 0.6});
    p.Shape(Poly({{w * 0.06, h * 0.26},
                  {w * 0.5, h * 0.04},
                  {w * 0.94, h * 0.26},
                  {w * 0.88, h * 0.28},
                  {w * 0.5, h * 0.1},
                  {w * 0.12, h * 0.28}}),
            t.C("roof"));
    // The round stone wall, its dark mouth and the water far below.
    p.Shape(RoundRect(w * 0.12, h * 0.58, w * 0.76, foot - h * 0.58, 6), stone);
    // Rim, mouth and water are three shrinking ovals, each centred a little lower than the last,
    // and that shift gives the well its depth.
    p.Shape(Ellipse(w / 2, h * 0.58, w * 0.38, h * 0.07), stone.Lighter(0.15), {true, false, false});
    p.Flat(Ellipse(w / 2, h * 0.585, w * 0.3, h * 0.045), s.ink.Lighter(0.08));
    p.Flat(Ellipse(w / 2, h * 0.6, w * 0.18, h * 0.02), s.Color("ice").Alpha(0.45));
    Rng r(StableHash("well stones " + t.name));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            double x = w * (0.16 + i * 0.18 + (row % 2) * 0.09), y = h * (0.67 + row * 0.075);
            // Odd rows shift by 0.09, so their fourth stone would end at 0.94, past the limit of
            // 0.86, and is left out. The rows therefore hold four, three and four stones. A
            // skipped stone draws no random number.
            if (x + w * 0.15 > w * 0.86)
                continue;
            // The random part varies the strength of the line, from 0.7 to 1; the positions are
            // fixed.
            p.Stroke(RoundRect(x, y, w * 0.15, h * 0.055, 2), stone.Darker(0.7).Alpha(0.7 + r.Range(0, 0.3)), 1.4);
        }
    // A coin tossed in for luck.
    p.Shape(Circle(w * 0.62, h * 0.5, w * 0.035), s.Color("gold"), {true, false, false, 0.5});
}

// The scroll keeper's lectern: a wooden stand with an open scroll on its slanted top.
void Lectern(Painter &p, const Theme &t, double w, double h) {
    const Style &s = p.S();
    double foot = h * 0.9;
    p.Flat(Ellipse(w / 2, foot, w * 0.38, 6), s.Color("shadow"));
    p.Shape(RoundRect(w * 0.24, foot - h * 0.07, w * 0.52, h * 0.07, 3), t.C("wood").Darker(0.8));
    p.Shape(Poly({{w * 0.4, h * 0.46}, {w * 0.6, h * 0.46}, {w * 0.56, foot - h * 0.06}, {w * 0.44, foot - h * 0.06}}),
            t.C("wood"));
    // The slanted top falls from right to left, and the scroll, its writing and its rolled ends
    // all follow that slope.
    p.Shape(Poly({{w * 0.08, h * 0.4}, {w * 0.92, h * 0.3}, {w * 0.92, h * 0.38}, {w * 0.08, h * 0.5}}),
            t.C("wood").Darker(0.85));
    p.Glow(w / 2, h * 0.28, w * 0.44, s.Color("holy").Alpha(0.4));
    // The scroll, open across the top, rolled at both ends.
    p.Shape(Poly({{w * 0.16, h * 0.3}, {w * 0.84, h * 0.2}, {w * 0.84, h * 0.34}, {w * 0.16, h * 0.44}}),
            s.Color("paper"), {true, false, false, 0.7});
    for (int i = 0; i < 4; ++i) {
        double y0 = h * (0.31 + i * 0.03), y1 = h * (0.22 + i * 0.03);
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.24, y0 + h * 0.015);
                // The last line stops at 0.56 w. Its end is lowered by 0.03 h to match: it rises
                // 0.06 h over 0.32 w, nearly the slope of the full lines, which rise 0.09 h over
                // 0.52 w. Without that it would look steeper than the rest.
                cairo_line_to(cr, w * (i == 3 ? 0.56 : 0.76), y1 + h * 0.015 + (i == 3 ? h * 0.03 : 0));
            },
            s.ink.Alpha(0.35), 1.4);
    }
    // Each pair is the middle of one short edge of the scroll: the left edge runs from 0.30 to
    // 0.44, so 0.37, and the right one from 0.20 to 0.34, so 0.27.
    for (auto [x, y] : {std::pair{0.14, 0.37}, std::pair{0.86, 0.27}})
        p.Shape(Capsule(w * x, h * (y - 0.09), w * x, h * (y + 0.08), w * 0.045), s.Color("paper").Darker(0.88));
    p.Shape(Circle(w * 0.64, h * 0.32, w * 0.045), s.Color("crimson"), {true, false, false, 0.6});
}

// Paints sky, two bands of hills, ground and, for a result, a burst of light over everything. It
// fills the whole canvas.
void Background(Painter &p, const Theme &t, double w, double h, bool result) {
    p.Gradient(0, 0, w, h, t.C("sky"), t.C("fog"));
    // The result flag is not part of the seed, so both backgrounds of a theme draw the same hill
    // heights. Those are in pixels, so the hills look flatter on the larger picture.
    Rng r(StableHash("bg " + t.name));
    // Far hills, then a nearer band, then the theme's ground.
    for (int band = 0; band < 2; ++band) {
        // The far band takes more of the sky colour, 0.6 against 0.25, and so looks paler and more
        // distant.
        Rgb c = t.C("plant").Mix(t.C("sky"), band == 0 ? 0.6 : 0.25);
        // The outline starts in the lower left corner and closes at the lower right, so the band
        // is filled down to the bottom and the nearer layers can simply cover it.
        std::vector<Pt> pts{{0, h}};
        double base = h * (band == 0 ? 0.58 : 0.7);
        for (int i = 0; i <= 8; ++i)
            pts.push_back({w * i / 8.0, base - r.Range(10, 50)});
        pts.push_back({w, h});
        p.Flat(Poly(pts), c);
    }
    // The ground starts at 0.8 h, below the nearer band's base line at 0.7 h, so the ridges of
    // both bands stay in sight.
    p.Flat(RoundRect(0, h * 0.8, w, h * 0.2, 0), t.C("ground"));
    if (t.name == "crypt")
        for (int i = 0; i < 5; ++i) {
            double x = r.Range(20, w - 20);
            p.Shape(RoundRect(x - 10, h * 0.72, 20, 30, 8), t.C("prop"), {true, false, false});
        }
    if (result) {
        p.Glow(w / 2, h * 0.32, w * 0.6, p.S().Color("holy").Alpha(0.6));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays, one every 30 degrees. Each is 0.18 radians wide out of a step of about
            // 0.52, so roughly a third of the circle is lit.
            double a = i * Pi / 6;
            p.Flat(Poly({{w / 2, h * 0.32},
                         {w / 2 + std::cos(a) * w, h * 0.32 + std::sin(a) * w},
                         {w / 2 + std::cos(a + 0.18) * w, h * 0.32 + std::sin(a + 0.18) * w}}),
                   p.S().Color("white").Alpha(0.12));
        }
    }
}

// Theme folders carry the name of their theme, so the last part of the folder gives the palette to
// draw with.
std::string ThemeOfFolder(const std::string &fold) {
    return LastName(fold);
}

} // namespace

// Draws in four stages: the pieces the maps name, a fixed set for each theme, backgrounds from the
// theme rows that are not drawn yet, and single pictures at fixed paths. The third stage relies on
// the second having run, because it skips what is already done. Each picture gets its own canvas
// and painter, so no drawing state passes from one to the next.
void DrawWorld(Gen &gen) {
    const Style &s = gen.style;
    // Map pieces: at the size of the largest rectangle that names them.
    std::map<std::string, std::pair<int, int>> pieceSize;
    // The field that names the piece. If several do, the last one met wins.
    std::map<std::string, std::string> pieceGroup;
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture))
        if (StartsWith(ref->field, "m_")) {
            // A new entry starts at 0 by 0. Width and height grow separately, so uses of 100 by 40
            // and 60 by 80 give a canvas of 100 by 80, large enough for both.
            auto &sz = pieceSize[ref->path];
            sz.first = std::max(sz.first, ref->width);
            sz.second = std::max(sz.second, ref->height);
            pieceGroup[ref->path] = ref->field;
        }
    for (auto &[path, size] : pieceSize) {
        Theme t{s, ThemeOfFolder(Folder(path))};
        std::string name = Lower(LastName(path));
        // At least 16 px each way, so a piece named without a size still gets a usable canvas.
        double w = std::max(size.first, 16), h = std::max(size.second, 16);
        Canvas c(static_cast<int>(w), static_cast<int>(h));
        Painter p(s, c.cr());
        // The first match decides, so the order counts: a name with both "wall" and "box" in it
        // becomes a wall. Names were put in lower case above, and one that matches nothing becomes
        // a rock shaped by its path.
        if (pieceGroup[path] == "m_floor" || name.find("ground") != std::string::npos ||
            name.find("floor") != std::string::npos)
            Ground(p, t, w, h);
        else if (name.find("wall") != std::string::npos || name.find("pillar") != std::string::npos)
            Wall(p, t, w, h);
        else if (name.find("chest") != std::string::npos || name.find("box") != std::string::npos)
            Chest(p, t, w, h, false, t.C("wood"), s.Color("iron"));
        else
            Rock(p, t, w, h, StableHash(path));
        gen.Png(path, c);
    }

    // Every theme's room objects, for the maps, rooms and windows to name.
    for (const std::string &name : s.ThemeNames()) {
        Theme t{s, name};
        std::string dir = "Image/Theme/" + name + "/";
        // Draws one piece at the given size and writes it to the theme's folder. The size is
        // stated once and handed on to the drawer, so canvas and drawing cannot disagree. It
        // captures by reference and is used just within this turn of the loop.
        auto make = [&](const std::string &piece, int w, int h, auto draw) {
            Canvas c(w, h);
            Painter p(s, c.cr());
            draw(p, double(w), double(h));
            gen.Png(dir + piece, c);
        };
        make("ground", 768, 1280, [&](Painter &p, double w, double h) { Ground(p, t, w, h); });
        // The land past a room's floor, tiled by the room: the theme's ground under a darker cover.
        make("outside", 256, 256, [&](Painter &p, double w, double h) { Outside(p, t, w, h); });
        make("rock", 64, 64, [&](Painter &p, double w, double h) { Rock(p, t, w, h, StableHash(name)); });
        make("wall", 64, 64, [&](Painter &p, double w, double h) { Wall(p, t, w, h); });
        make("door_closed", 128, 128, [&](Painter &p, double w, double h) { Door(p, t, w, h, false); });
        make("door_open", 128, 128, [&](Painter &p, double w, double h) { Door(p, t, w, h, true); });
        make("chest_closed", 80, 72,
             [&](Painter &p, double w, double h) { Chest(p, t, w, h, false, t.C("wood"), s.Color("iron")); });
        make("chest_open", 80, 72,
             [&](Painter &p, double w, double h) { Chest(p, t, w, h, true, t.C("wood"), s.Color("iron")); });
        make("stairs", 96, 96, [&](Painter &p, double w, double h) { Stairs(p, t, w, h); });
        make("portal", 120, 140, [&](Painter &p, double w, double h) { Portal(p, t, w, h); });
        make("statue", 80, 120, [&](Painter &p, double w, double h) { Statue(p, t, w, h, false); });
        make("god_statue", 140, 200, [&](Painter &p, double w, double h) { Statue(p, t, w, h, true); });
        make("courier", 90, 90, [&](Painter &p, double w, double h) { Courier(p, t, w, h); });
        make("shopkeeper", 110, 120, [&](Painter &p, double w, double h) { ShopKeeper(p, t, w, h); });
        // The home city's small stands and its townsfolk: the npc rigs name them at these sizes.
        make("noticeboard", 110, 130, [&](Painter &p, double w, double h) { NoticeBoard(p, t, w, h); });
        make("giftcode", 100, 110, [&](Painter &p, double w, double h) { GiftStand(p, t, w, h); });
        make("tvset", 110, 100, [&](Painter &p, double w, double h) { TvSet(p, t, w, h); });
        make("villager", 80, 120, [&](Painter &p, double w, double h) { Villager(p, t, w, h); });
        make("herald", 80, 120, [&](Painter &p, double w, double h) { Villager(p, t, w, h, Townsfolk::Herald); });
        make("minstrel", 80, 120, [&](Painter &p, double w, double h) { Villager(p, t, w, h, Townsfolk::Minstrel); });
        make("red_shrine", 90, 120, [&](Painter &p, double w, double h) { RedShrine(p, t, w, h); });
        make("wishing_well", 110, 100, [&](Painter &p, double w, double h) { WishingWell(p, t, w, h); });
        // These words serve both as the end of the file name and as the kind that Station tests
        // for, so a change here needs the same change there.
        for (const char *kind : {"forge", "armoury", "dice", "talent", "practice"})
            make(std::string("station_") + kind, 100, 100,
                 [&](Painter &p, double w, double h) { Station(p, t, w, h, kind); });
        // MainBox takes no theme, so each theme folder receives the same three pictures.
        for (int level = 1; level <= 3; ++level)
            make("mainbox_" + std::to_string(level), 120, 110,
                 [&](Painter &p, double w, double h) { MainBox(p, w, h, level); });
        make("select", 375, 667, [&](Painter &p, double w, double h) { Background(p, t, w, h, false); });
        // Result windows show this at its own size behind their whole panel: the run and tower panels are 700 wide.
        make("result", 700, 1100, [&](Painter &p, double w, double h) { Background(p, t, w, h, true); });
    }
    // Backgrounds the theme rows name elsewhere.
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        // Backgrounds already drawn are skipped, so the theme's own pictures from the loop above
        // are not replaced.
        if (ref->table != "ZZZ_ThemeData" || gen.Done(ref->path))
            continue;
        // A row without a Fold counts as town.
        Theme t{s, ThemeOfFolder(ref->row.value("Fold", "town"))};
        // A folder that matches no theme falls back to the first theme, so the list must not be
        // empty.
        if (!s.HasTheme(t.name))
            t.name = s.ThemeNames().front();
        Canvas c(375, 667);
        Painter p(s, c.cr());
        // The light rays go to the ResultBG field; every other picture field of the row gets the
        // plain scene.
        Background(p, t, 375, 667, ref->field == "ResultBG");
        gen.Png(ref->path, c);
    }
    // The room walls the templates place, and the door the npc rig shows.
    Theme town{s, "town"};
    // One wall lies across and one stands upright. Both use the crypt's colours.
    for (auto [name, w, h] : std::vector<std::tuple<std::string, int, int>>{{"wall1", 160, 60}, {"wall2", 60, 160}}) {
        Canvas c(w, h);
        Painter p(s, c.cr());
        Wall(p, Theme{s, "crypt"}, w, h);
        gen.Png("Images/maps/" + name, c);
    }
    for (bool open : {false, true}) {
        Canvas c(160, 120, 2);
        Painter p(s, c.cr());
        // Centres the 128 px door on the 160 px canvas: (160 - 128) / 2 is 16 on each side.
        p.Translate(16, 0);
        Door(p, town, 128, 120, open);
        gen.Png(open ? "Image/Npc/door_open" : "Image/Npc/door_closed", c);
    }
    // The scroll keeper's lectern in the home city.
    {
        Canvas c(110, 130);
        Painter p(s, c.cr());
        Lectern(p, town, 110, 130);
        gen.Png("Image/Npc/scroll", c);
    }
    // The god statue of the roguelike repair window, in the crypt's stone.
    {
        // Twice the 140 by 200 of the theme's own god statue. Nearly all of Statue is in fractions
        // of the size, so the figure keeps its proportions.
        Canvas c(280, 400);
        Painter p(s, c.cr());
        Statue(p, Theme{s, "crypt"}, 280, 400, true);
        gen.Png("Images/ui/roguelike/god_statue", c);
    }
    // The reward stand under a chest or box, by quality: the reveal windows ask by the box's quality, which runs
    // to 9 (the box effects' start_1 ... start_9), and the main chest rows by theirs.
    std::set<int> standQualities;
    for (int q = 0; q <= 9; ++q)
        standQualities.insert(q);
    // The set drops the qualities already listed and keeps any outside 0 to 9, so each stand is
    // drawn once. A row without a Quality counts as 1.
    for (const json &row : gen.content.Rows("MainBoxData"))
        standQualities.insert(row.value("Quality", 1));
    for (int q : standQualities) {
        Canvas c(200, 80);
        Painter p(s, c.cr());
        // The darker oval is larger and 6 px lower, so it shows as the rim of the disc. It spans 8
        // to 192 across and 14 to 74 down, inside the 200 by 80 canvas.
        p.Shape(Ellipse(100, 44, 92, 30), s.Quality(q).Darker(0.7));
        p.Shape(Ellipse(100, 38, 80, 22), s.Quality(q), {true, false, true});
        gen.Png("Images/ui/all/box_bottom_" + std::to_string(q), c);
    }
    // The reveal of the cards' rewards (style 5) and of diamonds from a gift code or a video (style 6).
    for (int style : {5, 6}) {
        Canvas c(200, 80);
        Painter p(s, c.cr());
        // Style 5 takes the colour of quality 3 and style 6 that of quality 4. The file names are
        // the ones the loop above also uses for 5 and 6, so the order of the two loops matters.
        p.Shape(Ellipse(100, 44, 92, 30), s.Quality(style - 2).Darker(0.7));
        p.Shape(Ellipse(100, 38, 80, 22), s.Quality(style - 2), {true, false, true});
        gen.Png("Images/ui/all/box_bottom_" + std::to_string(style), c);
    }
}

} // namespace art
