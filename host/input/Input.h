#pragma once
#include "host/scene/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class PointerPhase { Down, Move, Up };
// Keys the game reads. Left and Right also move a text caret; the Select ones are shift+arrow and ctrl+A.
enum class Key {
    Backspace,
    Return,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Delete,
    SelectLeft,
    SelectRight,
    SelectAll
};

// One raw pointer change: screen pixels, x right and y up from the bottom-left (as the game host gives them).
struct PointerInput {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;
};

// Raw input of the frame: the window's mouse (pointer 0) and touches (1 and up), the --input replay and tests
// all inject here; the event system takes the queue once a frame and routes it to the UI.
class Input {
public:
    static void InjectPointer(PointerPhase phase, int pointerId, Vec2 screenPosition);
    static void InjectText(const std::string &utf8);
    static void InjectKey(Key key);

    // A stable pointer id (1, 2, ...) for a touch finger while it is down; freed on its Up.
    static int TouchPointerId(int64_t fingerId);

    static std::vector<PointerInput> TakePointers();
    static std::string TakeText();
    static std::vector<Key> TakeKeys();
    // Keys released during the current frame, for game code that polls (the back key): the event system
    // latches the keys that arrived since the last frame before it routes them, so a poll sees them whether a
    // text field took them or not.
    static void LatchFrameKeys();
    static bool GetKeyUp(Key key);
    // Where each pointer is now and whether it is down (for game code polling, like a joystick).
    static bool IsPointerDown(int pointerId);
    static Vec2 PointerPosition(int pointerId);
    // Direction keys held down (arrows and WASD in a window), for a keyboard stick.
    static void SetKeyHeld(Key key, bool held);
    static bool IsKeyHeld(Key key);
    static void Clear();
};

} // namespace host
