// Creatures: every kind gets parts (legs, arms, body, head with its hat) drawn from its look line in
// creatures.json, laid out in one rig whose slots and animations the fight code plays: stand1, walk1, attack1,
// hurt1 and dead1, with move_box, hit_box, slot_weapon, slot_aim, slot_state, slot_hit and slot_ui.
#include "Gen.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace art {
namespace {

using nlohmann::json;

// A look gathers its values in layers: Derived fills it from the id, a line of the looks file
// overrides what it names, and LookFor adds the ranks read from the creature's row. The defaults
// here are plain starting values, and the drawing code treats an unrecognised head as human and an
// unrecognised hat as no hat.
struct CreatureLook {
    long long id = 0;
    std::string plan = "biped", head = "human", hat = "none", build = "normal";
    Rgb skin, main, second, accent;
    // boss can come from the look line or from the row, and once set it stays set. elite is taken
    // from the row only.
    bool boss = false, elite = false, hero = false;
    // Scales the part pictures and nearly every placement in the armature. DrawFigure ignores it,
    // so portraits and full figures are fitted to their canvas whatever the size.
    double size = 1;
};

// A missing key and a value that is not a string both give the fallback, so a look line may name
// just the colours it wants to change.
Rgb LookColor(const Style &s, const json &j, const char *key, Rgb fallback) {
    if (!j.contains(key) || !j[key].is_string())
        return fallback;
    return s.Color(j[key].get<std::string>());
}

// A look for a creature no look line names, from its id: the same id always looks the same.
CreatureLook Derived(const Style &s, long long id) {
    // The draws below come from one sequence, so their order is part of the result: adding,
    // removing or moving one changes the look of the creatures that rely on it.
    Rng r(StableHash("creature " + std::to_string(id)));
    // Listing biped three times gives it three of the five entries. The argument of each r.Int
    // below has to match the length of its array.
    static const char *plans[] = {"biped", "biped", "biped", "blob", "floater"};
    static const char *heads[] = {"goblin", "orc", "skull", "beast", "human"};
    // wizard and crown are absent here, so a creature wears them only when its look line asks for
    // them.
    static const char *hats[] = {"none", "bandana", "horns", "hood", "feather", "helm"};
    static const char *builds[] = {"slim", "normal", "bulky"};
    CreatureLook look;
    look.id = id;
    look.plan = plans[r.Int(5)];
    look.head = heads[r.Int(5)];
    look.hat = hats[r.Int(6)];
    look.build = builds[r.Int(3)];
    // Drawn once and kept, because main uses this hue and second uses the hue half a turn away,
    // which makes the two contrast. With hue 0.2 they get 0.2 and 0.7.
    double hue = r.Unit();
    // A skull takes the fixed bone colour and skips this draw, so its accent comes from the draw
    // that would otherwise have set the skin.
    look.skin = look.head == "skull" ? s.Color("bone") : Rgb::FromHue(r.Unit(), 0.42, 0.78);
    look.main = Rgb::FromHue(hue, 0.55, 0.62);
    look.second = Rgb::FromHue(hue + 0.5, 0.35, 0.45);
    look.accent = Rgb::FromHue(r.Unit(), 0.7, 0.92);
    return look;
}

// Reads the look lines into a map by id. If parsing fails, the error goes to gen.failures and the
// map stays empty, which leaves LookFor to derive a look for the creatures.
std::map<long long, CreatureLook> LoadLooks(Gen &gen) {
    std::map<long long, CreatureLook> out;
    std::ifstream in(gen.looksFile);
    json j;
    try {
        j = json::parse(in);
    } catch (const std::exception &e) {
        gen.failures.push_back(gen.looksFile.string() + ": " + e.what());
        return out;
    }
    for (const json &line : j.value("creatures", json::array())) {
        // An entry that is not an object or has no id is passed over without a message.
        if (!line.is_object() || !line.contains("id"))
            continue;
        long long id = line["id"].get<long long>();
        // The derived look supplies whatever the line leaves out, so a line with just an id and a
        // hat keeps the plan, head, build and colours the creature would have had without it.
        CreatureLook base = Derived(gen.style, id);
        CreatureLook look = base;
        look.plan = line.value("plan", base.plan);
        look.head = line.value("head", base.head);
        look.hat = line.value("hat", base.hat);
        look.build = line.value("build", base.build);
        look.skin = LookColor(gen.style, line, "skin", base.skin);
        look.main = LookColor(gen.style, line, "main", base.main);
        look.second = LookColor(gen.style, line, "second", base.second);
        look.accent = LookColor(gen.style, line, "accent", base.accent);
        look.boss = line.value("boss", false);
        look.size = line.value("size", 1.0);
        // When an id appears twice, the later line replaces the earlier one completely. The two
        // are not merged.
        out[id] = look;
    }
    return out;
}

// Gives the final look of an id: the look line if there is one, otherwise the derived look, then
// the rank from the row. Equal input gives an equal look, which lets the code below call it again
// for the same id instead of storing the result.
CreatureLook LookFor(Gen &gen, const std::map<long long, CreatureLook> &looks, long long id) {
    auto it = looks.find(id);
    CreatureLook look = it != looks.end() ? it->second : Derived(gen.style, id);
    if (const json *row = gen.CreatureRow(id)) {
        // A row without CreatureType counts as type 1, which sets none of the three flags.
        int type = row->value("CreatureType", 1);
        look.boss = look.boss || type == 4;
        look.elite = type == 3;
        look.hero = type == 0;
    }
    // The larger size is a default for bosses without a look line. A boss that has a line keeps
    // that line's size, or 1.0 if it gives none.
    if (look.boss && it == looks.end())
        look.size = 1.1;
    return look;
}

// ---------------------------------------------------------------- parts

struct Part {
    // The name is also the slot name, the last piece of the picture path and the key the
    // animations look up, so renaming a part means changing ArmatureJson as well.
    std::string name;
    double w, h;   // image size, design px (before the creature's size)
    double px, py; // pivot, fractions from the top-left
    Pt pos;        // slot place in the rig (y down, feet at 0)
    // Multiplies the picture's colours as the slot colour. DrawFigure imitates it with black shade
    // and looks at the red channel alone.
    Rgb tint{1, 1, 1, 1};
    // Called after MakeRig has returned, so the function must hold copies of what it draws with
    // and not references to that function's locals.
    std::function<void(Painter &)> draw = nullptr; // draws with the origin at the pivot
};

// The order of parts is both the slot order and the painting order: a later part covers an earlier
// one.
struct Rig {
    std::vector<Part> parts; // in draw order
    double b = 1;            // width of the build
    // Negative, since y runs down from feet at 0. Code that needs the height negates it: -84 is a
    // figure 84 px tall.
    double headTop = -84;    // top of the head's picture (hat included)
    Pt weapon{15, -22};
    // False for blob and floater, which have a single body part. It selects the animation branch,
    // and with it which part names may be looked up without a check.
    bool legs = true;
};

// x is the centre of the left eye, and the other one sits 2.6 r to its right. With r = 4 they are
// 10.4 px apart, so callers place x near the middle of the face to make it look right.
void Eyes(Painter &p, const CreatureLook &look, double x, double y, double r) {
    const Style &s = p.S();
    if (look.head == "skull") {
        for (double dx : {0.0, r * 2.6}) {
            p.Flat(Ellipse(x + dx, y, r * 1.15, r * 1.3), s.ink);
            p.Glow(x + dx, y, r * 1.6, look.accent.Alpha(0.8));
            p.Flat(Circle(x + dx, y, r * 0.45), look.accent.Lighter(0.4));
        }
        return;
    }
    for (double dx : {0.0, r * 2.6}) {
        p.Shape(Ellipse(x + dx, y, r, r * 1.2), s.Color("white"), {true, false, false, 0.6});
        // The pupil is shifted right and slightly down inside the white, which turns the gaze the
        // way the creature faces.
        p.Flat(Ellipse(x + dx + r * 0.35, y + r * 0.1, r * 0.55, r * 0.75), s.ink);
        p.Flat(Circle(x + dx + r * 0.15, y - r * 0.35, r * 0.22), s.Color("white"));
    }
}

// Draws over a head hw wide and hh high whose bottom is at the origin, so top is the crown of the
// head. Points above top need the room that hatExtra gives in MakeRig: a wizard tip rises 0.82 *
// 40 = 32.8 px over a head 40 px high, within the 36 reserved.
void DrawHat(Painter &p, const CreatureLook &look, double hw, double hh) {
    const Style &s = p.S();
    double top = -hh;
    if (look.hat == "helm") {
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -hw * 0.56, top + hh * 0.52);
                cairo_curve_to(cr, -hw * 0.62, top - hh * 0.12, hw * 0.62, top - hh * 0.12, hw * 0.56, top + hh * 0.52);
                cairo_line_to(cr, hw * 0.56, top + hh * 0.36);
                cairo_line_to(cr, -hw * 0.2, top + hh * 0.36);
                cairo_close_path(cr);
            },
            look.second);
        // The plume is painted after the helm shell so that its root covers the shell's upper
        // edge.
        p.Shape(Smooth({{-hw * 0.1, top + 2},
                        {-hw * 0.3, top - hh * 0.3},
                        {-hw * 0.62, top - hh * 0.22},
                        {-hw * 0.4, top + hh * 0.02}}),
                look.accent);
    } else if (look.hat == "hood") {
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -hw * 0.62, top + hh * 0.95);
                cairo_curve_to(cr, -hw * 0.8, top - hh * 0.3, hw * 0.6, top - hh * 0.28, hw * 0.6, top + hh * 0.35);
                cairo_curve_to(cr, hw * 0.2, top + hh * 0.18, -hw * 0.1, top + hh * 0.3, -hw * 0.18, top + hh * 0.95);
                cairo_close_path(cr);
            },
            look.main);
    } else if (look.hat == "wizard") {
        // The brim goes first, then the cone, then the band and star, so that each covers the edge
        // of what lies under it.
        p.Shape(Ellipse(0, top + hh * 0.2, hw * 0.72, hh * 0.14), look.main);
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -hw * 0.42, top + hh * 0.18);
                cairo_curve_to(cr, -hw * 0.3, top - hh * 0.4, -hw * 0.5, top - hh * 0.7, -hw * 0.78, top - hh * 0.82);
                cairo_curve_to(cr, -hw * 0.1, top - hh * 0.5, hw * 0.3, top - hh * 0.2, hw * 0.42, top + hh * 0.18);
                cairo_close_path(cr);
            },
            look.main);
        p.Flat(RoundRect(-hw * 0.42, top + hh * 0.04, hw * 0.84, hh * 0.12, 3), look.accent);
        p.Shape(Star(-hw * 0.08, top - hh * 0.22, 5, hh * 0.11, hh * 0.05), look.accent, {true, false, false, 0.6});
    } else if (look.hat == "crown") {
        p.Shape(Poly({{-hw * 0.4, top + hh * 0.16},
                      {-hw * 0.46, top - hh * 0.32},
                      {-hw * 0.2, top - hh * 0.08},
                      {0, top - hh * 0.42},
                      {hw * 0.2, top - hh * 0.08},
                      {hw * 0.46, top - hh * 0.32},
                      {hw * 0.4, top + hh * 0.16}}),
                s.Color("gold"));
        p.Shape(Circle(0, top - hh * 0.02, hh * 0.07), s.Color("crimson"), {true, false, false, 0.6});
    } else if (look.hat == "horns") {
        // side mirrors the horn about the middle of the head. The small hw * 0.1 offsets are not
        // multiplied by side, so the base has the same width on both sides.
        for (int side : {-1, 1})
            p.Shape(
                [=](cairo_t *cr) {
                    double x = side * hw * 0.34;
                    cairo_move_to(cr, x - hw * 0.1, top + hh * 0.2);
                    cairo_curve_to(cr, x + side * hw * 0.1, top - hh * 0.1, x + side * hw * 0.3, top - hh * 0.2,
                                   x + side * hw * 0.34, top - hh * 0.44);
                    cairo_curve_to(cr, x + side * hw * 0.1, top - hh * 0.24, x + side * hw * 0.0, top - hh * 0.0,
                                   x + hw * 0.1, top + hh * 0.24);
                    cairo_close_path(cr);
                },
                look.accent);
    } else if (look.hat == "feather") {
        p.Shape(Smooth({{-hw * 0.2, top + hh * 0.12},
                        {-hw * 0.44, top - hh * 0.5},
                        {-hw * 0.2, top - hh * 0.62},
                        {-hw * 0.04, top - hh * 0.1}}),
                look.accent);
        p.Shape(RoundRect(-hw * 0.5, top + hh * 0.12, hw, hh * 0.14, 4), look.second);
    } else if (look.hat == "bandana") {
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -hw * 0.5, top + hh * 0.34);
                cairo_curve_to(cr, -hw * 0.5, top - hh * 0.1, hw * 0.5, top - hh * 0.1, hw * 0.5, top + hh * 0.3);
                cairo_line_to(cr, -hw * 0.5, top + hh * 0.4);
                cairo_close_path(cr);
            },
            look.main);
        p.Shape(Poly({{-hw * 0.5, top + hh * 0.28}, {-hw * 0.8, top + hh * 0.2}, {-hw * 0.74, top + hh * 0.5}}),
                look.main);
    }
}

