// Gear: weapons by style and level (the fight rig and every weapon picture the rows name), and the icons of
// items, equipment, skills, fires, talents and buffs, each derived from its row.
#include "Gen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <tuple>

namespace art {
namespace {

using nlohmann::json;

// What the weapon drawers need to know about a weapon. DrawWeapons fills it by position, as in
// {style, 1, 0, -1}, so the order of the fields matters.
struct WeaponLook {
    std::string style; // sword katana bow crossbow wand staff
    int level = 1;
    // Handed to Style::Element. It tints the head of a wand or staff at any level, and the metal
    // from level 5 on.
    int attrib = 0;
    int quality = -1; // -1: from the level
};

// The six styles as the game numbers them (WeaponStyle: 1 sword ... 6 light) and names them in rows.
const std::vector<std::string> &StyleKeys() {
    // The position is the style's number less one. StyleByNumber, the "icon_<style>_<level>" names
    // and the hash fallback of StyleKey all rest on this order, so a new style goes at the end,
    // and even that can move the fallback of unknown names.
    static const std::vector<std::string> keys = {"sword", "katana", "bow", "crossbow", "wand", "staff"};
    return keys;
}

// Turns a row's name into one of StyleKeys. Trailing digits go first, then one underscore, so
// "JPSword_03" becomes "jpsword" and then "katana". A name that matches nothing is hashed to a
// style, so it gets the same one each time and callers need no error path.
std::string StyleKey(std::string name) {
    name = Lower(name);
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold when
    // the name is not ASCII.
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    if (name == "jpsword" || name == "katana")
        return "katana";
    if (name == "magicwand" || name == "wand")
        return "wand";
    if (name == "light" || name == "staff")
        return "staff";
    for (const std::string &k : StyleKeys())
        if (name == k)
            return k;
    return StyleKeys()[StableHash(name) % StyleKeys().size()];
}

// Numbers outside 1 to 6 give the sword.
std::string StyleByNumber(int style) {
    return style >= 1 && style <= int(StyleKeys().size()) ? StyleKeys()[size_t(style - 1)] : StyleKeys()[0];
}

struct StyleBox {
    // px and py are fractions of w and h, not units: the sword's grip is at 0.5 × 24 = 12 across
    // and 0.84 × 86 = 72.24 down.
    double w, h, px, py; // fight image size and grip pivot
    Pt gem;              // where the level gem sits, from the grip
};

// These numbers belong with the coordinates in DrawWeaponShape. The sword's tip is 72 above the
// grip, and the pivot leaves 72.24 above it, so the blade just fits. A longer blade needs a taller
// box or a lower pivot, or it is cut off at the top. Any other style name gets the sword's box.
StyleBox BoxOf(const std::string &style) {
    if (style == "katana")
        return {20, 92, 0.5, 0.84, {0, -6}};
    if (style == "bow")
        return {40, 84, 0.62, 0.5, {-6, 0}};
    if (style == "crossbow")
        return {52, 62, 0.5, 0.78, {0, -30}};
    if (style == "wand")
        return {22, 58, 0.5, 0.8, {0, -36}};
    if (style == "staff")
        return {30, 104, 0.5, 0.72, {0, -60}};
    return {24, 86, 0.5, 0.84, {0, -8}};
}

// Level 1 is iron, 2 and 3 steel, 4 gold, and from 5 on the metal is a light tint of the weapon's
// element.
Rgb Metal(const Style &s, const WeaponLook &w) {
    if (w.level >= 5)
        return s.Element(w.attrib == 0 ? 0 : w.attrib).Lighter(0.55);
    if (w.level == 4)
        return s.Color("gold");
    return w.level >= 2 ? s.Color("steel") : s.Color("iron");
}

// Turns gold at level 3, the same level at which DrawWeaponShape adds its fancy parts.
Rgb Trim(const Style &s, const WeaponLook &w) {
    return w.level >= 3 ? s.Color("gold") : s.Color("bronze");
}

Rgb GemColor(const Style &s, int level) {
    static const char *ladder[] = {"iron", "heal", "exp", "arcane", "gold", "crimson"};
    // The colours repeat every six levels: level 8 gives (8 - 1 + 600) % 6 = 1, "heal". Adding
    // 600, a multiple of 6, leaves the order alone and keeps the index from going negative for a
    // level of 0 or below.
    return s.Color(ladder[(level - 1 + 600) % 6]);
}

// The weapon standing up, the grip at the origin.
void DrawWeaponShape(Painter &p, const WeaponLook &w) {
    // Up is negative y, so the blade or head lies at negative y and the pommel or butt at positive
    // y. Later shapes cover earlier ones, which sets the order in each branch. The origin and
    // scale are the caller's: nothing here moves the painter.
    const Style &s = p.S();
    Rgb metal = Metal(s, w), trim = Trim(s, w), wood = s.Color("leather");
    bool fancy = w.level >= 3;
    if (w.style == "sword") {
        p.Shape(Poly({{-6, -8}, {-6, -62}, {0, -72}, {6, -62}, {6, -8}}), metal);
        p.Stroke(
            [](cairo_t *cr) {
                cairo_move_to(cr, 0, -12);
                cairo_line_to(cr, 0, -60);
            },
            metal.Darker(0.8), 1.5);
        p.Shape(RoundRect(-12, -10, 24, 6, 3), trim);
        p.Shape(RoundRect(-3.5, -4, 7, 12, 2), wood);
        p.Shape(Circle(0, 10, 4), trim);
        if (fancy)
            p.Shape(Poly({{-12, -10}, {-16, -16}, {-8, -10}}), trim, {true, false, false, 0.6});
    } else if (w.style == "katana") {
        p.Shape(Smooth({{-3, -6}, {-4, -40}, {-1, -70}, {4, -78}, {4, -40}, {3, -6}}), metal);
        p.Shape(Ellipse(0, -5, 8, 3), trim);
        p.Shape(RoundRect(-3, -3, 6, 16, 2), s.Color("night"));
        for (int i = 0; i < 3; ++i)
            p.Flat(Poly({{-3, -1.0 + i * 5}, {3, 1.5 + i * 5}, {-3, 4.0 + i * 5}}), s.Color("paper").Alpha(0.7));
    } else if (w.style == "bow") {
        // The string goes first so that the limbs and the grip lie over it.
        p.Stroke(
            [](cairo_t *cr) {
                cairo_move_to(cr, -9, -38);
                cairo_line_to(cr, -9, 38);
            },
            s.Color("paper"), 1.5);
        p.Shape(
            [](cairo_t *cr) {
                // The two curves share their end points but bend by different amounts. Halfway
                // down, the outer one reaches x = 14.25 and the inner one 6.75, so the limb is 7.5
                // thick at the grip and runs to a point at both tips.
                cairo_move_to(cr, -9, -40);
                cairo_curve_to(cr, 22, -30, 22, 30, -9, 40);
                cairo_curve_to(cr, 12, 24, 12, -24, -9, -40);
                cairo_close_path(cr);
            },
            fancy ? metal.Mix(wood, 0.4) : wood);
        p.Shape(RoundRect(4, -7, 8, 14, 3), trim);
    } else if (w.style == "crossbow") {
        p.Shape(RoundRect(-5, -40, 10, 52, 4), wood);
        p.Shape(
            [](cairo_t *cr) {
                // Built like the bow's limb, but lying across the stock: the two curves peak at y
                // = -38 and y = -33.5, which makes the arm 4.5 thick in the middle.
                cairo_move_to(cr, -24, -26);
                cairo_curve_to(cr, -12, -42, 12, -42, 24, -26);
                cairo_curve_to(cr, 12, -36, -12, -36, -24, -26);
                cairo_close_path(cr);
            },
            metal);
        p.Stroke(
            [](cairo_t *cr) {
                cairo_move_to(cr, -23, -26);
                cairo_line_to(cr, 0, -20);
                cairo_line_to(cr, 23, -26);
            },
            s.Color("paper"), 1.2);
        // Drawn after the string, so the loaded bolt lies on top of it.
        p.Shape(Poly({{-2.5, -24}, {0, -46}, {2.5, -24}}), metal.Darker(0.9), {true, false, false, 0.6});
        p.Shape(RoundRect(-6, 0, 12, 6, 2), trim);
    } else if (w.style == "wand") {
        p.Shape(RoundRect(-3, -30, 6, 40, 3), fancy ? s.Color("night") : wood);
        p.Shape(RoundRect(-4.5, -4, 9, 5, 2), trim);
        // The glow comes before the star so that it stays behind it. Both are centred at (0, -36),
        // the point BoxOf gives for the wand's gem.
        p.Glow(0, -36, 12, s.Element(w.attrib).Alpha(0.7));
        p.Shape(Star(0, -36, 5, 8, 3.5), s.Element(w.attrib).Lighter(0.35), {true, false, false, 0.7});
    } else { // staff
        p.Shape(RoundRect(-3.5, -52, 7, 76, 3), wood);
        // The ring's centre is the staff's gem point in BoxOf. A gem of radius 5 reaches at most
        // 5.5 from there, inside the hole of 6.5; the gold star added from level 10 reaches 8 and
        // overlaps the ring.
        p.Shape(Ring(0, -60, 11, 6.5), trim);
        p.Glow(0, -60, 16, s.Element(w.attrib).Alpha(0.7));
        if (fancy)
            p.Shape(Poly({{-11, -60}, {-15, -72}, {-6, -66}}), trim, {true, false, false, 0.6});
    }
}

// Draws at the origin, so the caller moves the painter first. GemColor repeats every six levels,
// and the shape tells the rounds apart: a disc for levels 1 and 2, a four-pointed star from 3, six
// points from 7, and a gold star behind it from 10. The glow starts at level 4. Levels 1 and 7 are
// thus both iron, but one is a disc and the other a star.
void DrawGem(Painter &p, int level, double r) {
    const Style &s = p.S();
    Rgb c = GemColor(s, level);
    if (level >= 4)
        p.Glow(0, 0, r * 2.2, c.Alpha(0.55));
    int points = level >= 7 ? 6 : 4;
    if (level >= 10)
        p.Shape(Star(0, 0, 8, r * 1.6, r * 0.8), s.Color("gold"), {true, false, false, 0.5});
    p.Shape(level >= 3 ? Star(0, 0, points, r * 1.1, r * 0.62, -90) : Circle(0, 0, r * 0.8), c,
            {true, true, true, 0.6});
}

// A weapon lying at 45 degrees across a square picture (with its gem), for the bag and the forge.
void DrawWeaponPicture(Painter &p, const WeaponLook &w, double size) {
    // Only the proportions of the box are used here; the scale comes from size. The last step
    // moves the painter on to the gem point, so the gem turns and grows with the weapon, and
    // Restore then undoes all of it for the caller.
    StyleBox box = BoxOf(w.style);
    p.Save();
    p.Translate(size / 2, size / 2);
    // The margins on the box leave room for the turned weapon. For a sword at size 160 this is
    // 147.2 / max(103.2, 38.4), about 1.43.
    double k = size * 0.92 / std::max(box.h * 1.2, box.w * 1.6);
    p.ScaleBy(k, k);
    p.Rotate(w.style == "bow" || w.style == "crossbow" ? 35 : 45);
    // The shape's origin is its grip, which is off centre. This moves the middle of the box's
    // height onto the centre of the picture: 0.34 × 86 = 29.24 for the sword, nothing for the bow,
    // whose pivot is at half height.
    p.Translate(0, (box.py - 0.5) * box.h);
    DrawWeaponShape(p, w);
    p.Translate(box.gem.x, box.gem.y);
    DrawGem(p, w.level, 5);
    p.Restore();
}

// Everything is inset by the outline width, so the plate's outline has room inside the picture.
// The coloured border is 5% of the size but never thinner than 2: 5.6 at size 112, while the floor
// takes over below size 40.
void QualityFrame(Painter &p, double size, int quality) {
    const Style &s = p.S();
    Rgb q = s.Quality(quality);
    double m = s.outlineWidth;
    p.Shape(RoundRect(m, m, size - 2 * m, size - 2 * m, size * 0.16), s.Ui("panel_dark").Mix(q, 0.25),
            {true, false, false});
    p.Stroke(
        RoundRect(m + size * 0.05, m + size * 0.05, size - 2 * m - size * 0.1, size - 2 * m - size * 0.1, size * 0.12),
        q, std::max(2.0, size * 0.05));
}

// Reads the look from either weapon table, with defaults for missing fields. A default covers only
// a missing key: json's value() throws when the field is there with the wrong type, null included.
WeaponLook WeaponFromRow(const ContentRef &ref) {
    WeaponLook w;
    if (ref.table == "WeaponData") {
        w.style = StyleKey(ref.row.value("ArmatureName", StyleByNumber(ref.row.value("Style", 1))));
        // The style number, when the row has one, wins over the armature's name.
        if (ref.row.contains("Style"))
            w.style = StyleByNumber(ref.row.value("Style", 1));
        w.level = ref.row.value("Level", 1);
        w.attrib = ref.row.value("Attrib", 0);
    } else {
        // Here the ID holds both parts: "sword_03" gives the style "sword" and the digits "03",
        // level 3. The digits are gathered from the whole ID, so one with a second number in it
        // would run the two together. No digits means level 1.
        std::string id = ref.row.value("StyleID", "");
        w.style = StyleKey(id);
        std::string digits;
        for (char c : id)
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
        w.level = digits.empty() ? 1 : std::stoi(digits);
    }
    // "_q2": the small icon of quality 2.
    size_t at = ref.path.rfind("_q");
    // The last "_q" in the path counts, and only one digit after it is read. The length test keeps
    // a path that ends in "_q" from being read past its end. Without a digit, quality stays -1 and
    // WeaponIcon works it out from the level.
    if (at != std::string::npos && at + 2 < ref.path.size() &&
        std::isdigit(static_cast<unsigned char>(ref.path[at + 2])))
        w.quality = ref.path[at + 2] - '0';
    return w;
}

// Frames by the given quality, or else by level: level 3 gives quality 2, and high levels stop at
// the last quality the style has. It does not ask gen.Done itself; the loop over the rows does
// that before calling.
void WeaponIcon(Gen &gen, const std::string &path, const WeaponLook &w, double size, bool frame) {
    Canvas c(static_cast<int>(size), static_cast<int>(size));
    Painter p(gen.style, c.cr());
    if (frame)
        QualityFrame(p, size, w.quality >= 0 ? w.quality : std::min(w.level - 1, gen.style.QualityCount() - 1));
    DrawWeaponPicture(p, w, size);
    gen.Png(path, c);
}

int MaxWeaponLevel(const Gen &gen) {
    int level = 20; // the fight rig names gems 01 to 20
    for (const json &r : gen.content.Rows("WeaponData"))
        level = std::max(level, r.value("Level", 1));
    // Two digits are all the "%02d" names allow for, so the range ends at 99.
    return std::min(level, 99);
}

// Three steps: the parts of the fight rig, the pictures the weapon rows name, and the names built
// from style, level and quality. Only the second reads the rows' looks; the others take their
// WeaponLook from the loop counters.
void DrawWeapons(Gen &gen) {
    const Style &s = gen.style;
    // The fight rig: the style's picture in weapon_body, the level's gem in weapon_png (the fight swaps the
    // gem's image by level: "01", "02" ...).
    for (const std::string &style : StyleKeys()) {
        StyleBox box = BoxOf(style);
        Canvas c(int(box.w), int(box.h), 2);
        Painter p(s, c.cr());
        // Puts the origin on the grip, where DrawWeaponShape expects it. The part is drawn at
        // level 1 without a gem, because the gem is a picture of its own.
        p.Translate(box.px * box.w, box.py * box.h);
        DrawWeaponShape(p, {style, 1, 0, -1});
        gen.Png("Image/Weapon/part/" + style, c);
    }
    for (int level = 1; level <= MaxWeaponLevel(gen); ++level) {
        Canvas c(20, 20, 2);
        Painter p(s, c.cr());
        p.Translate(10, 10);
        DrawGem(p, level, 5);
        char name[16];
        std::snprintf(name, sizeof name, "%02d", level);
        gen.Png(std::string("Image/Weapon/level/") + name, c);
    }
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        // The other tables are left to DrawItems and DrawIcons.
        if ((ref->table != "WeaponData" && ref->table != "WeaponStyleLevelData") || gen.Done(ref->path))
            continue;
        WeaponLook w = WeaponFromRow(*ref);
        // The field decides size and frame: 160 without a frame for the large picture, 112 framed
        // for the icon, and 64 framed for any other field.
        if (ref->field == "Picture")
            WeaponIcon(gen, ref->path, w, 160, false);
        else if (ref->field == "Icon")
            WeaponIcon(gen, ref->path, w, 112, true);
        else
            WeaponIcon(gen, ref->path, w, 64, true);
    }
    // Names the game builds in code: "Images/icon/icon_<style>_<level>" and the quality cards of a new weapon.
    for (size_t i = 0; i < StyleKeys().size(); ++i) {
        for (int level = 1; level <= MaxWeaponLevel(gen); ++level) {
            char name[64];
            // Styles count from 1 here: "icon_2_07" is the katana at level 7.
            std::snprintf(name, sizeof name, "Images/icon/icon_%zu_%02d", i + 1, level);
            WeaponIcon(gen, name, {StyleKeys()[i], level, 0, -1}, 112, true);
        }
        // The quality sets the level too: card 0 shows a level 1 weapon and card 3 a level 4 one,
        // so the metal improves along with the frame.
        for (int q = 0; q < 4; ++q)
            WeaponIcon(gen, "Images/ui/get_weapon/" + std::to_string(q) + "_weapon_" + std::to_string(i + 1),
                       {StyleKeys()[i], q + 1, 0, q}, 160, true);
    }
}

// ---------------------------------------------------------------- icons

struct GlyphLook {
    std::string glyph;
    Rgb color;
};

// Picks a glyph and colour from words in the name, and the first match wins, so narrow words stand
// before wide ones: "weaponexp" and "talentexp" before "exp", and "weaponexp" before "weapon". A
// new word goes above any shorter word it contains.
GlyphLook ItemLook(Gen &gen, const std::string &name) {
    const Style &s = gen.style;
    std::string n = Lower(name);
    // Needed for the tests that look at the start or the whole of the name: "item_pp" has to
    // become "pp", and "item_ad" has to become "ad".
    if (StartsWith(n, "item_"))
        n = n.substr(5);
    if (n.find("diamond") != std::string::npos)
        return {"gem", s.Color("diamond")};
    if (n.find("gold") != std::string::npos || n.find("coin") != std::string::npos)
        return {"coin", s.Color("gold")};
    if (n.find("weaponexp") != std::string::npos)
        return {"hammer", s.Color("steel")};
    if (n.find("talentexp") != std::string::npos)
        return {"book", s.Color("violet")};
    if (n.find("exp") != std::string::npos)
        return {"star", s.Color("exp")};
    if (n.find("crystal") != std::string::npos) {
        // "crystal2" gives quality 3, since the names count from 0 and one is added. A name that
        // does not end in a digit is treated as crystal 0.
        int q = std::isdigit(static_cast<unsigned char>(n.back())) ? n.back() - '0' : 0;
        return {"crystal", s.Quality(q + 1).Lighter(0.1)};
    }
    if (n.find("noad") != std::string::npos || n.find("free_quan") != std::string::npos)
        return {"noplay", s.Ui("blue")};
    if (n == "ad" || n.find("video") != std::string::npos)
        return {"play", s.Ui("red")};
    if (n.find("red") != std::string::npos)
        return {"envelope_red", s.Color("crimson")};
    if (n == "pp" || n.find("pp") == 0)
        return {"drop", s.Color("pp")};
    if (n.find("dice") != std::string::npos)
        return {"dice", s.Color("paper")};
    if (n.find("stone") != std::string::npos || n.find("select_touch") != std::string::npos)
        return {"stone", s.Color("arcane")};
    if (n.find("monthly") != std::string::npos)
        return {"calendar", s.Ui("red")};
    if (n.find("weekly") != std::string::npos)
        return {"calendar", s.Ui("blue")};
    if (n.find("weapon") != std::string::npos)
        return {"sword", s.Color("steel")};
    if (n.find("equip") != std::string::npos)
        return {"armor", s.Color("steel")};
    if (n.find("material") != std::string::npos)
        return {"stone", s.Color("bronze")};
    if (n.find("scroll") != std::string::npos)
        return {"scroll", s.Color("crimson")};
    // A name with no known word still gets a steady look, because the glyph and the hue are both
    // drawn from its hash.
    Rng r(StableHash(n));
    const auto &names = GlyphNames();
    return {names[size_t(r.Int(int(names.size())))], Rgb::FromHue(r.Unit(), 0.6, 0.85)};
}

// From a normal size of 96, "_big" gives 160 and "_small" or "_s" gives 48. The result can be a
// fraction: 112 grows to 186.67, which callers cut to 186 for the canvas but keep whole for
// drawing.
double SizeOfVariant(const std::string &path, double normal) {
    if (EndsWith(path, "_big"))
        return normal * 5 / 3;
    if (EndsWith(path, "_small") || EndsWith(path, "_s"))
        return normal / 2;
    return normal;
}

void PlainIcon(Gen &gen, const std::string &path, const GlyphLook &look, double size) {
    Canvas c(static_cast<int>(size), static_cast<int>(size));
    Painter p(gen.style, c.cr());
    p.Glow(size / 2, size / 2, size * 0.5, look.color.Lighter(0.4).Alpha(0.35));
    Glyph(p, look.glyph, size / 2, size / 2, size * 0.8, look.color);
    gen.Png(path, c);
}

// The hero an item row stands for ("item_hero_knight" -> the creature whose icon ends in "/knight").
long long HeroOfItem(const Gen &gen, const std::string &name) {
    std::string n = Lower(name);
    // Returns 0 for "no hero", and DrawItems then falls back to a plain icon. For
    // "item_hero_knight" the match is at 5, and skipping the five letters of "hero_" leaves
    // "knight".
    size_t at = n.find("hero_");
    if (at == std::string::npos)
        return 0;
    std::string hero = n.substr(at + 5);
    // The first row that fits wins, by the end of its icon path or by a name that contains the
    // hero's. The slash in the icon test keeps "knight" from matching an icon that ends in
    // "/darkknight". The is_object test has to come first, because value() throws on anything
    // else.
    for (const json &r : gen.content.Rows("CreatureData"))
        if (r.is_object() && (EndsWith(Lower(r.value("Icon", "")), "/" + hero) ||
                              Lower(r.value("Name", "")).find(hero) != std::string::npos))
            return r.value("creatureID", 0LL);
    return 0;
}

// Hero items show the creature's portrait in a round medal, and the rest get the glyph ItemLook
// picks. The counter and store icons at the end take the same route by name, without a row.
void DrawItems(Gen &gen) {
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        if (ref->table != "ItemData" || gen.Done(ref->path))
            continue;
        std::string name = ref->row.value("Name", LastName(ref->path));
        double size = SizeOfVariant(ref->path, 96);
        if (long long hero = HeroOfItem(gen, name)) {
            Canvas c(static_cast<int>(size), static_cast<int>(size));
            Painter p(gen.style, c.cr());
            p.Shape(Circle(size / 2, size / 2, size / 2 - 3), gen.style.Quality(4).Lighter(0.3), {true, false, false});
            p.Save();
            // The portrait is cut to a circle one unit smaller than the disc behind it. A cairo
            // clip can only shrink until the state is restored, so Save has to come before it and
            // Restore before the gold rim, which would otherwise lose its outer part.
            cairo_arc(c.cr(), size / 2, size / 2, size / 2 - 4, 0, 2 * 3.14159265);
            cairo_clip(c.cr());
            DrawCreaturePortrait(gen, p, hero, size / 2, size / 2, size * 0.95);
            p.Restore();
            p.Stroke(Circle(size / 2, size / 2, size / 2 - 3), gen.style.Color("gold"), std::max(2.0, size * 0.04));
            gen.Png(ref->path, c);
            continue;
        }
        PlainIcon(gen, ref->path, ItemLook(gen, name), size);
    }
    // Counter and store icons the game names in code.
    for (const char *name : {"icon_exp", "gold", "diamond", "weaponexp", "video_icon", "random_dice", "select_touch",
                             "free_quan_icon_s", "pp", "crystal0", "crystal1", "crystal2", "crystal3"})
        PlainIcon(gen, std::string("Images/valueicon/") + name, ItemLook(gen, name), 64);
}

