#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/fire/BulletDynamicCarry.h"
#include "combat/fire/FireBaseBehaviour.h"
#include "host/loop/Routine.h"
#include "host/physics/Rigidbody2D.h"

#include <cstdint>
#include <memory>

namespace host {
class Armature;
class CircleCollider2D;
class Collider2D;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// A projectile, slash, meteor or trap that a fire pattern puts into the room. It carries the skill use's
// snapshot and its fire's record, may home on the target, lives a fixed time, hits only while its art opens
// the hit window ("collision_size" frame events), and when it dies passes the turn to the fires below its
// own and goes back to the bullet pool. Damage is dealt by the creature it touches, which reads the carries.
class Bullet : public FireBaseBehaviour {
public:
    // The skill use's snapshot (shared) and this bullet's own copy of its fire's record. Hit handling adds
    // to DynamicCarry.Collisions.
    std::shared_ptr<BulletStaticCarry> StaticCarry;
    BulletDynamicCarry DynamicCarry;

    int FireID() const { return DynamicCarry.FireID(); }
    // FireData.BulletID of the bullet's fire (as of InitBullet, or the art it was built for before).
    int BulletID() const { return bulletID_; }

    // Builds the art of the bullet id's row under the bullet, when the row names one.
    void LoadArmature(int bulletID);
    // Prepares the bullet for one use; the bullet id argument is not consulted (the carry's node decides).
    void InitBullet(int bulletID, std::shared_ptr<BulletStaticCarry> staticcarry,
                    const BulletDynamicCarry &dynamiccarry);
    // Raises the art to the shot's height, except for ground bullets.
    void SetShowUp(float up);
    // Turns the art only (degrees about z); never the collider or the body.
    void SetQuaternion(float rotation);
    void SetSelfcontinue() { selfcontinue = true; }
    // A contact, relayed after the end of the frame it happened in.
    void OnBulletCollision(host::Collider2D *collider);
    void HandleCreatureDead(NoticeID id, Args *args);
    // Life steal of a hit, when the owner still exists.
    void SuckHp(float amount);
    void DisconnectWithOwner();
    // The owner died: the bullet goes at once, without firing its children, and the whole use loses its owner.
    void OwnerDie();
    host::Routine Skill(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry, BulletDynamicCarry dynamiccarry);
    host::Routine DeleteSelf(float delay);
    void event_listener_delegate(const host::ArmatureEvent &event);

    // Puts the object back as the template made it (the pool calls this before handing it out again).
    void ResetForUse();

    bool IsDead() const { return dead; }
    bool IsDying() const { return dying != 0; }
    float Lifetime() const { return lifetime; }
    bool Selfcontinue() const { return selfcontinue; }
    host::Rigidbody2D *Rigid() const { return rigid; }
    host::CircleCollider2D *Collision() const { return collision; }
    host::Armature *GetArmature() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Die();
    void Listen(NoticeID id);
    void StopListening();
    float Heading() const;

    host::Rigidbody2D *rigid = nullptr;
    host::CircleCollider2D *collision = nullptr;
    host::Ref<host::Armature> armature;
    bool onetime = false;
    bool dead = true; // a fresh object does nothing until InitBullet
    bool todie = false;
    float lifetime = 0;
    bool selfcontinue = false;
    NoticeID listenID = NoticeID::EnimyDead;
    bool listening_ = false;
    float radius = 0;
    float max_delta_angle = 0;
    uint64_t dying = 0;
    int bulletID_ = 0;
    int frameListener_ = 0;
    // The template's pose and body, restored for every use.
    host::Vec3 templateScale_{1, 1, 1};
    float templateRotation_ = 0;
    host::BodyType templateBody_ = host::BodyType::Kinematic;
};

} // namespace NuroGame
