/*
 * Drives a bullet from launch to its return to the pool. InitBullet reads the fire's values,
 * registers for the target's death and joins the owner's bullets; Update then steers and counts
 * the lifetime down until Die starts the follow-up fires and the DeleteSelf routine. StaticCarry
 * is shared with the rest of the skill use, while DynamicCarry and the flags dead, todie and dying
 * belong to this bullet alone. After a use dead stays true, so Update does nothing on a reused
 * object until InitBullet runs again.
 */
#include "combat/bullets/Bullet.h"

#include "base/bus/NoticeUI.h"
#include "combat/bullets/BulletCollision.h"
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/CircleMove.h"
#include "combat/field/FieldCreature.h"
#include "combat/fire/FireCreature.h"
#include "combat/fire/FireWait.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/loop/Time.h"
#include "host/physics/CircleCollider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/tmx/TmxDepthSorter.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"

#include <cfloat>
#include <cmath>

namespace NuroGame {

namespace {

// The dead creature a death notice names: senders box it as one of the creature's interfaces, or its object.
bool NamesCreature(const Args *args, const FireCreature *target) {
    if (!args || args->empty() || !target)
        return false;
    // any_cast on a pointer gives null unless the stored type matches exactly, with no base class
    // conversion, so each pointer type a sender may box needs its own test.
    const std::any &a = (*args)[0];
    if (auto *p = std::any_cast<FireCreature *>(&a))
        return *p == target;
    if (auto *p = std::any_cast<const FireCreature *>(&a))
        return *p == target;
    if (auto *p = std::any_cast<FireBaseBehaviour *>(&a))
        return *p == target;
    if (auto *p = std::any_cast<host::Component *>(&a))
        return *p == target;
    if (auto *p = std::any_cast<FieldCreature *>(&a)) // the creature seen through the battle field's interface
        return *p && dynamic_cast<FireCreature *>(*p) == target;
    if (auto *p = std::any_cast<host::Object *>(&a))
        return *p == target->GetObject();
    return false;
}

} // namespace

void Bullet::Awake() {
    rigid = GetObject()->GetComponent<host::Rigidbody2D>();
    collision = GetObject()->GetComponentInChildren<host::CircleCollider2D>(true);
    // Hands each relay its bullet directly; the relay looks for a parent bullet itself only while
    // this ref is unset.
    for (auto *relay : GetObject()->GetComponentsInChildren<BulletCollision>(true))
        relay->bullet = host::Ref<Bullet>(this);
    host::Transform &t = GetTransform();
    templateScale_ = t.LocalScale();
    templateRotation_ = t.LocalRotation();
    if (rigid)
        templateBody_ = rigid->GetBodyType();
}

host::Armature *Bullet::GetArmature() const {
    return armature.Get();
}

void Bullet::LoadArmature(int bulletID) {
    auto row = BulletData::GetData(bulletID);
    if (!row)
        return;
    // Stored before the art test, so a row without art still leaves the id that SetShowUp and the
    // recycling in DeleteSelf use.
    bulletID_ = bulletID;
    if (row->Armature.empty())
        return;
    armature = host::Ref<host::Armature>(ToolsInGame::CreateArmatureComponent("Armatures/" + row->Armature + "_Data",
                                                                              row->Armature, GetObject(), false));
}

void Bullet::ResetForUse() {
    selfcontinue = false;
    // An orbit left over from the last use would go on overwriting the local position in its
    // Update.
    for (CircleMove *orbit : GetObject()->GetComponents<CircleMove>())
        host::Object::DestroyImmediate(orbit);
    host::Transform &t = GetTransform();
    t.SetLocalScale(templateScale_);
    t.SetLocalRotation(templateRotation_);
    if (host::Armature *art = armature.Get()) {
        host::Transform &at = art->GetObject()->GetTransform();
        at.SetLocalRotation(0);
        at.SetLocalPosition({0, 0, 0});
    }
    if (rigid) {
        rigid->SetBodyType(templateBody_);
        rigid->SetVelocity({0, 0});
    }
}

void Bullet::InitBullet(int /*bulletID*/, std::shared_ptr<BulletStaticCarry> staticcarry,
                        const BulletDynamicCarry &dynamiccarry) {
    StaticCarry = std::move(staticcarry);
    DynamicCarry = dynamiccarry;
    // The hit window starts shut; only a "collision_size" frame event with a positive size opens
    // it.
    if (collision)
        collision->SetEnabled(false);
    dead = false;
    todie = false;
    selfcontinue = false;
    dying = 0;

    // FireID() reads DynamicCarry, so the carry has to be assigned before this lookup. Without a
    // fire row the lifetime and the homing range become 0, and the first Update ends the bullet.
    auto fire = FireData::GetData(FireID());
    std::shared_ptr<const BulletData> row;
    if (fire) {
        bulletID_ = fire->BulletID;
        row = BulletData::GetData(bulletID_);
    }
    lifetime = fire ? static_cast<float>(fire->BulletLastTime) : 0.0f;
    onetime = row ? static_cast<bool>(row->OnlyCollisionOnetime) : false;

    // Must come before Listen, which overwrites listenID; the old registration can only be removed
    // under its old id.
    StopListening();
    if (StaticCarry && StaticCarry->Target)
        Listen(StaticCarry->Target->IsHeroType() ? NoticeID::HeroDead : NoticeID::EnimyDead);

    // FollowRange is in hundredths of a world unit: 250 gives a radius of 2.5. A radius of 0 turns
    // homing off.
    radius = fire ? static_cast<float>(static_cast<int>(fire->FollowRange)) / 100.0f : 0.0f;
    max_delta_angle = fire ? static_cast<float>(fire->FollowAngle) : 0.0f;
    host::TmxDepthSorter::BindOn(GetObject(), StaticCarry ? StaticCarry->Attachedmap.Get() : nullptr,
                                 row ? row->ShaderLayer.Value() : 0);

    // A pooled bullet keeps its art between uses, so it is built here only when none is attached.
    if (!armature && row && !row->Armature.empty())
        LoadArmature(bulletID_);
    if (host::Armature *art = armature.Get()) {
        // The art outlives a single use; a listener still attached from before would handle each
        // frame event twice.
        if (frameListener_)
            art->RemoveListener(frameListener_);
        frameListener_ = art->AddListener(host::ArmatureEvent::FrameEvent,
                                          [this](const host::ArmatureEvent &e) { event_listener_delegate(e); });
        art->Play("start", -1);
        // A negative BulletLastTime means the bullet lives exactly as long as its "start"
        // animation.
        if (lifetime < 0)
            lifetime = art->AnimationDuration("start");
    } else if (lifetime < 0) {
        lifetime = 0; // no art, no "start" to live through
    }

    if (collision && StaticCarry) {
        int layer = Tools::GetGroupLayer(StaticCarry->Group, LayerType::Bullet);
        if (layer >= 0)
            collision->GetObject()->SetLayer(layer);
    }
    // Joined last, when the bullet is fully set up. DisconnectWithOwner is the counterpart that
    // takes it off the owner again.
    if (StaticCarry)
        if (FireCreature *owner = StaticCarry->Owner.Get())
            owner->AddBullet(this);
}

// Needs the id from LoadArmature or InitBullet, so it has no effect on a bullet that has seen
// neither. It replaces the art's whole local position, x and z included.
void Bullet::SetShowUp(float up) {
    if (bulletID_ <= 0)
        return;
    host::Armature *art = armature.Get();
    auto row = art ? BulletData::GetData(bulletID_) : nullptr;
    if (row && !row->Ground)
        art->GetObject()->GetTransform().SetLocalPosition({0, up, 0});
}

void Bullet::SetQuaternion(float rotation) {
    if (host::Armature *art = armature.Get())
        art->GetObject()->GetTransform().SetLocalRotation(rotation);
}

void Bullet::event_listener_delegate(const host::ArmatureEvent &event) {
    if (event.name == "collision_size") {
        // The size is in hundredths: 40 gives a radius of 0.4 and opens the window, while 0 or a
        // missing value shuts it.
        float size = event.floats.empty() ? 0.0f : event.floats[0];
        if (collision) {
            collision->SetRadius(size / 100.0f);
            collision->SetEnabled(size > 0);
        }
    } else if (event.name == "zorder") {
        if (host::Armature *art = armature.Get(); art && !event.floats.empty()) {
            host::Transform &t = art->GetObject()->GetTransform();
            // Only z changes, so the height set by SetShowUp is kept.
            host::Vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, p.y, event.floats[0]});
        }
    }
}

