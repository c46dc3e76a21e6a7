#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Collider2D;
}

namespace NuroGame {

class Bullet;

// The contact relay on the bullet's collider object: the bullet hears of a contact only after the end of the
// frame it happened in, while the creature it touched has already dealt the hit.
class BulletCollision : public host::Component {
public:
    host::Ref<Bullet> bullet;

    void Awake() override;
    void OnTriggerEnter(host::Collider2D &other) override;

private:
    host::Routine Relay(host::Ref<host::Collider2D> other);
};

} // namespace NuroGame
