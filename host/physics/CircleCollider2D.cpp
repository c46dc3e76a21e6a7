/*
 * Holds a circle's radius, clamped to zero or more, and marks the collider dirty on a change.
 */
#include "host/physics/CircleCollider2D.h"

#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace host {

void CircleCollider2D::SetRadius(float radius) {
    if (radius < 0)
        radius = 0;
    if (radius_ == radius)
        return;
    radius_ = radius;
    MarkDirty();
}

void CircleCollider2D::Load(const nlohmann::json &props) {
    // A missing or non-numeric radius leaves the current one.
    if (auto it = props.find("radius"); it != props.end() && it->is_number())
        SetRadius(it->get<float>());
    Collider2D::Load(props);
}

NURO_COMPONENT(CircleCollider2D);

} // namespace host
