// Fixed steps of a fight room: 50 creatures, 80 wall boxes and 2,000 bullets of two sides, measured as the
// whole physics step, next to the same room without bullets, and next to the bullets as Box2D sensor bodies
// (the reason light kinematic triggers stay out of Box2D).
#include "host/physics/Physics.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <random>
#include <vector>

using namespace host;

namespace {

constexpr float RoomW = 15, RoomH = 20;

// Builds the room that both of the host's own benchmarks step. The world owns the objects; the
// other pointers only refer into it and are good for as long as the Room lives.
struct Room {
    std::unique_ptr<World> world = std::make_unique<World>(std::make_unique<ManualClock>());
    Object *units = nullptr;
    std::vector<Rigidbody2D *> bullets;
    std::vector<Rigidbody2D *> creatures;
    PhysicsWorld *physics = nullptr;

    explicit Room(int bulletCount) {
        Physics::SetLayers(
            {"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall", "event", "move"});
        // Bullets meet walls and the other side's hitboxes, but not each other or the creatures'
        // solid bodies. Creatures push against walls and one another through the move layer.
        Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"},
                                    {"enimy_hitbox", "hero_bullet"},
                                    {"move", "wall"},
                                    {"move", "move"},
                                    {"hero_bullet", "wall"},
                                    {"enimy_bullet", "wall"}});
        // The seed is fixed and the bullets draw their numbers last, so a room with 0 bullets has
        // exactly the same pillars and creatures as one with 2,000. Drawing bullets earlier would
        // break that comparison.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> ux(0.5f, RoomW - 0.5f), uy(0.5f, RoomH - 0.5f), uv(-5, 5);
        units = Object::Create("units");
        int wall = Physics::NameToLayer("wall");
        for (int i = 0; i < 80; ++i) {
            Object *w = Object::Create("wall", units);
            w->SetLayer(wall);
            // The room's outline plus scattered pillars.
            if (i < 40) {
                // Ten pieces for each side: 0 to 9 left, 10 to 19 right, 20 to 29 at y = 0, 30 to
                // 39 at y = RoomH. Piece 13 has t = 0.3 and sits at (15, 6); piece 25 has t = 0.5
                // and sits at (7.5, 0).
                float t = float(i % 10) / 10;
                bool side = i < 20;
                float x = side ? (i % 20 < 10 ? 0 : RoomW) : t * RoomW;
                float y = side ? t * RoomH : (i % 20 < 10 ? 0 : RoomH);
                w->GetTransform().SetLocalPosition({x, y, 0});
                // The long edge equals the spacing, 2 units on the sides and 1.5 along the other
                // two, so neighbouring pieces meet without a gap.
                w->AddComponent<BoxCollider2D>()->SetSize(side ? Vec2{0.5f, RoomH / 10} : Vec2{RoomW / 10, 0.5f});
            } else {
                w->GetTransform().SetLocalPosition({ux(rng), uy(rng), 0});
                w->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
            }
        }
        int move = Physics::NameToLayer("move");
        for (int i = 0; i < 50; ++i) {
            Object *c = Object::Create("creature", units);
            c->SetLayer(move);
            c->GetTransform().SetLocalPosition({ux(rng), uy(rng), 0});
            auto *rb = c->AddComponent<Rigidbody2D>();
            rb->SetMass(2);
            // Damping bleeds off the speed that Stir's repeated forces add, so creatures keep
            // walking without getting faster and faster.
            rb->SetLinearDamping(4);
            c->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
            Object *hit = Object::Create("hit", c);
            // Creature 0 is the hero's side and the other 49 are enemies. So a hero bullet has 49
            // hitboxes it may touch, an enemy bullet just one.
            hit->SetLayer(Physics::NameToLayer(i == 0 ? "hero_hitbox" : "enimy_hitbox"));
            auto *hc = hit->AddComponent<CircleCollider2D>();
            hc->SetRadius(0.35f);
            hc->SetTrigger(true);
            creatures.push_back(rb);
        }
        int sides[2] = {Physics::NameToLayer("hero_bullet"), Physics::NameToLayer("enimy_bullet")};
        for (int i = 0; i < bulletCount; ++i) {
            Object *b = Object::Create("bullet", units);
            b->GetTransform().SetLocalPosition({ux(rng), uy(rng), 0});
            auto *rb = b->AddComponent<Rigidbody2D>();
            // A kinematic body keeps its velocity and isn't pushed by contacts, so bullets fly
            // straight until Stir turns them.
            rb->SetBodyType(BodyType::Kinematic);
            rb->SetVelocity({uv(rng), uv(rng)});
            Object *col = Object::Create("collision", b);
            // Sides alternate, which gives 1,000 bullets each when 2,000 are made.
            col->SetLayer(sides[i % 2]);
            auto *cc = col->AddComponent<CircleCollider2D>();
            cc->SetRadius(0.12f);
            cc->SetTrigger(true);
            bullets.push_back(rb);
        }
        physics = PhysicsWorld::For(world.get());
        physics->Flush();
    }

    // Keeps bullets in the room and creatures walking, outside the measured time.
    void Stir(int step) {
        for (Rigidbody2D *b : bullets) {
            Vec2 p = b->Position(), v = b->Velocity();
            // Flipping works because Stir comes every ten steps of 0.02, the same span out as
            // back. A bullet at x = 14.8 with speed 4 is at 15.6 on the next call, turns, and is
            // at 14.8 again on the one after. Stirring at uneven intervals could flip a bullet
            // while it is still outside and send it further away.
            if (p.x < 0 || p.x > RoomW)
                v.x = -v.x;
            if (p.y < 0 || p.y > RoomH)
                v.y = -v.y;
            b->SetVelocity(v);
        }
        for (size_t i = 0; i < creatures.size(); ++i) {
            // Adds a pull towards the middle of the room to a push whose angle depends on both the
            // creature and the step. Creatures so keep crossing and bumping in the middle instead
            // of gathering along the walls, each in its own direction.
            Vec2 to = Vec2{RoomW / 2, RoomH / 2} - creatures[i]->Position();
            float a = float(i + step) * 0.37f;
            creatures[i]->AddForce((to.Normalized() + Vec2{std::cos(a), std::sin(a)}) * 20);
        }
    }
};

