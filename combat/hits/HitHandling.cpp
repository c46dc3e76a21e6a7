/*
 * Resolves one bullet contact in a single synchronous pass. BulletHit takes the bullet's carried
 * data, asks Hurt for a signed HP change (negative is damage, positive is healing) and sends it
 * through the healing or the damage path. The result reaches the HP store through ChangeHp, after
 * the buffs have been attached and before the knock-back and the after-attacked skills. The one
 * part that outlives the call is the steering pause, whose routine id is kept in the target so
 * that a later knock-back can replace it.
 */
#include "combat/hits/HitHandling.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/bullets/Bullet.h"
#include "combat/hits/HitTarget.h"
#include "core/tools/Tools.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"

#include <algorithm>
#include <cmath>

namespace NuroGame {

namespace {

// An index outside the table gives 0, so the factor Share + 1 becomes 1 and leaves the product
// unchanged.
float Share(const std::vector<float> &ps, int species) {
    return species >= 0 && static_cast<size_t>(species) < ps.size() ? ps[static_cast<size_t>(species)] : 0.0f;
}

host::Vec2 Unit(host::Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0.0f)
        return {0, 0}; // no direction, no push
    return {v.x / length, v.y / length};
}

} // namespace

// Every group other than Hero is treated as facing the Hero side.
bool HitHandling::IsBulletOfOtherSide(Group group, const host::Collider2D &other) {
    Group otherSide = group == Group::Hero ? Group::Enimy : Group::Hero;
    return other.Layer() == Tools::GetGroupLayer(otherSide, LayerType::Bullet);
}

// Example: Atk 100, ratio 1.5, a DEF_STRONG_SP of 0.2 for species 0, Truehurt_k 0.25, Truehurt 5
// and everything else 0 give b = 1.5, a = 0.8 and d = 150 * (0.8 * 0.75 + 0.25) + 5 = 132.5,
// returned as -132.5. An unknown fire gives 0.
float HitHandling::Hurt(CreatureSoftdata &softdata, int fireID, bool critical, const BulletStaticCarry &staticcarry) {
    auto fire = FireData::GetData(fireID);
    if (!fire)
        return 0.0f;
    const std::vector<float> &ps = staticcarry.Atk_ps;
    float ratio = critical ? static_cast<float>(fire->BigAtkr) : static_cast<float>(fire->Atkr);
    // Species 0 enters both products for every fire; the loop below multiplies the listed species
    // on top. Each factor stops at 0, so two negative factors cannot turn into a positive one.
    float b = ratio * std::max(1.0f - staticcarry.Atk_wp, 0.0f) * std::max(Share(ps, 0) + 1.0f, 0.0f);
    float a = std::max(1.0f - softdata.GetFightValue(FType::DEF_STRONG_SP, 0), 0.0f) *
              std::max(softdata.GetFightValue(FType::DEF_WEAK_SP, 0) + 1.0f, 0.0f);
    for (const Xint &entry : fire->SpeciesArray) {
        int s = entry;
        // Species 0 has been counted above, so an entry of 0 must not count it twice.
        if (s <= 0)
            continue;
        b *= std::max(Share(ps, s) + 1.0f, 0.0f);
        a *= std::max(1.0f - softdata.GetFightValue(FType::DEF_STRONG_SP, s), 0.0f) *
             std::max(softdata.GetFightValue(FType::DEF_WEAK_SP, s) + 1.0f, 0.0f);
    }
    // The defence term is left unclamped: a share above 1 that ignores defence counts in full.
    float d =
        b * staticcarry.Atk * (a * (1.0f - staticcarry.Truehurt_k) + staticcarry.Truehurt_k) + staticcarry.Truehurt;
    // A positive attack does at least 1 point, however strong the defence. With an attack of 0 or
    // less this floor does not apply, so d can stay negative and come out as healing.
    if (staticcarry.Atk > 0.0f)
        d = std::max(d, 1.0f);
    // A zero is not above 0, so BulletHit stays on its damage path, and not below 0, so there is
    // no lifesteal. Buffs and knock-back still happen.
    if (softdata.Invincible())
        return -0.0f;
    return -d;
}

// Example: heal 20, Recover_p 0.5 and Recover 3 give 3 + 1.5 * 20 = 33.
float HitHandling::BulletRecover(float heal, const BulletStaticCarry &staticcarry) {
    return staticcarry.Recover + (1.0f + staticcarry.Recover_p) * heal;
}

bool HitHandling::IsFireIDSuckBlood(int fireID) {
    auto fire = FireData::GetData(fireID);
    return fire && static_cast<bool>(fire->IsSuckBlood);
}