// The head with its face and hat, the neck at the origin, facing right.
void DrawHead(Painter &p, const CreatureLook &look, double hw, double hh) {
    const Style &s = p.S();
    double cy = -hh / 2;
    if (look.hat == "hood") // the hood's back is behind the head
        p.Shape(Ellipse(-hw * 0.1, cy, hw * 0.56, hh * 0.52), look.main.Darker(0.85));
    if (look.head == "goblin") {
        // The ears are drawn before the face so that the face hides their inner ends. They reach
        // 0.98 hw to each side, which is why the head picture is made 1.9 hw wide plus a margin.
        for (int side : {-1, 1})
            p.Shape(Poly({{side * hw * 0.25, cy - hh * 0.26},
                          {side * hw * 0.98, cy - hh * 0.38},
                          {side * hw * 0.3, cy + hh * 0.2}}),
                    look.skin);
        p.Shape(Ellipse(0, cy, hw * 0.5, hh * 0.46), look.skin);
        p.Shape(Ellipse(hw * 0.5, cy + hh * 0.08, hw * 0.14, hh * 0.1), look.skin.Darker(0.92));
        Eyes(p, look, hw * 0.06, cy - hh * 0.06, hh * 0.1);
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, hw * 0.06, cy + hh * 0.26);
                cairo_line_to(cr, hw * 0.32, cy + hh * 0.22);
            },
            s.ink, 2);
    } else if (look.head == "orc") {
        p.Shape(RoundRect(-hw * 0.52, cy - hh * 0.48, hw * 1.04, hh * 0.98, hh * 0.32), look.skin);
        p.Flat(RoundRect(-hw * 0.1, cy - hh * 0.24, hw * 0.62, hh * 0.1, 3), look.skin.Darker(0.7));
        Eyes(p, look, hw * 0.08, cy - hh * 0.04, hh * 0.09);
        for (double x : {hw * 0.12, hw * 0.38})
            p.Shape(Poly({{x - 3, cy + hh * 0.3}, {x, cy + hh * 0.08}, {x + 3, cy + hh * 0.3}}), s.Color("bone"),
                    {true, false, false, 0.6});
    } else if (look.head == "skull") {
        // The jaw comes before the cranium, which then overlaps its upper edge.
        p.Shape(RoundRect(-hw * 0.26, cy + hh * 0.14, hw * 0.62, hh * 0.34, 6), look.skin.Darker(0.9));
        p.Shape(Ellipse(0, cy - hh * 0.06, hw * 0.5, hh * 0.42), look.skin);
        Eyes(p, look, hw * 0.02, cy - hh * 0.02, hh * 0.1);
        for (int i = 0; i < 3; ++i)
            p.Stroke(
                [=](cairo_t *cr) {
                    double x = -hw * 0.1 + i * hw * 0.16;
                    cairo_move_to(cr, x, cy + hh * 0.3);
                    cairo_line_to(cr, x, cy + hh * 0.44);
                },
                s.ink, 2);
    } else if (look.head == "beast") {
        for (int side : {-1, 1})
            p.Shape(Circle(side * hw * 0.3, cy - hh * 0.4, hh * 0.16), look.skin.Darker(0.9));
        p.Shape(Ellipse(0, cy, hw * 0.5, hh * 0.46), look.skin);
        p.Shape(Ellipse(hw * 0.42, cy + hh * 0.12, hw * 0.2, hh * 0.16), look.skin.Lighter(0.3));
        p.Flat(Ellipse(hw * 0.56, cy + hh * 0.06, hw * 0.06, hh * 0.05), s.ink);
        Eyes(p, look, hw * 0.0, cy - hh * 0.1, hh * 0.09);
    } else { // human
        p.Shape(Ellipse(0, cy, hw * 0.48, hh * 0.48), look.skin);
        // Hair is added just for the hats that leave it in view. Under the others it would show
        // past the hat, so a human with horns or a bandana has none.
        if (look.hat == "none" || look.hat == "crown" || look.hat == "feather")
            p.Shape(Smooth({{-hw * 0.5, cy + hh * 0.1},
                            {-hw * 0.46, cy - hh * 0.5},
                            {hw * 0.3, cy - hh * 0.58},
                            {hw * 0.5, cy - hh * 0.2},
                            {-hw * 0.1, cy - hh * 0.26}}),
                    look.second);
        Eyes(p, look, hw * 0.08, cy - hh * 0.02, hh * 0.09);
        p.Flat(Ellipse(hw * 0.02, cy + hh * 0.2, hw * 0.07, hh * 0.05), s.Color("crimson").Lighter(0.4).Alpha(0.7));
    }
    DrawHat(p, look, hw, hh);
}

