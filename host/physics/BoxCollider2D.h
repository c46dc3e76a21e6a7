#pragma once
#include "host/physics/Collider2D.h"

namespace host {

// An axis-aligned box in its object's space (it turns and scales with the object).
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void Load(const nlohmann::json &props) override;

protected:
    bool IsCircle() const override { return false; }
    Vec2 Extents() const override { return size_ * 0.5f; }

private:
    Vec2 size_{1, 1};
};

} // namespace host
