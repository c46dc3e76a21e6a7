// The interface kit: window frames and title bars, buttons, tabs, toggles, sliders and bars, the sticks and
// skill buttons of the control panel, the top bar's icons, badges, quality frames, the title screen and the
// start-up logos. Pictures the templates name keep their names; the rest sit under Images/ui/.
#include "Gen.h"

#include <cmath>
#include <functional>
#include <tuple>

namespace art {
namespace {

// For the angles handed to std::cos and std::sin, which are in radians. Painter::Rotate is given
// degrees instead, as the quarter turns written i * 90 show, so the two must not be mixed.
constexpr double Pi = 3.14159265358979323846;

using Draw = std::function<void(Painter &, double, double)>;

void Make(Gen &gen, const std::string &path, int w, int h, const Draw &draw) {
    if (gen.Done(path))
        return;
    Canvas c(w, h);
    Painter p(gen.style, c.cr());
    // The size goes in as doubles so the drawings can divide it freely: w / 2 or h * 0.3 keeps its
    // fraction instead of being cut to a whole number.
    draw(p, double(w), double(h));
    gen.Png(path, c);
}

// The pixels of a picture that keep their size when the game stretches it (nine-slicing): left, bottom, right,
// top. Written beside the picture as path.sprite.json, which the game's sprite loader reads; an authored
// picture brings its own note.
struct Border {
    // The order matters, as callers fill it by position: {34, 26, 34, 18} means 34 left, 26 at the
    // bottom, 34 right and 18 at the top. The note lists the numbers in the same order.
    int left, bottom, right, top;
};

// The same for a picture that gets stretched: draws it through the plain Make, then writes its
// border note.
void Make(Gen &gen, const std::string &path, int w, int h, Border border, const Draw &draw) {
    // Both tests stand before the drawing because the plain Make returns nothing. Without them the
    // note would be written even when no picture was drawn, and would lay this border over an
    // authored picture's own.
    if (gen.Done(path) || gen.Authored(path, {".png", ".jpg"}))
        return;
    Make(gen, path, w, h, draw);
    gen.Json(path + ".sprite", nlohmann::json{{"border", {border.left, border.bottom, border.right, border.top}}});
}

// Paints from the back forward: frame, inner panel, a light fading down from the panel's top, four
// corner studs and, if asked, the title plate. Everything is measured in from the outline width m,
// and y grows downward. A change to the studs, the plate or the light has to be matched by the
// border that DrawInterface gives the windows.
void Window(Painter &p, double w, double h, bool title) {
    const Style &s = p.S();
    double m = s.outlineWidth;
    // The frame starts 6 pixels below the plate's top edge at m, so the plate sticks out above it.
    // The height gives those 6 back, so the frame's bottom still lies at h - m.
    p.Shape(RoundRect(m, m + 6, w - 2 * m, h - 2 * m - 6, 22), s.Ui("frame"), {true, true, false});
    // Ten pixels inside the frame on each side: the top is at m + 16 against m + 6, and the bottom
    // at h - m - 10 against h - m.
    p.Shape(RoundRect(m + 10, m + 16, w - 2 * m - 20, h - 2 * m - 26, 14), s.Ui("panel"), {true, false, false});
    p.Gradient(m + 14, m + 20, w - 2 * m - 28, 60, s.Ui("panel_light").Alpha(0.6), s.Ui("panel").Alpha(0));
    for (Pt c : std::vector<Pt>{{m + 12, m + 18}, {w - m - 12, m + 18}, {m + 12, h - m - 12}, {w - m - 12, h - m - 12}})
        p.Shape(Circle(c.x, c.y, 7), s.Color("gold"), {true, true, false, 0.7});
    if (title)
        p.Shape(RoundRect(w * 0.18, m, w * 0.64, 52, 16), s.Ui("title"), {true, true, true});
}

// A button is a dark base with a face of the same size raised above it. Both states keep the base
// in place, so swapping the pictures moves the face alone.
void Button(Painter &p, double w, double h, Rgb c, bool pressed) {
    const Style &s = p.S();
    // With a lift of 7 the face starts at m and leaves 7 pixels of base showing below. Pressed, it
    // starts at m + 5 and leaves 2, so the face seems to sink by 5.
    double m = s.outlineWidth, lift = pressed ? 2 : 7;
    p.Shape(RoundRect(m, m + 7, w - 2 * m, h - 2 * m - 7, h * 0.32), c.Darker(0.55), {true, false, false});
    p.Shape(RoundRect(m, m + 7 - lift, w - 2 * m, h - 2 * m - 7, h * 0.32), pressed ? c.Darker(0.88) : c,
            {true, true, !pressed});
    // The shine is tied to the face's top, 5 pixels under it, so it sinks along with the face. It
    // is fainter when pressed.
    p.Flat(RoundRect(m + h * 0.2, m + 7 - lift + 5, w - 2 * m - h * 0.4, (h - 2 * m - 7) * 0.28, h * 0.14),
           s.Color("white").Alpha(pressed ? 0.08 : 0.22));
}

// Draws either the trough of a bar or its filling. Both use the same inset, so at equal picture
// sizes the filling lies exactly over the trough.
void Bar(Painter &p, double w, double h, Rgb fill, bool back) {
    const Style &s = p.S();
    // Half the outline width plus half a pixel stays free all round as room for the trough's
    // outline.
    double m = s.outlineWidth / 2 + 0.5;
    if (back) {
        // The trough takes its colour from the style and leaves fill unread, so callers pass {}
        // for it.
        p.Shape(RoundRect(m, m, w - 2 * m, h - 2 * m, h / 2), s.Ui("panel_dark"), {true, false, false});
        return;
    }
    p.Flat(RoundRect(m, m, w - 2 * m, h - 2 * m, h / 2), fill);
    p.Flat(RoundRect(m + h * 0.3, m + h * 0.12, w - 2 * m - h * 0.6, h * 0.26, h * 0.13), s.Color("white").Alpha(0.35));
    // The shaded lower part runs from 0.62 of the height to h - m, so it ends flush with the
    // filling's bottom edge.
    p.Flat(RoundRect(m, h * 0.62, w - 2 * m, h * 0.38 - m, h * 0.2), fill.Darker(0.8));
}

// Places everything by parts of the picture's size, so the logo can be made at another size
// without touching the numbers. An empty sub leaves out the second line, and the word stays where
// it is.
void Logo(Painter &p, double w, double h, const std::string &word, const std::string &sub) {
    const Style &s = p.S();
    // The glow fades out within the picture (an ellipse of its size), so no edge of it shows on the title.
    p.Save();
    p.Translate(w / 2, h / 2);
    // Stretches the round glow sideways: at 600 by 240 the factor is 2.5, so its radius of 120
    // becomes 300 across and 120 down, which reaches the picture's edges and no further.
    p.ScaleBy(w / h, 1);
    p.Glow(0, 0, h * 0.5, s.Color("gold").Alpha(0.35));
    // The stretch has to end here, or the star and the letters would be widened and shifted too.
    p.Restore();
    p.Shape(Star(w * 0.14, h * 0.4, 4, h * 0.2, h * 0.07), s.Color("gold"));
    p.Text(word, w / 2, h * 0.44, h * 0.38, s.Color("gold").Lighter(0.2));
    if (!sub.empty())
        p.Text(sub, w / 2, h * 0.8, h * 0.14, s.Ui("text"));
}

// Rewards the daily windows show: a faceted red stone, a cut diamond and a gold coin, centred on (cx, cy).
// A cut gem: its crown's half-width `crown` and height `top` above the centre, its girdle `girdle` above the
// centre, and the half-width `table` of the facet the light falls on, all as parts of its radius.
struct GemCut {
    // Parts of the radius, so a cut looks alike at any size. A top above the girdle and a crown
    // narrower than 1 keep the outline from folding over itself.
    double crown, top, girdle, table;
    double light, shade; // how much lighter the crown, how much darker the shaded pavilion facet
    bool sparkle;
};

// Paints the outlined stone in its plain colour, then lays flat facets over it: the lighter crown
// band, the lit facet in the middle and the darker one to its right. The facet on the left is
// never painted, so it keeps the base colour. The point at the bottom lies a full radius below the
// centre, while the top is only r * cut.top above it.
void Gem(Painter &p, double cx, double cy, double r, Rgb c, const GemCut &cut) {
    const Style &s = p.S();
    // For the red stone on its 120 pixel picture r is 43.2, which gives a crown 23.76 to each
    // side, its top 30.24 above the centre and the girdle 6.48 above it.
    const double x = r * cut.crown, y = r * cut.top, g = r * cut.girdle;
    p.Shape(Poly({{cx - x, cy - y}, {cx + x, cy - y}, {cx + r, cy - g}, {cx, cy + r}, {cx - r, cy - g}}), c,
            {true, false, false, r < 14 ? 0.7 : 1.0});
    p.Flat(Poly({{cx - r, cy - g}, {cx + r, cy - g}, {cx + x, cy - y}, {cx - x, cy - y}}), c.Lighter(cut.light));
    p.Flat(Poly({{cx - r * cut.table, cy - g}, {cx + r * cut.table, cy - g}, {cx, cy + r}}), c.Lighter(0.2));
    p.Flat(Poly({{cx + r * cut.table, cy - g}, {cx + r, cy - g}, {cx, cy + r}}), c.Darker(cut.shade));
    // The glint's corners are fixed parts of the radius and do not follow the cut. They reach 0.6
    // above the centre, so a cut whose top is lower than 0.6 would show the glint outside the
    // stone.
    if (cut.sparkle)
        p.Flat(Poly({{cx - r * 0.42, cy - r * 0.6}, {cx - r * 0.12, cy - r * 0.6}, {cx - r * 0.3, cy - r * 0.25}}),
               s.Color("white").Alpha(0.6));
}

void RedStone(Painter &p, double cx, double cy, double r) {
    // The braces are read in GemCut's field order: crown, top, girdle, table, light, shade,
    // sparkle. Six of them are plain doubles, so reordering the fields would change the stones
    // without an error.
    Gem(p, cx, cy, r, p.S().Color("blood"), {0.55, 0.7, 0.15, 0.3, 0.35, 0.75, true});
}

void Diamond(Painter &p, double cx, double cy, double r) {
    Gem(p, cx, cy, r, p.S().Color("diamond"), {0.6, 0.6, 0.2, 0.35, 0.45, 0.8, false});
}

// The darker ellipse below the face is the coin's edge, seen a little from above. Because of it a
// coin is not centred on cy: it reaches from 0.84 r above to 1.04 r below, its outline not
// counted.
void Coin(Painter &p, double cx, double cy, double r) {
    const Style &s = p.S();
    Rgb g = s.Color("gold");
    p.Shape(Ellipse(cx, cy + r * 0.12, r, r * 0.92), g.Darker(0.72), {true, false, false, r < 14 ? 0.7 : 1.0});
    p.Flat(Ellipse(cx, cy, r * 0.92, r * 0.84), g);
    // The inner ring never gets thinner than 1.2 pixels, which holds for coins up to a radius of
    // 12; above that it grows with the coin.
    p.Stroke(Ellipse(cx, cy, r * 0.62, r * 0.56), g.Darker(0.8), std::max(1.2, r * 0.1));
    p.Flat(Ellipse(cx - r * 0.32, cy - r * 0.34, r * 0.2, r * 0.12), s.Color("white").Alpha(0.55));
}

// A pile of coins, largest at the back, drawn bottom row first.
void CoinPile(Painter &p, double cx, double cy, double r, int count) {
    // The spots run from the top of the pile down, and each coin has the same radius, so a later
    // row overlaps the one above it and looks nearer. A pile takes the first count spots, so 3
    // gives the top coin and the two under it.
    static const Pt spots[] = {{0, -1.1}, {-0.8, -0.3}, {0.8, -0.3},  {-1.5, 0.5},
                               {0, 0.5},  {1.5, 0.5},   {-0.75, 1.2}, {0.75, 1.2}};
    // The second test keeps the index inside the eight spots whatever count is passed. The smaller
    // factor for y flattens the pile, and its rows overlap more than its columns.
    for (int i = 0; i < count && i < 8; ++i)
        Coin(p, cx + spots[i].x * r * 0.9, cy + spots[i].y * r * 0.75, r);
}

// A check-in day's reward picture: gold on odd days, diamonds on even days, growing as the week goes on;
// day 5 adds a red stone and day 7 is a chest spilling all three under a golden burst.
void CheckinDay(Painter &p, double w, double h, int day) {
    const Style &s = p.S();
    double cx = w / 2, cy = h / 2;
    if (day == 7) {
        // Twelve rays start 30 degrees apart and are about 13 degrees wide, so gaps of about 17
        // stay between them. They run to half the width and half the height, filling the picture.
        for (int i = 0; i < 12; ++i) {
            double a0 = i * Pi / 6, a1 = a0 + Pi / 14;
            p.Flat(Poly({{cx, cy},
                         {cx + std::cos(a0) * w / 2, cy + std::sin(a0) * h / 2},
                         {cx + std::cos(a1) * w / 2, cy + std::sin(a1) * h / 2}}),
                   s.Color("gold").Lighter(0.4).Alpha(0.35));
        }
        p.Glow(cx, cy, w * 0.48, s.Color("holy").Alpha(0.7));
        Rgb body = s.Color("violet"), band = s.Color("gold");
        // The order makes the rewards stick out of the chest: the back of it first, then the three
        // rewards, then the front, which covers their lower parts.
        p.Shape(RoundRect(w * 0.14, h * 0.16, w * 0.72, h * 0.24, 6), body.Darker(0.75));
        Diamond(p, w * 0.36, h * 0.4, w * 0.1);
        Coin(p, w * 0.58, h * 0.4, w * 0.09);
        RedStone(p, w * 0.5, h * 0.34, w * 0.1);
        p.Shape(RoundRect(w * 0.12, h * 0.46, w * 0.76, h * 0.38, 6), body);
        p.Flat(RoundRect(w * 0.12, h * 0.56, w * 0.76, h * 0.07, 2), band);
        p.Shape(RoundRect(w * 0.43, h * 0.5, w * 0.14, h * 0.17, 3), band);
        for (int i = 0; i < 3; ++i)
            p.Shape(Star(w * (0.32 + i * 0.18), h * 0.75, 5, w * 0.05, w * 0.022), s.Color("gold").Lighter(0.3),
                    {true, false, false, 0.5});
        return;
    }
    // Days 1 and 2 give 1, days 3 and 4 give 2, days 5 and 6 give 3. The glow's alpha follows it
    // as 0.33, 0.41 and 0.49.
    int step = (day + 1) / 2; // 1..3
    if (day % 2 == 1) {
        p.Glow(cx, cy, w * 0.46, s.Color("gold").Alpha(0.25 + step * 0.08));
        // Three coins on day 1, six on day 3 and all eight on day 5.
        CoinPile(p, cx, cy + h * 0.06, w * 0.14, day == 1 ? 3 : day == 3 ? 6 : 8);
        if (day == 5)
            RedStone(p, w * 0.74, h * 0.3, w * 0.14);
    } else {
        p.Glow(cx, cy, w * 0.46, s.Color("diamond").Alpha(0.25 + step * 0.08));
        if (day == 2) {
            Diamond(p, cx, cy, w * 0.28);
        } else if (day == 4) {
            Diamond(p, w * 0.36, h * 0.56, w * 0.2);
            // The larger stone comes last so that it lies over the smaller one; day 6 below does
            // the same with its middle stone.
            Diamond(p, w * 0.62, h * 0.44, w * 0.24);
        } else {
            // This branch takes whatever day is left, which is day 6 as long as callers keep to 1
            // to 7.
            Diamond(p, w * 0.3, h * 0.6, w * 0.17);
            Diamond(p, w * 0.7, h * 0.6, w * 0.17);
            Diamond(p, w * 0.5, h * 0.42, w * 0.25);
        }
    }
}

// A membership card: a rounded card in its colour, a band, a crown for the monthly one, and stars.
void MemberCard(Painter &p, double w, double h, bool monthly) {
    const Style &s = p.S();
    Rgb c = monthly ? s.Color("gold") : s.Ui("blue");
    p.Glow(w / 2, h / 2, w * 0.5, c.Alpha(monthly ? 0.55 : 0.35));
    p.Save();
    p.Translate(w / 2, h / 2);
    p.Rotate(-8);
    double cw = w * 0.74, ch = h * 0.52;
    p.Shape(RoundRect(-cw / 2, -ch / 2, cw, ch, 10), c);
    p.Flat(RoundRect(-cw / 2, -ch / 2 + ch * 0.16, cw, ch * 0.16, 0), c.Darker(0.72));
    p.Flat(RoundRect(-cw / 2 + 6, -ch / 2 + 4, cw - 12, ch * 0.1, 4), s.Color("white").Alpha(0.25));
    Glyph(p, monthly ? "crown" : "calendar", -cw * 0.24, ch * 0.16, ch * 0.5,
          monthly ? s.Color("crimson") : s.Color("paper"));
    // Stars are added to the right from 0.12 of the card's width. The third sits at 0.36 and
    // reaches 0.42, still inside the card's edge at 0.5.
    for (int i = 0; i < (monthly ? 3 : 1); ++i)
        p.Shape(Star(cw * 0.12 + i * cw * 0.12, ch * 0.2, 5, cw * 0.06, cw * 0.026), s.Color("white"),
                {true, false, false, 0.5});
    p.Restore();
}

// One drawing for both states. The open envelope is set lower to leave room for the raised flap
// and the letter, both painted before the body so that its front hides their lower parts.
void Envelope(Painter &p, double w, double h, bool open) {
    const Style &s = p.S();
    Rgb paper = s.Color("paper");
    // At 70 pixels the closed body starts at 19.6 and is 35 high. The open one starts at 28 and is
    // 32.2 high, and its flap's tip then lies at about 8, inside the picture.
    double x = w * 0.12, y = h * (open ? 0.4 : 0.28), ew = w * 0.76, eh = h * (open ? 0.46 : 0.5);
    if (open) {
        // The flap up behind, the letter half out of it.
        p.Shape(Poly({{x, y}, {x + ew / 2, y - eh * 0.62}, {x + ew, y}}), paper.Darker(0.82));
        p.Shape(RoundRect(x + ew * 0.14, y - eh * 0.45, ew * 0.72, eh * 0.8, 2), s.Color("white"),
                {true, false, false, 0.7});
        for (int i = 0; i < 3; ++i)
            p.Flat(RoundRect(x + ew * 0.24, y - eh * 0.3 + i * eh * 0.17, ew * (i == 2 ? 0.3 : 0.52), 2, 1),
                   s.ink.Alpha(0.35));
    }
    p.Shape(RoundRect(x, y, ew, eh, 4), open ? paper.Darker(0.92) : paper);
    // The lower fold peaks at 0.45 of the body's height. It stays 2 pixels off the sides and the
    // bottom so that it does not paint over the body's outline.
    p.Flat(Poly({{x + 2, y + eh - 2}, {x + ew / 2, y + eh * 0.45}, {x + ew - 2, y + eh - 2}}), paper.Darker(0.88));
    if (!open) {
        // The closed flap reaches down to 0.6, past the peak of the fold, so it must be painted
        // after it. The seal then goes over the flap's tip.
        p.Shape(Poly({{x, y}, {x + ew / 2, y + eh * 0.6}, {x + ew, y}}), paper.Lighter(0.2), {true, false, false, 0.7});
        p.Shape(Circle(x + ew / 2, y + eh * 0.56, w * 0.08), s.Color("crimson"), {true, false, false, 0.6});
    }
}

// The rewarded-video window's television, its screen showing the play sign.
void TvIcon(Painter &p, double w, double h) {
    const Style &s = p.S();
    p.Glow(w / 2, h * 0.55, w * 0.48, s.Color("exp").Alpha(0.3));
    // The aerials and the feet are painted before the case, which covers the ends that join it.
    // The feet, for one, start at 0.76 of the height while the case ends at 0.78.
    for (int side : {-1, 1})
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.5, h * 0.26);
                cairo_line_to(cr, w * (0.5 + side * 0.2), h * 0.1);
            },
            s.ink, 3);
    p.Shape(Circle(w * 0.5, h * 0.26, w * 0.04), s.Color("iron"), {true, false, false, 0.6});
    for (double x : {w * 0.26, w * 0.7})
        p.Shape(RoundRect(x, h * 0.76, w * 0.04, h * 0.1, 2), s.Color("dark_leather"), {true, false, false, 0.6});
    p.Shape(RoundRect(w * 0.1, h * 0.26, w * 0.8, h * 0.52, 12), s.Color("bronze").Darker(0.85));
    p.Shape(RoundRect(w * 0.17, h * 0.33, w * 0.5, h * 0.38, 14), s.Ui("panel_dark"), {true, false, false});
    p.Flat(RoundRect(w * 0.2, h * 0.36, w * 0.44, h * 0.32, 12), s.Color("exp").Mix(s.Ui("panel_dark"), 0.3));
    p.Flat(Ellipse(w * 0.31, h * 0.42, w * 0.08, h * 0.035), s.Color("white").Alpha(0.4));
    // The middle of the screen: 0.2 + 0.44 / 2 gives 0.42 across, and 0.36 + 0.32 / 2 gives 0.52
    // down. Moving the screen means moving these as well.
    double px = w * 0.42, py = h * 0.52, pr = w * 0.11;
    p.Shape(Poly({{px - pr * 0.6, py - pr}, {px + pr, py}, {px - pr * 0.6, py + pr}}), s.Color("white"),
            {true, false, false, 0.7});
    for (double y : {h * 0.42, h * 0.6})
        p.Shape(Circle(w * 0.78, y, w * 0.04), s.Color("gold"), {true, false, false, 0.6});
}

} // namespace