void DrawBody(Painter &p, const CreatureLook &look, double bw, double bh, bool robe) {
    const Style &s = p.S();
    double skirt = robe ? bh * 0.45 : 0;
    p.Shape(
        [=](cairo_t *cr) {
            // The hem flares by 0.3 of the skirt on each side. Without a robe skirt is 0, so the
            // same path closes as a plain torso at the waist.
            cairo_move_to(cr, -bw * 0.5 - skirt * 0.3, skirt);
            cairo_curve_to(cr, -bw * 0.52, -bh * 0.4, -bw * 0.5, -bh * 0.9, -bw * 0.34, -bh);
            cairo_line_to(cr, bw * 0.34, -bh);
            cairo_curve_to(cr, bw * 0.5, -bh * 0.9, bw * 0.52, -bh * 0.4, bw * 0.5 + skirt * 0.3, skirt);
            cairo_close_path(cr);
        },
        look.main);
    // Clothing follows the hat. The robe is set for wizard, feather and crown, so it never
    // competes with the helm or hood cases.
    if (look.hat == "helm") { // a breastplate
        p.Shape(RoundRect(-bw * 0.3, -bh * 0.92, bw * 0.6, bh * 0.6, 6), look.second, {true, true, true, 0.7});
        p.Shape(Circle(0, -bh * 0.62, bh * 0.1), look.accent, {true, false, false, 0.6});
    } else if (look.hat == "hood") { // a strap across
        p.Stroke(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -bw * 0.36, -bh * 0.95);
                cairo_line_to(cr, bw * 0.4, -bh * 0.2);
            },
            look.second, 5);
    } else if (robe) {
        p.Flat(RoundRect(-bw * 0.06, -bh * 0.98, bw * 0.12, bh + skirt, 3), look.accent.Alpha(0.9));
    }
    // The belt and buckle are painted after the chest details so that the breastplate, strap and
    // robe trim pass beneath them.
    p.Flat(RoundRect(-bw * 0.5, -bh * 0.3, bw, bh * 0.14, 2), look.second.Darker(0.8));
    p.Flat(RoundRect(-bw * 0.08, -bh * 0.32, bw * 0.16, bh * 0.18, 2), s.Color("gold"));
    if (look.boss) // a mantle marks the boss
        p.Shape(Smooth({{-bw * 0.56, -bh * 0.86}, {0, -bh * 1.08}, {bw * 0.56, -bh * 0.86}, {0, -bh * 0.66}}),
                look.second.Lighter(0.1));
}

// The hip is at the origin and the leg hangs down by l, so rotating the slot swings the leg from
// the hip.
void DrawLeg(Painter &p, const CreatureLook &look, double w, double l) {
    const Style &s = p.S();
    p.Shape(Capsule(0, 0, 0, l - w * 0.5, w * 0.5), look.second);
    // The boot runs from -0.55 w to 0.8 w, longer to the right, so the toe points the way the
    // creature faces.
    p.Shape(RoundRect(-w * 0.55, l - w * 0.7, w * 1.35, w * 0.75, w * 0.3), s.Color("dark_leather"));
}

// The shoulder is at the origin. For w = 11 and l = 22 the hand is centred about 17 px below it,
// close to the weapon slot, which lies 20 px below the shoulder.
void DrawArm(Painter &p, const CreatureLook &look, double w, double l) {
    p.Shape(Capsule(0, 0, 0, l - w * 0.6, w * 0.5), look.main.Darker(0.95));
    p.Shape(Circle(0, l - w * 0.45, w * 0.55), look.skin);
}

