#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Transform.h"

namespace host {

// A 2D orthographic camera: the view is centred on the object's position and shows orthographicSize world
// units from the centre to the top edge (world units are table pixels / 100).
class Camera : public Component {
public:
    float orthographicSize = 6.67f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // The camera with the highest depth draws the world (the first found on a tie).
    float depth = 0;

    // The enabled camera on an active object with the highest depth, or null.
    static Camera *Main();

    Color BackgroundColor() const { return backgroundColor; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    // Window pixels (y down) per world unit for the current screen.
    float PixelsPerUnit() const;
    Transform::Affine WorldToPixels() const;
    // Screen position (pixels, y up from the bottom-left, as pointer events give it) to and from the world.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    void Load(const nlohmann::json &props) override;
};

} // namespace host