// Goes through the kit one picture at a time, each by a call to Make with its path, size and
// drawing, plus a border if it is stretched. Shared looks live in the helpers above, so a change
// to Button or Bar reaches every picture built on it. Pictures with scattered details seed a
// generator of their own from a fixed string, so their scatter does not depend on what was drawn
// before.
void DrawInterface(Gen &gen) {
    const Style &s = gen.style;
    Rgb white = s.Color("white"), ink = s.ink;
    // ---- the control panel (names from ControlFrame and the stick templates)
    Make(gen, "Images/control/stick_bg", 240, 240, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("panel_dark").Alpha(0.45), {true, false, false});
        p.Stroke(Circle(w / 2, h / 2, w / 2 - 18), white.Alpha(0.35), 3);
        for (int i = 0; i < 4; ++i) {
            p.Save();
            p.Translate(w / 2, h / 2);
            p.Rotate(i * 90);
            // Drawn pointing up and turned by quarter turns for the four directions. At 240 pixels
            // its tip lies 108 from the centre and its base 94, so it straddles the ring at 102
            // and stays inside the disc's 116.
            p.Flat(Poly({{-10, -w / 2 + 26}, {0, -w / 2 + 12}, {10, -w / 2 + 26}}), white.Alpha(0.5));
            p.Restore();
        }
    });
    Make(gen, "Images/control/stick", 110, 110, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("stick").Alpha(0.92));
        p.Stroke(Circle(w / 2, h / 2, w * 0.28), s.Ui("panel_light").Alpha(0.5), 3);
    });
    // The round socket that skill and fire buttons share; only the ring's colour and the picture's
    // size differ.
    auto skillRing = [&](Painter &p, double w, double h, Rgb c) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("panel_dark").Alpha(0.85), {true, false, false});
        p.Stroke(Circle(w / 2, h / 2, w / 2 - 9), c, 5);
    };
    Make(gen, "Images/control/skill_empty", 128, 128,
         [&](Painter &p, double w, double h) { skillRing(p, w, h, s.Ui("frame")); });
    Make(gen, "Images/control/fire_empty", 96, 96,
         [&](Painter &p, double w, double h) { skillRing(p, w, h, s.Ui("panel_light")); });
    // The cooling mask is a plain disc: the panel fills it round as a clock and tints it.
    Make(gen, "Images/control/skill_mask", 128, 128,
         [&](Painter &p, double w, double h) { p.Flat(Circle(w / 2, h / 2, w / 2 - 6), white); });
    Make(gen, "Images/control/skill_lock", 128, 128, [&](Painter &p, double w, double h) {
        p.Flat(Circle(w / 2, h / 2, w / 2 - 6), ink.Alpha(0.55));
        Glyph(p, "lock", w / 2, h / 2, w * 0.45, s.Ui("grey").Lighter(0.3));
    });
    Make(gen, "Images/control/action_circle", 150, 150, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("red"));
        Glyph(p, "sword", w / 2, h / 2, w * 0.56, white);
    });
    Make(gen, "Images/control/action_rect", 200, 96, [&](Painter &p, double w, double h) {
        Button(p, w, h, s.Ui("yellow"), false);
        // Three pixels above the middle, since the raised face ends 7 pixels higher than the base
        // and its own centre is therefore 3.5 above the picture's.
        Glyph(p, "fist", w / 2, h / 2 - 3, h * 0.6, white);
    });
    Make(gen, "Images/control/bag", 96, 96, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("panel"));
        Glyph(p, "bag", w / 2, h / 2, w * 0.6, s.Color("leather").Lighter(0.2));
    });
    Make(gen, "Images/control/heavy", 44, 44,
         [&](Painter &p, double w, double h) { Glyph(p, "weight", w / 2, h / 2, w * 0.9, s.Ui("red")); });

    // ---- the top bar
    auto roundIcon = [&](const std::string &name, const std::string &glyph, Rgb back, Rgb fore) {
        Make(gen, "Images/topbar/" + name, 84, 84, [&](Painter &p, double w, double h) {
            p.Shape(Circle(w / 2, h / 2, w / 2 - 4), back, {true, true, false});
            Glyph(p, glyph, w / 2, h / 2, w * 0.56, fore);
        });
    };
    roundIcon("set", "gear", s.Ui("panel"), s.Color("steel"));
    roundIcon("mail", "mail", s.Ui("panel"), s.Color("paper"));
    roundIcon("monthly", "calendar", s.Ui("panel"), s.Ui("red"));
    roundIcon("weekly", "calendar", s.Ui("panel"), s.Ui("blue"));
    roundIcon("practice", "sword", s.Ui("panel"), s.Color("steel"));
    Make(gen, "Images/topbar/practice_ring", 96, 96,
         [&](Painter &p, double w, double h) { p.Stroke(Circle(w / 2, h / 2, w / 2 - 5), s.Color("gold"), 5); });
    Make(gen, "Images/topbar/add", 44, 44, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 3), s.Ui("green"), {true, true, false});
        Glyph(p, "plus", w / 2, h / 2, w * 0.55, white);
    });
    Make(gen, "Images/topbar/badge", 32, 32, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 3), s.Ui("badge"), {true, true, true});
    });
    for (auto [name, glyph, color] : std::vector<std::tuple<std::string, std::string, Rgb>>{
             {"gold_bg", "coin", s.Color("gold")}, {"diamond_bg", "gem", s.Color("diamond")}})
        Make(gen, "Images/topbar/" + name, 220, 56, [&](Painter &p, double w, double h) {
            // The plaque begins at 22 so that the sign can hang over its left end: centred on 28
            // and about 50 wide, the sign starts near 3.
            p.Shape(RoundRect(22, 8, w - 26, h - 16, (h - 16) / 2), s.Ui("panel_dark").Alpha(0.85),
                    {true, false, false});
            Glyph(p, glyph, h / 2, h / 2, h * 0.9, color);
        });
    Make(gen, "Images/topbar/head_bg", 120, 120, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("panel_light"), {true, false, false});
        p.Stroke(Circle(w / 2, h / 2, w / 2 - 8), s.Ui("frame"), 5);
    });
    Make(gen, "Images/topbar/boss_over", 560, 48, [&](Painter &p, double w, double h) {
        p.Stroke(RoundRect(6, 10, w - 12, h - 20, (h - 20) / 2), s.Ui("frame"), 5);
        Glyph(p, "skull", 22, h / 2, h * 0.9, s.Color("bone"));
    });

    // ---- the tutorial cards: a picture of what the step is about
    static const std::vector<std::pair<const char *, const char *>> tutorial = {
        {"attack", "sword"},       {"box", "chest"},      {"equipframe", "armor"}, {"equiplv", "hammer"},
        {"equiprandattr", "dice"}, {"fightshop", "coin"}, {"fight", "fist"},       {"hecheng", "crystal"},
        {"next", "arrow"},         {"tupo", "star"}};
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        // The content's list holds pictures from other folders too, so everything outside the
        // tutorial folder is passed over here, along with cards that are already done.
        if (!StartsWith(ref->path, "Images/tutorial/") || gen.Done(ref->path))
            continue;
        // The star stays as the sign for a card whose name matches no key, so a new tutorial step
        // still gets a picture.
        std::string name = Lower(LastName(ref->path)), glyph = "star";
        for (auto &[key, g] : tutorial)
            if (StartsWith(name, key)) {
                glyph = g;
                break;
            }
        Make(gen, ref->path, 480, 320, [&](Painter &p, double w, double h) {
            p.Shape(RoundRect(6, 6, w - 12, h - 12, 24), s.Color("paper"));
            p.Glow(w / 2, h / 2, h * 0.45, s.Color("gold").Alpha(0.5));
            Glyph(p, glyph, w / 2, h / 2, h * 0.6, s.Ui("blue"));
            p.Save();
            p.Translate(w * 0.72, h * 0.7);
            p.Rotate(-30);
            // Finger and palm overlap between -4 and 10 and are joined into one shape, so no
            // outline crosses the hand where they meet. The turn of -30 degrees tips the finger up
            // and to the left, towards the sign in the middle.
            p.Shape(Union({RoundRect(-9, -34, 18, 44, 9), RoundRect(-20, -4, 40, 36, 14)}), s.Color("skin_light"));
            p.Restore();
        });
    }

    // ---- the kit under Images/ui
    // Windows keep the studs in their corners, and the title plate and the glow under it in their top.
    const Border frame{30, 30, 30, 86};
    Make(gen, "Images/ui/window/large", 680, 980, frame,
         [&](Painter &p, double w, double h) { Window(p, w, h, true); });
    Make(gen, "Images/ui/window/medium", 620, 560, frame,
         [&](Painter &p, double w, double h) { Window(p, w, h, true); });
    Make(gen, "Images/ui/window/small", 560, 360, frame,
         [&](Painter &p, double w, double h) { Window(p, w, h, false); });
    // The border follows the shapes. The plate's corners end 18 + 14 = 32 from the sides, inside
    // the 34, which also holds the 24 pixel tails. On top the corners end at 4 + 14 = 18, and at
    // the bottom they start at 46, which is 26 above the edge.
    Make(gen, "Images/ui/window/title", 420, 72, {34, 26, 34, 18}, [&](Painter &p, double w, double h) {
        // The tails go first, as the plate has to cover their inner ends: they run to 24 and the
        // plate starts at 18. The point at 12 cuts the notch.
        p.Shape(Poly({{0, h * 0.3}, {24, h * 0.3}, {24, h * 0.9}, {0, h * 0.9}, {12, h * 0.6}}),
                s.Ui("title").Darker(0.7));
        p.Shape(Poly({{w, h * 0.3}, {w - 24, h * 0.3}, {w - 24, h * 0.9}, {w, h * 0.9}, {w - 12, h * 0.6}}),
                s.Ui("title").Darker(0.7));
        p.Shape(RoundRect(18, 4, w - 36, h - 16, 14), s.Ui("title"));
    });
    Make(gen, "Images/ui/window/close", 72, 72, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Ui("red"));
        p.Save();
        p.Translate(w / 2, h / 2);
        // The kit's plus sign turned by an eighth of a circle gives the cross. It is drawn at 0, 0
        // because the origin has been moved to the middle, about which it turns.
        p.Rotate(45);
        Glyph(p, "plus", 0, 0, w * 0.6, white);
        p.Restore();
    });
    // One even colour from edge to edge, so it can be stretched to any size without a border.
    Make(gen, "Images/ui/window/mask", 8, 8,
         [&](Painter &p, double w, double h) { p.Flat(RoundRect(0, 0, w, h, 0), s.Ui("mask")); });
    // Buttons keep their rounded ends and the drop under them.
    const Border button{32, 32, 32, 34};
    // Each word is both the colour's name in the style and the file's name, so adding one here
    // needs a colour of that name in the style.
    for (const char *c : {"green", "blue", "red", "yellow", "grey"}) {
        Rgb color = s.Ui(c);
        // The first piece is made a std::string because two plain character pointers cannot be
        // added together.
        Make(gen, std::string("Images/ui/button/") + c, 240, 88, button,
             [&](Painter &p, double w, double h) { Button(p, w, h, color, false); });
        Make(gen, std::string("Images/ui/button/") + c + "_pressed", 240, 88, button,
             [&](Painter &p, double w, double h) { Button(p, w, h, color, true); });
    }
    // A button out of use borrows the pressed shape, with its face low and its shine faint, and so
    // does not look as if it could be pushed.
    Make(gen, "Images/ui/button/disabled", 240, 88, button,
         [&](Painter &p, double w, double h) { Button(p, w, h, s.Ui("grey").Darker(0.7), true); });
    // Tabs run off their bottom edge into the page below.
    Make(gen, "Images/ui/tab/on", 170, 76, {22, 0, 22, 22}, [&](Painter &p, double w, double h) {
        // The shape is 20 pixels taller than the room left for it, so its lower corners and bottom
        // outline fall outside the picture and the sides run straight off the edge. That is also
        // why the border keeps nothing at the bottom.
        p.Shape(RoundRect(3, 3, w - 6, h + 20, 18), s.Ui("panel_light"), {true, true, false});
        p.Flat(RoundRect(20, 10, w - 40, 6, 3), s.Color("gold"));
    });
    Make(gen, "Images/ui/tab/off", 170, 76, {22, 0, 22, 22}, [&](Painter &p, double w, double h) {
        // Starts 9 pixels lower than the open tab, so the chosen tab stands out above its
        // neighbours.
        p.Shape(RoundRect(3, 12, w - 6, h + 20, 18), s.Ui("panel_dark"), {true, false, false});
    });
    Make(gen, "Images/ui/toggle/on", 110, 60, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, (h - 6) / 2), s.Ui("green"), {true, false, false});
        // The knob's centre is 30 from the right end here and 30 from the left end in the other
        // picture, with the same track in both, so swapping the two moves the knob alone.
        p.Shape(Circle(w - h / 2, h / 2, h / 2 - 9), white);
    });
    Make(gen, "Images/ui/toggle/off", 110, 60, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, (h - 6) / 2), s.Ui("grey"), {true, false, false});
        p.Shape(Circle(h / 2, h / 2, h / 2 - 9), white.Darker(0.85));
    });
    // Bars and sliders keep their round caps and stretch along.
    Make(gen, "Images/ui/slider/back", 400, 28, {15, 0, 15, 0},
         [&](Painter &p, double w, double h) { Bar(p, w, h, {}, true); });
    Make(gen, "Images/ui/slider/fill", 400, 28, {15, 0, 15, 0},
         [&](Painter &p, double w, double h) { Bar(p, w, h, s.Ui("blue"), false); });
    Make(gen, "Images/ui/slider/handle", 52, 52,
         [&](Painter &p, double w, double h) { p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Color("paper")); });
    // One filling for each kind of bar, all the size of the trough below so that they fit over it.
    // The first word goes into the file's name.
    for (auto [name, color] : std::vector<std::pair<std::string, Rgb>>{{"hp", s.Ui("hp")},
                                                                       {"exp", s.Ui("exp")},
                                                                       {"boss", s.Ui("boss")},
                                                                       {"hero", s.Color("heal")},
                                                                       {"elite", s.Ui("yellow")},
                                                                       {"white", white}}) {
        Make(gen, "Images/ui/bar/" + name + "_fill", 300, 24, {13, 0, 13, 0},
             [&](Painter &p, double w, double h) { Bar(p, w, h, color, false); });
    }
    Make(gen, "Images/ui/bar/back", 300, 24, {13, 0, 13, 0},
         [&](Painter &p, double w, double h) { Bar(p, w, h, {}, true); });
    Make(gen, "Images/ui/bar/boss_frame", 580, 56, [&](Painter &p, double w, double h) {
        p.Stroke(RoundRect(8, 12, w - 16, h - 24, (h - 24) / 2), s.Ui("frame"), 6);
        p.Shape(Star(w / 2, 10, 4, 10, 4), s.Color("gold"));
    });
    Make(gen, "Images/ui/badge/red", 36, 36,
         [&](Painter &p, double w, double h) { p.Shape(Circle(w / 2, h / 2, w / 2 - 3), s.Ui("badge")); });
    Make(gen, "Images/ui/badge/new", 72, 36, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, 12), s.Ui("badge"));
        p.Text("NEW", w / 2, h / 2, 16, white, true, false);
    });
    // The guide's pointing hand: a white glove whose finger tip sits at the picture's top left corner, so the
    // finger object can sit on a button's centre and the hand hangs below and to the right of it.
    Make(gen, "Images/ui/guide/finger", 96, 112, [&](Painter &p, double w, double h) {
        Rgb glove = white, edge = s.Ui("frame_dark");
        p.Glow(14, 14, 22, s.Color("gold").Alpha(0.6));
        p.Shape(Capsule(16, 14, 40, 52, 10), glove);
        p.Shape(RoundRect(30, 46, w - 40, h - 56, 16), glove);
        // The folded fingers stand 12 apart and are 13 wide, so each overlaps the next by a pixel
        // and no gap shows between them.
        for (int i = 0; i < 3; ++i)
            p.Shape(Capsule(50 + i * 12, 50, 50 + i * 12, 64, 6.5), glove);
        // Finger and palm are traced once more at the end, because the palm and the folded fingers
        // were painted over part of the finger's outline.
        p.Stroke(Capsule(16, 14, 40, 52, 10), edge, 3);
        p.Stroke(RoundRect(30, 46, w - 40, h - 56, 16), edge, 3);
        p.Shape(RoundRect(36, h - 22, w - 52, 12, 5), s.Color("gold"));
    });
    // The corners end 3 + 24 = 27 pixels in, so a border of 30 keeps them round however long the
    // tip's text makes the plaque.
    Make(gen, "Images/ui/guide/tip", 360, 96, {30, 30, 30, 30}, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, 24), s.Ui("panel_dark").Alpha(0.92));
        p.Stroke(RoundRect(6, 6, w - 12, h - 12, 21), s.Color("gold"), 4);
    });
    for (int q = 0; q < s.QualityCount(); ++q)
        Make(gen, "Images/ui/quality/q" + std::to_string(q), 112, 112, {28, 28, 28, 28},
             [&](Painter &p, double w, double h) {
                 Rgb c = s.Quality(q);
                 p.Shape(RoundRect(3, 3, w - 6, h - 6, 18), s.Ui("panel_dark").Mix(c, 0.3), {true, false, false});
                 p.Stroke(RoundRect(9, 9, w - 18, h - 18, 13), c, 6);
                 // From the fourth quality on, counted from 0, the frame carries a spark. It lies
                 // between 86 and 106 across and 6 and 26 down, inside the 28 pixel corner that
                 // the border keeps, so stretching the frame does not distort it.
                 if (q >= 3)
                     p.Shape(Star(w - 16, 16, 4, 10, 4), c.Lighter(0.5), {true, false, false, 0.6});
             });
    // Stars a result or an item earned, lit and unlit.
    Make(gen, "Images/ui/result/star_on", 96, 96, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.45));
        // The centre is a little below the middle because a five-pointed star reaches further up
        // than down: 0.42 of the size above its centre but only about 0.34 below. At 0.53 the
        // margins come out nearly even. The unlit star uses the same numbers, so lighting one does
        // not shift it.
        p.Shape(Star(w / 2, h * 0.53, 5, w * 0.42, w * 0.19), s.Color("gold"));
    });
    Make(gen, "Images/ui/result/star_off", 96, 96, [&](Painter &p, double w, double h) {
        p.Shape(Star(w / 2, h * 0.53, 5, w * 0.42, w * 0.19), s.Ui("panel_dark").Lighter(0.15), {true, false, false});
    });
    Make(gen, "Images/ui/relive/heart", 128, 128, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("crimson").Alpha(0.5));
        Glyph(p, "heart", w / 2, h / 2, w * 0.8, s.Color("crimson"));
    });
    // The reward box's burst: rays behind it and a soft glow.
    Make(gen, "Images/ui/box/flash", 240, 240, [&](Painter &p, double w, double h) {
        for (int i = 0; i < 12; ++i) {
            // Each ray is 10 degrees wide and the next starts 30 degrees on.
            double a0 = i * Pi / 6, a1 = a0 + Pi / 18;
            p.Flat(Poly({{w / 2, h / 2},
                         {w / 2 + std::cos(a0) * w / 2, h / 2 + std::sin(a0) * h / 2},
                         {w / 2 + std::cos(a1) * w / 2, h / 2 + std::sin(a1) * h / 2}}),
                   s.Color("gold").Lighter(0.4).Alpha(0.45));
        }
        // Painted after the rays so that it covers the point where they all meet.
        p.Glow(w / 2, h / 2, w * 0.3, white.Alpha(0.8));
    });
    Make(gen, "Images/ui/box/glow", 280, 280,
         [&](Painter &p, double w, double h) { p.Glow(w / 2, h / 2, w / 2, s.Color("holy").Alpha(0.7)); });
    // The banner a room's name comes in on: a dark ribbon with gold edges, fading out at both ends.
    Make(gen, "Images/ui/banner", 750, 180, [&](Painter &p, double w, double h) {
        cairo_t *cr = p.cr();
        // The ribbon is first collected in a group of its own, so that it can be faded as a whole.
        // The drawing goes through the same cairo context, so whatever is drawn before the pop
        // lands in the group.
        cairo_push_group(cr);
        p.Flat(RoundRect(0, h * 0.12, w, h * 0.76, 0), s.Ui("panel_dark").Alpha(0.85));
        p.Flat(RoundRect(0, h * 0.12, w, 5, 0), s.Color("gold"));
        p.Flat(RoundRect(0, h * 0.88 - 5, w, 5, 0), s.Color("gold"));
        p.Flat(RoundRect(0, h * 0.12 + 9, w, 2, 0), s.Color("gold").Alpha(0.5));
        p.Flat(RoundRect(0, h * 0.88 - 11, w, 2, 0), s.Color("gold").Alpha(0.5));
        cairo_pattern_t *drawn = cairo_pop_group(cr);
        cairo_pattern_t *fade = cairo_pattern_create_linear(0, 0, w, 0);
        // Only the alpha of these stops counts, since the pattern serves as a mask. At 750 pixels
        // the ribbon is full from 135 to 615 and fades to nothing at both ends.
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0.18, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 0.82, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_set_source(cr, drawn);
        // Lays the collected ribbon down through the fade: the source gives the colour, the mask
        // how much of it arrives.
        cairo_mask(cr, fade);
        // Both patterns belong to this function, the popped group as well as the gradient, and
        // have to be given back. The context holds its own reference to its source, so releasing
        // it here does no harm.
        cairo_pattern_destroy(fade);
        cairo_pattern_destroy(drawn);
    });
    // Pictures the game's code names by a number: one list, one line each.
    static const char *grades[] = {"D", "C", "B", "A", "S", "SS"};
    for (int g = 0; g < 6; ++g) // the result window's grade, by stars earned
        Make(gen, "Images/ui/result/score" + std::to_string(g), 200, 200, [&](Painter &p, double w, double h) {
            Rgb c = g >= 4 ? s.Color("gold") : g >= 2 ? s.Color("steel") : s.Color("bronze");
            p.Glow(w / 2, h / 2, w / 2, c.Alpha(g >= 4 ? 0.6 : 0.3));
            p.Shape(Star(w / 2, h / 2, 12, w * 0.46, w * 0.38, -90), c.Darker(0.8));
            p.Shape(Circle(w / 2, h / 2, w * 0.34), c);
            p.Text(grades[g], w / 2, h / 2, h * (g == 5 ? 0.3 : 0.4), s.Color("ink"), true, false);
        });
    for (int q = 0; q < s.QualityCount(); ++q) {
        Rgb c = s.Quality(q);
        // a weapon's cell in the bag, and the card behind a weapon's details
        Make(gen, "Images/ui/bag/itembg" + std::to_string(q), 120, 150, {24, 24, 24, 24},
             [&](Painter &p, double w, double h) {
                 p.Shape(RoundRect(3, 3, w - 6, h - 6, 16), s.Ui("panel_dark").Mix(c, 0.3), {true, false, false});
                 p.Stroke(RoundRect(9, 9, w - 18, h - 18, 11), c, 5);
             });
        Make(gen, "Images/ui/result/weaponbg" + std::to_string(q), 200, 200, [&](Painter &p, double w, double h) {
            // The disc is nearly opaque in the middle, so what shows of this glow is the part
            // beyond the ring, out to the picture's edge.
            p.Glow(w / 2, h / 2, w / 2, c.Alpha(0.55));
            p.Shape(Circle(w / 2, h / 2, w * 0.36), s.Ui("panel_dark").Mix(c, 0.35), {true, false, false});
            p.Stroke(Circle(w / 2, h / 2, w * 0.36), c, 6);
        });
    }
    Make(gen, "Images/ui/thumbmap", 64, 64, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(4, 4, w - 8, h - 8, 8), s.Ui("panel_light"));
        p.Flat(Circle(w / 2, h / 2, 6), s.Color("gold"));
    });
    // The stage result's grade, 0 to 5 stars, chosen at run time.
    for (int grade = 0; grade <= 5; ++grade)
        Make(gen, "Images/ui/result/score" + std::to_string(grade), 300, 64,
             [&, grade](Painter &p, double w, double h) {
                 for (int i = 0; i < 5; ++i)
                     p.Shape(Star(w * (i + 0.5) / 5, h / 2, 5, h / 2 - 4, h / 4 - 2),
                             i < grade ? s.Color("gold") : s.Ui("panel_dark"));
             });
    // The roguelike minimap: a cell, the current room's cell, and one icon per room type (1 Start ... 8 Final).
    Make(gen, "Images/ui/thumbmap/back", 32, 32,
         [&](Painter &p, double w, double h) { p.Shape(RoundRect(2, 2, w - 4, h - 4, 5), s.Ui("panel_light")); });
    Make(gen, "Images/ui/thumbmap/current", 32, 32, [&](Painter &p, double w, double h) {
        // The same outline as the plain cell above, so the marked cell can take its place without
        // a jump.
        p.Shape(RoundRect(2, 2, w - 4, h - 4, 5), s.Color("gold"));
        p.Stroke(RoundRect(5, 5, w - 10, h - 10, 4), white, 2);
    });
    // The number becomes part of the file's name, so it has to stay the room type's number; the
    // order of the lines is free.
    for (auto [type, glyph] : std::vector<std::pair<int, const char *>>{{1, "boot"},
                                                                        {2, "sword"},
                                                                        {3, "skull"},
                                                                        {4, "hammer"},
                                                                        {5, "chest"},
                                                                        {6, "crown"},
                                                                        {7, "flame"},
                                                                        {8, "star"}})
        Make(gen, "Images/ui/thumbmap/type" + std::to_string(type), 24, 24,
             [&, glyph = glyph](Painter &p, double w, double h) { Glyph(p, glyph, w / 2, h / 2, w * 0.8, white); });
    // The world map: the land the floor points lie on, its point, the difficulty stars and the opening cloud.
    Make(gen, "Images/ui/worldmap/map", 375, 667, [&](Painter &p, double w, double h) {
        p.Gradient(0, 0, w, h, s.Theme("meadow", "ground"), s.Theme("crypt", "ground"));
        // Seeded from a fixed string and not from the time, so making the kit again does not
        // scatter the patches anew. Another string gives another map.
        Rng r(StableHash("world map"));
        for (int i = 0; i < 26; ++i)
            p.Flat(Circle(r.Range(0, w), r.Range(0, h), r.Range(6, 22)), s.Theme("meadow", "plant").Alpha(0.35));
        p.Stroke(RoundRect(6, 6, w - 12, h - 12, 14), s.Ui("frame"), 4);
    });
    Make(gen, "Images/ui/worldmap/point", 70, 70, [&](Painter &p, double w, double h) {
        p.Shape(Circle(w / 2, h / 2, w / 2 - 4), s.Color("gold"));
        p.Stroke(Circle(w / 2, h / 2, w / 2 - 10), white, 3);
    });
    Make(gen, "Images/ui/worldmap/star_on", 44, 44,
         [&](Painter &p, double w, double h) { p.Shape(Star(w / 2, h / 2, 5, w / 2 - 2, w / 4 - 1), white); });
    Make(gen, "Images/ui/worldmap/star_off", 44, 44, [&](Painter &p, double w, double h) {
        p.Shape(Star(w / 2, h / 2, 5, w / 2 - 2, w / 4 - 1), s.Ui("panel_dark"));
    });
    Make(gen, "Images/ui/worldmap/cloud", 375, 667, [&](Painter &p, double w, double h) {
        Rng r(StableHash("world map cloud"));
        for (int i = 0; i < 60; ++i)
            p.Flat(Circle(r.Range(0, w), r.Range(0, h), r.Range(40, 90)), white.Alpha(0.5));
    });
    // The floor panel's counters: the stones the task gives and the PP a start costs, each a plaque with its
    // sign on the left under the number; the bonus a difficulty star adds.
    for (auto [name, glyph, colour] : std::vector<std::tuple<const char *, const char *, Rgb>>{
             {"stone", "stone", s.Color("steel")}, {"pp", "bolt", s.Color("pp")}})
        Make(gen, std::string("Images/ui/worldmap/") + name, 200, 40,
             [&, glyph = glyph, colour = colour](Painter &p, double w, double h) {
                 p.Shape(RoundRect(2, 2, w - 4, h - 4, h / 2 - 2), s.Ui("panel_dark"), {true, false, false});
                 p.Stroke(RoundRect(2, 2, w - 4, h - 4, h / 2 - 2), s.Ui("frame_dark"), 2);
                 // The sign's disc sits in the plaque's rounded left end, with its centre h / 2 +
                 // 2 = 22 from the left, and leaves the rest of the 200 pixels for the number.
                 p.Shape(Circle(h / 2 + 2, h / 2, h / 2 - 4), colour.Darker(0.7), {true, false, false});
                 Glyph(p, glyph, h / 2 + 2, h / 2, h * 0.62, colour.Lighter(0.4));
             });
    Make(gen, "Images/ui/worldmap/bonus", 36, 36, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.4));
        Glyph(p, "gem", w / 2, h / 2, w * 0.8, s.Color("gold"));
    });
    // The fight shop's mark on a bought offer: a stamp the word "Sold" sits on.
    Make(gen, "Images/ui/shop/bought", 160, 60, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(4, 4, w - 8, h - 8, 12), s.Color("crimson").Alpha(0.55), {true, false, false});
        // The outer line follows the filled shape's edge, and the second lies 7 pixels further in
        // with its corners rounded by 5 less.
        p.Stroke(RoundRect(4, 4, w - 8, h - 8, 12), s.Color("crimson").Lighter(0.3), 4);
        p.Stroke(RoundRect(11, 11, w - 22, h - 22, 7), s.Color("crimson").Lighter(0.5), 2);
    });
    // A run result's material cell, the icon laid over it.
    Make(gen, "Images/ui/result/slot", 90, 90, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, 14), s.Ui("panel_dark"), {true, false, false});
        p.Stroke(RoundRect(8, 8, w - 16, h - 16, 10), s.Ui("frame"), 3);
    });
    // The run-end tips: the task level reached (two to four stars on a medal) and the god's stone.
    for (int level = 2; level <= 4; ++level)
        Make(gen, "Images/ui/tips/tasklevel" + std::to_string(level), 160, 160,
             [&, level](Painter &p, double w, double h) {
                 p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.35));
                 // The medal goes from bronze at level 2 through an even mix at 3 to gold at 4.
                 // Dividing by 2.0 keeps the fraction; a whole division would leave level 3 at
                 // bronze.
                 p.Shape(Circle(w / 2, h / 2, w * 0.4), s.Color("bronze").Mix(s.Color("gold"), (level - 2) / 2.0));
                 p.Stroke(Circle(w / 2, h / 2, w * 0.33), white.Alpha(0.7), 3);
                 for (int i = 0; i < level; ++i) {
                     // Centres the row whatever its length: two stars sit 0.095 of the width to
                     // either side, three at -0.19, 0 and 0.19. With four the outer ones reach
                     // 0.285 + 0.09 = 0.375, still inside the medal's 0.4, so a fifth would not
                     // fit at this spacing.
                     double x = w / 2 + (i - (level - 1) / 2.0) * w * 0.19;
                     p.Shape(Star(x, h / 2, 5, w * 0.09, w * 0.04), white);
                 }
             });
    Make(gen, "Images/ui/tips/stone", 140, 140, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("holy").Alpha(0.5));
        Glyph(p, "stone", w / 2, h / 2, w * 0.7, s.Color("steel").Lighter(0.3));
    });
    // The first-purchase ribbon: the store row writes its words over it, so it carries none of its own.
    Make(gen, "Images/ui/store/st_free_bg", 240, 72, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(3, 3, w - 6, h - 6, 20), s.Ui("red"));
        p.Flat(RoundRect(14, 8, w - 28, h * 0.3, h * 0.15), s.Color("white").Alpha(0.18));
    });
    // The stamina-cap row's large icon once the cap has risen: the store names it in code, no content lists it.
    Make(gen, "Images/ui/store/cat_food_bow_XXXL", 120, 120, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("pp").Alpha(0.5));
        Glyph(p, "drop", w / 2, h / 2, w * 0.72, s.Color("pp"));
    });
    Make(gen, "Images/ui/loading_spin", 96, 96, [&](Painter &p, double w, double h) {
        for (int i = 0; i < 8; ++i) {
            double a = i * Pi / 4;
            // Going clockwise, the dots grow from 6 to 11.6 and their alpha from 0.3 to 0.93, so
            // the ring seems to chase its largest dot when it is turned.
            p.Shape(Circle(w / 2 + std::cos(a) * 32, h / 2 + std::sin(a) * 32, 6 + i * 0.8),
                    s.Color("gold").Alpha(0.3 + i * 0.09), {true, false, false, 0.6});
        }
    });
    Make(gen, "Images/ui/transform/cover", 375, 667, [&](Painter &p, double w, double h) {
        p.Gradient(0, 0, w, h, s.Ui("panel_dark"), s.Ui("panel"));
        p.Flat(RoundRect(0, h * 0.46, w, 6, 0), s.Ui("frame"));
    });
    Make(gen, "Images/ui/transform/mark", 160, 160, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.6));
        Glyph(p, "crown", w / 2, h / 2, w * 0.6, s.Color("gold"));
    });

    // ---- the daily windows: the free red stone, the rewarded video, the check-in week, mail and the cards
    Make(gen, "Image/Item/red_stone", 120, 120, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("blood").Alpha(0.45));
        RedStone(p, w / 2, h * 0.52, w * 0.36);
        p.Shape(Star(w * 0.76, h * 0.24, 4, w * 0.07, w * 0.022), white, {false, false, false});
    });
    // The video window lays the set in a 160 square.
    Make(gen, "Images/ui/tv/tv", 160, 160, [&](Painter &p, double w, double h) { TvIcon(p, w, h); });
    for (int day = 1; day <= 7; ++day)
        Make(gen, "Images/ui/checkin/day" + std::to_string(day), 96, 96,
             [&, day](Painter &p, double w, double h) { CheckinDay(p, w, h, day); });
    Make(gen, "Images/ui/checkin/got", 110, 110, [&](Painter &p, double w, double h) {
        p.Flat(Circle(w / 2, h / 2, w * 0.44), ink.Alpha(0.5));
        p.Stroke(Circle(w / 2, h / 2, w * 0.4), s.Ui("green").Alpha(0.7), 3);
        // The tick is kept as a path so that it can be stroked twice along the same line.
        auto tick = [=](cairo_t *cr) {
            cairo_move_to(cr, w * 0.28, h * 0.52);
            cairo_line_to(cr, w * 0.44, h * 0.68);
            cairo_line_to(cr, w * 0.74, h * 0.34);
        };
        // The wide dark stroke goes first. The green one over it is 7 pixels narrower, which
        // leaves a dark edge of 3.5 on either side.
        p.Stroke(tick, ink, 17);
        p.Stroke(tick, s.Ui("green").Lighter(0.2), 10);
    });
    Make(gen, "Images/ui/mail/unread", 70, 70, [&](Painter &p, double w, double h) { Envelope(p, w, h, false); });
    Make(gen, "Images/ui/mail/read", 70, 70, [&](Painter &p, double w, double h) { Envelope(p, w, h, true); });
    Make(gen, "Images/ui/card/weekly", 140, 140, [&](Painter &p, double w, double h) { MemberCard(p, w, h, false); });
    Make(gen, "Images/ui/card/monthly", 140, 140, [&](Painter &p, double w, double h) { MemberCard(p, w, h, true); });
    // ---- the store's marks and tabs
    Make(gen, "Images/ui/store/ad_mark", 48, 48, [&](Painter &p, double w, double h) {
        p.Shape(RoundRect(4, 8, w - 8, h - 16, 7), s.Ui("red"), {true, true, false});
        p.Flat(Poly({{w * 0.4, h * 0.34}, {w * 0.64, h * 0.5}, {w * 0.4, h * 0.66}}), white);
    });
    Make(gen, "Images/ui/store/tab_special", 96, 96, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Alpha(0.45));
        p.Shape(Star(w / 2, h * 0.53, 5, w * 0.42, w * 0.19), s.Color("gold"));
        // The small light star shares the large one's centre, so its points line up with those
        // around it.
        p.Shape(Star(w / 2, h * 0.53, 5, w * 0.18, w * 0.08), s.Color("gold").Lighter(0.4), {false, false, false});
    });
    Make(gen, "Images/ui/store/mainbox_up", 120, 120, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h * 0.6, w * 0.5, s.Quality(4).Alpha(0.45));
        Rgb body = s.Color("violet"), band = s.Color("gold");
        p.Shape(RoundRect(w * 0.12, h * 0.5, w * 0.64, h * 0.38, 6), body);
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, w * 0.12, h * 0.53);
                // Both control points lie at 0.28 of the height, but the curve only comes three
                // quarters of the way to them, so the lid's top is at about 0.34.
                cairo_curve_to(cr, w * 0.12, h * 0.28, w * 0.76, h * 0.28, w * 0.76, h * 0.53);
                // Closes the lid along a straight line at 0.53. The body starts at 0.5, so the lid
                // overlaps it a little and hides the body's upper edge.
                cairo_close_path(cr);
            },
            body.Lighter(0.1));
        p.Flat(RoundRect(w * 0.12, h * 0.6, w * 0.64, h * 0.07, 2), band);
        p.Shape(RoundRect(w * 0.38, h * 0.5, w * 0.12, h * 0.15, 3), band);
        // The arrow up at the chest's side: the chest rises a level.
        p.Shape(Poly({{w * 0.8, h * 0.1},
                      {w * 0.97, h * 0.34},
                      {w * 0.87, h * 0.34},
                      {w * 0.87, h * 0.6},
                      {w * 0.73, h * 0.6},
                      {w * 0.73, h * 0.34},
                      {w * 0.63, h * 0.34}}),
                s.Ui("green").Lighter(0.15));
    });
    // The "hot" tag: a red ribbon with notched ends; the store stretches it under its text.
    Make(gen, "Images/ui/store/st_hot_bg", 96, 40, {20, 0, 20, 0}, [&](Painter &p, double w, double h) {
        p.Shape(Poly({{2, 4}, {w - 2, 4}, {w - 14, h / 2}, {w - 2, h - 4}, {2, h - 4}, {14, h / 2}}), s.Ui("red"),
                {true, true, false});
        p.Flat(RoundRect(16, 8, w - 32, 3, 1.5), white.Alpha(0.3));
    });
    // ---- the roguelike scrolls: a finished scroll's tag and the glow its card turns over in
    Make(gen, "Images/ui/item/scroll_finish", 110, 44, [&](Painter &p, double w, double h) {
        Rgb paper = s.Color("paper");
        p.Shape(RoundRect(w * 0.12, h * 0.22, w * 0.76, h * 0.56, 4), paper);
        // The two rolls are painted over the paper's ends, which stop at 0.12 and 0.88 of the
        // width, so that the sheet seems to come out of them.
        for (double x : {w * 0.1, w * 0.9})
            p.Shape(Ellipse(x, h / 2, w * 0.06, h * 0.34), paper.Darker(0.85), {true, false, false, 0.7});
        p.Flat(RoundRect(w * 0.2, h * 0.4, w * 0.4, 2, 1), ink.Alpha(0.3));
        p.Flat(RoundRect(w * 0.2, h * 0.55, w * 0.3, 2, 1), ink.Alpha(0.3));
        p.Glow(w * 0.7, h / 2, h * 0.5, s.Color("gold").Alpha(0.4));
        // The seal comes after the writing, as it covers the end of the upper line: that one runs
        // to 66 pixels and the seal starts at about 62.
        p.Shape(Star(w * 0.7, h / 2, 10, h * 0.34, h * 0.27), s.Color("gold"), {true, false, false, 0.7});
        p.Flat(Circle(w * 0.7, h / 2, h * 0.16), s.Color("gold").Lighter(0.35));
    });
    Make(gen, "Images/ui/result/scroll_glow", 120, 120, [&](Painter &p, double w, double h) {
        p.Glow(w / 2, h / 2, w / 2, s.Color("gold").Lighter(0.3).Alpha(0.55));
        p.Glow(w / 2, h / 2, w * 0.26, s.Color("holy").Alpha(0.5));
    });
    // Where an enemy is about to appear: a faint hexagon on the floor.
    Make(gen, "Images/maps/birth_hex", 96, 96, [&](Painter &p, double w, double h) {
        std::vector<Pt> outer, inner;
        for (int i = 0; i < 6; ++i) {
            // The extra 30 degrees stand the hexagon on a corner, with one point up, one down and
            // upright sides left and right. Both rings use the same angles, so their corners line
            // up.
            double a = i * Pi / 3 + Pi / 6;
            outer.push_back({w / 2 + std::cos(a) * w * 0.44, h / 2 + std::sin(a) * h * 0.44});
            inner.push_back({w / 2 + std::cos(a) * w * 0.3, h / 2 + std::sin(a) * h * 0.3});
        }
        p.Flat(Poly(outer), s.Color("crimson").Alpha(0.16));
        p.Stroke(Poly(outer), s.Color("crimson").Lighter(0.3).Alpha(0.55), 3);
        p.Stroke(Poly(inner), s.Color("crimson").Lighter(0.3).Alpha(0.3), 2);
    });

    // ---- the title screen and the start-up logos
    Make(gen, "Images/ui/title/bg", 375, 667, [&](Painter &p, double w, double h) {
        p.Gradient(0, 0, w, h, s.Theme("crypt", "sky"), s.Theme("town", "sky"));
        // This generator also places the grass at the end, so changing the number of stars, or how
        // many values each one takes, moves the tufts too.
        Rng r(StableHash("title stars"));
        for (int i = 0; i < 40; ++i)
            p.Flat(Circle(r.Range(0, w), r.Range(0, h * 0.5), r.Range(0.6, 1.8)), white.Alpha(r.Range(0.3, 0.9)));
        p.Glow(w * 0.8, h * 0.13, w * 0.16, s.Color("paper").Alpha(0.35));
        p.Flat(Circle(w * 0.8, h * 0.13, w * 0.07), s.Color("paper"));
        // Far hills, then the castle on its hill, then the meadow and the road up to the gate.
        Rgb far = s.Theme("meadow", "ground").Mix(s.Theme("crypt", "sky"), 0.7);
        // The hills begin and end 20 pixels outside the picture, so the bends at their ends stay
        // out of sight. The meadow does the same.
        p.Flat(Smooth({{-20, h},
                       {-20, h * 0.66},
                       {w * 0.25, h * 0.6},
                       {w * 0.55, h * 0.65},
                       {w * 0.85, h * 0.59},
                       {w + 20, h * 0.63},
                       {w + 20, h}}),
               far);
        Rgb stone = s.Theme("crypt", "wall").Darker(0.75), roof = s.Color("crimson").Darker(0.6);
        Rgb light = s.Color("gold").Lighter(0.2);
        // Builds one tower from its middle x, the top of its wall, its width and its foot. Roof,
        // pole, flag and windows are measured in widths, so a narrow tower is a small copy of a
        // wide one. The roof's tip rises 1.1 widths above the wall and the pole another half, for
        // which the caller has to leave room.
        auto tower = [&](double x, double top, double tw, double bottom) {
            p.Shape(RoundRect(x - tw / 2, top, tw, bottom - top, 2), stone, {true, true, false});
            p.Shape(Poly({{x - tw * 0.62, top + 2}, {x, top - tw * 1.1}, {x + tw * 0.62, top + 2}}), roof);
            p.Stroke(Poly({{x, top - tw * 1.1}, {x, top - tw * 1.6}}), s.Color("ink"), 2);
            p.Flat(Poly({{x, top - tw * 1.6}, {x + tw * 0.45, top - tw * 1.45}, {x, top - tw * 1.3}}), s.Ui("red"));
            // Windows follow at steps of 0.9 widths and stop 0.6 short of the foot. The middle
            // tower, 52.5 wide between 313 and 480, gets three, at about 340, 387 and 434. The two
            // turrets on the wall are too short for the first one and stay dark.
            for (double wy = top + tw * 0.5; wy < bottom - tw * 0.6; wy += tw * 0.9)
                p.Flat(RoundRect(x - tw * 0.1, wy, tw * 0.2, tw * 0.32, tw * 0.1), light);
        };
        // The ground line shared by the wall, the towers, the gate and the start of the road, so
        // that they all move together when it is changed.
        double base = h * 0.72;
        p.Shape(RoundRect(w * 0.2, h * 0.6, w * 0.6, base - h * 0.6, 2), stone, {true, true, false});
        for (int i = 0; i < 9; ++i)
            p.Flat(RoundRect(w * 0.2 + i * w * 0.6 / 8.5, h * 0.6 - 9, w * 0.035, 10, 1), stone);
        tower(w * 0.5, h * 0.47, w * 0.14, base);
        tower(w * 0.22, h * 0.55, w * 0.1, base);
        tower(w * 0.78, h * 0.55, w * 0.1, base);
        // These two end at 0.61 of the height, just below the wall's top at 0.6, and so stand on
        // the wall and not on the ground.
        tower(w * 0.36, h * 0.57, w * 0.07, h * 0.61);
        tower(w * 0.64, h * 0.57, w * 0.07, h * 0.61);
        // The gate is cut into the middle tower by painting over it, so it has to come after the
        // towers; the glow then lights it from inside.
        p.Shape(
            Smooth(
                {{w * 0.45, base}, {w * 0.45, h * 0.66}, {w * 0.5, h * 0.645}, {w * 0.55, h * 0.66}, {w * 0.55, base}}),
            s.Color("ink").Alpha(0.9));
        p.Glow(w * 0.5, h * 0.69, w * 0.06, light.Alpha(0.5));
        Rgb meadow = s.Theme("meadow", "ground").Darker(0.72);
        p.Shape(
            Smooth(
                {{-20, h}, {-20, h * 0.74}, {w * 0.3, h * 0.71}, {w * 0.7, h * 0.73}, {w + 20, h * 0.7}, {w + 20, h}}),
            meadow, {true, false, false});
        // The road leaves the gate 0.08 of the width wide and reaches 0.44 at the bottom edge,
        // which makes it seem to come towards the viewer.
        p.Flat(Poly({{w * 0.46, base}, {w * 0.54, base}, {w * 0.72, h}, {w * 0.28, h}}),
               s.Theme("meadow", "wood").Lighter(0.25).Darker(0.8));
        for (int i = 0; i < 26; ++i) {
            double x = r.Range(0, w), y = r.Range(h * 0.76, h);
            // Keeps the grass off the road, with a limit that widens as the road does. At the
            // bottom edge y - base is about 187, so tufts within 96 of the middle are dropped,
            // where the road itself reaches 82.5. Dropped tufts are not replaced, so fewer than 26
            // may be seen.
            if (std::abs(x - w / 2) < (y - base) * 0.45 + 12)
                continue;
            p.Flat(Poly({{x - 3, y}, {x, y - 8}, {x + 3, y}}), meadow.Lighter(0.25));
        }
    });
    Make(gen, "Images/ui/title/logo", 600, 240,
         [&](Painter &p, double w, double h) { Logo(p, w, h, "NURO", "DUNGEON RUN"); });
    Make(gen, "Images/ui/logo/studio", 400, 400, [&](Painter &p, double w, double h) {
        // The disc, the leaf and the name are set around 0.42 and 0.84 of the height. The engine's
        // logo below uses the same two heights, so both start-up pictures sit alike on the screen.
        p.Shape(Circle(w / 2, h * 0.42, w * 0.26), s.Ui("blue"));
        Glyph(p, "leaf", w / 2, h * 0.42, w * 0.32, s.Color("heal"));
        p.Text("NURO GAMES", w / 2, h * 0.84, h * 0.09, s.Ui("text"));
    });
    Make(gen, "Images/ui/logo/engine", 400, 400, [&](Painter &p, double w, double h) {
        Glyph(p, "gear", w / 2, h * 0.42, w * 0.5, s.Color("steel"));
        p.Text("POWERED BY OUR HOST", w / 2, h * 0.84, h * 0.06, s.Ui("text"));
    });
}

} // namespace art
