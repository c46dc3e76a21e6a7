/*
 * Passes trigger contacts on to the bullet through a routine that waits for the end of the frame.
 */
#include "combat/bullets/BulletCollision.h"

#include "combat/bullets/Bullet.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

void BulletCollision::Awake() {
    if (!bullet)
        bullet = host::Ref<Bullet>(GetObject()->GetComponentInParent<Bullet>());
}

void BulletCollision::OnTriggerEnter(host::Collider2D &other) {
    if (bullet)
        StartRoutine(Relay(host::Ref<host::Collider2D>(&other)));
}

host::Routine BulletCollision::Relay(host::Ref<host::Collider2D> other) {
    co_await host::EndOfFrame{};
    // Both refs are resolved only after the wait: a bullet destroyed meanwhile is skipped, and the
    // collider can arrive as null.
    if (Bullet *b = bullet.Get())
        b->OnBulletCollision(other.Get());
}

NURO_COMPONENT(BulletCollision);

} // namespace NuroGame
