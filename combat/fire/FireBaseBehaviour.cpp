/*
 * Turns one fire into bullets: Fire looks up the table row, picks the pattern by its StrategyType
 * and starts that routine on this component. A pattern takes its numbers from ReadParams, gets
 * pooled bullets from SpawnBullet and usually places them from ShootPoint, then may turn them or
 * set them moving. The static carry is shared by pointer, the dynamic one is copied into each
 * routine. The shooter may move or vanish while a routine waits, so patterns that follow it ask
 * ShootPoint again for each bullet.
 */
#include "combat/fire/FireBaseBehaviour.h"

#include "base/registry/DebugTool.h"
#include "combat/bullets/Bullet.h"
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/bullets/CircleMove.h"
#include "combat/fire/FireCreature.h"
#include "combat/fire/FireWait.h"
#include "core/audio/AudioModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/codec/Random.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "tables/rows/fire/FireData.h"

#include <cmath>

namespace NuroGame {

namespace {

constexpr float Px = ToolsInGame::LengthPixel;

// Along(0, 2) is (2, 0) and Along(90, 2) is (0, 2), up to rounding.
host::Vec2 Along(float degrees, float length) {
    float r = FrameTools::AngleToRadian(degrees);
    return {length * std::cos(r), length * std::sin(r)};
}

// Counts compare as numbers: 2.5 fires three bullets, 0 or less none.
bool Below(int i, float count) {
    return static_cast<float>(i) < count;
}

void Place(Bullet *b, host::Vec3 p) {
    b->GetTransform().SetLocalPosition(p);
}

void GiveSpeed(Bullet *b, float speed, float degrees) {
    if (auto *rigid = b->Rigid())
        rigid->SetVelocity(Along(degrees, speed));
}

// The bullet's body becomes one that forces move for this use; the pool makes it kinematic again.
void Push(Bullet *b, float force, float degrees) {
    if (auto *rigid = b->Rigid()) {
        // The type is changed before the force is added, since a kinematic body does not react to
        // forces.
        rigid->SetBodyType(host::BodyType::Dynamic);
        rigid->AddForce(Along(degrees, force));
    }
}

// Used for bullets hung under the shooter or its creature: forces and gravity do not move a
// kinematic body, so it does not drift away from its parent.
void MakeKinematic(Bullet *b) {
    if (auto *rigid = b->Rigid())
        rigid->SetKinematic(true);
}

// A fan wider than a half circle spreads over n gaps so the last bullet does not land on the first.
float FanStep(float spread, float n) {
    // In a narrow fan n bullets leave n - 1 gaps, so 90 over 4 steps by 30 and both edges get a
    // bullet. For 360 over 4 the step is 90. An n of 1 must not reach the narrow case, which would
    // divide by zero.
    return spread / (spread > 180 ? n : n - 1);
}

} // namespace

// Only x and y count. With the shoot point at (2, 3) from the owner the result is 3 at angle 0 and
// 3 - 2 = 1 at angle 90.
float FireBaseBehaviour::GetPysicsDown(const host::Transform &shoot, const host::Transform &owner, float angle) {
    host::Vec3 s = shoot.Position(), o = owner.Position();
    float vx = s.x - o.x, vy = s.y - o.y;
    return vy - vx * std::sin(FrameTools::AngleToRadian(angle));
}

void FireBaseBehaviour::Fire(int fireID, const std::shared_ptr<BulletStaticCarry> &staticcarry,
                             const BulletDynamicCarry &dynamiccarry) {
    // The patterns read sc->up without testing sc, so this check must stay ahead of every start.
    if (!staticcarry || !staticcarry->Owner)
        return;
    if (auto *audio = AudioModule::Instance())
        audio->Sound_Fire(fireID);
    auto row = FireData::GetData(fireID);
    if (!row)
        return;
    // Calling a pattern only builds its routine. The patterns take both carries by value because
    // they go on after Fire has returned, when the references passed in here may be gone.
    host::Routine routine;
    switch (static_cast<int>(row->StrategyType)) {
    case 0:
        DebugTool::Log("Fire: None");
        return;
    case 1:
        routine = Speed(fireID, staticcarry, dynamiccarry);
        break;
    case 3:
        routine = Circle(fireID, staticcarry, dynamiccarry);
        break;
    case 4:
        routine = Cut(fireID, staticcarry, dynamiccarry);
        break;
    case 5:
        routine = CircleSpeed(fireID, staticcarry, dynamiccarry);
        break;
    case 6:
        routine = PlaceFire(fireID, staticcarry, dynamiccarry);
        break;
    case 7:
        routine = STAB_ROW(fireID, staticcarry, dynamiccarry);
        break;
    case 8:
    case 16:
        routine = YunShi(fireID, staticcarry, dynamiccarry);
        break;
    case 9:
        routine = Shining(fireID, staticcarry, dynamiccarry);
        break;
    case 10:
        routine = Road(fireID, staticcarry, dynamiccarry);
        break;
    case 11:
        routine = CA_Huti(fireID, staticcarry, dynamiccarry);
        break;
    case 12:
        routine = HU_NET1(fireID, staticcarry, dynamiccarry);
        break;
    case 13:
        routine = HU_NET2(fireID, staticcarry, dynamiccarry);
        break;
    case 14:
        routine = HU_NET3(fireID, staticcarry, dynamiccarry);
        break;
    case 15:
        routine = MAGICBALL(fireID, staticcarry, dynamiccarry);
        break;
    case 17:
        routine = Trap(fireID, staticcarry, dynamiccarry);
        break;
    case 18:
        routine = Throw(fireID, staticcarry, dynamiccarry);
        break;
    case 19:
        routine = Multi_Sectors(fireID, staticcarry, dynamiccarry);
        break;
    default:
        return; // 2 and anything unknown: no pattern
    }
    // A shooter switched off meanwhile (a bullet parked during a real-time delay) fires nothing.
    if (IsActiveAndEnabled())
        StartRoutine(std::move(routine));
}

// need is one more than the highest index the pattern reads: Speed reads sa[0] to sa[5] and asks
// for 6. A pattern that starts to read a further entry must raise it too, or it may read past the
// end.
std::optional<FireBaseBehaviour::Params> FireBaseBehaviour::ReadParams(int fireID, size_t need) {
    auto row = FireData::GetData(fireID);
    if (!row || row->StrategyArray.size() < need)
        return std::nullopt;
    Params p;
    p.bulletID = row->BulletID;
    p.withBody = row->WithBody;
    p.sa.reserve(row->StrategyArray.size());
    for (const Xfloat &v : row->StrategyArray)
        p.sa.push_back(v);
    return p;
}

// Bullets become siblings of the object that fires, not its children, so they do not follow it
// when it moves.
host::Object *FireBaseBehaviour::DefaultParent() const {
    return GetObject()->Parent();
}

// Without a parent the result is the world position. With an unrotated, unscaled parent at (10,
// 0), a shoot object at world (12, 3) gives (2, 3).
std::optional<host::Vec3> FireBaseBehaviour::ShootPoint(const BulletDynamicCarry &dynamiccarry,
                                                        const host::Object *parent) {
    host::Object *shoot = dynamiccarry.Shoottans.Get();
    if (!shoot)
        return std::nullopt;
    host::Vec3 world = shoot->GetTransform().Position();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

Bullet *FireBaseBehaviour::SpawnBullet(host::Object *parent, int bulletID,
                                       const std::shared_ptr<BulletStaticCarry> &staticcarry,
                                       const BulletDynamicCarry &dynamiccarry) {
    // Every pattern places its bullets from the shoot point: without it a bullet would stand at the layer's
    // origin, registered with its owner, hitting what walks past.
    if (!dynamiccarry.Shoottans.Get())
        return nullptr;
    BulletPool *pool = BulletPool::Instance();
    host::Object *o = pool ? pool->Spawn(parent, bulletID) : nullptr;
    if (!o)
        return nullptr;
    auto *b = o->GetComponent<Bullet>();
    if (!b) {
        DebugTool::LogError("子弹模板上没有 Bullet: " + o->Name());
        return nullptr;
    }
    b->InitBullet(bulletID, staticcarry, dynamiccarry);
    // Patterns that set a position take the same up off y, so the two cancel out. With the shoot
    // point at y 3 and up 1 the object goes to y 2 and is raised by 1.
    b->SetShowUp(staticcarry->up);
    return b;
}

// ---------------------------------------------------------------- moving volleys

host::Routine FireBaseBehaviour::Speed(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 6);
    if (!p)
        co_return;
    const float num = p->sa[0], dspeed = p->sa[1] / Px, startDistance = p->sa[2] / Px, interval = p->sa[3],
                delay = p->sa[4], randomr = p->sa[5];
    // The direction is fixed here, while the place is read again for every bullet: a shooter that
    // moves during the volley shifts the starting point but not the aim.
    const float fireAngle = dc.Angle;
    co_await FireWait{delay};
    for (int i = 0; Below(i, num); ++i) {
        host::Object *parent = DefaultParent();
        Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
        // Drawn anew for each bullet: at fireAngle 90 with randomr 5 it flies between 85 and 95.
        // The start offset keeps the unscattered angle.
        float e = host::Random::Range(-randomr, randomr);
        // If the shoot object is gone the volley ends; if only the bullet is missing, that shot is
        // skipped and the interval still waited.
        auto pt = ShootPoint(dc, parent);
        if (!pt)
            co_return;
        if (b) {
            host::Vec2 off = Along(fireAngle, startDistance);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, 0});
            b->SetQuaternion(FrameTools::AngleToRotation(fireAngle + e));
            GiveSpeed(b, dspeed, fireAngle + e);
        }
        co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::CircleSpeed(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 6);
    if (!p)
        co_return;
    const float num = p->sa[0], r = p->sa[1] / Px, interval = p->sa[2], intervalAngle = p->sa[4], force = p->sa[5];
    // With an aim of 90, sa[3] of -45 and intervalAngle 45, three bullets stand at 45, 90 and 135.
    // Each is pushed along the angle it was placed at, so a positive force drives it straight out
    // from the centre.
    const float startAngle = dc.Angle + p->sa[3];
    // The whole ring goes round the point the shooter stood on when the fire started.
    host::Object *parent = DefaultParent();
    auto pt = ShootPoint(dc, parent);
    if (!pt)
        co_return;
    for (int i = 0; Below(i, num); ++i) {
        float angle = startAngle + intervalAngle * static_cast<float>(i);
        if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
            host::Vec2 off = Along(angle, r);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, pt->z});
            b->SetQuaternion(FrameTools::AngleToRotation(angle));
            Push(b, force, angle);
        }
        co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::Net(int kind, int fireID, std::shared_ptr<BulletStaticCarry> sc,
                                     BulletDynamicCarry dc) {
    // kind is the strategy number: 12 only places and turns the bullets, 13 also gives them a
    // speed and 14 a force. Speed and force come from sa[2], which 12 does not read, hence its
    // shorter minimum.
    auto p = ReadParams(fireID, kind == 12 ? 2 : 3);
    if (!p)
        co_return;
    const float n = p->sa[0], spread = p->sa[1];
    // Keeps an n of 0 out of FanStep, which would divide by it for a wide fan.
    if (n > 0) {
        // A one-bullet fan narrower than a half circle has no gap to spread over: it goes straight along a.
        const float step = (spread <= 180 && n <= 1) ? 0 : FanStep(spread, n);
        for (int i = 0; Below(i, n); ++i) {
            host::Object *parent = DefaultParent();
            Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
            auto pt = ShootPoint(dc, parent);
            if (!pt)
                co_return;
            // A missing bullet leaves a gap in the fan; the others keep their angles, which depend
            // only on i.
            if (!b)
                continue;
            Place(b, {pt->x, pt->y - sc->up, pt->z});
            // Aim 90, spread 90 and n 4 give a step of 30 and the angles 45, 75, 105 and 135, even
            // on both sides of the aim.
            float angle = dc.Angle - spread / 2 + step * static_cast<float>(i);
            b->SetQuaternion(FrameTools::AngleToRotation(angle));
            if (kind == 13)
                GiveSpeed(b, p->sa[2] / Px, angle);
            else if (kind == 14)
                Push(b, p->sa[2] / Px, angle);
        }
    }
    co_await host::EndOfFrame{};
}

