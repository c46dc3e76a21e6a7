#pragma once
#include "combat/fire/FireBaseBehaviour.h"

#include <vector>

namespace NuroGame {

class Bullet;

// What fires and bullets need of a fighting creature: the creature derives this instead of FireBaseBehaviour.
// It keeps the creature's live bullets so that a dying creature can take them down with it (KillBullets).
class FireCreature : public FireBaseBehaviour {
public:
    // The hero type: its death is announced with HeroDead, every other creature's with EnimyDead. Bullets
    // aimed at it listen for that notice, whose first argument is the dead creature as a FireCreature*.
    virtual bool IsHeroType() const = 0;
    // Life returned by a hit's life steal.
    virtual void RecoverHP(float amount) = 0;

    void AddBullet(Bullet *bullet);
    void DelBullet(Bullet *bullet);
    const std::vector<Bullet *> &LiveBullets() const { return bullets_; }
    // Every live bullet learns of its owner's death (Bullet::OwnerDie); the list is empty afterwards.
    void KillBullets();

private:
    std::vector<Bullet *> bullets_;
};

} // namespace NuroGame
