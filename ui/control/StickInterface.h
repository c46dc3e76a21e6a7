#pragma once
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// What the hero's walking reads from whichever stick the control panel shows: the knob's offset from the base
// over the radius (length at most 1, zero at rest) and whether a finger is on the stick. The panel hands the
// shown stick on as this, so the creature never needs to know which of the two it is.
class StickInterface {
public:
    virtual ~StickInterface() = default;
    virtual host::Vec2 GetPos() const = 0;
    virtual bool IsControlling() const = 0;

protected:
    // The knob goes to the screen point, pulled back onto the circle of the radius around the base.
    static void PlaceKnob(const host::Ref<host::RectTransform> &stick, const host::Ref<host::RectTransform> &bg,
                          float radius, host::Vec2 point);
    static host::Vec2 Offset(const host::Ref<host::RectTransform> &stick, const host::Ref<host::RectTransform> &bg,
                             float radius);
    // HANDLE_CONTROL [action].
    static void Announce(int action);
};

} // namespace NuroGame