void DrawBlob(Painter &p, const CreatureLook &look, double w, double h, bool floater) {
    if (floater)
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -w * 0.5, -h * 0.45);
                cairo_curve_to(cr, -w * 0.52, -h * 1.08, w * 0.52, -h * 1.08, w * 0.5, -h * 0.45);
                cairo_line_to(cr, w * 0.5, -h * 0.05);
                // Four scallops run from right to left, each a quarter of the width and each
                // starting where the last one ended. The fourth ends at w * 0.5 - w = -w * 0.5,
                // directly below the left side of the dome, so the path closes cleanly there.
                for (int i = 0; i < 4; ++i) {
                    double x0 = w * 0.5 - i * w * 0.25;
                    cairo_curve_to(cr, x0 - w * 0.06, h * 0.12, x0 - w * 0.19, h * 0.12, x0 - w * 0.25, -h * 0.05);
                }
                cairo_close_path(cr);
            },
            look.main);
    else
        p.Shape(
            [=](cairo_t *cr) {
                cairo_move_to(cr, -w * 0.5, 0);
                cairo_curve_to(cr, -w * 0.58, -h * 0.7, -w * 0.2, -h, 0, -h);
                cairo_curve_to(cr, w * 0.2, -h, w * 0.58, -h * 0.7, w * 0.5, 0);
                cairo_close_path(cr);
            },
            look.main);
    CreatureLook face = look;
    Eyes(p, face, w * 0.02, -h * 0.55, h * 0.1);
    p.Stroke(
        [=](cairo_t *cr) {
            cairo_move_to(cr, w * 0.08, -h * 0.3);
            cairo_curve_to(cr, w * 0.14, -h * 0.24, w * 0.26, -h * 0.24, w * 0.32, -h * 0.3);
        },
        p.S().ink, 2.5);
    // DrawHat expects a head standing on the origin, so the origin moves up the body for it. With
    // h = 52 the hat's top line falls at -0.62 h - 0.5 h, about -58, just above the body. The
    // restore puts the origin back for whatever is drawn next.
    p.Save();
    p.Translate(0, -h * 0.62);
    CreatureLook hatOnly = look;
    DrawHat(p, hatOnly, w * 0.8, h * 0.5);
    p.Restore();
}

// Turns a look into parts with their places and drawing functions. Sizes are in design px with
// look.size left out. Each picture is larger than its shape, and the pivot is worked out from that
// margin, so a change to a margin has to change both.
Rig MakeRig(const CreatureLook &look) {
    Rig rig;
    // The build changes widths. The one height it affects is the biped torso, 32 instead of 30 for
    // bulky. An unknown build counts as normal.
    double b = look.build == "slim" ? 0.9 : look.build == "bulky" ? 1.2 : 1.0;
    rig.b = b;
    // Room above the head for the hat. It enlarges the head picture and raises headTop, so too
    // small a value would crop the hat and put slot_ui too low.
    double hatExtra = look.hat == "wizard"    ? 36
                      : look.hat == "crown"   ? 20
                      : look.hat == "horns"   ? 20
                      : look.hat == "feather" ? 26
                      : look.hat == "none"    ? 4
                                              : 10;
    Part shadow{"shadow", 60 * b, 18, 0.5, 0.5, {0, 0}};
    shadow.draw = [](Painter &p) { p.Flat(Ellipse(0, 0, 28, 7), p.S().Color("shadow")); };
    rig.parts.push_back(shadow);
    // The ring is pushed after the shadow and before the body parts, so it lies on the ground
    // beneath the creature.
    if (look.boss || look.elite) {
        Part ring{"ring", 100 * b, 34, 0.5, 0.5, {0, 0}};
        bool boss = look.boss;
        ring.draw = [boss, b](Painter &p) {
            Rgb c = boss ? p.S().Color("gold") : p.S().Color("steel");
            p.Stroke(Ellipse(0, 0, 44 * b, 13), p.S().ink, 7);
            p.Stroke(Ellipse(0, 0, 44 * b, 13), c, 4);
            // A boss gets six stars, 60 degrees apart, and an elite four, 90 degrees apart. The
            // same count must be used in the angle below, or the stars would not be evenly spaced.
            // A creature that is both is drawn as a boss.
            for (int i = 0; i < (boss ? 6 : 4); ++i) {
                double a = i * 2 * 3.14159265 / (boss ? 6 : 4);
                double x = std::cos(a) * 44 * b, y = std::sin(a) * 13;
                p.Shape(Star(x, y, 4, 6, 2.5), c.Lighter(0.3), {true, false, false, 0.6});
            }
        };
        rig.parts.push_back(ring);
    }
    if (look.plan == "blob" || look.plan == "floater") {
        bool floater = look.plan == "floater";
        double w = 60 * b, h = 52;
        // The pivot leaves 10 px below the origin for the outline and a floater's hem: with h = 52
        // it is 82 / 92, about 0.891. A floater's body is placed 16 px up, which makes it hover
        // over its shadow.
        Part body{"body", w + 30, h + 40, 0.5, (h + 30) / (h + 40), {0, floater ? -16.0 : 0.0}};
        CreatureLook s2 = look;
        body.draw = [s2, w, h, floater](Painter &p) { DrawBlob(p, s2, w, h, floater); };
        rig.parts.push_back(body);
        // Without this the animations would take the biped branch and look for arms that a blob
        // does not have.
        rig.legs = false;
        rig.weapon = {w * 0.42, floater ? -36.0 : -20.0};
        rig.headTop = (floater ? -16 : 0) - h - 14;
    } else {
        double lw = 12 * b, ll = 20, aw = 11 * b, al = 22;
        double bw = 34 * b, bh = look.build == "bulky" ? 32 : 30;
        double hw = look.head == "orc" ? 46 : 44, hh = 40;
        // These hats also give the body a long robe. The same flag sizes the body picture below
        // and is passed to DrawBody, so the two agree about the skirt.
        bool robe = look.hat == "wizard" || look.hat == "feather" || look.hat == "crown";
        auto leg = [&](const char *name, double x, Rgb tint) {
            // The picture starts 4 px above the hip: with ll = 20 the pivot is 4 / 28, about
            // 0.143. The rest is room for the outline at the sides and the boot at the bottom.
            Part p{name, lw + 14, ll + 8, 0.5, 4 / (ll + 8), {x, -18}, tint};
            CreatureLook s2 = look;
            // Copies are captured because the rig outlives this call, while look, lw and ll do
            // not.
            p.draw = [s2, lw, ll](Painter &pp) { DrawLeg(pp, s2, lw, ll); };
            return p;
        };
        auto arm = [&](const char *name, double x, Rgb tint) {
            Part p{name, aw + 12, al + 10, 0.5, 4 / (al + 10), {x, -42}, tint};
            CreatureLook s2 = look;
            p.draw = [s2, aw, al](Painter &pp) { DrawArm(pp, s2, aw, al); };
            return p;
        };
        // Back limbs are darkened a little so they read as farther away than the front ones.
        Rgb back{0.74, 0.74, 0.78, 1};
        // From here the order is far leg, far arm, near leg, body, head, near arm. A robe
        // therefore covers the legs, the head covers the collar and the near arm stays in front.
        rig.parts.push_back(leg("leg_back", -6 * b, back));
        rig.parts.push_back(arm("arm_back", -14 * b, back));
        rig.parts.push_back(leg("leg_front", 6 * b, {1, 1, 1, 1}));
        double skirt = robe ? bh * 0.45 : 0;
        Part body{"body", bw + 24, bh + skirt + 16, 0.5, (bh + 8) / (bh + skirt + 16), {0, -14}};
        CreatureLook s2 = look;
        body.draw = [s2, bw, bh, robe](Painter &p) { DrawBody(p, s2, bw, bh, robe); };
        rig.parts.push_back(body);
        double headH = hh + hatExtra + 12, headW = hw * 1.9 + 12;
        // The neck is 6 px above the lower edge of the picture. For a bare head, headH is 40 + 4 +
        // 12 = 56, so the pivot is 50 / 56. The head's place at -40 is below the shoulders at -44,
        // which hides the join.
        Part head{"head", headW, headH, 0.5, (headH - 6) / headH, {0, -40}};
        head.draw = [s2, hw, hh](Painter &p) { DrawHead(p, s2, hw, hh); };
        rig.parts.push_back(head);
        rig.parts.push_back(arm("arm_front", 14 * b, {1, 1, 1, 1}));
        rig.weapon = {15 * b, -22};
        // For a biped with no hat this is -40 - 40 - 4 = -84, and with a wizard hat -116.
        rig.headTop = -40 - hh - hatExtra;
    }
    Part fx{"fx", 80, 80, 0.5, 0.5, {0, -36}};
    fx.draw = [](Painter &p) {
        Rgb c = p.S().Color("paper");
        for (Pt d : std::vector<Pt>{{-14, 6}, {12, 8}, {0, -12}, {-4, 14}, {16, -6}})
            p.Shape(Circle(d.x, d.y, 14), c.Alpha(0.9), {true, true, false});
    };
    // Last, so the dust is painted in front of the creature. It stays hidden except in dead1.
    rig.parts.push_back(fx);
    return rig;
}

