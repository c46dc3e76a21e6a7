/*
 * Chooses which camera draws the world and converts points between world units and screen pixels.
 * The matrix and both point conversions take their scale from PixelsPerUnit and read the object's
 * position anew, so a moved or zoomed camera counts from the next call.
 */
#include "host/render/Camera.h"

#include "host/render/Props.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <nlohmann/json.hpp>

namespace host {

Camera *Camera::Main() {
    World *w = World::Current();
    if (!w)
        return nullptr;
    Camera *best = nullptr;
    for (Camera *c : w->FindObjectsOfType<Camera>())
        if (c->Enabled() && (!best || c->depth > best->depth))
            best = c;
    return best;
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the divisor above zero for a zero or negative size. With a height of 720, a
    // size of 3.6 gives 720 / 7.2 = 100 pixels per unit.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return Screen::Height() / (2.0f * size);
}

Transform::Affine Camera::WorldToPixels() const {
    float ppu = PixelsPerUnit();
    Vec3 p = GetTransform().Position();
    Transform::Affine m;
    m.a = ppu;
    // Rows run down while world y runs up, so d is negative and p.y is added below. The point
    // conversions keep y up and need no such turn.
    m.d = -ppu;
    m.tx = Screen::Width() * 0.5f - p.x * ppu;
    m.ty = Screen::Height() * 0.5f + p.y * ppu;
    return m;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    Vec3 p = GetTransform().Position();
    return {p.x + (screen.x - Screen::Width() * 0.5f) / ppu, p.y + (screen.y - Screen::Height() * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    float ppu = PixelsPerUnit();
    Vec3 p = GetTransform().Position();
    return {(world.x - p.x) * ppu + Screen::Width() * 0.5f, (world.y - p.y) * ppu + Screen::Height() * 0.5f};
}

void Camera::Load(const nlohmann::json &props) {
    Props::Read(props, "orthographicSize", orthographicSize);
    Props::Read(props, "depth", depth);
    Props::Read(props, "backgroundColor", backgroundColor);
}

NURO_COMPONENT(Camera);

} // namespace host