// Follows two links, from the fire's ID to its BulletID and from there to the bullet's Armature,
// in lower case for the word tests. If either link fails the result is "", which GlyphOfBullet
// turns into "star" and ColorOfBullet into steel.
std::string BulletKindOfFire(const Gen &gen, long long fireId) {
    // The default of -1 keeps a row without an ID from matching fire 0, which callers pass when a
    // skill has no fire.
    for (const json &f : gen.content.Rows("FireData"))
        if (f.is_object() && f.value("ID", -1LL) == fireId) {
            long long bullet = f.value("BulletID", 0LL);
            for (const json &b : gen.content.Rows("BulletData"))
                if (b.is_object() && b.value("bulletID", -1LL) == bullet)
                    return Lower(b.value("Armature", ""));
        }
    return "";
}

// The list is searched from the top, so its order settles names with two words: "fire_arrow" gives
// the arrow, as "arrow" stands before "fire".
std::string GlyphOfBullet(const std::string &kind) {
    static const std::vector<std::pair<const char *, const char *>> map = {
        {"slash", "sword"}, {"blade", "sword"}, {"arrow", "arrow"},    {"bolt", "arrow"},  {"orb", "orb"},
        {"blast", "swirl"}, {"spark", "bolt"},  {"lightning", "bolt"}, {"ember", "flame"}, {"fire", "flame"},
        {"ice", "snow"},    {"frost", "snow"},  {"poison", "drop"},    {"beam", "bolt"},   {"trap", "gear"}};
    for (auto &[key, glyph] : map)
        if (kind.find(key) != std::string::npos)
            return glyph;
    return "star";
}

