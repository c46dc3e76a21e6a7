#pragma once
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/fire/BulletDynamicCarry.h"
#include "combat/hits/FlyNumType.h"
#include "core/tools/ToolsEnums.h"
#include "host/loop/Routine.h"

namespace host {
class Collider2D;
}

namespace NuroGame {

class Bullet;
class CreatureSoftdata;
class HitTarget;

// A bullet of the other side touching a creature: the damage formula over the attacker's snapshot and the
// target's defences, lifesteal for the attacker, conversion of damage into healing, the bullet's buffs, the
// HP change with its spread, the hero's short invincibility, knock-back and the after-attacked skills. All
// of it happens at once inside the contact; the bullet's own reaction waits for the end of the frame.
class HitHandling {
public:
    static constexpr float InvincibleAfterHit = 0.1f;
    static constexpr float SteeringPause = 0.2f;

    // The collider's layer is the bullet layer of the side opposite to group.
    static bool IsBulletOfOtherSide(Group group, const host::Collider2D &other);
    // The whole hit; the bullet is the Bullet on the parent of the touching collider (nothing else happens
    // without one). hitCircle is the creature's hit box (its centre decides the side and the push).
    static void BulletHit(HitTarget &target, host::Collider2D &other, const host::Collider2D &hitCircle);

    // The signed HP change of one bullet, negative for damage; a negative zero on an invincible target.
    static float Hurt(CreatureSoftdata &softdata, int fireID, bool critical, const BulletStaticCarry &staticcarry);
    static float BulletRecover(float heal, const BulletStaticCarry &staticcarry);
    static float SuckRecover(float hurt, const BulletStaticCarry &staticcarry, const BulletDynamicCarry &dynamiccarry);
    static float Convert2Hp(CreatureSoftdata &softdata, float hurt);
    static bool IsFireIDSuckBlood(int fireID);
    static void HandleAttachBuffs(CreatureSoftdata &softdata, int bulletID, const BulletStaticCarry &staticcarry);
    static float GetAttackedInvincible(const CreatureSoftdata &softdata);
    static void Attacked_StartInvincible(CreatureSoftdata &softdata);
    // The floating number's kind of a bullet hit.
    static FlyNumType HitKind(float change, bool hero, bool critical);

    // Creature.ChangeHp: the ±10 % spread on damage, the hurt notice of an enemy, the store's change, the
    // number and the hurt animation above half a point, and a boss's HP notice.
    static void ChangeHp(HitTarget &target, float change, FlyNumType kind, bool fromLeft);
    // Creature.RecoverHP: a lifesteal heal, shown and applied without spread.
    static void RecoverHP(HitTarget &target, float heal);
    // Creature.Broadcast_bosshp: VALUE_BOSSHP [HP, MaxHP].
    static void Broadcast_bosshp(HitTarget &target);
    // Pauses the steering and starts its resume after the delay (real time), replacing a running one.
    static void PauseSteering(HitTarget &target, float delay);

private:
    static host::Routine DelayResumePath(HitTarget &target, float delay);
};

} // namespace NuroGame