void Bullet::Update() {
    if (dead)
        return;
    // Homing: the turn limit grows from nothing at the edge of the range to max_delta_angle at the target,
    // per frame rather than per second.
    FireCreature *target = StaticCarry ? StaticCarry->Target.Get() : nullptr;
    if (target && radius > 0 && rigid) {
        host::Vec3 tp = target->GetTransform().LocalPosition(), bp = GetTransform().LocalPosition();
        float dx = tp.x - bp.x, dy = tp.y - bp.y;
        float m = std::sqrt(dx * dx + dy * dy);
        if (m < radius) {
            float wanted = FrameTools::GetAngle(dx, dy);
            host::Vec2 v = rigid->Velocity();
            float speed = std::sqrt(v.x * v.x + v.y * v.y);
            float present = speed > 0 ? FrameTools::GetAngle(v.x, v.y) : 0.0f;
            // With radius 4, distance 1 and max_delta_angle 8 the limit is 8 * 3 / 4 = 6 degrees
            // in this frame. The velocity is then rebuilt from the old speed, so homing changes
            // the direction and not the pace.
            float turned = FrameTools::CalculateNewAngle(present, wanted, max_delta_angle * (radius - m) / radius);
            float rad = FrameTools::AngleToRadian(turned);
            rigid->SetVelocity({speed * std::cos(rad), speed * std::sin(rad)});
            SetQuaternion(FrameTools::AngleToRotation(turned));
        }
    }
    lifetime -= host::Time::DeltaTime();
    // A contact only sets todie; the death itself happens here, in the next Update, and through
    // the same path as a lifetime that ran out.
    if (lifetime > 0 && !todie)
        return;
    Die();
}

