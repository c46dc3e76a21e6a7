/*
 * Draws small named symbols and the icon badges that frame them. A table built once maps a name to
 * a function that paints in a fixed box around the origin. Glyph looks the name up, moves and
 * scales the painter so that this box lands on the caller's centre and size, and runs the
 * function. HasGlyph and GlyphNames read the same table, so a new entry there is enough to make a
 * symbol known everywhere. IconBadge paints a plate first and then calls Glyph on top of it.
 */
#include "Gen.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;
using GlyphFn = std::function<void(Painter &, Rgb)>;

// Material colours come from the painter's style by name, so metal and fittings follow the style
// while the caller's colour varies.
Rgb Steel(const Painter &p) {
    return p.S().Color("steel");
}
// Handles use the style's leather entry. The scroll's lines and the potion's stopper ask for the
// same entry directly, so changing it recolours them too.
Rgb Wood(const Painter &p) {
    return p.S().Color("leather");
}
Rgb Gold(const Painter &p) {
    return p.S().Color("gold");
}

// Every glyph draws in a box from -50 to 50; c is its main colour.
const std::map<std::string, GlyphFn> &Table() {
    // Built on the first call and kept for the whole run. The drawing functions hold no painter or
    // colour of their own, so one table serves every caller. Names must be unique: with a repeated
    // key the map keeps one entry and drops the other without an error.
    static const std::map<std::string, GlyphFn> table = {
        {"sword",
         [](Painter &p, Rgb c) {
             // The sword is laid out upright and turned as a whole, which keeps its coordinates
             // simple. With y pointing down, 45 degrees takes the tip from (0, -46) to about (33,
             // -33), the upper right.
             p.Save();
             p.Rotate(45);
             p.Shape(Poly({{-7, 22}, {-7, -34}, {0, -46}, {7, -34}, {7, 22}}), c.Mix(Steel(p), 0.6));
             // Later shapes cover earlier ones: the guard starts at y 18 and hides the blade's
             // foot at 22, and the grip begins at 27, where the guard ends.
             p.Shape(RoundRect(-20, 18, 40, 9, 4), Gold(p));
             p.Shape(RoundRect(-5, 27, 10, 18, 3), Wood(p));
             p.Restore();
         }},
        {"katana",
         [](Painter &p, Rgb c) {
             p.Save();
             p.Rotate(40);
             p.Shape(Smooth({{-4, 20}, {-6, -10}, {-2, -40}, {6, -46}, {5, -10}, {5, 20}}), c.Mix(Steel(p), 0.7));
             p.Shape(Ellipse(0, 21, 12, 5), Gold(p));
             p.Shape(RoundRect(-4, 25, 8, 22, 3), p.S().Color("night"));
             p.Restore();
         }},
        {"bow",
         [](Painter &p, Rgb c) {
             // The string goes first so that the limbs, painted next, cover its two ends.
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, 8, -42);
                     cairo_line_to(cr, 8, 42);
                 },
                 p.S().Color("paper"), 3.0);
             // Two curves with the same end points form a crescent, and the distance between their
             // control points sets its thickness. Halfway along, the outer curve is at x -23.5 and
             // the inner at -14.5, so the grip from -24 to -14 just wraps the limb there.
             p.Shape(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, 8, -44);
                     cairo_curve_to(cr, -34, -30, -34, 30, 8, 44);
                     cairo_curve_to(cr, -22, 26, -22, -26, 8, -44);
                     cairo_close_path(cr);
                 },
                 c.Mix(Wood(p), 0.5));
             p.Shape(RoundRect(-24, -8, 10, 16, 3), Gold(p));
         }},
        {"crossbow",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-8, -20, 16, 66, 5), Wood(p));
             // The same crescent method as the bow, lying across the stock: at the middle the
             // outer edge is at y -27 and the inner at -19.5.
             p.Shape(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -44, -6);
                     cairo_curve_to(cr, -20, -34, 20, -34, 44, -6);
                     cairo_curve_to(cr, 20, -24, -20, -24, -44, -6);
                     cairo_close_path(cr);
                 },
                 c.Mix(Steel(p), 0.5));
             p.Shape(Poly({{-4, -14}, {0, -46}, {4, -14}}), Steel(p));
         }},
        {"wand",
         [](Painter &p, Rgb c) {
             p.Save();
             p.Rotate(35);
             p.Shape(RoundRect(-5, -20, 10, 64, 4), Wood(p));
             // The glow is painted before the star so that it shines around the star and does not
             // tint it.
             p.Glow(0, -30, 26, c.Alpha(0.6));
             p.Shape(Star(0, -30, 5, 20, 9), c.Lighter(0.3));
             p.Restore();
         }},
        {"staff",
         [](Painter &p, Rgb c) {
             p.Save();
             p.Rotate(20);
             p.Shape(RoundRect(-5, -30, 10, 78, 4), Wood(p));
             // The ring's hole and the orb both have radius 9, so the orb fills the hole exactly.
             // Change the two numbers together.
             p.Shape(Ring(0, -34, 16, 9), Gold(p));
             p.Glow(0, -34, 24, c.Alpha(0.6));
             p.Shape(Circle(0, -34, 9), c.Lighter(0.2));
             p.Restore();
         }},
        {"shield",
         [](Painter &p, Rgb c) {
             p.Shape(
                 [](cairo_t *cr) {
                     // The outline runs from the top notch down the right side and back up the
                     // left. The left half repeats the right with x negated and the points in
                     // reverse order, so an edit to one side needs its mirror.
                     cairo_move_to(cr, 0, -42);
                     cairo_curve_to(cr, 18, -30, 30, -34, 38, -34);
                     cairo_curve_to(cr, 40, 6, 26, 30, 0, 44);
                     cairo_curve_to(cr, -26, 30, -40, 6, -38, -34);
                     cairo_curve_to(cr, -30, -34, -18, -30, 0, -42);
                     cairo_close_path(cr);
                 },
                 c);
             p.Shape(Star(0, 0, 4, 16, 6, -90), Gold(p), {true, false, false});
         }},
        {"heart",
         [](Painter &p, Rgb c) {
             p.Shape(
                 [](cairo_t *cr) {
                     // Starts at the bottom tip and passes the notch at (0, -20). Control points
                     // only pull the curve: they reach x -50, but the heart itself gets no further
                     // than about -34.
                     cairo_move_to(cr, 0, 40);
                     cairo_curve_to(cr, -50, 6, -40, -40, 0, -20);
                     cairo_curve_to(cr, 40, -40, 50, 6, 0, 40);
                     cairo_close_path(cr);
                 },
                 c);
         }},
        {"drop",
         [](Painter &p, Rgb c) {
             p.Shape(
                 [](cairo_t *cr) {
                     // The controls beside the bottom point share its y of 44, which makes the
                     // bottom round. Those beside the top point slope away, which keeps it sharp.
                     cairo_move_to(cr, 0, -44);
                     cairo_curve_to(cr, 14, -20, 32, 0, 32, 16);
                     cairo_curve_to(cr, 32, 36, 16, 44, 0, 44);
                     cairo_curve_to(cr, -16, 44, -32, 36, -32, 16);
                     cairo_curve_to(cr, -32, 0, -14, -20, 0, -44);
                     cairo_close_path(cr);
                 },
                 c);
         }},
        {"boot",
         [](Painter &p, Rgb c) {
             p.Shape(Poly({{-22, -40}, {8, -40}, {8, 14}, {40, 22}, {40, 40}, {-22, 40}}), c);
             p.Shape(RoundRect(-24, -44, 34, 12, 4), c.Lighter(0.3));
             // Two separate dashes in one stroke: the second move starts a new subpath, so no line
             // joins them.
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, 26, 6);
                     cairo_line_to(cr, 44, -10);
                     cairo_move_to(cr, 24, 16);
                     cairo_line_to(cr, 46, 4);
                 },
                 c.Lighter(0.5), 4.0);
         }},
        {"arrow",
         [](Painter &p, Rgb c) {
             // Laid out along the x axis pointing right, then turned by -45 degrees so that the
             // tip at (46, 0) ends near (33, -33).
             p.Save();
             p.Rotate(-45);
             p.Shape(RoundRect(-40, -3, 70, 6, 3), Wood(p));
             p.Shape(Poly({{26, -12}, {46, 0}, {26, 12}}), c.Mix(Steel(p), 0.5));
             p.Shape(Poly({{-44, -12}, {-30, -3}, {-30, 3}, {-44, 12}, {-38, 0}}), c);
             p.Restore();
         }},
        {"star", [](Painter &p, Rgb c) { p.Shape(Star(0, 2, 5, 46, 20), c); }},
        {"flame",
         [](Painter &p, Rgb c) {
             p.Shape(Smooth({{0, -46}, {14, -18}, {32, -2}, {28, 28}, {0, 44}, {-28, 28}, {-30, 0}, {-12, -12}}), c);
             // The core keeps the style's own fire colour, so the caller's colour changes the
             // outer flame only.
             p.Shape(Smooth({{0, -8}, {12, 12}, {12, 28}, {0, 36}, {-12, 28}, {-10, 12}}), p.S().Color("fire_core"),
                     {false, false, false});
         }},
        {"snow",
         [](Painter &p, Rgb c) {
             // Each bar runs through the centre, so three bars at 0, 60 and 120 degrees give six
             // arms. Save and Restore inside the loop keep the turns from adding up: without them
             // the third bar would stand at 0 + 60 + 120 = 180 degrees and cover the first.
             for (int i = 0; i < 3; ++i) {
                 p.Save();
                 p.Rotate(i * 60);
                 p.Shape(RoundRect(-5, -44, 10, 88, 5), c);
                 p.Restore();
             }
             p.Shape(Circle(0, 0, 12), c.Lighter(0.5));
         }},
        {"bolt",
         [](Painter &p, Rgb c) {
             p.Shape(Poly({{8, -46}, {-26, 6}, {-4, 6}, {-12, 46}, {26, -10}, {4, -10}}), c);
         }},
        {"skull",
         [](Painter &p, Rgb c) {
             // Head and jaw are joined before painting so that they count as one shape. The jaw
             // starts at y 10, well inside the circle that ends at 26, which leaves no gap.
             p.Shape(Union({Circle(0, -8, 34), RoundRect(-20, 10, 40, 30, 8)}), c);
             p.Flat(Ellipse(-13, -6, 9, 11), p.S().ink);
             p.Flat(Ellipse(13, -6, 9, 11), p.S().ink);
             p.Flat(Poly({{0, 8}, {-5, 18}, {5, 18}}), p.S().ink);
         }},
        {"coin",
         [](Painter &p, Rgb c) {
             p.Shape(Circle(0, 0, 42), c);
             p.Shape(Circle(0, 0, 28), c.Darker(0.85), {true, false, false, 0.7});
             p.Shape(Star(0, 0, 4, 16, 6), c.Lighter(0.5), {false, false, false});
         }},
        {"gem",
         [](Painter &p, Rgb c) {
             p.Shape(Poly({{-40, -14}, {-22, -36}, {22, -36}, {40, -14}, {0, 42}}), c);
             // The facets reuse corner points of the outline, such as (-22, -36) and (0, 42), and
             // meet each other at y -14. Moving a corner means moving it in each shape that names
             // it.
             p.Flat(Poly({{-22, -36}, {22, -36}, {12, -14}, {-12, -14}}), c.Lighter(0.45));
             p.Flat(Poly({{-12, -14}, {12, -14}, {0, 42}}), c.Lighter(0.2));
         }},
        {"crystal",
         [](Painter &p, Rgb c) {
             // The side shards come first, so the tall middle crystal covers their inner feet.
             p.Shape(Poly({{-30, 10}, {-22, -24}, {-10, 30}}), c.Darker(0.85));
             p.Shape(Poly({{30, 6}, {22, -20}, {10, 30}}), c.Darker(0.9));
             p.Shape(Poly({{-14, 36}, {-16, -18}, {0, -46}, {16, -18}, {14, 36}}), c);
         }},
        {"scroll",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-30, -34, 60, 68, 6), p.S().Color("paper"));
             // The two rods are painted over the sheet and hide its ends at y -34 and 34.
             p.Shape(RoundRect(-38, -42, 76, 14, 7), c);
             p.Shape(RoundRect(-38, 28, 76, 14, 7), c);
             for (int i = 0; i < 3; ++i)
                 p.Stroke(
                     [i](cairo_t *cr) {
                         // The three lines of writing fall at y -14, 0 and 14.
                         cairo_move_to(cr, -18, -14 + i * 14);
                         cairo_line_to(cr, 18, -14 + i * 14);
                     },
                     p.S().Color("leather"), 4.0);
         }},
        {"dice",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-36, -36, 72, 72, 14), c);
             for (Pt d : std::vector<Pt>{{-18, -18}, {18, 18}, {0, 0}, {18, -18}, {-18, 18}})
                 p.Flat(Circle(d.x, d.y, 7), p.S().ink);
         }},
        {"potion",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-10, -44, 20, 22, 4), p.S().Color("leather"));
             // The neck reaches down to y -8, past the circle's top at -20, so the union is one
             // bottle. It is painted after the stopper and covers the stopper's lower end.
             p.Shape(Union({Circle(0, 12, 32), RoundRect(-12, -28, 24, 20, 4)}), c);
         }},
        {"chest",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-42, -10, 84, 46, 6), c);
             // The lid's flat edge at y -6 overlaps the body's top at -10, so no gap shows between
             // them. The lock plate comes last because it spans that seam.
             p.Shape(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -42, -6);
                     cairo_curve_to(cr, -42, -44, 42, -44, 42, -6);
                     cairo_close_path(cr);
                 },
                 c.Lighter(0.15));
             p.Shape(RoundRect(-8, -14, 16, 20, 3), Gold(p));
         }},
        {"mail",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-42, -28, 84, 56, 6), c);
             p.Stroke(
                 [](cairo_t *cr) {
                     // The path stays open, so only the two slanting edges of the flap are
                     // stroked.
                     cairo_move_to(cr, -40, -24);
                     cairo_line_to(cr, 0, 6);
                     cairo_line_to(cr, 40, -24);
                 },
                 p.S().ink, 3.0);
         }},
        {"gear",
         [](Painter &p, Rgb c) {
             // Eight teeth stand 45 degrees apart. The start angle of -90 + 11.25 = -78.75 turns
             // the wheel a quarter of that spacing, so no tooth points straight up.
             p.Shape(Star(0, 0, 8, 44, 32, -90 + 22.5 / 2), c);
             // The hub is a painted disc and not a hole, so the background does not show through
             // it.
             p.Shape(Circle(0, 0, 13), p.S().ink.Lighter(0.3), {true, false, false});
         }},
        {"calendar",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-38, -34, 76, 74, 8), p.S().Color("paper"));
             p.Shape(RoundRect(-38, -34, 76, 22, 8), c);
             // Columns start at x -26, -6 and 14 and are 12 wide, so the grid ends at 26 and is
             // centred on the page. The rows start at y -2 and 16, below the header that ends at
             // -12.
             for (int i = 0; i < 3; ++i)
                 for (int k = 0; k < 2; ++k)
                     p.Flat(RoundRect(-26 + i * 20, -2 + k * 18, 12, 10, 2), c.Darker(0.8));
         }},
        {"plus",
         [](Painter &p, Rgb c) {
             p.Shape(Union({RoundRect(-12, -40, 24, 80, 8), RoundRect(-40, -12, 80, 24, 8)}), c);
         }},
        {"lock",
         [](Painter &p, Rgb c) {
             // The shackle is a full ring painted before the body. The body starts at y -8 and
             // hides the ring's lower part, which leaves an arch.
             p.Shape(Ring(0, -14, 24, 13), Steel(p));
             p.Shape(RoundRect(-32, -8, 64, 48, 8), c);
             p.Flat(Circle(0, 12, 7), p.S().ink);
         }},
        {"bag",
         [](Painter &p, Rgb c) {
             p.Shape(Smooth({{-14, -30}, {14, -30}, {38, 6}, {30, 40}, {-30, 40}, {-38, 6}}), c);
             p.Shape(RoundRect(-18, -40, 36, 14, 6), c.Darker(0.8));
         }},
        {"book",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-36, -40, 72, 80, 6), c);
             p.Shape(RoundRect(-26, -40, 8, 80, 2), c.Darker(0.75), {false, false, false});
             p.Shape(Star(8, 0, 4, 14, 5), Gold(p), {true, false, false});
         }},
        {"crown",
         [](Painter &p, Rgb c) {
             p.Shape(Poly({{-42, 30}, {-42, -24}, {-20, 0}, {0, -36}, {20, 0}, {42, -24}, {42, 30}}), c);
             p.Shape(Circle(0, 14, 7), p.S().Color("crimson"), {true, false, false});
         }},
        {"clock",
         [](Painter &p, Rgb c) {
             p.Shape(Circle(0, 0, 42), c);
             p.Stroke(
                 [](cairo_t *cr) {
                     // Both hands form one path through the centre, so they meet in a joined
                     // corner. The upright hand is 26 long, the other about 21.
                     cairo_move_to(cr, 0, -26);
                     cairo_line_to(cr, 0, 0);
                     cairo_line_to(cr, 18, 10);
                 },
                 p.S().ink, 5.0);
         }},
        {"fist",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-34, -24, 64, 54, 16), c);
             // Three short lines at x -14, 2 and 18 divide the upper edge into four fingers.
             for (int i = 0; i < 3; ++i)
                 p.Stroke(
                     [i](cairo_t *cr) {
                         cairo_move_to(cr, -14 + i * 16, -22);
                         cairo_line_to(cr, -14 + i * 16, -4);
                     },
                     p.S().ink, 3.0);
         }},
        {"leaf",
         [](Painter &p, Rgb c) {
             p.Shape(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -36, 36);
                     cairo_curve_to(cr, -40, -20, 0, -40, 40, -40);
                     cairo_curve_to(cr, 40, 0, 20, 40, -36, 36);
                     cairo_close_path(cr);
                 },
                 c);
             // The vein follows the diagonal from the stem corner towards the tip at (40, -40) and
             // stops short of it, at (24, -24).
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -36, 36);
                     cairo_line_to(cr, 24, -24);
                 },
                 c.Darker(0.6), 3.0);
         }},
        {"eye",
         [](Painter &p, Rgb c) {
             // The lids peak at about y -25.5, so the iris of radius 16 fits between them. The
             // caller's colour tints only the iris.
             p.Shape(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -44, 0);
                     cairo_curve_to(cr, -20, -34, 20, -34, 44, 0);
                     cairo_curve_to(cr, 20, 34, -20, 34, -44, 0);
                     cairo_close_path(cr);
                 },
                 p.S().Color("white"));
             p.Shape(Circle(0, 0, 16), c, {true, false, false});
             p.Flat(Circle(0, 0, 7), p.S().ink);
         }},
        {"swirl",
         [](Painter &p, Rgb c) {
             // The spiral is stroked twice along the same path: 14 wide in ink, then 8 wide in
             // colour, which leaves an ink border of 3 on each side. The two loops must stay
             // identical or the border becomes uneven.
             p.Stroke(
                 [](cairo_t *cr) {
                     for (int i = 0; i <= 60; ++i) {
                         // The angle is in radians. Over 60 steps it reaches 13.2, a little over
                         // two turns, while the radius grows from 4 to 44.8. One turn adds about
                         // 19 to the radius, more than the ink's width of 14, so neighbouring
                         // turns stay apart.
                         double a = i * 0.22, r = 4 + i * 0.68;
                         double x = std::cos(a) * r, y = std::sin(a) * r;
                         if (i == 0)
                             cairo_move_to(cr, x, y);
                         else
                             cairo_line_to(cr, x, y);
                     }
                 },
                 p.S().ink, 14.0);
             p.Stroke(
                 [](cairo_t *cr) {
                     for (int i = 0; i <= 60; ++i) {
                         double a = i * 0.22, r = 4 + i * 0.68;
                         double x = std::cos(a) * r, y = std::sin(a) * r;
                         if (i == 0)
                             cairo_move_to(cr, x, y);
                         else
                             cairo_line_to(cr, x, y);
                     }
                 },
                 c, 8.0);
         }},
        {"hammer",
         [](Painter &p, Rgb c) {
             p.Save();
             p.Rotate(-35);
             p.Shape(RoundRect(-5, -16, 10, 62, 4), Wood(p));
             // The head is painted over the handle, whose top at y -16 lies inside the head's
             // lower edge at -12.
             p.Shape(RoundRect(-30, -40, 60, 28, 6), c.Mix(Steel(p), 0.5));
             p.Restore();
         }},
        {"play",
         [](Painter &p, Rgb c) {
             p.Shape(RoundRect(-44, -32, 88, 64, 14), c);
             p.Shape(Poly({{-12, -18}, {20, 0}, {-12, 18}}), p.S().Color("white"), {true, false, false});
         }},
        {"noplay",
         [](Painter &p, Rgb c) {
             // The plate and triangle repeat the "play" entry. Change both together so that the
             // pair differs only by the bar.
             p.Shape(RoundRect(-44, -32, 88, 64, 14), c);
             p.Shape(Poly({{-12, -18}, {20, 0}, {-12, 18}}), p.S().Color("white"), {true, false, false});
             // The bar is painted last and runs past the plate, which ends at y -32 and 32, so it
             // reads as a strike across the whole button.
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -40, 40);
                     cairo_line_to(cr, 40, -40);
                 },
                 p.S().Color("crimson"), 9.0);
         }},
        {"stone",
         [](Painter &p, Rgb c) {
             p.Shape(Smooth({{-30, -24}, {10, -38}, {38, -10}, {30, 30}, {-10, 38}, {-38, 12}}), c);
         }},
        {"orb",
         [](Painter &p, Rgb c) {
             // The glow's radius of 48 leaves a halo of 18 around the disc, which is painted over
             // its middle.
             p.Glow(0, 0, 48, c.Alpha(0.5));
             p.Shape(Circle(0, 0, 30), c);
         }},
        {"weight",
         [](Painter &p, Rgb c) {
             // The handle ring ends at y -14 and the body starts at -18, so the body covers the
             // join.
             p.Shape(Ring(0, -28, 14, 7), c.Darker(0.8));
             p.Shape(Poly({{-22, -18}, {22, -18}, {38, 38}, {-38, 38}}), c);
         }},
        {"envelope_red",
         [](Painter &p, Rgb c) {
             // The paper takes the caller's colour in spite of the entry's name; only the seal is
             // fixed to gold.
             p.Shape(RoundRect(-30, -42, 60, 84, 8), c);
             p.Shape(Circle(0, -4, 12), p.S().Color("gold"));
         }},
        {"armor",
         [](Painter &p, Rgb c) {
             // The twelve points go round the breastplate from the left shoulder, with each
             // right-hand point mirroring a left-hand one. The collar is the edge from (-8, -30)
             // to (8, -30).
             p.Shape(Poly({{-40, -26},
                           {-18, -40},
                           {-8, -30},
                           {8, -30},
                           {18, -40},
                           {40, -26},
                           {30, -4},
                           {24, -8},
                           {24, 40},
                           {-24, 40},
                           {-24, -8},
                           {-30, -4}}),
                     c);
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, 0, -26);
                     cairo_line_to(cr, 0, 36);
                 },
                 c.Darker(0.6), 3.0);
         }},
        {"helmet",
         [](Painter &p, Rgb c) {
             p.Shape(
                 [](cairo_t *cr) {
                     // Closing the path draws the straight lower rim at y 30. The controls at y
                     // -44 lift the dome only to about -25.5.
                     cairo_move_to(cr, -38, 30);
                     cairo_curve_to(cr, -44, -44, 44, -44, 38, 30);
                     cairo_close_path(cr);
                 },
                 c);
             p.Flat(RoundRect(-26, -2, 52, 10, 4), p.S().ink);
         }},
        {"ring",
         [](Painter &p, Rgb c) {
             // The band is fixed to gold and the caller's colour goes to the stone, which is
             // painted second and overlaps the band's top at y -20.
             p.Shape(Ring(0, 10, 30, 20), p.S().Color("gold"));
             p.Shape(Poly({{-14, -22}, {0, -42}, {14, -22}, {0, -12}}), c);
         }},
        {"amulet",
         [](Painter &p, Rgb c) {
             p.Stroke(
                 [](cairo_t *cr) {
                     cairo_move_to(cr, -30, -42);
                     cairo_curve_to(cr, -30, 0, 30, 0, 30, -42);
                 },
                 p.S().Color("gold"), 5.0);
             // Only the pendant takes the caller's colour; the cord above it uses the style's
             // gold.
             p.Shape(Poly({{0, -4}, {22, 18}, {0, 44}, {-22, 18}}), c);
         }},
    };
    return table;
}

} // namespace

