#pragma once
#include "combat/fire/BulletDynamicCarry.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace host {
class Object;
class Transform;
} // namespace host

namespace NuroGame {

class Bullet;
class FireCreature;
struct BulletStaticCarry;
struct FireData;

// What creatures and bullets share: the marked target and the dispatch of one fire to its pattern routine.
// The patterns run as routines on this component, so they end when it goes inactive (a creature removed, a
// bullet parked in the pool).
class FireBaseBehaviour : public host::Component {
public:
    // The creature this fighter's target circle marks; written by targeting, never by a bullet.
    host::Ref<FireCreature> CircleTarget;

    // The height of a shot above the ground: v.y - v.x * sin(angle) with v = shoot - owner (world, 2D).
    static float GetPysicsDown(const host::Transform &shoot, const host::Transform &owner, float angle);

    // Fires one fire from this component by its StrategyType; nothing at all without an owner.
    void Fire(int fireID, const std::shared_ptr<BulletStaticCarry> &staticcarry,
              const BulletDynamicCarry &dynamiccarry);

    // The patterns: each returns a routine that has not started; only Fire starts them.
    host::Routine Speed(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine CircleSpeed(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                              BulletDynamicCarry dynamiccarry);
    host::Routine HU_NET1(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine HU_NET2(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine HU_NET3(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine Throw(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine Multi_Sectors(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                                BulletDynamicCarry dynamiccarry);
    host::Routine Circle(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine Cut(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine PlaceFire(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                            BulletDynamicCarry dynamiccarry);
    host::Routine STAB_ROW(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine YunShi(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine Shining(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine Road(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine CA_Huti(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine MAGICBALL(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                            BulletDynamicCarry dynamiccarry);
    host::Routine Trap(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);

private:
    // What a pattern reads of its fire when it first runs: the bullet id and the strategy array, or nothing
    // (the row is missing or the array is shorter than the pattern reads).
    struct Params {
        int bulletID = 0;
        bool withBody = false;
        std::vector<float> sa;
    };
    static std::optional<Params> ReadParams(int fireID, size_t need);
    // One bullet from the pool under parent, initialised with the fire's carries and raised to the shot's height.
    Bullet *SpawnBullet(host::Object *parent, int bulletID, const std::shared_ptr<BulletStaticCarry> &staticcarry,
                        const BulletDynamicCarry &dynamiccarry);
    // The shoot object's world position in the parent's space; nothing once the shoot object is gone.
    static std::optional<host::Vec3> ShootPoint(const BulletDynamicCarry &dynamiccarry, const host::Object *parent);
    host::Object *DefaultParent() const;
    // The shared body of the three fans.
    host::Routine Net(int kind, int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                      BulletDynamicCarry dynamiccarry);
};

} // namespace NuroGame
