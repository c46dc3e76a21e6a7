#pragma once
// A small fight room for the fire and bullet tests: fixture tables, bullet art with a hit window, the
// collision layers of the two sides, a shooter with an aim point, and targets that count their hits.
#include "combat/bullets/Bullet.h"
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/fire/FireCreature.h"
#include "core/tools/ToolsEnums.h"
#include "host/armature/Armature.h"
#include "host/codec/Random.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "support/HostFixture.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace nurotest {

// A creature as far as fires and bullets see one; it counts the bullets that touch its hit box.
class TestCreature : public NuroGame::FireCreature {
public:
    bool hero = false;
    float recovered = 0;
    bool IsHeroType() const override { return hero; }
    void RecoverHP(float amount) override { recovered += amount; }
};

// On a hit box: every bullet contact as the touched creature's hit handling would see it.
class HitCounter : public host::Component {
public:
    int hits = 0;
    std::vector<int> fireIds;
    void OnTriggerEnter(host::Collider2D &other) override {
        if (auto *b = other.GetObject()->GetComponentInParent<NuroGame::Bullet>()) {
            ++hits;
            ++b->DynamicCarry.Collisions;
            fireIds.push_back(b->FireID());
        }
    }
};

struct FireRow {
    int id;
    int strategy;
    std::vector<float> sa;
    int bullet = 1;
    float lifetime = 2;
    float fireDelay = 0;
    int followRange = 0;
    float followAngle = 0;
    bool withBody = false;
};

inline NuroGame::FireData MakeFire(const FireRow &r) {
    NuroGame::FireData f;
    f.ID = r.id;
    f.BulletID = NuroGame::Xint(r.bullet);
    f.StrategyType = NuroGame::Xint(r.strategy);
    for (float v : r.sa)
        f.StrategyArray.emplace_back(v);
    f.BulletLastTime = NuroGame::Xfloat(r.lifetime);
    f.FireDelay = NuroGame::Xfloat(r.fireDelay);
    f.FollowRange = NuroGame::Xint(r.followRange);
    f.FollowAngle = NuroGame::Xfloat(r.followAngle);
    f.WithBody = NuroGame::Xbool(r.withBody);
    return f;
}

inline NuroGame::BulletData MakeBullet(int id, const std::string &art, bool onetime, bool ground = false) {
    NuroGame::BulletData b;
    b.bulletID = id;
    b.ArmatureFile = art;
    b.Armature = art;
    b.OnlyCollisionOnetime = NuroGame::Xbool(onetime);
    b.Ground = NuroGame::Xbool(ground);
    return b;
}

// Bullet ids of the fixture: 1 a one-time bolt, 2 a bolt that passes through, 3 art without a hit window,
// 4 a ground bolt, 5 a bolt without a disappear animation.
inline std::string BulletArt() {
    return R"({ "name": "bolt", "armatures": [
      { "name": "bolt", "bones": [ { "name": "root" } ], "slots": [],
        "animations": [
          { "name": "start", "duration": 1.0, "playTimes": 0,
            "events": [ { "time": 0, "name": "collision_size", "floats": [30] } ] },
          { "name": "disappear", "duration": 0.2, "playTimes": 1 } ] },
      { "name": "mute", "bones": [ { "name": "root" } ], "slots": [],
        "animations": [ { "name": "start", "duration": 0.75, "playTimes": 1 } ] },
      { "name": "plain", "bones": [ { "name": "root" } ], "slots": [],
        "animations": [
          { "name": "start", "duration": 0.5, "playTimes": 0,
            "events": [ { "time": 0, "name": "collision_size", "floats": [30] } ] } ] } ] })";
}

