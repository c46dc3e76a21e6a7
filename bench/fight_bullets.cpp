// One rendered frame of a fight with 2,000 live bullets and 50 target creatures: the physics step with its
// trigger pairs, every bullet's homing and lifetime, the targets' contact callbacks and the pool. Bullets pass
// through what they touch and are put back into the room now and then, so the count stays at 2,000.
#include "combat/bullets/Bullet.h"
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/BulletStaticCarry.h"
#include "combat/fire/FireCreature.h"
#include "host/codec/Random.h"
#include "host/log/Log.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace NuroGame;

namespace {

// The least a FireCreature needs to stand in a room. It serves both as the creature that fires and
// as the 50 that are aimed at or touched.
class Target : public FireCreature {
public:
    bool IsHeroType() const override { return false; }
    void RecoverHP(float) override {}
};

// Gives each hitbox a contact callback that does a little work, so the cost of delivering trigger
// events is part of the frame.
class Hits : public host::Component {
public:
    int hits = 0;
    void OnTriggerEnter(host::Collider2D &) override { ++hits; }
};

std::filesystem::path WriteAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuro-bench-XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "Armatures");
    // The armature's name has to agree with the file's name and with the Armature field of the
    // bullet row below. Its one animation raises collision_size at time 0, right as it starts.
    std::ofstream(root / "Armatures" / "bolt_Data.json") << R"({ "name": "bolt", "armatures": [
      { "name": "bolt", "bones": [ { "name": "root" } ], "slots": [],
        "animations": [ { "name": "start", "duration": 1.0, "playTimes": 0,
            "events": [ { "time": 0, "name": "collision_size", "floats": [20] } ] } ] } ] })";
    FireData f;
    f.ID = 1;
    f.BulletID = Xint(1);
    f.StrategyType = Xint(19); // Multi_Sectors: 20 volleys of 100 bullets all round
    for (float v : {100.0f, 360.0f, 100.0f, 20.0f, 0.0f})
        f.StrategyArray.emplace_back(v);
    // So long that no bullet reaches its end during a run, while the lifetime is still counted
    // down for each of them.
    f.BulletLastTime = Xfloat(1e9f);
    f.FollowRange = Xint(300);
    f.FollowAngle = Xfloat(5);
    std::ofstream(root / "data" / "FireData", std::ios::binary) << FireData::Encode({f});
    BulletData b;
    b.bulletID = 1;
    b.Armature = "bolt";
    // Leaves a bullet in play after its first contact; otherwise the count would fall as bullets
    // met targets.
    b.OnlyCollisionOnetime = Xbool(false);
    std::ofstream(root / "data" / "BulletData", std::ios::binary) << BulletData::Encode({b});
    return root;
}

void BM_FightStep(benchmark::State &state) {
    // Static, so the files are written once even though the library may call this function several
    // times while it settles the iteration count.
    static const std::filesystem::path root = WriteAssets();
    std::vector<std::filesystem::path> roots{root};
    // Resetting first means Roots() gives the default list and not one left by an earlier call.
    // The bench folder is then put ahead of those defaults.
    host::Resources::ResetRoots();
    for (const auto &p : host::Resources::Roots())
        roots.push_back(p);
    host::Resources::SetRoots(roots);
    // The names must be set before the table and NameToLayer use them. Only hitboxes and bullets
    // of opposite sides are paired; bullets are never tested against each other.
    host::Physics::SetLayers({"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall"});
    host::Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"}, {"enimy_hitbox", "hero_bullet"}});
    // A fixed seed gives the same target places and the same scatter on each call, so runs can be
    // compared.
    host::Random::InitState(3);

    auto world = std::make_unique<host::World>(std::make_unique<host::ManualClock>());
    host::Object *room = host::Object::Create("room");
    std::vector<Target *> targets;
    for (int i = 0; i < 50; ++i) {
        host::Object *o = host::Object::Create("enemy", room);
        o->GetTransform().SetLocalPosition({host::Random::Range(-6.0f, 6.0f), host::Random::Range(-9.0f, 9.0f), 0});
        targets.push_back(o->AddComponent<Target>());
        // The hitbox is a child with its own kinematic body and trigger, so it reports contacts
        // without being pushed.
        host::Object *box = host::Object::Create("hitbox", o);
        box->SetLayer(host::Physics::NameToLayer("enimy_hitbox"));
        box->AddComponent<host::Rigidbody2D>()->SetKinematic(true);
        auto *c = box->AddComponent<host::CircleCollider2D>();
        c->SetTrigger(true);
        c->SetRadius(0.4f);
        box->AddComponent<Hits>();
    }
    host::Object *heroObject = host::Object::Create("hero", room);
    auto *hero = heroObject->AddComponent<Target>();
    auto sc = std::make_shared<BulletStaticCarry>();
    sc->Owner = host::Ref<FireCreature>(hero);
    sc->Target = host::Ref<FireCreature>(targets[0]);
    auto node = std::make_shared<FireNode>();
    node->fireID = 1;
    hero->Fire(1, sc, {0, node, host::Ref<host::Object>(heroObject), 0, 0});
    // Lets the volleys come out before the bullets are collected below; a bullet fired later would
    // be missing from the list.
    world->StepFrames(25, 1.0 / 60);

    // Gathered once and used for every scatter and for the final count, so these pointers must
    // outlast the loop. That is why the world is reset only after the counting.
    std::vector<Bullet *> bullets = room->GetComponentsInChildren<Bullet>();
    // Spreads the bullets over 14 by 20 units, slightly more than the 12 by 18 the targets stand
    // in, so they meet targets from all sides.
    auto scatter = [&] {
        for (Bullet *b : bullets)
            b->GetTransform().SetLocalPosition(
                {host::Random::Range(-7.0f, 7.0f), host::Random::Range(-10.0f, 10.0f), 0});
    };
    scatter();
    int frames = 0;
    for (auto _ : state) {
        world->StepFrame(1.0 / 60);
        // Every 240 frames is four seconds of game time. The timer is paused because moving 2,000
        // bullets by hand is not part of a frame.
        if (++frames % 240 == 0) {
            state.PauseTiming();
            scatter();
            state.ResumeTiming();
        }
    }
    // Shows whether the load really held: a count below 2,000 means the later frames were cheaper
    // than the name of the test suggests. Compare it with the pool's count of created bullets.
    size_t live = 0;
    for (Bullet *b : bullets)
        live += b->IsDead() ? 0 : 1;
    state.counters["bullets"] = static_cast<double>(live);
    state.counters["made"] = static_cast<double>(BulletPool::Instance()->CreatedCount());
    world.reset();
    host::Resources::ResetRoots();
}
BENCHMARK(BM_FightStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