// ---------------------------------------------------------------- rig data

json K(double t, std::initializer_list<std::pair<const char *, json>> values) {
    json k = {{"time", t}};
    for (auto &[key, v] : values)
        k[key] = v;
    return k;
}

// Makes a slot that holds a named empty display and no image. The scales are written as a pair
// when either differs from 1, and are left out when both are 1.
json Empty(const std::string &slot, const std::string &display, double x, double y, double sx = 1, double sy = 1) {
    json t = {{"x", x}, {"y", y}};
    if (sx != 1 || sy != 1) {
        t["scaleX"] = sx;
        t["scaleY"] = sy;
    }
    return {{"name", slot},
            {"parent", "root"},
            {"displays", json::array({{{"name", display}, {"type", "empty"}, {"transform", t}}})}};
}

// A colour track gives the whole slot colour, so the part's own tint has to be multiplied in. A
// back limb of 0.74, 0.74, 0.78 under a flash of 1, 0.38, 0.38 becomes about 0.74, 0.28, 0.30 and
// stays darker than the front one.
std::string TintHex(Rgb tint, Rgb flash) {
    return Rgb{tint.r * flash.r, tint.g * flash.g, tint.b * flash.b, tint.a * flash.a}.Hex();
}

// One armature of a creature kind: its parts as images, the slots in draw order and the animations.
json ArmatureJson(const Rig &rig, const CreatureLook &look, const std::string &armatureName, json &images,
                  const std::string &imagePrefix, const std::string &pictureFolder) {
    // Lengths and places are multiplied by this size, while pivots are fractions and angles are
    // degrees, so neither of those is.
    double s = look.size;
    json slots = json::array();
    auto partOf = [&](const std::string &name) -> const Part * {
        for (const Part &p : rig.parts)
            if (p.name == name)
                return &p;
        return nullptr;
    };
    for (const Part &p : rig.parts) {
        std::string image = imagePrefix + p.name;
        // images is shared by the armatures of one file, and the prefix keeps the parts of two
        // kinds from overwriting each other. The path must match the one DrawCreatures passes to
        // DrawPartPicture.
        images[image] = {{"path", pictureFolder + "/" + p.name},
                         {"width", std::round(p.w * s * 10) / 10},
                         {"height", std::round(p.h * s * 10) / 10},
                         {"pivot", {std::round(p.px * 1000) / 1000, std::round(p.py * 1000) / 1000}}};
        json slot = {{"name", p.name},
                     {"parent", "root"},
                     {"transform", {{"x", p.pos.x * s}, {"y", p.pos.y * s}}},
                     {"displays", json::array({{{"image", image}}})}};
        if (p.tint.r != 1 || p.tint.g != 1 || p.tint.b != 1)
            slot["color"] = p.tint.Hex();
        // Index -1 shows no display, so the dust is hidden in the setup pose.
        if (p.name == "fx")
            slot["displayIndex"] = -1;
        slots.push_back(slot);
    }
    // The move box does not grow with the creature, while the hit box does: at size 1.1 the hit
    // box is at -49.5 with scales 0.66 and 0.99, and the move box keeps -20 and 0.3.
    slots.push_back(Empty("move_box", "move_box_1", 0, -20, 0.3, 0.3));
    slots.push_back(Empty("hit_box", "hit_box_1", 0, -45 * s, 0.6 * s, 0.9 * s));
    slots.push_back(Empty("slot_weapon", "weapon", rig.weapon.x * s, rig.weapon.y * s));
    slots.push_back(Empty("slot_aim", "aim", 30, -45 * s));
    slots.push_back(Empty("slot_state", "state", 0, -45 * s));
    slots.push_back(Empty("slot_hit", "hit", 0, -45 * s));
    // Placed 16 px above the hat before scaling, so at size 1 a biped with no hat has it at -100.
    slots.push_back(Empty("slot_ui", "ui", 0, (rig.headTop - 16) * s));

    // X and Y give the resting place of a slot in scaled px. Keyframes in this function hold
    // absolute places, so each movement is written as this value plus an offset. A name that is
    // neither a part nor slot_weapon gives 0.
    auto X = [&](const std::string &slot) {
        const Part *p = partOf(slot);
        return p ? p->pos.x * s : (slot == "slot_weapon" ? rig.weapon.x * s : 0.0);
    };
    auto Y = [&](const std::string &slot) {
        const Part *p = partOf(slot);
        return p ? p->pos.y * s : (slot == "slot_weapon" ? rig.weapon.y * s : 0.0);
    };
    // The shadow and ring are left out because they stay on the ground while the body moves, and
    // the dust because it has its own timing.
    std::vector<std::string> visible;
    for (const Part &p : rig.parts)
        if (p.name != "fx" && p.name != "shadow" && p.name != "ring")
            visible.push_back(p.name);
    std::vector<std::string> carried = visible; // what moves with the body
    carried.push_back("slot_weapon");

    json anims = json::array();
    // Appends an animation and returns its slot tracks inside the array, so what is written
    // through the pointer goes straight into the output.
    auto anim = [&](const char *name, double duration, int playTimes) {
        anims.push_back({{"name", name}, {"duration", duration}, {"playTimes", playTimes}, {"slots", json::object()}});
        return &anims.back()["slots"];
    };
    // Used by the animations that show no dust. dead1 does not call it, since it writes its own fx
    // track. The array is spelled out because nlohmann json may read braces around a single value
    // as that value and not as a list of one.
    auto hideFx = [&](json *sl) { (*sl)["fx"] = json::array({K(0, {{"displayIndex", -1}, {"tween", false}})}); };

    // stand1: breathing
    {
        json *sl = anim("stand1", 1.0, 0);
        hideFx(sl);
        if (rig.legs) {
            (*sl)["body"] = {K(0, {{"scaleY", 1}}), K(0.5, {{"scaleY", 0.96}, {"ease", "inOutSine"}}),
                             K(1, {{"scaleY", 1}})};
            // The body shrinks to 0.96 from the waist, which lowers shoulders 30 px up by 1.2 px.
            // The head, arms and weapon sink by 1.4 px at the same moment, so they stay joined to
            // it.
            for (const char *part : {"head", "arm_front", "arm_back", "slot_weapon"}) {
                double y = Y(part);
                (*sl)[part] = {K(0, {{"y", y}, {"ease", "inOutSine"}}),
                               K(0.5, {{"y", y + 1.4 * s}, {"ease", "inOutSine"}}), K(1, {{"y", y}})};
            }
            (*sl)["arm_back"][1]["rotation"] = -4;
            (*sl)["arm_front"][1]["rotation"] = 4;
        } else {
            double y = Y("body");
            (*sl)["body"] = {K(0, {{"scaleX", 1}, {"scaleY", 1}, {"y", y}, {"ease", "inOutSine"}}),
                             K(0.5, {{"scaleX", 1.05},
                                     {"scaleY", 0.94},
                                     {"y", y + (look.plan == "floater" ? -4 * s : 0)},
                                     {"ease", "inOutSine"}}),
                             K(1, {{"scaleX", 1}, {"scaleY", 1}, {"y", y}})};
        }
        if (partOf("ring"))
            (*sl)["ring"] = {K(0, {{"scaleX", 1}, {"scaleY", 1}}), K(0.5, {{"scaleX", 1.08}, {"scaleY", 1.08}}),
                             K(1, {{"scaleX", 1}, {"scaleY", 1}})};
    }
    // walk1: legs swing, body bobs
    {
        json *sl = anim("walk1", 0.5, 0);
        hideFx(sl);
        if (rig.legs) {
            (*sl)["leg_front"] = {K(0, {{"rotation", -28}}), K(0.25, {{"rotation", 28}}), K(0.5, {{"rotation", -28}})};
            (*sl)["leg_back"] = {K(0, {{"rotation", 28}}), K(0.25, {{"rotation", -28}}), K(0.5, {{"rotation", 28}})};
            // Legs are skipped because their tracks were just written, and keeping them out of the
            // bob leaves the hips at their height. The others rise twice per cycle, once for each
            // step. The rotations below are added to frames this loop makes, so they must come
            // after it.
            for (const std::string &part : carried) {
                if (part == "leg_front" || part == "leg_back")
                    continue;
                double y = Y(part);
                (*sl)[part] = {K(0, {{"y", y}}), K(0.125, {{"y", y - 2.5 * s}}), K(0.25, {{"y", y}}),
                               K(0.375, {{"y", y - 2.5 * s}}), K(0.5, {{"y", y}})};
            }
            (*sl)["arm_back"][0]["rotation"] = 24;
            (*sl)["arm_back"][2]["rotation"] = -24;
            (*sl)["arm_back"][4]["rotation"] = 24;
            (*sl)["body"][1]["rotation"] = 3;
            (*sl)["body"][3]["rotation"] = 3;
        } else {
            double y = Y("body");
            (*sl)["body"] = {K(0, {{"y", y}, {"scaleY", 0.92}, {"scaleX", 1.06}, {"ease", "outQuad"}}),
                             K(0.25, {{"y", y - 10 * s}, {"scaleY", 1.06}, {"scaleX", 0.96}, {"ease", "inQuad"}}),
                             K(0.5, {{"y", y}, {"scaleY", 0.92}, {"scaleX", 1.06}})};
            // The weapon makes the same 10 px hop as the body at the same times, so it does not
            // drift away from it.
            double wy = Y("slot_weapon");
            (*sl)["slot_weapon"] = {K(0, {{"y", wy}}), K(0.25, {{"y", wy - 10 * s}}), K(0.5, {{"y", wy}})};
        }
    }
    // attack1: wind up, strike, recover
    {
        json *sl = anim("attack1", 0.45, 1);
        hideFx(sl);
        // Gives each carried slot four frames: rest, 3 px back, 6 px forward, rest. The branches
        // below add to these frames by index or replace the whole track, so this loop has to run
        // first.
        for (const std::string &part : carried) {
            double x = X(part);
            (*sl)[part] = {K(0, {{"x", x}}), K(0.12, {{"x", x - 3 * s}, {"ease", "inBack"}}),
                           K(0.24, {{"x", x + 6 * s}}), K(0.45, {{"x", x}})};
        }
        if (rig.legs) {
            // The hand follows the arm round its shoulder, and the weapon with it.
            const Part *arm = partOf("arm_front");
            // The hand's distance from the shoulder: (-22 + 42) * s, which is 20 px at size 1.
            double sx = arm->pos.x * s, sy = arm->pos.y * s, len = (rig.weapon.y - arm->pos.y) * s;
            // The blade goes back over the shoulder on the wind-up and comes down in front on the strike.
            auto hand = [&](double deg, double blade, double shift, double t, const char *ease) {
                // The angle is measured from an arm hanging straight down, and positive angles
                // swing it backwards. At 120 degrees and size 1 the hand is 17.3 px behind the
                // shoulder and 10 px above it. At -70 it is 18.8 px in front and 6.8 px below.
                // shift then adds the lunge the rest of the body makes.
                double a = deg * 3.14159265358979 / 180;
                return K(t, {{"x", sx - len * std::sin(a) + shift},
                             {"y", sy + len * std::cos(a)},
                             {"rotation", blade},
                             {"ease", ease}});
            };
            (*sl)["arm_front"] = {K(0, {{"x", X("arm_front")}, {"rotation", 0}}),
                                  K(0.12, {{"x", X("arm_front") - 3 * s}, {"rotation", 120}, {"ease", "inBack"}}),
                                  K(0.24, {{"x", X("arm_front") + 6 * s}, {"rotation", -70}}),
                                  K(0.45, {{"x", X("arm_front")}, {"rotation", 0}})};
            (*sl)["slot_weapon"] = {hand(0, 0, 0, 0, "linear"), hand(120, -55, -3 * s, 0.12, "inBack"),
                                    hand(-70, 110, 6 * s, 0.24, "outQuad"), hand(0, 0, 0, 0.45, "linear")};
            (*sl)["body"][1]["rotation"] = -6;
            (*sl)["body"][2]["rotation"] = 8;
            (*sl)["body"][3]["rotation"] = 0;
        } else {
            (*sl)["body"][1]["scaleX"] = 0.9;
            (*sl)["body"][2]["scaleX"] = 1.2;
            (*sl)["body"][3]["scaleX"] = 1;
        }
    }
    // hurt1: a red flash and a knock back
    {
        json *sl = anim("hurt1", 0.3, 1);
        hideFx(sl);
        // Keeps red and cuts green and blue, so the multiplied colours turn towards red.
        Rgb flash{1, 0.38, 0.38, 1};
        for (const std::string &part : carried) {
            double x = X(part);
            // The first frame is already 5 px back, so the knock is immediate and the rest of the
            // animation is the return to place.
            json frames = {K(0, {{"x", x - 5 * s}, {"ease", "outQuad"}}), K(0.3, {{"x", x}})};
            // slot_weapon is carried but is not a part, so it gets the movement without a colour.
            if (const Part *p = partOf(part)) {
                frames[0]["color"] = TintHex(p->tint, flash);
                frames[1]["color"] = TintHex(p->tint, {1, 1, 1, 1});
            }
            (*sl)[part] = frames;
        }
        // Only a biped has a head part. On a blob, indexing this track would create one for a slot
        // that does not exist.
        if (partOf("head")) {
            (*sl)["head"][0]["rotation"] = -12;
            (*sl)["head"][1]["rotation"] = 0;
        }
    }
    // dead1: the body tumbles, a puff of dust, everything fades
    {
        json *sl = anim("dead1", 0.7, 1);
        // Runs over the visible parts and not the carried slots, so slot_weapon has no track here.
        // The colour holds until 0.4 and then fades, which lets the fall be seen before the body
        // disappears.
        for (const std::string &part : visible) {
            const Part *p = partOf(part);
            json frames = {K(0, {{"color", TintHex(p->tint, {1, 1, 1, 1})}}),
                           K(0.4, {{"color", TintHex(p->tint, {1, 1, 1, 1})}}),
                           K(0.7, {{"color", TintHex(p->tint, {1, 1, 1, 0})}})};
            (*sl)[part] = frames;
        }
        // Adds the tumble to frames 0 and 1 of a track the loop above has made, so it must follow
        // that loop. The last frame keeps just the faded colour. For the head at size 1, y goes
        // from -40 to -14 while it turns by -80 degrees.
        auto fall = [&](const std::string &part, double dx, double dy, double rot) {
            json &f = (*sl)[part];
            f[0]["x"] = X(part);
            f[0]["y"] = Y(part);
            f[0]["rotation"] = 0;
            f[0]["ease"] = "outQuad";
            f[1]["x"] = X(part) + dx * s;
            f[1]["y"] = Y(part) + dy * s;
            f[1]["rotation"] = rot;
        };
        if (rig.legs) {
            fall("head", -16, 26, -80);
            fall("body", -6, 4, -70);
            fall("arm_front", -10, 24, 70);
            fall("arm_back", -14, 18, 60);
            fall("leg_front", 0, 6, -50);
            fall("leg_back", 0, 6, 40);
        } else {
            // With no limbs to scatter, the body flattens to a quarter of its height and spreads
            // to one and a half times its width.
            json &f = (*sl)["body"];
            f[0]["scaleY"] = 1;
            f[0]["scaleX"] = 1;
            f[1]["scaleY"] = 0.25;
            f[1]["scaleX"] = 1.5;
        }
        (*sl)["fx"] = {K(0, {{"displayIndex", -1}, {"tween", false}}),
                       K(0.3, {{"displayIndex", 0}, {"scaleX", 0.4}, {"scaleY", 0.4}, {"color", "#FFFFFFFF"}}),
                       K(0.7, {{"scaleX", 1.6}, {"scaleY", 1.3}, {"color", "#FFFFFF00"}})};
        // The ring and shadow are not among the visible parts, so they get fades of their own,
        // which start at once instead of at 0.4.
        if (partOf("ring"))
            (*sl)["ring"] = {K(0, {{"color", "#FFFFFFFF"}}), K(0.7, {{"color", "#FFFFFF00"}})};
        (*sl)["shadow"] = {K(0, {{"color", "#FFFFFFFF"}}), K(0.7, {{"color", "#FFFFFF00"}})};
    }
    // The leaderboard statues stand the rig on a plinth: own_normal waits as stand1 does, own_start (the
    // player walked up) hops on the spot, waving.
    {
        // Index 0 is stand1 because its block runs first, and an animation added ahead of it would
        // be copied instead. The copy is renamed, so stand1 itself is unchanged.
        json standing = anims[0];
        standing["name"] = "own_normal";
        anims.push_back(standing);
        json *sl = anim("own_start", 0.8, 0);
        hideFx(sl);
        // Up 12 px by 0.2, down by 0.4, then still until 0.8, which leaves a pause between hops.
        // The rotations below use frames 1 and 2, the top of the hop and the landing.
        for (const std::string &part : carried) {
            double y = Y(part);
            (*sl)[part] = {K(0, {{"y", y}, {"ease", "outQuad"}}), K(0.2, {{"y", y - 12 * s}, {"ease", "inQuad"}}),
                           K(0.4, {{"y", y}}), K(0.8, {{"y", y}})};
        }
        if (rig.legs) {
            (*sl)["arm_back"][1]["rotation"] = -40;
            (*sl)["arm_back"][2]["rotation"] = 0;
            (*sl)["leg_front"][1]["rotation"] = -20;
            (*sl)["leg_back"][1]["rotation"] = 20;
            (*sl)["leg_front"][2]["rotation"] = 0;
            (*sl)["leg_back"][2]["rotation"] = 0;
        } else {
            (*sl)["body"][0]["scaleY"] = 0.9;
            (*sl)["body"][1]["scaleY"] = 1.1;
            (*sl)["body"][2]["scaleY"] = 0.9;
            (*sl)["body"][3]["scaleY"] = 1;
        }
    }
    return {
        {"name", armatureName}, {"bones", json::array({{{"name", "root"}}})}, {"slots", slots}, {"animations", anims}};
}

