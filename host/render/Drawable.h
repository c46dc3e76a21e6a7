#pragma once

namespace host {

class DrawList;

// Mix-in for components that draw. Each frame the renderer calls Draw on every active and enabled one: world
// drawables under the camera (sorted by their keys), then those under each canvas in hierarchy order.
// class ArmatureSlotView : public host::Component, public host::Drawable { void Draw(DrawList&) override; };
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawList &list) = 0;
};

} // namespace host