// The result is positive: hurt -50 with Vampire_p 0.1 gives 5. BulletHit counts the contact before
// asking, so Collisions is 1 on the first one, and later contacts of the same bullet return
// nothing.
float HitHandling::SuckRecover(float hurt, const BulletStaticCarry &staticcarry,
                               const BulletDynamicCarry &dynamiccarry) {
    if (hurt < 0.0f && IsFireIDSuckBlood(dynamiccarry.FireID()) && dynamiccarry.Collisions <= 1)
        return -staticcarry.Vampire_p * hurt;
    return 0.0f;
}

// With a positive CONVERT_P the damage is replaced, not reduced: hurt -100 at 0.3 becomes a heal
// of 30.
float HitHandling::Convert2Hp(CreatureSoftdata &softdata, float hurt) {
    float convert = softdata.GetFightValue(FType::CONVERT_P);
    return convert > 0.0f ? -convert * hurt : hurt;
}

// The bullet's own collision buff needs no roll, while each attached buff is rolled by its row's
// Percent. Fight values are refreshed after each successful roll; BulletHit refreshes them once
// more afterwards, which covers the collision buff.
void HitHandling::HandleAttachBuffs(CreatureSoftdata &softdata, int bulletID, const BulletStaticCarry &staticcarry) {
    if (auto bullet = BulletData::GetData(bulletID); bullet && static_cast<int>(bullet->CollisionBuffID) > 0)
        softdata.AddRunningBuff(bullet->CollisionBuffID, &staticcarry.Atk_ps);
    for (int attach : staticcarry.Attachbuff) {
        if (attach <= 0)
            continue;
        auto row = A_AttachBuffData::GetData(attach);
        if (!row)
            continue; // logged by the table
        if (Tools::Rand1(row->Percent)) {
            softdata.AddRunningBuff(row->BuffID, &staticcarry.Atk_ps);
            softdata.UpdateFightInfo();
        }
    }
}

// A missing entry means that no window is running and reads as 0.
float HitHandling::GetAttackedInvincible(const CreatureSoftdata &softdata) {
    const auto &table = *softdata.GetOtherCD();
    auto it = table.find(CreatureSoftdata::AttackedInvincible);
    return it == table.end() ? 0.0f : it->second;
}

void HitHandling::Attacked_StartInvincible(CreatureSoftdata &softdata) {
    (*softdata.GetOtherCD())[CreatureSoftdata::AttackedInvincible] = InvincibleAfterHit;
}

// A change of exactly 0 counts as a hurt kind, not as a heal.
FlyNumType HitHandling::HitKind(float change, bool hero, bool critical) {
    if (change > 0.0f)
        return FlyNumType::Heal;
    if (hero)
        return critical ? FlyNumType::HeroBig : FlyNumType::HeroHurt;
    return critical ? FlyNumType::Big : FlyNumType::Hurt;
}