// Draws one part as its own picture. Sizes are rounded up so that a fraction of a pixel is not cut
// off: 56 px at size 1.1 is 61.6 and gets 62.
void DrawPartPicture(Gen &gen, const Part &part, double size, const std::string &path) {
    Canvas c(int(std::ceil(part.w * size)), int(std::ceil(part.h * size)), 2);
    Painter p(gen.style, c.cr());
    p.ScaleBy(size, size);
    // Comes after the scaling, so the pivot can be given in design px. It puts the origin where
    // the part's draw function expects it.
    p.Translate(part.px * part.w, part.py * part.h);
    part.draw(p);
    gen.Png(path, c);
}

// The whole creature in its setup pose, feet at the origin.
void DrawFigure(Painter &p, const Rig &rig, bool withShadow) {
    cairo_t *cr = p.cr();
    for (const Part &part : rig.parts) {
        if (part.name == "fx" || (!withShadow && (part.name == "shadow" || part.name == "ring")))
            continue;
        p.Save();
        p.Translate(part.pos.x, part.pos.y);
        // Among the parts of MakeRig, the back limbs are the ones with red below 1.
        if (part.tint.r < 1) {
            // Back limbs sit in shade, as the slot tint does in the game.
            cairo_push_group(cr);
            part.draw(p);
            // The limb is drawn into a group first so that it can be used twice, as the picture
            // and as the mask for its shade. The popped pattern belongs to this function, which is
            // why it is destroyed below.
            cairo_pattern_t *drawn = cairo_pop_group(cr);
            cairo_set_source(cr, drawn);
            cairo_paint(cr);
            // Black at 1 - 0.74 = 0.26 opacity, masked by the limb's own shape, darkens the limb
            // and leaves what is around it alone.
            cairo_set_source_rgba(cr, 0, 0, 0, 1 - part.tint.r);
            cairo_mask(cr, drawn);
            cairo_pattern_destroy(drawn);
        } else {
            part.draw(p);
        }
        p.Restore();
    }
}