// The direction of flight in degrees, handed to the follow-up fires. A bullet stopped by
// OnBulletCollision has no velocity left, so the rotation of its art stands in, and 0 when there
// is no art.
float Bullet::Heading() const {
    host::Vec2 v = rigid ? rigid->Velocity() : host::Vec2{};
    if (std::sqrt(v.x * v.x + v.y * v.y) >= FLT_MIN)
        return FrameTools::GetAngle(v.x, v.y);
    if (host::Armature *art = armature.Get())
        return art->GetObject()->GetTransform().LocalRotation();
    return 0;
}

void Bullet::Die() {
    const float h = Heading();
    float delay = 0;
    const FireNode *node = DynamicCarry.Firenode.get();
    // Self-continuation takes precedence over the child fires. It needs lifetime left, so a link
    // that expired without a hit falls through to its node's children, if it has some.
    if (selfcontinue && lifetime > 0) {
        // A chain link that hit something jumps on with its own fire.
        StartRoutine(
            Skill(FireID(), StaticCarry,
                  {0, DynamicCarry.Firenode, host::Ref<host::Object>(GetObject()), h, DynamicCarry.Generation + 1}));
        delay = 0.5f;
    } else if (node && !node->next.empty()) {
        // Each child fire gets its own node and routine but shares StaticCarry. All of them start
        // from this object with the same heading, one generation further on.
        for (size_t i = 0; i < node->next.size(); ++i) {
            BulletDynamicCarry child{0, DynamicCarry.Child(i), host::Ref<host::Object>(GetObject()), h,
                                     DynamicCarry.Generation + 1};
            StartRoutine(Skill(child.FireID(), StaticCarry, child));
        }
        delay = 0.5f;
    }
    dying = StartRoutine(DeleteSelf(delay));
    // Stops Update from here on, so Die runs once per use.
    dead = true;
}