// Not a coroutine itself: it hands on Net's unstarted routine with both carries moved into it. The
// 12 is the case number in Fire, and Net branches on it.
host::Routine FireBaseBehaviour::HU_NET1(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    return Net(12, fireID, std::move(sc), std::move(dc));
}

host::Routine FireBaseBehaviour::HU_NET2(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    return Net(13, fireID, std::move(sc), std::move(dc));
}

host::Routine FireBaseBehaviour::HU_NET3(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    return Net(14, fireID, std::move(sc), std::move(dc));
}

host::Routine FireBaseBehaviour::Throw(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 2);
    if (!p)
        co_return;
    // Start offset and push both follow the aim, but the bullet's rotation is left alone, unlike
    // in CircleSpeed and Net.
    const float force = p->sa[0] / Px, distance = p->sa[1] / Px;
    host::Object *parent = DefaultParent();
    if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
        if (auto pt = ShootPoint(dc, parent)) {
            host::Vec2 off = Along(dc.Angle, distance);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, 0});
            Push(b, force, dc.Angle);
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::Multi_Sectors(int fireID, std::shared_ptr<BulletStaticCarry> sc,
                                               BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 5);
    if (!p)
        co_return;
    const float num = p->sa[0], spread = p->sa[1], speed = p->sa[2] / Px, count = p->sa[3], interval = p->sa[4];
    const float perangle = (spread <= 180 && num <= 1) ? 0 : FanStep(spread, num);
    // Each volley repeats the same fan. Aim 0, spread 60 and num 3 give a perangle of 30 and the
    // angles -30, 0 and 30; with count 2 that makes six bullets.
    const float firstangle = dc.Angle - spread / 2;
    for (int t = 0; Below(t, count); ++t) {
        for (int c = 0; Below(c, num); ++c) {
            host::Object *parent = DefaultParent();
            Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
            if (!b)
                continue;
            float angle = firstangle + static_cast<float>(c) * perangle;
            b->SetQuaternion(FrameTools::AngleToRotation(angle));
            auto pt = ShootPoint(dc, parent);
            if (!pt)
                co_return;
            Place(b, {pt->x, pt->y - sc->up, pt->z});
            GiveSpeed(b, speed, angle);
        }
        co_await FireWait{interval};
    }
}