class FightTest : public HostTest {
protected:
    // Each test program lists its fire rows; the bullet rows and art are shared.
    static void WriteAssets(const std::vector<FireRow> &fires) {
        root = new TempDir();
        const auto &r = root->Path();
        std::filesystem::create_directories(r / "data");
        for (const char *name : {"bolt", "mute", "plain"}) {
            std::filesystem::create_directories(r / "Armatures");
            std::ofstream(r / "Armatures" / (std::string(name) + "_Data.json")) << BulletArt();
        }
        std::vector<NuroGame::FireData> rows;
        for (const auto &f : fires)
            rows.push_back(MakeFire(f));
        std::ofstream(r / "data" / "FireData", std::ios::binary) << NuroGame::FireData::Encode(rows);
        NuroGame::BulletData ground = MakeBullet(4, "bolt", true, true);
        ground.ShaderLayer = NuroGame::Xint(1); // lies on the ground, beneath standing pictures
        std::ofstream(r / "data" / "BulletData", std::ios::binary)
            << NuroGame::BulletData::Encode({MakeBullet(1, "bolt", true), MakeBullet(2, "bolt", false),
                                             MakeBullet(3, "mute", true), ground, MakeBullet(5, "plain", true)});
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    static inline TempDir *root = nullptr;

    void SetUp() override {
        std::vector<std::filesystem::path> roots{root->Path()};
        host::Resources::ResetRoots();
        for (const auto &p : host::Resources::Roots())
            roots.push_back(p);
        host::Resources::SetRoots(roots);
        host::Physics::SetLayers({"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall"});
        host::Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"}, {"enimy_hitbox", "hero_bullet"}});
        host::Random::InitState(11);
        room = host::Object::Create("room");
        shooter = MakeCreature("hero", {0, 0}, true);
        // The aim point sits three levels below the creature, as in its body art's slot layer.
        host::Object *art = host::Object::Create("art", shooter->GetObject());
        host::Object *slots = host::Object::Create("slots", art);
        aim = host::Object::Create("aim", slots);
        aim->GetTransform().SetLocalPosition({0, 0.5f, 0});
    }
    void TearDown() override { host::Resources::ResetRoots(); }

    TestCreature *MakeCreature(const std::string &name, host::Vec2 at, bool hero) {
        host::Object *o = host::Object::Create(name, room);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto *c = o->AddComponent<TestCreature>();
        c->hero = hero;
        return c;
    }
    // A creature of the enemy side with a hit box that counts bullet contacts.
    HitCounter *MakeTarget(const std::string &name, host::Vec2 at, NuroGame::Group side = NuroGame::Group::Enimy,
                           TestCreature **creature = nullptr) {
        TestCreature *c = MakeCreature(name, at, side == NuroGame::Group::Hero);
        host::Object *box = host::Object::Create("hitbox", c->GetObject());
        box->SetLayer(host::Physics::NameToLayer(side == NuroGame::Group::Hero ? "hero_hitbox" : "enimy_hitbox"));
        box->AddComponent<host::Rigidbody2D>()->SetKinematic(true);
        auto *col = box->AddComponent<host::CircleCollider2D>();
        col->SetTrigger(true);
        col->SetRadius(0.3f);
        if (creature)
            *creature = c;
        return box->AddComponent<HitCounter>();
    }

    std::shared_ptr<NuroGame::BulletStaticCarry> Carry(float up = 0, TestCreature *target = nullptr) {
        auto sc = std::make_shared<NuroGame::BulletStaticCarry>();
        sc->Owner = host::Ref<NuroGame::FireCreature>(shooter);
        sc->Target = host::Ref<NuroGame::FireCreature>(target);
        sc->up = up;
        sc->Group = NuroGame::Group::Hero;
        return sc;
    }
    static std::shared_ptr<NuroGame::FireNode> Node(int fireID, std::vector<NuroGame::FireNode> next = {}) {
        auto n = std::make_shared<NuroGame::FireNode>();
        n->fireID = fireID;
        n->next = std::move(next);
        return n;
    }
    NuroGame::BulletDynamicCarry Dyn(std::shared_ptr<NuroGame::FireNode> node, float angle,
                                     host::Object *from = nullptr, int generation = 0) {
        return {0, std::move(node), host::Ref<host::Object>(from ? from : aim), angle, generation};
    }
    // Fires a root node from the shooter, as a skill use's routine would.
    std::shared_ptr<NuroGame::BulletStaticCarry> FireRoot(int fireID, float angle, float up = 0,
                                                          TestCreature *target = nullptr) {
        auto sc = Carry(up, target);
        shooter->Fire(fireID, sc, Dyn(Node(fireID), angle));
        return sc;
    }

    // Bullets that are out and not dead, in the order they were handed out.
    std::vector<NuroGame::Bullet *> Live() const {
        std::vector<NuroGame::Bullet *> out;
        for (auto *b : room->GetComponentsInChildren<NuroGame::Bullet>())
            if (!b->IsDead())
                out.push_back(b);
        return out;
    }
    static float Heading(const NuroGame::Bullet *b) {
        host::Vec2 v = b->Rigid()->Velocity();
        float a = std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
        return a;
    }
    static float Speed(const NuroGame::Bullet *b) {
        host::Vec2 v = b->Rigid()->Velocity();
        return std::sqrt(v.x * v.x + v.y * v.y);
    }

    host::Object *room = nullptr;
    TestCreature *shooter = nullptr;
    host::Object *aim = nullptr;
};

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float a, float b, float tol = 0.01f) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    if (std::min(d, 360.0f - d) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

} // namespace nurotest
