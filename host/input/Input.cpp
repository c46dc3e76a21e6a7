/*
 * Collects injected pointer, text and key input in one shared State and hands it out in two ways.
 * The Take methods empty a queue, so each event is delivered once, while the polling methods read
 * lasting state and remove nothing. A key goes into both a queue for TakeKeys and a list that
 * LatchFrameKeys turns into the current frame's keys. There is no lock.
 */
#include "host/input/Input.h"

#include <algorithm>
#include <map>
#include <utility>

namespace host {
namespace {
struct State {
    std::vector<PointerInput> pointers;
    std::string text;
    std::vector<Key> keys;
    std::vector<Key> arrived; // since the last latch
    std::vector<Key> frame;   // released during this frame
    std::map<int64_t, int> fingers;
    std::map<int, Vec2> positions;
    std::map<int, bool> down;
    std::map<int, bool> held;
};
State &S() {
    static State s;
    return s;
}
} // namespace

void Input::InjectPointer(PointerPhase phase, int pointerId, Vec2 screenPosition) {
    auto &s = S();
    s.pointers.push_back(PointerInput{phase, pointerId, screenPosition});
    s.positions[pointerId] = screenPosition;
    if (phase == PointerPhase::Down)
        s.down[pointerId] = true;
    if (phase == PointerPhase::Up)
        s.down[pointerId] = false;
}

void Input::InjectText(const std::string &utf8) {
    S().text += utf8;
}
void Input::InjectKey(Key key) {
    S().keys.push_back(key);
    S().arrived.push_back(key);
}

void Input::LatchFrameKeys() {
    // Replaces the previous frame's keys, so GetKeyUp reports a key from one latch to the next,
    // however often it is asked.
    S().frame = std::exchange(S().arrived, {});
}

bool Input::GetKeyUp(Key key) {
    const auto &f = S().frame;
    return std::find(f.begin(), f.end(), key) != f.end();
}

// Gives a known finger its old id, and a new one the lowest id not in use: with 1 and 3 taken, the
// loop stops at 2.
int Input::TouchPointerId(int64_t fingerId) {
    auto &s = S();
    if (auto it = s.fingers.find(fingerId); it != s.fingers.end())
        return it->second;
    int id = 1;
    for (bool used = true; used;) {
        used = false;
        for (auto &[finger, taken] : s.fingers)
            if (taken == id)
                used = true;
        if (used)
            ++id;
    }
    s.fingers[fingerId] = id;
    return id;
}

// Ids are released here and not in InjectPointer, so a lifted finger keeps its id until the queue
// holding its Up is taken.
std::vector<PointerInput> Input::TakePointers() {
    auto &s = S();
    // Fingers that lifted give their ids back.
    for (auto it = s.fingers.begin(); it != s.fingers.end();)
        it = s.down[it->second] ? std::next(it) : s.fingers.erase(it);
    return std::exchange(s.pointers, {});
}

std::string Input::TakeText() {
    return std::exchange(S().text, {});
}

void Input::SetKeyHeld(Key key, bool held) {
    S().held[static_cast<int>(key)] = held;
}
bool Input::IsKeyHeld(Key key) {
    auto &h = S().held;
    auto it = h.find(static_cast<int>(key));
    return it != h.end() && it->second;
}
std::vector<Key> Input::TakeKeys() {
    return std::exchange(S().keys, {});
}

bool Input::IsPointerDown(int pointerId) {
    auto &d = S().down;
    auto it = d.find(pointerId);
    return it != d.end() && it->second;
}

Vec2 Input::PointerPosition(int pointerId) {
    auto &p = S().positions;
    auto it = p.find(pointerId);
    // A pointer that was never injected reads as a default Vec2.
    return it == p.end() ? Vec2{} : it->second;
}

void Input::Clear() {
    S() = State{};
}

} // namespace host