// ---------------------------------------------------------------- placed, chained and orbiting

host::Routine FireBaseBehaviour::Circle(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 5);
    if (!p)
        co_return;
    const float num = p->sa[0], r = p->sa[1] / Px, interval = p->sa[2], intervalAngle = p->sa[3], delay = p->sa[4];
    co_await FireWait{delay};
    host::Object *parent = DefaultParent();
    // The centre is taken after the delay and before the first bullet: a shooter that moves during
    // the delay takes the ring along, one that moves between bullets does not.
    auto pt = ShootPoint(dc, parent);
    if (!pt)
        co_return;
    const float startAngle = dc.Angle;
    for (int i = 0; Below(i, num); ++i) {
        float angle = startAngle + intervalAngle * static_cast<float>(i);
        if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
            host::Vec2 off = Along(angle, r);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, pt->z});
        }
        // With an interval of 0 or less there is no wait and the whole ring appears in one go.
        if (interval > 0)
            co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::Cut(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 2);
    if (!p)
        co_return;
    const float d = p->sa[0] / Px, mirror = p->sa[1];
    const float a = dc.Angle;
    // withBody hangs the slash under the shoot object itself, so it moves along with it; its
    // position is then local and starts from 0, 0, 0.
    host::Object *parent = p->withBody ? dc.Shoottans.Get() : DefaultParent();
    if (p->withBody && !parent)
        co_return;
    Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
    if (b) {
        if (p->withBody)
            MakeKinematic(b);
        // The shooter's body art is mirrored while it faces left; the slash riding on it is placed mirrored back.
        float angle = (p->withBody && Tools::IsLeft(a)) ? 180 - a : a;
        std::optional<host::Vec3> pt =
            p->withBody ? std::optional<host::Vec3>(host::Vec3{0, 0, 0}) : ShootPoint(dc, parent);
        if (pt) {
            // For a slash on the body aimed at 180 the angle is 0 and the offset (d, 0), which the
            // mirrored body turns to the left. Without the body the angle stays 180 and the offset
            // is (-d, 0).
            host::Vec2 off = Along(angle, d);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, 0});
            // The bullet either flips on x, which knows only left and right, or turns to the full
            // angle. The scale is multiplied, not replaced, so its size survives: 2 becomes -2
            // when aimed left.
            if (mirror > 0) {
                host::Vec3 s = b->GetTransform().LocalScale();
                s.x *= Tools::IsLeft(a) ? -1.0f : 1.0f;
                b->GetTransform().SetLocalScale(s);
            } else {
                b->SetQuaternion(FrameTools::AngleToRotation(a));
            }
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::PlaceFire(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 1);
    if (!p)
        co_return;
    const float d = p->sa[0] / Px;
    host::Object *parent = DefaultParent();
    if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
        if (auto pt = ShootPoint(dc, parent)) {
            host::Vec2 off = Along(dc.Angle, d);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, 0});
            b->SetQuaternion(FrameTools::AngleToRotation(dc.Angle));
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::STAB_ROW(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 5);
    if (!p)
        co_return;
    const float num = p->sa[0], interval = p->sa[3];
    const bool keepRotate = p->sa[4] > 0;
    // Bullet i stands at start + step * i. At angle 0 with a start of 1 and a step of 2 the row
    // lies at x 1, 3 and 5 from the shooter. The shoot point is read once, so the row stays
    // straight if the shooter moves.
    const host::Vec2 start = Along(dc.Angle, p->sa[1] / Px), step = Along(dc.Angle, p->sa[2] / Px);
    host::Object *parent = DefaultParent();
    auto pt = ShootPoint(dc, parent);
    if (!pt)
        co_return;
    for (int i = 0; Below(i, num); ++i) {
        if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
            float k = static_cast<float>(i);
            Place(b, {pt->x + start.x + step.x * k, pt->y + start.y + step.y * k - sc->up, pt->z});
            if (!keepRotate) {
                // An sa[4] above 0 skips both calls and leaves the bullet turned as it came.
                b->GetTransform().SetRotation(0);
                b->SetQuaternion(FrameTools::AngleToRotation(dc.Angle));
            }
        }
        if (interval > 0)
            co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::YunShi(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 3);
    if (!p)
        co_return;
    const float num = p->sa[0], r = p->sa[1] / Px, interval = p->sa[2];
    for (int i = 0; Below(i, num); ++i) {
        // Angle and distance are drawn apart, so the meteors crowd towards the middle.
        float angle = static_cast<float>(host::Random::Range(0, 360));
        // With even draws half of the meteors land within r / 2, which is only a quarter of the
        // circle's area.
        float distance = host::Random::Range(0.0f, r);
        host::Object *parent = DefaultParent();
        Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
        auto pt = ShootPoint(dc, parent);
        if (!pt)
            co_return;
        if (b) {
            host::Vec2 off = Along(angle, distance);
            Place(b, {pt->x + off.x, pt->y + off.y - sc->up, pt->z});
        }
        co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::Shining(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 2);
    if (!p)
        co_return;
    const float r = p->sa[0] / Px;
    const int highest = static_cast<int>(p->sa[1]); // towards zero: 2.9 allows generations 0 to 2
    // This bounds a chain of fires: with highest at 2, a carry of generation 3 spawns no bullet,
    // so there is none to carry the chain on.
    if (dc.Generation <= highest) {
        float angle = static_cast<float>(host::Random::Range(0, 360));
        float distance = host::Random::Range(0.0f, r);
        host::Object *parent = DefaultParent();
        if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
            if (auto pt = ShootPoint(dc, parent)) {
                host::Vec2 off = Along(angle, distance);
                Place(b, {pt->x + off.x, pt->y + off.y - sc->up, pt->z});
            }
            b->SetSelfcontinue();
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::Road(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 2);
    if (!p)
        co_return;
    const float num = p->sa[0], interval = p->sa[1];
    // The start delay is fixed here, while Speed and Circle read theirs from the row. After it
    // each bullet is put where the shooter has got to, without speed, so a moving shooter leaves a
    // trail.
    co_await FireWait{0.5f};
    for (int i = 0; Below(i, num); ++i) {
        host::Object *parent = DefaultParent();
        Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
        auto pt = ShootPoint(dc, parent);
        if (!pt)
            co_return;
        if (b)
            Place(b, {pt->x, pt->y - sc->up, pt->z});
        co_await FireWait{interval};
    }
}

host::Routine FireBaseBehaviour::CA_Huti(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 1);
    if (!p)
        co_return;
    const float h = p->sa[0] / Px;
    // The bullet is a child of the shoot object and its position is local, so it keeps its height
    // over that object as it moves. Once the object is gone nothing is spawned.
    if (host::Object *shoot = dc.Shoottans.Get()) {
        if (Bullet *b = SpawnBullet(shoot, p->bulletID, sc, dc)) {
            MakeKinematic(b);
            Place(b, {0, h - sc->up, 0});
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::MAGICBALL(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 3);
    if (!p)
        co_return;
    const float n = p->sa[0], r = p->sa[1] / Px, w = p->sa[2];
    // A creature's aim point sits in the slot layer of its body art: three levels up is the creature itself.
    host::Object *parent = dc.Shoottans.Get();
    // If the hierarchy ends before three steps, parent becomes null and no ball is made. Another
    // layer between creature and aim point would hang the balls on the wrong object.
    for (int up = 0; up < 3 && parent; ++up)
        parent = parent->Parent();
    if (parent) {
        for (int i = 0; Below(i, n); ++i) {
            Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc);
            if (!b)
                continue;
            MakeKinematic(b);
            // No position is set here; CircleMove gets the radius, w and a start angle. Four balls
            // start at 0, 90, 180 and 270. The loop runs only for n above 0, so the division
            // holds.
            b->GetObject()->AddComponent<CircleMove>()->SetInit(r, w, 360.0f / n * static_cast<float>(i));
        }
    }
    co_await host::EndOfFrame{};
}

host::Routine FireBaseBehaviour::Trap(int fireID, std::shared_ptr<BulletStaticCarry> sc, BulletDynamicCarry dc) {
    auto p = ReadParams(fireID, 1);
    if (!p)
        co_return;
    // The offset goes on both axes and ignores the aim: a d of 1 puts the trap at (1, 1), about
    // 1.41 from the shoot point.
    const float d = p->sa[0] / Px;
    host::Object *parent = DefaultParent();
    if (Bullet *b = SpawnBullet(parent, p->bulletID, sc, dc)) {
        if (auto pt = ShootPoint(dc, parent))
            Place(b, {pt->x + d, pt->y + d - sc->up, pt->z}); // beside the shooter whatever it faces
    }
    co_await host::EndOfFrame{};
}

} // namespace NuroGame
