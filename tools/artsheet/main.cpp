// artsheet <creatures|room|kit> OUT.png [width]: a scene of the generated art drawn by the host renderer.
// Run after a build; it reads the build's resources like the game does.
#include "host/armature/Armature.h"
#include "host/loop/Clock.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace host;

namespace {

// The order here sets the columns of the creatures sheet from left to right. With 0.93 between
// columns the eight ids run from x -3.25 to 3.26, so a ninth would stand at 4.19 unless the
// spacing shrinks.
const std::vector<std::string> kCreatures = {"6001", "6002", "6003", "2001", "2002", "2003", "2004", "2101"};

// The path serves twice, as the object's name and as the sprite to load. Every sprite sits at z 0,
// so overlaps are settled by the sorting order.
Object *Sprite(const std::string &path, float x, float y, int order = 0, float scale = 1) {
    Object *o = Object::Create(path);
    o->GetTransform().SetPosition({x, y, 0});
    o->GetTransform().SetLocalScale({scale, scale, 1});
    auto *r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(path);
    r->sortingOrder = order;
    return o;
}

// Gives null when the rig data can't be initialised, so each caller tests the result before posing
// it. The name picks the armature inside the data and also names the object.
Armature *Rig(const std::string &data, const std::string &name, float x, float y, int order, float scale = 1) {
    Object *o = Object::Create(name);
    o->GetTransform().SetPosition({x, y, 0});
    o->GetTransform().SetLocalScale({scale, scale, 1});
    auto *a = o->AddComponent<Armature>();
    if (!a->Init(data, name))
        return nullptr;
    a->SetSorting("Default", order);
    return a;
}

// A creature with its default weapon in hand, shown at one moment of an animation.
Armature *Creature(const std::string &id, const std::string &weapon, float x, float y, const std::string &anim,
                   float time, int order, float scale = 1) {
    // Id 6001 becomes "Armatures/creature/6001_Data", with the bare id as the armature's name.
    Armature *body = Rig("Armatures/creature/" + id + "_Data", id, x, y, order, scale);
    if (!body)
        return nullptr;
    // The weapon is optional: a body without this slot, or a weapon that can't be built, still
    // gives a posed creature with nothing attached. The weapon is held at the start of its own
    // "normal1", whatever the body does.
    if (ArmatureSlot *slot = body->GetSlot("slot_weapon"))
        if (Armature *w = Armature::Build("Armatures/weapon_Data", weapon, body->GetObject())) {
            slot->SetChildArmature(w);
            w->GotoAndStop("normal1", 0);
        }
    // Stopping at a set time instead of playing makes the sheet show the chosen moment, so two
    // runs can be compared.
    body->GotoAndStop(anim, time);
    return body;
}

// Ids not named here fall through to the sword, which is how 6001 and 2001 get theirs. Only the
// creatures sheet asks this; the room scene names its weapons itself, so a change here must be
// repeated there.
std::string WeaponOf(const std::string &id) {
    if (id == "6002" || id == "2002")
        return "bow";
    if (id == "6003" || id == "2004")
        return "wand";
    if (id == "2003" || id == "2101")
        return "katana";
    return "sword";
}

void Creatures() {
    // One column per kind, one row per pose.
    struct Pose {
        const char *anim;
        float time;
    };
    // An animation may appear more than once: attack1 takes two rows, at 0.12 and 0.24, to show
    // two moments of the same swing. Six poses by eight creatures make 48 rigs.
    const std::vector<Pose> poses = {{"stand1", 0},      {"walk1", 0.06f}, {"attack1", 0.12f},
                                     {"attack1", 0.24f}, {"hurt1", 0.02f}, {"dead1", 0.4f}};
    // Counts up across the whole grid, so no two creatures share a sorting order and a neighbour's
    // overlap always falls the same way.
    int order = 0;
    for (size_t row = 0; row < poses.size(); ++row)
        for (size_t col = 0; col < kCreatures.size(); ++col) {
            // Rows go downwards: row 0 stands at y 5.3 and row 5 at 5.3 - 10 = -4.7. A seventh
            // pose would land at -6.7.
            float x = -3.25f + float(col) * 0.93f;
            float y = 5.3f - float(row) * 2.0f;
            const std::string &id = kCreatures[col];
            // These two ids are drawn larger than the rest. The room scene multiplies 2101's 1.6
            // by 1.1, so the two places should be kept in step.
            float scale = id == "2101" ? 1.6f : id == "2003" ? 1.3f : 1.0f;
            Creature(id, WeaponOf(id), x, y, poses[row].anim, poses[row].time, order++, scale);
        }
}

// The sorting orders layer the scene: ground at -100, doors at -20, rocks at -10, chest and statue
// at -5, creatures from 4 to 11, shots at 20 and the hit effect at 30. A new piece needs an order
// inside its own band.
void Room(const std::string &theme) {
    std::string dir = "Image/Theme/" + theme + "/";
    Sprite(dir + "ground", 0, 0, -100);
    Sprite(dir + "rock", -2.4f, 2.2f, -10);
    Sprite(dir + "rock", 2.6f, -1.0f, -10);
    Sprite(dir + "door_closed", -1.2f, 5.4f, -20);
    Sprite(dir + "portal", 1.6f, 5.3f, -20);
    Sprite(dir + "chest_closed", -2.6f, -3.8f, -5);
    Sprite(dir + "statue", 2.8f, 3.4f, -5);
    // Shares its position with creature 2001 below, and its order of -2 puts it over the props but
    // under that creature's 5. Move the two together.
    Sprite("Image/Fx/target_circle", 0.6f, 1.6f, -2);
    Creature("6001", "sword", -0.6f, -2.2f, "attack1", 0.22f, 10, 1.3f);
    Creature("6003", "wand", 1.6f, -3.4f, "stand1", 0, 11, 1.3f);
    Creature("2001", "sword", 0.6f, 1.6f, "hurt1", 0.02f, 5, 1.17f);
    Creature("2002", "bow", -2.2f, 0.6f, "walk1", 0.1f, 6, 1.17f);
    Creature("2101", "katana", 0.4f, 3.6f, "stand1", 0.5f, 4, 1.6f * 1.1f);
    // Shots in flight.
    for (auto [name, x, y, rot] :
         std::vector<std::tuple<std::string, float, float, float>>{{"bullet_arrow", -1.4f, 0.9f, 20},
                                                                   {"bullet_orb", 1.2f, -2.2f, 70},
                                                                   {"bullet_slash", 0.1f, -1.4f, 60},
                                                                   {"bullet_spark", 2.0f, -1.2f, 0},
                                                                   {"bullet_ember", -1.8f, 3.0f, 0}}) {
        // A shot whose rig fails to load is skipped and the others are still drawn.
        if (Armature *b = Rig("Armatures/" + name + "_Data", name, x, y, 20)) {
            b->GetTransform().SetLocalRotation(rot);
            b->GotoAndStop("start", 0.1f);
        }
    }
    // Placed half a unit above creature 2001, which is posed in hurt1, so that the two read as one
    // hit.
    if (Armature *fx = Rig("Armatures/fx_hit_Data", "fx_hit", 0.6f, 2.1f, 30))
        fx->GotoAndStop("hit1", 0.08f);
}

void Kit() {
    // The order of this table is the drawing order, so a backing must come before what lies on it.
    // The first bar/back gets order 12 and the hp_fill at the same spot 13; swapped, the back
    // would cover the fill.
    const std::vector<std::tuple<std::string, float, float>> items = {
        {"Images/ui/window/medium", 0, 3.4f},        {"Images/ui/window/title", 0, 5.9f},
        {"Images/ui/button/green", -2.2f, 1.45f},    {"Images/ui/button/green_pressed", 0, 1.45f},
        {"Images/ui/button/grey", 2.2f, 1.45f},      {"Images/ui/button/blue", -2.2f, 0.5f},
        {"Images/ui/button/red", 0, 0.5f},           {"Images/ui/button/yellow", 2.2f, 0.5f},
        {"Images/ui/tab/on", -2.6f, -0.45f},         {"Images/ui/tab/off", -0.9f, -0.45f},
        {"Images/ui/toggle/on", 0.8f, -0.45f},       {"Images/ui/toggle/off", 2.2f, -0.45f},
        {"Images/ui/bar/back", -1.7f, -1.2f},        {"Images/ui/bar/hp_fill", -1.7f, -1.2f},
        {"Images/ui/bar/back", 1.7f, -1.2f},         {"Images/ui/bar/exp_fill", 1.7f, -1.2f},
        {"Images/ui/bar/boss_frame", 0, -1.7f},      {"Images/control/stick_bg", -2.4f, -3.1f},
        {"Images/control/stick", -2.4f, -3.1f},      {"Images/control/action_circle", 2.6f, -3.3f},
        {"Images/control/skill_empty", 1.0f, -2.6f}, {"Image/SkillIcon/3101", 1.0f, -2.6f},
        {"Images/control/skill_empty", 1.2f, -3.9f}, {"Image/SkillIcon/3111", 1.2f, -3.9f},
        {"Images/topbar/set", -3.2f, 6.2f},          {"Images/topbar/mail", 3.2f, 6.2f},
        {"Images/ui/quality/q1", -2.7f, -5.0f},      {"Image/Item/gold", -2.7f, -5.0f},
        {"Images/ui/quality/q2", -1.55f, -5.0f},     {"Image/Item/diamond", -1.55f, -5.0f},
        {"Images/ui/quality/q3", -0.4f, -5.0f},      {"Image/Equip/ironguard_1", -0.4f, -5.0f},
        {"Images/ui/quality/q4", 0.75f, -5.0f},      {"Image/WeaponIcon/1007", 0.75f, -5.0f},
        {"Images/ui/quality/q5", 1.9f, -5.0f},       {"Image/Item/hero_mage", 1.9f, -5.0f},
        {"Images/ui/badge/red", 3.35f, 6.5f},        {"Images/topbar/gold_bg", -1.2f, 6.3f},
        {"Images/topbar/diamond_bg", 1.1f, 6.3f},    {"Image/Talent/bulwark", 3.0f, -5.0f}};
    int order = 0;
    for (auto &[path, x, y] : items)
        Sprite(path, x, y, order++);
    // The counter runs on from the table, which puts both heroes over the window panel drawn with
    // order 0.
    Sprite("Image/Hero/knight_full", -1.2f, 3.3f, order++);
    Sprite("Image/Hero/ranger_full", 1.2f, 3.3f, order++);
}

} // namespace

