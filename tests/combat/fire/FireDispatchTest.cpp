/*
 * Sends fire rows through the shooter's Fire and checks the bullets that result: their number,
 * timing, place, and heading, speed or pending force. WriteAssets stores the rows from Fires()
 * once for the suite; a test then picks a row by id, steps the loop and reads the room through
 * Live(). Bullets live 2 s by default, so tests that fire several rows in turn step 2.5 s between
 * them, or the old bullets would be counted with the new.
 */
#include "combat/bullets/CircleMove.h"
#include "combat/fire/FightFixture.h"
#include "host/loop/Time.h"

#include <algorithm>

using namespace NuroGame;
using nurotest::FireRow;
using nurotest::HitCounter;
using nurotest::SameAngle;
using nurotest::TestCreature;

namespace {

// A row is fire id, strategy number and that strategy's own array, whose length and meaning change
// with the strategy. The remaining fields keep the FireRow defaults: bullet 1, 2 s of life, no
// fire delay. Many array numbers are hundredths: 500 gives 5 units per second in row 101, and 50
// gives 0.5 units.
const std::vector<FireRow> &Fires() {
    static const std::vector<FireRow> rows = {
        {101, 1, {3, 500, 50, 0, 0, 0}},   // Speed: three bullets, 5 u/s, 0.5 ahead, no interval
        {102, 1, {2.5f, 500, 0, 0, 0, 0}}, // Speed with a fractional count
        {103, 1, {3}},                     // Speed with a short array
        {104, 13, {5, 90, 300}},           // HU_NET2 fan
        {105, 13, {4, 360, 300}},          // HU_NET2 full circle
        {106, 19, {3, 60, 300, 2, 0.1f}},  // Multi_Sectors, two volleys
        {107, 5, {4, 100, 0, 0, 90, 100}}, // CircleSpeed pushed ring
        {108, 3, {6, 100, 0, 60, 0.2f}},   // Circle after a delay
        {109, 3, {8, 100, 0.1f, 45, 0}},   // Circle placed over time
        {110, 4, {50, 1}},                 // Cut, mirrored
        {111, 7, {3, 50, 20, 0, 0}},       // STAB_ROW
        {112, 8, {3, 100, 0}},             // YunShi
        {113, 16, {3, 100, 0}},            // YunShi by its second number
        {114, 17, {50}},                   // Trap
        {115, 15, {3, 100, 90}},           // MAGICBALL
        {116, 18, {500, 50}},              // Throw
        {117, 10, {3, 1}},                 // Road
        {118, 11, {80}},                   // CA_Huti
        {119, 6, {100}},                   // PlaceFire
        {120, 2, {1}},
        {121, 20, {1}},
        {122, 99, {1}},
        {123, -1, {1}},
        {124, 0, {1}},
        {125, 12, {3, 90}},      // HU_NET1: standing fan
        {126, 14, {2, 90, 100}}, // HU_NET3: pushed fan
    };
    return rows;
}

class FireDispatchTest : public nurotest::FightTest {
protected:
    static void SetUpTestSuite() { WriteAssets(Fires()); }
};

TEST_F(FireDispatchTest, FansAndVolleysSpreadTheirBulletsOverTheRightAngles) {
    struct Case {
        int fire;
        float angle;
        std::vector<float> headings;
    };
    // An open fan puts bullets on both edges: five over 90 degrees are 90 / 4 = 22.5 apart, from
    // -45 to 45. A full circle divides by the count instead, 360 / 4 = 90, because -180 and 180
    // would be the same heading. The sectors of row 106 spread 60 degrees around the aim of 90.
    const Case cases[] = {
        {104, 0, {-45, -22.5f, 0, 22.5f, 45}},
        {105, 0, {-180, -90, 0, 90}},
        {106, 90, {60, 90, 120}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fire);
        FireRoot(c.fire, c.angle);
        auto live = Live();
        ASSERT_EQ(live.size(), c.headings.size());
        for (size_t i = 0; i < live.size(); ++i) {
            EXPECT_TRUE(SameAngle(Heading(live[i]), c.headings[i]));
            EXPECT_NEAR(Speed(live[i]), 3.0f, 1e-4f);
        }
        // Long enough for the second volley of row 106 too: it leaves at 0.1 s and lives 2 s, so
        // it's gone by about 2.1 s.
        StepSeconds(2.5); // they expire and go back to the pool
        ASSERT_TRUE(Live().empty());
    }
}

TEST_F(FireDispatchTest, MultiSectorsFiresItsSecondVolleyAfterTheInterval) {
    FireRoot(106, 0);
    EXPECT_EQ(Live().size(), 3u);
    // Half of the 0.1 s interval has passed; the next step goes to 0.12 s, so the volley is pinned
    // between the two.
    StepSeconds(0.05);
    EXPECT_EQ(Live().size(), 3u);
    StepSeconds(0.07);
    EXPECT_EQ(Live().size(), 6u);
}

TEST_F(FireDispatchTest, SpeedReleasesOneBulletAFrameAheadOfTheShootPoint) {
    shooter->GetTransform().SetLocalPosition({1, 2, 0});
    FireRoot(101, 90, 0.25f);
    EXPECT_TRUE(Live().empty()); // even a delay of 0 lasts until the next frame
    Step();
    ASSERT_EQ(Live().size(), 1u);
    Step();
    EXPECT_EQ(Live().size(), 2u);
    Step();
    EXPECT_EQ(Live().size(), 3u);
    // Further frames show that the release stops at the count of three.
    StepFrames(3);
    EXPECT_EQ(Live().size(), 3u);

    Bullet *last = Live().back();
    // Shoot point (1, 2.5), 0.5 ahead along 90 degrees, lowered by up 0.25; spawned this frame, not moved yet.
    host::Vec3 p = last->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 1.0f, 0.1f);
    EXPECT_NEAR(Speed(last), 5.0f, 1e-4f);
    EXPECT_TRUE(SameAngle(Heading(last), 90));
    // The art shows the bullet back at the shot's height.
    EXPECT_NEAR(last->GetArmature()->GetObject()->GetTransform().LocalPosition().y, 0.25f, 1e-5f);
}

