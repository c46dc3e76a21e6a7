/*
 * Keeps a box's size non-negative and marks the collider dirty only when the size really changes.
 */
#include "host/physics/BoxCollider2D.h"

#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace host {

void BoxCollider2D::SetSize(Vec2 size) {
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (size_ == size)
        return;
    size_ = size;
    MarkDirty();
}

void BoxCollider2D::Load(const nlohmann::json &props) {
    if (auto it = props.find("size");
        it != props.end() && it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
        SetSize({(*it)[0].get<float>(), (*it)[1].get<float>()});
    // The base runs last because it may apply "enabled", and the size is in place by then.
    Collider2D::Load(props);
}

NURO_COMPONENT(BoxCollider2D);

} // namespace host
