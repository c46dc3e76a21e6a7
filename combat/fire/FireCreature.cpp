#include "combat/fire/FireCreature.h"

#include "combat/bullets/Bullet.h"

#include <algorithm>

namespace NuroGame {

void FireCreature::AddBullet(Bullet *bullet) {
    if (bullet && std::find(bullets_.begin(), bullets_.end(), bullet) == bullets_.end())
        bullets_.push_back(bullet);
}

void FireCreature::DelBullet(Bullet *bullet) {
    // Bullets leave mostly in the order they came; look from the back all the same, recent ones die first.
    for (size_t i = bullets_.size(); i-- > 0;)
        if (bullets_[i] == bullet) {
            bullets_.erase(bullets_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void FireCreature::KillBullets() {
    std::vector<Bullet *> bullets;
    bullets.swap(bullets_);
    // The newest first, as the list is emptied from its end.
    for (auto it = bullets.rbegin(); it != bullets.rend(); ++it)
        (*it)->OwnerDie();
}

} // namespace NuroGame