bool HasGlyph(const std::string &name) {
    // The match is exact and case-sensitive, so "Sword" is not found. Glyph draws a star for an
    // unknown name, so a caller that needs to know must ask here.
    return Table().count(name) != 0;
}

const std::vector<std::string> &GlyphNames() {
    // Filled once from the table, in the map's sorted order and not the order of the entries
    // above. The returned reference stays valid for the whole run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto &[k, v] : Table())
            out.push_back(k);
        return out;
    }();
    return names;
}

void Glyph(Painter &p, const std::string &name, double cx, double cy, double s, Rgb color) {
    // An unknown name falls back to the star. That entry must stay in the table, because the
    // result of the second lookup is used without another test.
    auto it = Table().find(name);
    if (it == Table().end())
        it = Table().find("star");
    p.Save();
    // The move must come before the scaling, so that the centre stays in the caller's units. With
    // cx 100 and s 50, a glyph point at x 40 lands at 100 + 40 * 0.5 = 120; in the other order it
    // would land at (100 + 40) * 0.5 = 70.
    p.Translate(cx, cy);
    p.ScaleBy(s / 100.0, s / 100.0);
    it->second(p, color);
    p.Restore();
}

void IconBadge(Painter &p, double size, Rgb back, const std::string &glyph, Rgb glyphColor, bool round) {
    // The margin leaves room for the outline inside the picture. The badge fills the square from 0
    // to size at the painter's current origin, whereas Glyph takes a centre.
    double m = p.S().outlineWidth + 1;
    if (round)
        p.Shape(Circle(size / 2, size / 2, size / 2 - m), back, {true, true, false});
    else
        p.Shape(RoundRect(m, m, size - 2 * m, size - 2 * m, size * 0.2), back, {true, true, false});
    // A lighter half-transparent panel, set in by a further 6 percent of the size on each side,
    // hence the 12 percent off the width. With size 100 and a margin of 4 it starts at 10, is 80
    // wide and ends at 90.
    p.Flat(round ? Circle(size / 2, size / 2, size / 2 - m - size * 0.06)
                 : RoundRect(m + size * 0.06, m + size * 0.06, size - 2 * m - size * 0.12, size - 2 * m - size * 0.12,
                             size * 0.16),
           back.Lighter(0.12).Alpha(0.5));
    // Painted last so that it lies on the plate. At size 100 the glyph's box is 62 wide, which
    // keeps it inside the panel's width of 80.
    Glyph(p, glyph, size / 2, size / 2, size * 0.62, glyphColor);
}

} // namespace art