// Exit status 2 means bad arguments, 1 that the renderer didn't start or the picture wasn't saved,
// and 0 that it was written.
int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artsheet creatures|room|room:THEME|kit OUT.png [width]\n");
        return 2;
    }
    std::string what = argv[1];
    int width = argc > 3 ? std::atoi(argv[3]) : 750;
    auto world = std::make_unique<World>(std::make_unique<ManualClock>());
    RenderOptions o;
    o.headless = true;
    // The screenshot is taken after the frame has been stepped, hence the request to keep that
    // frame.
    o.keepLastFrame = true;
    o.width = width;
    // Keeps the 750 by 1334 shape at any width: 375 gives 375 * 1334 / 750 = 667. The
    // multiplication must come first, as 375 / 750 is 0 in whole numbers.
    o.height = width * 1334 / 750;
    if (!Render::Start(*world, o))
        return 1;
    Object *cam = Object::Create("Main Camera");
    auto *c = cam->AddComponent<Camera>();
    c->orthographicSize = 6.67f;
    c->backgroundColor = Color{0.36f, 0.38f, 0.44f, 1};
    if (what == "creatures") {
        c->orthographicSize = 6.67f;
        Creatures();
    } else if (what.rfind("room", 0) == 0) {
        // Any word starting with "room" arrives here, and the theme begins after the five
        // characters of "room:". So "room:cave" gives "cave", while "room" and "room:" both give
        // "meadow".
        Room(what.size() > 5 ? what.substr(5) : "meadow");
        c->orthographicSize = 5.2f;
    } else {
        // Every other word draws the kit, not only "kit".
        Kit();
    }
    // One step draws the finished scene, so everything must be created and posed before this line.
    world->StepFrame(1.0 / 60);
    // The result is kept because the renderer still has to be stopped before the program can
    // return it.
    bool ok = Render::SaveScreenshot(argv[2]);
    Render::Stop();
    return ok ? 0 : 1;
}