// Arguments are taken by value because the routine goes on after Die has returned and its local
// carry is gone. Without a fire row, or with a BulletID of 0 or less, it ends without firing.
host::Routine Bullet::Skill(int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                            BulletDynamicCarry dynamiccarry) {
    auto fire = FireData::GetData(fireID);
    if (!fire || fire->BulletID <= 0)
        co_return;
    co_await FireWait{fire->FireDelay, true};
    Fire(fireID, staticcarry, dynamiccarry);
}

// Leaves the owner's list first, so the owner no longer counts a bullet that is only fading out.
// The two waits add up: a "disappear" of 0.3 and a delay of 0.5 keep the object out of the pool
// for 0.8.
host::Routine Bullet::DeleteSelf(float delay) {
    DisconnectWithOwner();
    if (host::Armature *art = armature.Get(); art && art->HasAnimation("disappear")) {
        art->Play("disappear", -1);
        co_await FireWait{art->AnimationDuration("disappear")};
    }
    co_await FireWait{delay};
    dying = 0;
    // A parked bullet must not react to death notices, so the registration ends before the object
    // goes to the pool.
    StopListening();
    // Fetched again, since the art may have been destroyed during the waits.
    host::Armature *art = armature.Get();
    if (art)
        art->Stop();
    if (BulletPool *pool = BulletPool::Instance())
        pool->Recycle(bulletID_, GetObject());
    if (art && frameListener_) {
        art->RemoveListener(frameListener_);
        frameListener_ = 0;
    }
}

// Bullets that may hit repeatedly ignore contacts here and live on. A one-hit bullet stops where
// it is and dies in its next Update.
void Bullet::OnBulletCollision(host::Collider2D * /*collider*/) {
    if (!onetime)
        return;
    todie = true;
    if (rigid)
        rigid->SetVelocity({0, 0});
}

// Clearing the shared ref ends homing for every bullet of the use. Later notices then find a null
// target, which NamesCreature answers with false.
void Bullet::HandleCreatureDead(NoticeID /*id*/, Args *args) {
    if (StaticCarry && NamesCreature(args, StaticCarry->Target.Get()))
        StaticCarry->Target.Reset();
}

void Bullet::SuckHp(float amount) {
    if (StaticCarry)
        if (FireCreature *owner = StaticCarry->Owner.Get())
            owner->RecoverHP(amount);
}

void Bullet::DisconnectWithOwner() {
    if (StaticCarry)
        if (FireCreature *owner = StaticCarry->Owner.Get())
            owner->DelBullet(this);
}

// Setting dead keeps Update from reaching Die, which is why no children fire. Owner is cleared
// before DeleteSelf starts, so DisconnectWithOwner finds nobody and does not call DelBullet on the
// dying creature.
void Bullet::OwnerDie() {
    dead = true;
    if (StaticCarry)
        StaticCarry->Owner.Reset();
    // A DeleteSelf already under way may still be waiting out its 0.5 delay; it is replaced by one
    // without delay.
    if (dying)
        StopRoutine(dying);
    // Only an active bullet gets the routine; otherwise dying is 0 and IsDying() reports false.
    dying = IsActiveAndEnabled() ? StartRoutine(DeleteSelf(0)) : 0;
}

void Bullet::Listen(NoticeID id) {
    listenID = id;
    NoticeUI::RegisterNotice(listenID, NoticeCall::Of<&Bullet::HandleCreatureDead>(this));
    listening_ = true;
}

// Called from InitBullet, DeleteSelf and OnDestroy, in varying order; listening_ makes repeated
// calls harmless.
void Bullet::StopListening() {
    if (!listening_)
        return;
    NoticeUI::UnRegisterNotice(listenID, NoticeCall::Of<&Bullet::HandleCreatureDead>(this));
    listening_ = false;
}

void Bullet::OnDestroy() {
    // Destroyed with its room: nobody may call us back.
    StopListening();
    DisconnectWithOwner();
}

NURO_COMPONENT(Bullet);

} // namespace NuroGame
