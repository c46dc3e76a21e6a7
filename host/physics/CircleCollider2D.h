#pragma once
#include "host/physics/Collider2D.h"

namespace host {

// A circle; the radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    void Load(const nlohmann::json &props) override;

protected:
    bool IsCircle() const override { return true; }
    Vec2 Extents() const override { return {radius_, radius_}; }

private:
    float radius_ = 0.5f;
};

} // namespace host
