#pragma once
#include "host/scene/Math.h"

#include <optional>

namespace host {
class Object;
class World;
} // namespace host

// A finger on the movement stick, for the script driver and for the keyboard: where it goes down and how
// far it pushes. On a desktop the arrows and WASD hold that finger, so the hero walks as under a thumb.
class StickFinger {
public:
    static constexpr int KeyboardPointer = 10;
    static constexpr int ScriptPointer = 11;

    // The centre of a UI object in screen pixels (y up, as pointer events use them).
    static std::optional<host::Vec2> ScreenCentre(host::Object *o);
    // The fixed stick's centre, or the dynamic stick's resting place; none when no stick is on screen.
    static std::optional<host::Vec2> Centre();
    // How far the finger pushes the stick, in screen pixels.
    static float Reach();

    // Installs the keyboard stick on the world's frames.
    static void StartKeyboard(host::World &world);
    static void StopKeyboard();
};