// The looks file is read at the first call and kept for the rest of the run, so later changes to
// it are not seen. A failed read also counts as loaded, which keeps its error from being reported
// again by each portrait.
std::map<long long, CreatureLook> &Looks(Gen &gen) {
    static std::map<long long, CreatureLook> looks;
    static bool loaded = false;
    if (!loaded) {
        looks = LoadLooks(gen);
        loaded = true;
    }
    return looks;
}

} // namespace

// Scales the figure so that the stretch from the hat top to the bottom line fills 92% of the box,
// centred on cx, cy. It does not clip: a biped's legs still hang out below the box, so the caller
// has to clip if they must not show.
void DrawCreaturePortrait(Gen &gen, Painter &p, long long id, double cx, double cy, double size) {
    CreatureLook look = LookFor(gen, Looks(gen), id);
    Rig rig = MakeRig(look);
    // Head and shoulders fill the box.
    double bottom = rig.legs ? -26 : 0, range = bottom - rig.headTop;
    // A biped with no hat has a range of -26 + 84 = 58, so a box of 120 gives a scale of about
    // 1.9. A taller hat makes the range larger and the face smaller.
    double k = size * 0.92 / range;
    p.Save();
    p.Translate(cx, cy);
    p.ScaleBy(k, k);
    p.Translate(0, -(rig.headTop + bottom) / 2);
    DrawFigure(p, rig, false);
    p.Restore();
}