// Tests the element words first, unlike GlyphOfBullet, so the two add up: "fire_arrow" becomes an
// arrow in the colour of fire.
Rgb ColorOfBullet(const Style &s, const std::string &kind) {
    if (kind.find("ember") != std::string::npos || kind.find("fire") != std::string::npos)
        return s.Color("fire");
    if (kind.find("ice") != std::string::npos || kind.find("frost") != std::string::npos)
        return s.Color("ice");
    if (kind.find("spark") != std::string::npos || kind.find("beam") != std::string::npos)
        return s.Color("lightning");
    if (kind.find("orb") != std::string::npos)
        return s.Color("arcane");
    if (kind.find("poison") != std::string::npos)
        return s.Color("poison");
    if (kind.find("blast") != std::string::npos)
        return s.Color("holy");
    return s.Color("steel");
}

// The glyph and its colour come from the shot the skill fires, and the background from the skill's
// ID. Skills that share a fire therefore share a glyph but usually differ in background.
void SkillIcon(Gen &gen, const std::string &path, long long id, long long fireId, double size, bool round) {
    const Style &s = gen.style;
    std::string kind = BulletKindOfFire(gen, fireId);
    Rgb glyph = ColorOfBullet(s, kind);
    // Seeded by the ID and not the path, so the icon a skill's row names and "Images/skills/<id>"
    // get the same background.
    Rng r(StableHash("skill " + std::to_string(id)));
    Rgb back = Rgb::FromHue(r.Unit(), 0.45, 0.42);
    Canvas c(static_cast<int>(size), static_cast<int>(size));
    Painter p(s, c.cr());
    IconBadge(p, size, back, GlyphOfBullet(kind), glyph, round);
    gen.Png(path, c);
}