void RunRoom(benchmark::State &state, int bulletCount) {
    Room room(bulletCount);
    int step = 0;
    for (auto _ : state) {
        // True at step 0 as well, so the creatures have a force on them before the first measured
        // step.
        if (step % 10 == 0) {
            state.PauseTiming();
            room.Stir(step);
            state.ResumeTiming();
        }
        // Steps the physics world directly, not through a world frame, so scripts and drawing stay
        // out of the number.
        room.physics->Step(0.02f);
        ++step;
    }
    state.counters["touching"] = double(room.physics->TouchingCount());
}

void BM_FightRoomStep(benchmark::State &state) {
    RunRoom(state, 2000);
}
// The same room without bullets; taking its time from that of BM_FightRoomStep gives what the
// 2,000 bullets cost.
void BM_FightRoomStepNoBullets(benchmark::State &state) {
    RunRoom(state, 0);
}

// The same bullets as Box2D kinematic sensor bodies, with the creatures and walls, for comparison.
void BM_Box2DSensorBullets(benchmark::State &state) {
    // No gravity, as the room is seen from above.
    b2World w(b2Vec2(0, 0));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(0.5f, RoomW - 0.5f), uy(0.5f, RoomH - 0.5f), uv(-5, 5);
    for (int i = 0; i < 80; ++i) {
        b2BodyDef d;
        d.position.Set(ux(rng), uy(rng));
        b2PolygonShape s;
        // SetAsBox takes half sizes, so this is the 0.6 by 0.6 pillar of the other room. All 80
        // are scattered here, with no outline.
        s.SetAsBox(0.3f, 0.3f);
        w.CreateBody(&d)->CreateFixture(&s, 0);
    }
    for (int i = 0; i < 50; ++i) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position.Set(ux(rng), uy(rng));
        b2Body *b = w.CreateBody(&d);
        b2CircleShape s;
        s.m_radius = 0.3f;
        b->CreateFixture(&s, 1);
        // The hitbox is a second, sensor fixture on the same body. CreateFixture copies the shape,
        // so the local shapes may go out of scope right after.
        b2FixtureDef hit;
        b2CircleShape hs;
        hs.m_radius = 0.35f;
        hit.shape = &hs;
        hit.isSensor = true;
        b->CreateFixture(&hit);
    }
    std::vector<b2Body *> bullets;
    for (int i = 0; i < 2000; ++i) {
        b2BodyDef d;
        // Box2D makes no contacts between two bodies unless one is dynamic, so these sensors pair
        // with the creatures but not with the walls or each other.
        d.type = b2_kinematicBody;
        d.position.Set(ux(rng), uy(rng));
        d.linearVelocity.Set(uv(rng), uv(rng));
        b2Body *b = w.CreateBody(&d);
        b2CircleShape s;
        s.m_radius = 0.12f;
        b2FixtureDef f;
        f.shape = &s;
        f.isSensor = true;
        b->CreateFixture(&f);
        bullets.push_back(b);
    }
    int step = 0;
    for (auto _ : state) {
        // The same rhythm as RunRoom, with the turning of bullets again outside the timing, so the
        // step times can be set side by side.
        if (step++ % 10 == 0) {
            state.PauseTiming();
            for (b2Body *b : bullets) {
                b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
                if (p.x < 0 || p.x > RoomW)
                    v.x = -v.x;
                if (p.y < 0 || p.y > RoomH)
                    v.y = -v.y;
                b->SetLinearVelocity(v);
            }
            state.ResumeTiming();
        }
        // The same 0.02 step as the other two benchmarks, with 8 velocity and 3 position
        // iterations.
        w.Step(0.02f, 8, 3);
    }
}

} // namespace

BENCHMARK(BM_FightRoomStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightRoomStepNoBullets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DSensorBullets)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