// Works in stages that depend on each other: collect the ids and the files they go to, draw the
// part pictures and keep the rigs, write the armature files from those rigs, then draw the single
// pictures the rows name.
void DrawCreatures(Gen &gen) {
    auto &looks = Looks(gen);
    // Which file and armature each kind's rig goes to: its own file, and also the file its row names when
    // that file is not authored (content that names a new file gets it drawn).
    std::map<std::string, std::vector<std::pair<std::string, long long>>> files;
    std::set<long long> ids;
    for (const json &row : gen.content.Rows("CreatureData")) {
        if (!row.is_object() || !row.contains("creatureID"))
            continue;
        long long id = row["creatureID"].get<long long>();
        ids.insert(id);
        // Each row gets a file and armature named by its id, whether or not it names a file as
        // well.
        files["Armatures/creature/" + std::to_string(id) + "_Data"].push_back({std::to_string(id), id});
        for (auto [fileField, nameField] :
             {std::pair{"ArmatureFile", "ArmatureName"}, {"NPCArmatureFile", "NPCArmature"}}) {
            std::string file = row.value(fileField, ""), name = row.value(nameField, "");
            // Both the file and the armature name are needed, so a row with just one of the pair
            // adds nothing here.
            if (file.empty() || name.empty())
                continue;
            std::string data = ArmatureDataPath(file);
            // An authored file is left out, so the generated rig does not take its place.
            if (!gen.Authored(data, {".json"}))
                files[data].push_back({name, id});
        }
    }
    // Runs once ids is complete. A look without a row gets a note and no pictures or armature,
    // since the loops below go by ids.
    for (auto &[id, look] : looks)
        if (!ids.count(id))
            gen.Note("creatures.json names " + std::to_string(id) + ", which has no CreatureData row");

    std::map<long long, Rig> rigs;
    for (long long id : ids) {
        CreatureLook look = LookFor(gen, looks, id);
        Rig rig = MakeRig(look);
        std::string folder = "Image/Creature/" + std::to_string(id);
        // The pictures are drawn at look.size, the same factor ArmatureJson uses for the widths,
        // heights and places it writes.
        for (const Part &part : rig.parts)
            DrawPartPicture(gen, part, look.size, folder + "/" + part.name);
        // Kept so that a creature that goes into several files uses one rig for all of them.
        rigs[id] = rig;
    }
    for (auto &[file, entries] : files) {
        json images = json::object(), armatures = json::array();
        std::set<std::string> names;
        for (auto &[name, id] : entries) {
            // When several rows name the same armature in one file, the first row's creature is
            // used and the rest are skipped, which keeps the names in a file unique.
            if (!names.insert(name).second)
                continue;
            CreatureLook look = LookFor(gen, looks, id);
            // Also adds this creature's entries to images, so the loop has to finish before data
            // is put together below.
            armatures.push_back(ArmatureJson(rigs[id], look, name, images, std::to_string(id) + "_",
                                             "Image/Creature/" + std::to_string(id)));
        }
        std::string stem = LastName(file);
        // Drops the last five characters, the length of _Data, so 12_Data gives the name 12.
        json data = {{"name", stem.substr(0, stem.size() - 5)},
                     {"pixelsPerUnit", 100},
                     {"images", images},
                     {"armatures", armatures}};
        gen.Json(file, data);
    }

    // The pictures the rows name: the icon (head and shoulders) and the full figure.
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        // Pictures of other tables are passed over, and so are paths that gen already counts as
        // done.
        if (ref->table != "CreatureData" || gen.Done(ref->path))
            continue;
        long long id = ref->row.value("creatureID", 0LL);
        CreatureLook look = LookFor(gen, looks, id);
        Rig rig = MakeRig(look);
        // The Graphic field gets the full figure, and any other picture field of the table gets
        // the round icon.
        if (ref->field == "Graphic") {
            Canvas c(256, 320);
            Painter p(gen.style, c.cr());
            p.Glow(128, 200, 120, look.main.Lighter(0.5).Alpha(0.5));
            p.Translate(128, 300);
            // Fits each figure to 250 px from feet to hat top. The feet are at y = 300, so the top
            // comes to 50 on the 320 px canvas whatever the creature's height.
            double k = 250 / -rig.headTop;
            p.ScaleBy(k, k);
            DrawFigure(p, rig, true);
            gen.Png(ref->path, c);
        } else {
            Canvas c(128, 128);
            Painter p(gen.style, c.cr());
            p.Shape(Circle(64, 64, 60), look.main.Lighter(0.55), {true, false, false});
            // A cairo clip can only be narrowed until the state is restored, so the save and
            // restore around it let the border below be drawn whole. The clip radius of 58 is just
            // inside the border's 60, which hides the edge of the cut.
            p.Save();
            cairo_arc(c.cr(), 64, 64, 58, 0, 2 * 3.14159265);
            cairo_clip(c.cr());
            DrawCreaturePortrait(gen, p, id, 64, 64, 120);
            p.Restore();
            p.Stroke(Circle(64, 64, 60), look.boss ? gen.style.Color("gold") : gen.style.ink, look.boss ? 5 : 3);
            gen.Png(ref->path, c);
        }
    }

    // The shared one-piece body older rows use: a plain figure of the default kind.
    {
        // Derived and not LookFor, so no look line or row can affect this picture. The plan, head,
        // hat and colours are then fixed by hand, and the build is what remains from the derived
        // look.
        CreatureLook look = Derived(gen.style, 0);
        look.plan = "biped";
        look.head = "human";
        look.hat = "hood";
        look.main = gen.style.Color("olive");
        look.second = gen.style.Color("leather");
        look.skin = gen.style.Color("skin_light");
        look.accent = gen.style.Color("paper");
        Rig rig = MakeRig(look);
        Canvas c(60, 90, 2);
        Painter p(gen.style, c.cr());
        p.Translate(30, 88);
        // A hood gives headTop -90, so the scale is 86 / 90, about 0.96. With the feet at y = 88
        // the figure's top comes to 2, leaving 2 px free at both ends of the 90 px canvas.
        double k = 86 / -rig.headTop;
        p.ScaleBy(k, k);
        DrawFigure(p, rig, false);
        gen.Png("Image/Creature/body", c);
    }
}

} // namespace art