// DrawIcons uses this for buffs as well, with the whole path in place of a name, so a word in a
// folder's name counts too. When no word fits, the hash picks a glyph, the same one each time for
// the same text.
std::string TalentGlyph(const std::string &name) {
    static const std::vector<std::pair<const char *, const char *>> map = {
        {"might", "fist"},  {"vigour", "heart"}, {"vigor", "heart"}, {"bulwark", "shield"}, {"quick", "arrow"},
        {"siphon", "drop"}, {"stride", "boot"},  {"crit", "star"},   {"luck", "dice"},      {"wisdom", "book"}};
    std::string n = Lower(name);
    for (auto &[key, glyph] : map)
        if (n.find(key) != std::string::npos)
            return glyph;
    const auto &names = GlyphNames();
    return names[StableHash(n) % names.size()];
}

// The first loop draws what the rows name, with one branch per table, and passes over tables it
// has no branch for. The rest draws fixed names, mostly one picture per quality.
void DrawIcons(Gen &gen) {
    const Style &s = gen.style;
    for (const ContentRef *ref : gen.content.Of(ContentRef::Kind::Picture)) {
        if (gen.Done(ref->path))
            continue;
        const json &row = ref->row;
        if (ref->table == "SkillData") {
            // Only the first fire counts. contains has to be asked first, because indexing a const
            // json object with a missing key is undefined. A missing or empty array gives 0.
            long long fire =
                row.contains("FireArray") && !row["FireArray"].empty() ? row["FireArray"][0].get<long long>() : 0;
            SkillIcon(gen, ref->path, row.value("ID", 0LL), fire, 112, false);
        } else if (ref->table == "FireData") {
            // A fire row is its own fire, so its ID serves both as the seed of the background and
            // as the fire to look up.
            SkillIcon(gen, ref->path, row.value("ID", 0LL), row.value("ID", 0LL), 96, true);
        } else if (ref->table == "TalentData") {
            Canvas c(112, 112);
            Painter p(s, c.cr());
            IconBadge(p, 112, s.Ui("panel_light"), TalentGlyph(LastName(ref->path)), s.Color("gold"), true);
            gen.Png(ref->path, c);
        } else if (ref->table == "A_EquipData" || ref->table == "A_EquipFightIconData") {
            std::string name = LastName(ref->path);
            // The name holds both the set and the slot: "iron_3" is set "iron", slot 3, the
            // amulet. A name without a final digit counts as slot 0, the helmet, and the remainder
            // by 6 keeps larger digits inside the list.
            int slot = std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
            std::string set = name.substr(0, name.find('_'));
            static const char *glyphs[] = {"helmet", "armor", "boot", "amulet", "ring", "shield"};
            // Coloured by the set alone, so all the pieces of one set match.
            Rgb color = Rgb::FromHue(double(StableHash(set) % 1000) / 1000, 0.4, 0.8);
            int quality = row.value("Quality", 1);
            double size = ref->table == "A_EquipData" ? 112 : 64;
            Canvas c(static_cast<int>(size), static_cast<int>(size));
            Painter p(s, c.cr());
            QualityFrame(p, size, quality);
            Glyph(p, glyphs[slot % 6], size / 2, size / 2, size * 0.66, color);
            gen.Png(ref->path, c);
        } else if (ref->table == "MaterialData") {
            // A forge material is a crystal of the element of the shot it teaches, framed by its quality.
            std::string kind = BulletKindOfFire(gen, row.value("FireID", 0LL));
            Rgb color = ColorOfBullet(s, kind);
            double size = SizeOfVariant(ref->path, 112);
            Canvas c(static_cast<int>(size), static_cast<int>(size));
            Painter p(s, c.cr());
            QualityFrame(p, size, row.value("Quality", 0));
            p.Glow(size / 2, size / 2, size * 0.4, color.Alpha(0.45));
            // The crystal sits a little above the middle, and the shot's mark is drawn after it in
            // the lower right corner, lighter so that it stands out where the two overlap.
            Glyph(p, "crystal", size / 2, size * 0.48, size * 0.62, color);
            Glyph(p, GlyphOfBullet(kind), size * 0.74, size * 0.74, size * 0.3, color.Lighter(0.5));
            gen.Png(ref->path, c);
        } else if (ref->table == "Roguelike_ScrollData") {
            int quality = row.value("Quality", 0);
            double size = SizeOfVariant(ref->path, 112);
            Canvas c(static_cast<int>(size), static_cast<int>(size));
            Painter p(s, c.cr());
            QualityFrame(p, size, quality);
            Glyph(p, "scroll", size / 2, size / 2, size * 0.66, s.Color("paper"));
            // The path picks the seal, so the scroll's normal and "_big" pictures may carry
            // different seals.
            Rng r(StableHash(ref->path));
            static const char *seals[] = {"flame", "snow", "bolt", "heart", "star", "eye"};
            Glyph(p, seals[r.Int(6)], size * 0.72, size * 0.72, size * 0.3, s.Color("crimson"));
            gen.Png(ref->path, c);
        } else if (ref->table == "BuffData") {
            Rgb color;
            std::string body = row.value("BodyColor", "");
            // Moves the first two characters to the end, so "80FF0000" is parsed as "#FF000080";
            // the alpha is then set to 1 whatever they said. The length is tested first because
            // substr throws when it starts past the end. Text of another length, or text Parse
            // refuses, gets a hue from the path.
            if (body.size() == 8 && Rgb::Parse("#" + body.substr(2) + body.substr(0, 2), color)) {
                color.a = 1;
            } else {
                color = Rgb::FromHue(double(StableHash(ref->path) % 1000) / 1000);
            }
            Canvas c(64, 64);
            Painter p(s, c.cr());
            IconBadge(p, 64, color.Darker(0.6), TalentGlyph(ref->path), color.Lighter(0.3), true);
            gen.Png(ref->path, c);
        }
    }
    // Skill icons the control panel names in code: "Images/skills/<id>".
    for (const json &row : gen.content.Rows("SkillData")) {
        // value() throws on a row that is not an object, so such rows are passed over.
        if (!row.is_object())
            continue;
        long long id = row.value("ID", 0LL);
        long long fire =
            row.contains("FireArray") && !row["FireArray"].empty() ? row["FireArray"][0].get<long long>() : 0;
        SkillIcon(gen, "Images/skills/" + std::to_string(id), id, fire, 112, false);
    }
    // A slot whose skill is not unlocked yet shows skill 0's icon, greyed under its lock.
    SkillIcon(gen, "Images/skills/0", 0, 0, 112, false);
    // The attribute marks and the empty equipment slots.
    Rgb ice = s.Element(1), fire = s.Element(2), poison = s.Element(3);
    for (auto [name, glyph, color] : std::vector<std::tuple<std::string, std::string, Rgb>>{
             {"ice", "snow", ice}, {"fire", "flame", fire}, {"poison", "drop", poison}}) {
        Canvas c(40, 40);
        Painter p(s, c.cr());
        Glyph(p, glyph, 20, 20, 34, color);
        gen.Png("Images/ui/little_icon/" + name, c);
    }
    {
        // No painter is made for this one: the canvas is saved just as it was created.
        Canvas c(10, 10);
        gen.Png("Images/ui/all/null10", c);
    }
    // Weapon cells and the weapon description's backing, by quality (the windows name them in code).
    for (int q = 0; q <= 5; ++q) {
        {
            Canvas c(112, 112);
            Painter p(s, c.cr());
            QualityFrame(p, 112, q);
            gen.Png("Images/ui/bag/itembg" + std::to_string(q), c);
        }
        Canvas c(320, 160);
        Painter p(s, c.cr());
        p.Shape(RoundRect(4, 4, 312, 152, 14), s.Quality(q).Darker(0.35).Alpha(0.9), {true, false, false});
        p.Stroke(RoundRect(4, 4, 312, 152, 14), s.Quality(q), 3);
        gen.Png("Images/ui/result/weaponbg" + std::to_string(q), c);
    }
    for (auto [name, path] :
         std::vector<std::pair<std::string, PathFn>>{{"circle", Circle(48, 48, 36)},
                                                     {"hex", Star(48, 48, 3, 40, 40, -90)},
                                                     {"square", RoundRect(14, 14, 68, 68, 10)},
                                                     {"diamond", Poly({{48, 8}, {88, 48}, {48, 88}, {8, 48}})}}) {
        Canvas c(96, 96);
        Painter p(s, c.cr());
        p.Shape(path, s.Ui("panel_dark").Alpha(0.8), {true, false, false});
        p.Stroke(path, s.Ui("panel_light"), 3);
        gen.Png("Images/eicon/" + name, c);
    }
    // The scroll window's row backgrounds, one per scroll quality: a dark plate edged in the quality colour.
    std::set<int> scrollQualities;
    // The set keeps one entry per quality, however many scrolls share it, so each background is
    // drawn once. Rows without a quality count as 0.
    for (const json &row : gen.content.Rows("Roguelike_ScrollData"))
        scrollQualities.insert(row.value("Quality", 0));
    for (int q : scrollQualities) {
        Canvas c(640, 116);
        Painter p(s, c.cr());
        PathFn plate = RoundRect(3, 3, 634, 110, 14);
        p.Shape(plate, s.Ui("panel_dark").Alpha(0.92), {true, false, false});
        p.Stroke(plate, s.Quality(q), 4);
        // A bar in the quality colour at the left end, drawn last so that it lies on the dark
        // plate.
        p.Shape(RoundRect(14, 12, 8, 92, 4), s.Quality(q), {true, false, true});
        gen.Png("Images/ui/item/scroll_bg" + std::to_string(q), c);
    }
    // The plate behind a weapon's picture in the bag and the hero panel, by weapon quality.
    for (int q = 0; q < 4; ++q) {
        Canvas c(120, 120);
        Painter p(s, c.cr());
        PathFn plate = RoundRect(4, 4, 112, 112, 12);
        p.Shape(plate, s.Quality(q).Darker(0.55), {true, false, true});
        p.Stroke(plate, s.Quality(q), 4);
        gen.Png("Images/ui/bag/itembg" + std::to_string(q), c);
    }
}

} // namespace

// The three steps split the tables between them, and each loop over the rows skips paths that
// gen.Done reports. The pictures with fixed names are drawn without asking.
void DrawGear(Gen &gen) {
    DrawWeapons(gen);
    DrawItems(gen);
    DrawIcons(gen);
}

} // namespace art
