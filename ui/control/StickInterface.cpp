/*
 * Turns a screen point into a knob position and the knob position back into a steering vector, and
 * broadcasts gesture phases as notices.
 */
#include "ui/control/StickInterface.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"

namespace NuroGame {

void StickInterface::PlaceKnob(const host::Ref<host::RectTransform> &stick, const host::Ref<host::RectTransform> &bg,
                               float radius, host::Vec2 point) {
    if (!stick || !bg)
        return;
    const host::Vec2 centre = bg->GetTransform().Position().XY();
    host::Vec2 offset = point - centre;
    // A radius of 0 or less would divide by nothing in GetPos: the knob then stays on the centre.
    const float limit = radius > 0 ? radius : 0.0f;
    // With radius 100, an offset of (300, 400) has length 500 and is cut to (60, 80).
    if (offset.Length() > limit)
        offset = offset.Normalized() * limit;
    const host::Vec2 p = centre + offset;
    stick->GetTransform().SetPosition(host::Vec3(p.x, p.y, 0));
}

host::Vec2 StickInterface::Offset(const host::Ref<host::RectTransform> &stick, const host::Ref<host::RectTransform> &bg,
                                  float radius) {
    if (!stick || !bg || radius <= 0)
        return {};
    // A knob at (60, 80) from the base with radius 100 gives (0.6, 0.8), the full tilt of length
    // 1.
    return (stick->GetTransform().Position().XY() - bg->GetTransform().Position().XY()) / radius;
}

void StickInterface::Announce(int action) {
    NoticeUI::Broadcast(NoticeID::HANDLE_CONTROL, Args{action});
}

} // namespace NuroGame