TEST_F(FireDispatchTest, SpeedStartPositionIgnoresTheDeviationAndCountsRoundUp) {
    FireRoot(101, 0);
    Step();
    ASSERT_FALSE(Live().empty());
    Bullet *first = Live().front();
    // The shoot point is at (0, 0.5), and 0.5 ahead along angle 0 gives (0.5, 0.5).
    host::Vec3 p = first->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    StepSeconds(2.5);

    FireRoot(102, 0);
    // The count of 2.5 becomes three bullets, one a frame; five frames leave room for a surplus
    // one to show up.
    StepFrames(5);
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(FireDispatchTest, StrategiesWithoutARoutineAndShortArraysFireNothing) {
    // Row 103 has a strategy with a routine but just one number in its array; the others name
    // strategies that fire nothing. The frames stepped below would reveal a bullet that merely
    // came late.
    for (int fire : {120, 121, 122, 123, 124, 103}) {
        SCOPED_TRACE(fire);
        FireRoot(fire, 0);
        StepFrames(3);
        EXPECT_TRUE(Live().empty());
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FireDispatchTest, AFireWithoutOwnerDoesNothing) {
    auto sc = Carry();
    // First an owner that was never there, then, further down, one that was destroyed. The shooter
    // running the fire is alive in both cases, so it's the carry's owner that decides.
    sc->Owner.Reset();
    shooter->Fire(104, sc, Dyn(Node(104), 0));
    EXPECT_TRUE(Live().empty());

    TestCreature *gone = MakeCreature("gone", {0, 0}, false);
    sc = Carry();
    // The reference is made while the creature exists and goes stale with the destruction that
    // follows.
    sc->Owner = host::Ref<FireCreature>(gone);
    host::Object::DestroyImmediate(gone->GetObject());
    shooter->Fire(104, sc, Dyn(Node(104), 0));
    EXPECT_TRUE(Live().empty());
}

TEST_F(FireDispatchTest, AShooterWhosePointIsGoneLeavesNoBulletBehind) {
    // Mixes strategies that fire at once with delayed and spaced ones. Stepping 1 s passes the 0.2
    // s delay of row 108 and the 0.5 s start of row 117, so a routine that wakes late without its
    // point is covered as well.
    for (int fire : {101, 104, 106, 107, 108, 109, 110, 111, 112, 114, 115, 116, 117, 118, 119, 125, 126}) {
        SCOPED_TRACE(fire);
        host::Object *point = host::Object::Create("gone point", room);
        auto sc = Carry();
        // The carry has to be built before the point is destroyed, so that it holds a reference to
        // a dead object and not an empty one.
        BulletDynamicCarry dc = Dyn(Node(fire), 0, point);
        host::Object::DestroyImmediate(point);
        shooter->Fire(fire, sc, dc);
        StepSeconds(1.0);
        EXPECT_TRUE(Live().empty());
    }
}

TEST_F(FireDispatchTest, AMissingFireLogsTheTableMessage) {
    // Id 999 has no row, and unlike a strategy that fires nothing, this must log an error.
    FireRoot(999, 0);
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(FireDispatchTest, GetPysicsDownIsTheVerticalOffsetLessTheSlantedHorizontal) {
    host::Object *owner = host::Object::Create("owner", room);
    host::Object *shoot = host::Object::Create("shoot", owner);
    owner->GetTransform().SetLocalPosition({3, 1, 0});
    shoot->GetTransform().SetLocalPosition({0.4f, 0.7f, 0});
    // The owner's place (3, 1) drops out, leaving the offset (0.4, 0.7). At angle 0 the result is
    // the full 0.7; at 90 degrees the horizontal part is taken off, 0.7 - 0.4 = 0.3.
    EXPECT_NEAR(FireBaseBehaviour::GetPysicsDown(shoot->GetTransform(), owner->GetTransform(), 0), 0.7f, 1e-5f);
    EXPECT_NEAR(FireBaseBehaviour::GetPysicsDown(shoot->GetTransform(), owner->GetTransform(), 90), 0.3f, 1e-5f);
}

TEST_F(FireDispatchTest, CirclePlacesItsRingAroundWhereTheShooterStoodAfterTheDelay) {
    FireRoot(108, 90, 0.1f);
    StepSeconds(0.1);
    // Moved halfway through the 0.2 s delay. The ring forms around x = 2, which proves that the
    // centre is read when the delay ends and not when the fire starts.
    shooter->GetTransform().SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(Live().empty());
    StepSeconds(0.15);
    auto live = Live();
    ASSERT_EQ(live.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // The ring starts at the aim angle and goes on in steps of 60 degrees at radius 1. Bullet
        // 0 is at 90 degrees: x = 2 + 0, y = 0.5 + 1 - 0.1 = 1.4, where the 0.1 is the carry's up.
        float a = (90 + 60 * static_cast<float>(i)) * 3.14159265f / 180;
        host::Vec3 p = live[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, 2 + std::cos(a), 1e-4f);
        EXPECT_NEAR(p.y, 0.5f + std::sin(a) - 0.1f, 1e-4f);
        EXPECT_NEAR(Speed(live[i]), 0, 1e-6f);
    }
}

TEST_F(FireDispatchTest, CircleWithAnIntervalTakesItsTime) {
    FireRoot(109, 0);
    Step();
    EXPECT_EQ(Live().size(), 1u);
    // With 0.1 s between bullets, those due from 0 to 0.6 s are out, which makes seven; the eighth
    // follows at 0.7 s.
    StepSeconds(0.65);
    EXPECT_EQ(Live().size(), 7u);
    StepSeconds(0.1);
    EXPECT_EQ(Live().size(), 8u);
}

TEST_F(FireDispatchTest, CircleSpeedPushesItsRingOutwardsOneBulletAFrame) {
    FireRoot(107, 0);
    // The first bullet comes out of the Fire call itself, with no frame stepped. Its force has to
    // be read now, because a physics step would turn it into velocity.
    auto first = Live();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Rigid()->GetBodyType(), host::BodyType::Dynamic);
    EXPECT_NEAR(first[0]->Rigid()->PendingForce().x, 100, 1e-3f); // the force as the table gives it
    shooter->GetTransform().SetLocalPosition({3, 0, 0});          // the ring stays where it started
    StepFrames(4);
    auto live = Live();
    ASSERT_EQ(live.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        float a = 90.0f * static_cast<float>(i);
        EXPECT_TRUE(SameAngle(Heading(live[i]), a, 0.1f));
        host::Vec3 p = live[i]->GetTransform().LocalPosition();
        // Measured from the original shoot point (0, 0.5), not from the moved shooter. The
        // distance starts at 1 and has grown a little by the push.
        float dx = p.x, dy = p.y - 0.5f;
        EXPECT_GT(std::sqrt(dx * dx + dy * dy), 1.0f);
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 1.5f);
    }
}

TEST_F(FireDispatchTest, CutMirrorsTheSlashWhenAimedLeft) {
    // Live() keeps the order of firing, so index 0 is the slash aimed left at 135 degrees and
    // index 1 the one aimed right.
    FireRoot(110, 135);
    FireRoot(110, 45);
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_FLOAT_EQ(live[0]->GetTransform().LocalScale().x, -1);
    EXPECT_FLOAT_EQ(live[1]->GetTransform().LocalScale().x, 1);
    host::Vec3 p = live[0]->GetTransform().LocalPosition();
    // The slash sits 0.5 from the shoot point along its own angle, mirrored or not.
    EXPECT_NEAR(p.x, 0.5f * std::cos(135 * 3.14159265f / 180), 1e-4f);
    EXPECT_NEAR(p.y, 0.5f + 0.5f * std::sin(135 * 3.14159265f / 180), 1e-4f);
}

TEST_F(FireDispatchTest, PlacedPatternsPutTheirBulletsWhereTheySay) {
    FireRoot(111, 0); // STAB_ROW: 0.5, 0.7, 0.9 ahead
    auto row = Live();
    ASSERT_EQ(row.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(row[i]->GetTransform().LocalPosition().x, 0.5f + 0.2f * static_cast<float>(i), 1e-4f);
    StepSeconds(2.5);

    FireRoot(114, 200); // Trap ignores the angle
    host::Vec3 trap = Live().at(0)->GetTransform().LocalPosition();
    // Half a unit to the right of the shoot point and half a unit above it, although the fire was
    // aimed at 200 degrees.
    EXPECT_NEAR(trap.x, 0.5f, 1e-4f);
    EXPECT_NEAR(trap.y, 1.0f, 1e-4f);
    StepSeconds(2.5);

    FireRoot(119, 180); // PlaceFire: 1 unit along the angle, turned to it
    Bullet *placed = Live().at(0);
    EXPECT_NEAR(placed->GetTransform().LocalPosition().x, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(placed->GetArmature()->GetObject()->GetTransform().LocalRotation(), 180);
    StepSeconds(2.5);

    FireRoot(118, 0, 0.3f); // CA_Huti rides on the shoot point
    Bullet *guard = Live().at(0);
    // As a child of the aim object the bullet is carried along when the shooter moves, so it needs
    // no velocity and its body is kinematic.
    EXPECT_EQ(guard->GetObject()->Parent(), aim);
    EXPECT_NEAR(guard->GetTransform().LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_TRUE(guard->Rigid()->IsKinematic());
}

TEST_F(FireDispatchTest, HuNet1StandsAndHuNet3Pushes) {
    FireRoot(125, 0);
    auto standing = Live();
    ASSERT_EQ(standing.size(), 3u);
    for (auto *b : standing)
        EXPECT_NEAR(Speed(b), 0, 1e-6f);
    // Three bullets over 90 degrees start at -45. A standing bullet has no heading to measure, so
    // the rotation of its art is checked.
    EXPECT_FLOAT_EQ(standing[0]->GetArmature()->GetObject()->GetTransform().LocalRotation(), -45);
    StepSeconds(2.5);
    FireRoot(126, 0);
    auto pushed = Live();
    ASSERT_EQ(pushed.size(), 2u);
    // Two bullets over 90 degrees lie at -45 and 45, so index 1 is at 45. The row's 100 acts as a
    // force of 1 here, giving about 0.707 along x, whereas row 107 applies its 100 undivided.
    EXPECT_NEAR(pushed[1]->Rigid()->PendingForce().x, std::cos(45 * 3.14159265f / 180), 1e-4f);
}

TEST_F(FireDispatchTest, YunShiBehavesTheSameUnderBothNumbers) {
    auto positions = [&](int fire) {
        // Both runs must draw the same random sequence, or the places they scatter to couldn't be
        // compared.
        host::Random::InitState(5);
        FireRoot(fire, 0);
        StepFrames(3);
        std::vector<host::Vec3> out;
        for (auto *b : Live())
            out.push_back(b->GetTransform().LocalPosition());
        // Clears the room so that the second run doesn't collect the bullets of the first.
        StepSeconds(2.5);
        return out;
    };
    auto a = positions(112), b = positions(113);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x);
        EXPECT_FLOAT_EQ(a[i].y, b[i].y);
        float dx = a[i].x, dy = a[i].y - 0.5f;
        // The scatter stays within 1 unit of the shoot point, the row's 100 in hundredths.
        EXPECT_LE(std::sqrt(dx * dx + dy * dy), 1.0f + 1e-4f);
    }
}

TEST_F(FireDispatchTest, MagicBallsOrbitTheCreatureFromEvenlySpacedAngles) {
    FireRoot(115, 0);
    auto balls = Live();
    ASSERT_EQ(balls.size(), 3u);
    // The orbit has already advanced by one frame when Fire returns, so a single frame's turn at
    // 90 degrees per second is added to the start angles 0, 120 and 240.
    const float turn = 90 * static_cast<float>(host::Time::DeltaTime());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(balls[i]->GetObject()->Parent(), shooter->GetObject());
        auto *orbit = balls[i]->GetObject()->GetComponent<CircleMove>();
        ASSERT_NE(orbit, nullptr);
        EXPECT_NEAR(orbit->currentangle, 120.0f * static_cast<float>(i) + turn, 1e-3f);
        host::Vec3 p = balls[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 1.0f, 1e-4f);
    }
    StepSeconds(1);
    // The wide tolerance allows for the second not being an exact number of frames.
    EXPECT_NEAR(balls[0]->GetObject()->GetComponent<CircleMove>()->currentangle, 90 + turn, 0.5f);
}

TEST_F(FireDispatchTest, ThrowAndRoad) {
    FireRoot(116, 0);
    Bullet *thrown = Live().at(0);
    EXPECT_NEAR(thrown->GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    // Read before any step, while the force is still pending; 500 in the row is a force of 5.
    EXPECT_NEAR(thrown->Rigid()->PendingForce().x, 5.0f, 1e-4f);
    StepSeconds(2.5);

    FireRoot(117, 0); // Road: 0.5 s, 1.5 s and 2.5 s after the fire
    StepSeconds(0.45);
    EXPECT_TRUE(Live().empty());
    StepSeconds(0.1);
    EXPECT_EQ(Live().size(), 1u);
    // Now about 1.55 s after the fire: the bullet from 0.5 s is still within its 2 s of life, so
    // both are counted.
    StepSeconds(1.0);
    EXPECT_EQ(Live().size(), 2u);
}

} // namespace
