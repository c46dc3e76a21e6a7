/*
 * Turns held direction keys into one simulated finger on the on-screen stick, and works out where
 * that finger lands and how far it pushes. A hook in the world's input phase reads the keys each
 * time it runs and injects pointer down, move and up events. The hook, its world and the finger's
 * landing point sit in one shared state, which stopping resets.
 */
#include "app/driver/StickFinger.h"

#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/RectTransform.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"

#include <cmath>

namespace {

constexpr float ReachDesign = 90;

struct Keyboard {
    host::World *world = nullptr;
    int hook = -1;
    std::optional<host::Vec2> at; // where the finger went down, while it is down
};

Keyboard &K() {
    static Keyboard k;
    return k;
}

void KeyboardTick() {
    using host::Input;
    using host::Key;
    host::Vec2 dir{(Input::IsKeyHeld(Key::Right) ? 1.0f : 0.0f) - (Input::IsKeyHeld(Key::Left) ? 1.0f : 0.0f),
                   (Input::IsKeyHeld(Key::Up) ? 1.0f : 0.0f) - (Input::IsKeyHeld(Key::Down) ? 1.0f : 0.0f)};
    Keyboard &k = K();
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Exact comparison works because each axis is -1, 0 or 1; opposite keys cancel and lift the
    // finger like no key at all.
    if (len == 0) {
        if (k.at)
            Input::InjectPointer(host::PointerPhase::Up, StickFinger::KeyboardPointer, *k.at);
        k.at.reset();
        return;
    }
    // The landing point is fixed until release, so moves are measured from it; with no stick
    // found, the next tick tries again.
    if (!k.at) {
        k.at = StickFinger::Centre();
        if (!k.at)
            return;
        Input::InjectPointer(host::PointerPhase::Down, StickFinger::KeyboardPointer, *k.at);
    }
    // Dividing by the length keeps diagonals at the same reach: right and up give about 0.71 of it
    // on each axis.
    float reach = StickFinger::Reach();
    Input::InjectPointer(host::PointerPhase::Move, StickFinger::KeyboardPointer,
                         host::Vec2{k.at->x + dir.x / len * reach, k.at->y + dir.y / len * reach});
}

} // namespace

std::optional<host::Vec2> StickFinger::ScreenCentre(host::Object *o) {
    auto *rt = o ? o->GetComponent<host::RectTransform>() : nullptr;
    if (!rt)
        return std::nullopt;
    host::Vec3 c[4];
    rt->GetWorldCorners(c);
    return host::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

std::optional<host::Vec2> StickFinger::Centre() {
    host::World *world = host::World::Current();
    if (!world)
        return std::nullopt;
    for (auto *s : world->FindObjectsOfType<NuroGame::Nurostick>())
        if (auto c = ScreenCentre(s->GetObject()))
            return c;
    for (auto *s : world->FindObjectsOfType<NuroGame::Nurodynamicstick>()) {
        host::Object *home = s->GetObject()->Find("home");
        if (auto c = ScreenCentre(home ? home : s->GetObject()))
            return c;
    }
    return std::nullopt;
}

// Scales with screen width: 90 pixels at the design width, 180 at twice that.
float StickFinger::Reach() {
    return ReachDesign * host::Screen::Width() / static_cast<float>(host::Screen::DesignWidth);
}

void StickFinger::StartKeyboard(host::World &world) {
    StopKeyboard();
    K().world = &world;
    K().hook = world.AddHook(
        host::Phase::Input, [] { KeyboardTick(); }, -45);
}

void StickFinger::StopKeyboard() {
    Keyboard &k = K();
    // The stored pointer is compared with the current world before use, so a world no longer
    // current is never dereferenced.
    if (k.world && host::World::Current() == k.world && k.hook >= 0)
        k.world->RemoveHook(k.hook);
    k = Keyboard{};
}
