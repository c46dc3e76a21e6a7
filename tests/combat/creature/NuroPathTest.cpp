/*
 * Exercises a steering component that walks a physics body toward a target point by queuing forces
 * on it. Walker builds and binds the body, SetTargetAndType turns a walk type and a point into
 * TargetPos, and Update adds a push that waits for the next fixed step. The tests read the result
 * either as movement after stepping the host or as the force still pending on the body.
 */
#include "combat/creature/NuroPath.h"
#include "host/codec/Random.h"
#include "host/loop/Time.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using host::Vec2;

namespace {

class NuroPathTest : public nurotest::HostTest {
protected:
    NuroPathTest() {
        // Layers need their names before Walker looks one up, and the table lists the pairs that
        // collide: walkers hit walls and each other.
        host::Physics::SetLayers({"Default", "enimy_hitbox", "wall"});
        host::Physics::SetCollisionTable({{"enimy_hitbox", "wall"}, {"enimy_hitbox", "enimy_hitbox"}});
    }

    // A creature-like body: a damped dynamic circle with its steering bound, ready to walk.
    NuroPath *Walker(Vec2 at, float mass = 1) {
        host::Object *o = host::Object::Create("walker");
        o->SetLayer(host::Physics::NameToLayer("enimy_hitbox"));
        // The position is set before the steering is bound, because a fresh creature is expected
        // to have its own spawn point as target.
        o->GetTransform().SetPosition(at);
        auto *body = o->AddComponent<host::Rigidbody2D>();
        body->SetMass(mass);
        body->SetLinearDamping(5);
        o->AddComponent<host::CircleCollider2D>()->SetRadius(0.3f);
        auto *path = o->AddComponent<NuroPath>();
        path->Init(body);
        path->canMove = true;
        path->maxSpeed = 0.5f;
        path->endReachedDistance = 0.2f;
        return path;
    }
    static Vec2 Pos(NuroPath *p) { return p->GetTransform().Position().XY(); }
    static host::Rigidbody2D *Body(NuroPath *p) { return p->selfrigidbody.Get(); }
};

TEST_F(NuroPathTest, FreshCreatureAimsAtItselfAndStandsStill) {
    NuroPath *p = Walker({3, 4});
    EXPECT_EQ(p->TargetPos, Vec2(3, 4));
    EXPECT_TRUE(p->reachedEndOfPath());
    StepSeconds(1);
    EXPECT_EQ(Pos(p), Vec2(3, 4));
}

TEST_F(NuroPathTest, FollowClosesInAndStopsPushingWithinReach) {
    NuroPath *p = Walker({0, 0});
    p->SetTargetAndType(5, 0, NuroPath::WalkType::Follow);
    EXPECT_EQ(p->TargetPos, Vec2(5, 0));
    EXPECT_FALSE(p->reachedEndOfPath());
    StepSeconds(0.5);
    float early = Pos(p).x;
    EXPECT_GT(early, 0.05f);
    EXPECT_NEAR(Pos(p).y, 0, 1e-4f);
    StepSeconds(10);
    EXPECT_TRUE(p->reachedEndOfPath());
    // The push ends 0.2 from the target and the body may still coast, so the tolerance is a little
    // wider than the reach.
    EXPECT_NEAR(Pos(p).x, 5, 0.3f);
    // Inside reach nothing is added on a frame.
    Body(p)->SetVelocity({});
    host::Rigidbody2D *b = Body(p);
    p->TargetPos = b->Position() + Vec2(0.2f, 0); // exactly at reach
    // Update is called directly so that no physics step can consume a force before it is read.
    p->Update();
    EXPECT_EQ(b->PendingForce(), Vec2());
    EXPECT_TRUE(p->reachedEndOfPath());
}

TEST_F(NuroPathTest, PushScalesWithMassSoBodiesAccelerateAlike) {
    NuroPath *light = Walker({0, 0}, 1);
    NuroPath *heavy = Walker({0, 3}, 4);
    light->SetTargetAndType(10, 0, NuroPath::WalkType::Follow);
    heavy->SetTargetAndType(10, 3, NuroPath::WalkType::Follow);
    Step(); // the frame's pushes wait for the next fixed step
    // The force is maxSpeed * mass * 10, which gives 5 for the light body and 20 for the heavy
    // one, so both accelerate at 5.
    EXPECT_FLOAT_EQ(Body(light)->PendingForce().x, 0.5f * 1 * 10);
    EXPECT_FLOAT_EQ(Body(heavy)->PendingForce().x, 0.5f * 4 * 10);
    StepSeconds(0.6);
    EXPECT_NEAR(Pos(light).x, Pos(heavy).x, 1e-3f);
}

TEST_F(NuroPathTest, FleeMirrorsThePointThroughTheCreatureAndMovesAway) {
    NuroPath *p = Walker({1, 1});
    p->SetTargetAndType(-2, 1, NuroPath::WalkType::Flee); // 3 units to the left
    // Mirroring through (1, 1) gives x = 2 * 1 - (-2) = 4, while y stays 1.
    EXPECT_EQ(p->TargetPos, Vec2(4, 1));
    EXPECT_EQ(p->walkType, NuroPath::WalkType::Flee);
    StepSeconds(1);
    EXPECT_GT(Pos(p).x, 1.1f);
}

TEST_F(NuroPathTest, RandomPicksAPointInTheSquareAroundTheCreature) {
    host::Random::InitState(7);
    NuroPath *p = Walker({10, -5});
    for (int i = 0; i < 200; ++i) {
        p->SetTargetAndType(1000, 1000, NuroPath::WalkType::Random); // the point given is ignored
        // No step runs in this loop, so the walker stays at (10, -5), and 8 units each way give x
        // from 2 to 18 and y from -13 to 3.
        EXPECT_GE(p->TargetPos.x, 2);
        EXPECT_LE(p->TargetPos.x, 18);
        EXPECT_GE(p->TargetPos.y, -13);
        EXPECT_LE(p->TargetPos.y, 3);
    }
    // The same seed gives the same walk.
    host::Random::InitState(7);
    p->SetTargetAndType(0, 0, NuroPath::WalkType::Random);
    Vec2 first = p->TargetPos;
    host::Random::InitState(7);
    p->SetTargetAndType(0, 0, NuroPath::WalkType::Random);
    EXPECT_EQ(p->TargetPos, first);
}

TEST_F(NuroPathTest, UnknownWalkTypeKeepsTheTarget) {
    NuroPath *p = Walker({0, 0});
    p->SetTargetAndType(2, 3, NuroPath::WalkType::Follow);
    p->SetTargetAndType(9, 9, static_cast<NuroPath::WalkType>(5));
    EXPECT_EQ(p->TargetPos, Vec2(2, 3));
    EXPECT_EQ(static_cast<int>(p->walkType), 5);
}

TEST_F(NuroPathTest, NothingIsPushedWhenPausedForbiddenWaitingOrUnbound) {
    NuroPath *p = Walker({0, 0});
    p->SetTargetAndType(5, 0, NuroPath::WalkType::Follow);

    host::Time::SetTimeScale(0);
    StepSeconds(0.5);
    EXPECT_EQ(Pos(p), Vec2(0, 0));
    EXPECT_EQ(Body(p)->PendingForce(), Vec2());
    // Time must run again before the next case, or the pause would hide what canMove does.
    host::Time::SetTimeScale(1);

    p->canMove = false;
    StepSeconds(0.5);
    EXPECT_EQ(Pos(p), Vec2(0, 0));
    p->canMove = true;

    p->moveState = NuroPath::MoveState::Wait;
    StepSeconds(0.5);
    EXPECT_EQ(Pos(p), Vec2(0, 0));

    NuroPath *loose = Walker({0, 3});
    // The object still has its rigidbody; only the steering's binding to it is removed.
    loose->Init(nullptr);
    loose->SetTargetAndType(5, 3, NuroPath::WalkType::Follow);
    StepSeconds(0.5);
    EXPECT_EQ(Pos(loose), Vec2(0, 3));
    EXPECT_FALSE(loose->reachedEndOfPath());
}

TEST_F(NuroPathTest, AWallStopsTheWalkAndTheTargetStaysUnreached) {
    host::Object *wall = host::Object::Create("wall");
    wall->SetLayer(host::Physics::NameToLayer("wall"));
    wall->GetTransform().SetPosition(Vec2(2, 0));
    wall->AddComponent<host::BoxCollider2D>()->SetSize({0.5f, 4});
    NuroPath *p = Walker({0, 0});
    p->SetTargetAndType(4, 0, NuroPath::WalkType::Follow);
    StepSeconds(5);
    // The wall's near face is at 2 - 0.25 = 1.75 and the circle's radius is 0.3, so contact comes
    // at x = 1.45, with 0.05 of slack.
    EXPECT_LT(Pos(p).x, 2 - 0.25f - 0.3f + 0.05f);
    EXPECT_GT(Pos(p).x, 1.0f);
    EXPECT_FALSE(p->reachedEndOfPath());
    // It keeps leaning on the wall: the target is never cleared by being blocked.
    p->Update();
    EXPECT_GT(Body(p)->PendingForce().x, 0);
}

} // namespace