void HitHandling::BulletHit(HitTarget &target, host::Collider2D &other, const host::Collider2D &hitCircle) {
    host::Object *parent = other.GetObject() ? other.GetObject()->Parent() : nullptr;
    Bullet *bullet = parent ? parent->GetComponent<Bullet>() : nullptr;
    if (!bullet || !bullet->StaticCarry)
        return;
    // Counted before the copy below, so the carry used for lifesteal already includes this
    // contact.
    ++bullet->DynamicCarry.Collisions;
    const BulletDynamicCarry carry = bullet->DynamicCarry;
    // Sharing ownership keeps the attacker's snapshot alive to the end of the hit, whatever
    // happens to the bullet meanwhile.
    const std::shared_ptr<BulletStaticCarry> staticcarry = bullet->StaticCarry;
    float bx = other.Center().x;
    float cx = hitCircle.Center().x;

    int fireID = bullet->FireID();
    auto fire = FireData::GetData(fireID);
    if (!fire) {
        DebugTool::LogError("fire != null");
        return;
    }
    CreatureSoftdata &sd = target.Softdata();
    bool critical = Tools::Rand1(static_cast<float>(fire->BigAtkp) + staticcarry->Big_k);
    float hurt = Hurt(sd, fireID, critical, *staticcarry);
    float change;
    if (hurt > 0.0f) {
        change = BulletRecover(hurt, *staticcarry);
    } else {
        // Only generation 0 bullets steal life. Rounding up turns any positive share into at least
        // one whole point: 0.2 heals 1.
        if (carry.Generation <= 0) {
            float r = SuckRecover(hurt, *staticcarry, carry);
            float whole = std::ceil(r);
            if (whole != 0.0f)
                bullet->SuckHp(whole);
        }
        change = Convert2Hp(sd, hurt);
    }
    // The change is already computed here, so these buffs do not alter this bullet's own damage.
    HandleAttachBuffs(sd, bullet->BulletID(), *staticcarry);
    sd.UpdateFightInfo();

    bool hero = target.IsHeroType();
    FlyNumType kind = HitKind(change, hero, critical);
    bool fromLeft = bx <= cx;
    // Inside the hero's window only the HP loss is dropped; healing, buffs and knock-back go
    // through. A dropped hit does not restart the window, so steady fire cannot prolong it.
    if (!(change < 0.0f && hero && GetAttackedInvincible(sd) > 0.0f)) {
        ChangeHp(target, change, kind, fromLeft);
        if (change < 0.0f && hero)
            Attacked_StartInvincible(sd);
    }

    // Type 2 pushes from the bullet's centre towards the hit box, type 1 along the bullet's
    // velocity. Any other non-zero type only pauses the steering.
    int backType = fire->AtkBackType;
    if (backType != 0) {
        PauseSteering(target, SteeringPause);
        host::Vec2 direction{0, 0};
        if (backType == 2) {
            host::Vec2 from = other.Center();
            host::Vec2 to = hitCircle.Center();
            direction = Unit({to.x - from.x, to.y - from.y});
        } else if (backType == 1) {
            if (host::Rigidbody2D *body = bullet->Rigid())
                direction = Unit(body->Velocity());
        }
        float force = fire->AtkBack;
        host::Rigidbody2D *body = target.HitBody();
        if (body && (backType == 1 || backType == 2) && (direction.x != 0.0f || direction.y != 0.0f))
            body->AddForce({direction.x * force, direction.y * force});
    }

    // The loop runs over a copy, so a skill that changes the list cannot invalidate the iteration.
    if (const auto &list = sd.AfterAttacked())
        for (int id : std::vector<int>(*list))
            target.ActiveSkillByID(id);
}

void HitHandling::ChangeHp(HitTarget &target, float change, FlyNumType kind, bool fromLeft) {
    CreatureSoftdata &sd = target.Softdata();
    if (change < 0.0f) {
        // The spread comes first, so the notice, the HP store and the floating number all use the
        // same amount.
        change = Tools::RangeNum09_11(change);
        if (!target.IsHeroType())
            NoticeUI::Broadcast(NoticeID::BATTLEEVENT_HURTENIMY, Args{std::fabs(change)});
    }
    sd.ChangeHP(change);
    if (std::fabs(change) > 0.5f) {
        target.ShowBlood(std::fabs(change), kind, fromLeft);
        if (kind == FlyNumType::Hurt || kind == FlyNumType::Big || kind == FlyNumType::HeroHurt ||
            kind == FlyNumType::HeroBig)
            target.PlayHurtAction();
    }
    // Sent after the change, so the notice carries the new HP.
    if (target.IsBoss())
        Broadcast_bosshp(target);
}

// Unlike ChangeHp, this shows the number even below half a point.
void HitHandling::RecoverHP(HitTarget &target, float heal) {
    target.ShowBlood(std::fabs(heal), FlyNumType::Heal, false);
    target.Softdata().ChangeHP(heal);
}

void HitHandling::Broadcast_bosshp(HitTarget &target) {
    CreatureSoftdata &sd = target.Softdata();
    NoticeUI::Broadcast(NoticeID::VALUE_BOSSHP, Args{sd.HP(), sd.MaxHP()});
}

void HitHandling::PauseSteering(HitTarget &target, float delay) {
    if (host::Component *steering = target.Steering())
        steering->SetEnabled(false);
    host::Component &runner = target.HitComponent();
    // The newest knock-back decides when steering resumes: with a pause of 0.2 s, a second push
    // 0.1 s after the first moves the resume to 0.3 s.
    if (target.resumePathRoutine != 0)
        runner.StopRoutine(target.resumePathRoutine);
    target.resumePathRoutine = runner.StartRoutine(DelayResumePath(target, delay));
}

host::Routine HitHandling::DelayResumePath(HitTarget &target, float delay) {
    co_await host::WaitRealSeconds{delay};
    // The steering is fetched again after the wait and takes the tree's present state, so a tree
    // that stopped meanwhile keeps it off.
    if (host::Component *steering = target.Steering(); steering && target.HasBehaviourTree())
        steering->SetEnabled(target.BehaviourTreeActive());
    // Cleared so that PauseSteering does not try to stop a routine that has ended.
    target.resumePathRoutine = 0;
}

} // namespace NuroGame
