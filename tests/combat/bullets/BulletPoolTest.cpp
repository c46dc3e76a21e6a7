/*
 * Checks when bullet objects are made, parked under the pool's own object, handed out again and
 * dropped. Some tests call Spawn and Recycle directly; others fire rows and step time until the
 * bullets park themselves. The absolute counts presume a pool that starts each test empty.
 */
#include "combat/bullets/BulletFires.h"
#include "combat/bullets/CircleMove.h"
#include "combat/fire/FightFixture.h"
#include "host/scene/Templates.h"

using namespace NuroGame;
using nurotest::BulletFires;
using nurotest::FireRow;
using nurotest::HitCounter;
using nurotest::TestCreature;

namespace {

class BulletPoolTest : public nurotest::FightTest {
protected:
    static void SetUpTestSuite() { WriteAssets(BulletFires()); }
    BulletPool *Pool() { return BulletPool::Instance(); }
};

TEST_F(BulletPoolTest, SpawnMakesNewObjectsUntilSomethingIsParked) {
    host::Object *a = Pool()->Spawn(room, 1);
    host::Object *b = Pool()->Spawn(room, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), room);
    EXPECT_EQ(Pool()->CreatedCount(), 2u);
    EXPECT_NE(a->GetComponent<Bullet>()->GetArmature(), nullptr); // art built for the bullet id

    Pool()->Recycle(1, a);
    Pool()->Recycle(1, b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), Pool()->GetObject());
    EXPECT_EQ(Pool()->Spawn(room, 1), b); // the last parked comes out first
    EXPECT_EQ(Pool()->Spawn(room, 1), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(Pool()->CreatedCount(), 2u);
    // Recycling leaves the count alone: one hand-out when new and one from the parked objects make
    // 2.
    EXPECT_EQ(Pool()->UseCount(a), 2);
}

TEST_F(BulletPoolTest, RecycledBulletsAreReusedSoTheFightStopsMakingObjects) {
    // Row 301 fires four bolts that live 0.2 s. The 0.5 s wait also covers their disappear
    // animation, so each later volley finds four parked objects; with a shorter wait the pool
    // would have to make more.
    for (int volley = 0; volley < 10; ++volley) {
        FireRoot(301, 0);
        StepSeconds(0.5); // they expire, disappear and are parked
    }
    EXPECT_EQ(Pool()->CreatedCount(), 4u);
    EXPECT_EQ(Pool()->ParkedCount(1), 4u);
}

TEST_F(BulletPoolTest, AHandedOutObjectIsLikeAFreshOne) {
    FireRoot(302, 0);   // orbits, kinematic
    FireRoot(303, 135); // mirrored
    FireRoot(304, 0);   // made dynamic and pushed
    StepSeconds(0.5);
    // Two balls, one slash and two fan bolts make 5. The three fires happen with no step between
    // them, so none can reuse another's object.
    ASSERT_EQ(Pool()->ParkedCount(1), 5u);
    // Taking out all five covers each kind of leftover state, whatever order they were parked in.
    for (int i = 0; i < 5; ++i) {
        host::Object *o = Pool()->Spawn(room, 1);
        auto *b = o->GetComponent<Bullet>();
        EXPECT_EQ(o->GetComponent<CircleMove>(), nullptr);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalRotation(), 0);
        EXPECT_FLOAT_EQ(b->GetArmature()->GetObject()->GetTransform().LocalRotation(), 0);
        EXPECT_TRUE(b->Rigid()->IsKinematic());
        EXPECT_NEAR(b->Rigid()->Velocity().x, 0, 1e-6f);
        EXPECT_FALSE(b->Selfcontinue());
        host::Vec3 p = o->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, 0);
        EXPECT_FLOAT_EQ(p.y, 0);
    }
}

TEST_F(BulletPoolTest, ClearUnusedKeepsOnlyObjectsHandedOutThreeTimes) {
    host::Object *twice = Pool()->Spawn(room, 1);
    host::Object *thrice = Pool()->Spawn(room, 2);
    // The refs tell whether the objects still exist after ClearUnused, when the raw pointer to a
    // destroyed one must not be used.
    host::Ref<host::Object> twiceRef(twice), thriceRef(thrice);
    Pool()->Recycle(1, twice);
    Pool()->Recycle(2, thrice);
    Pool()->Spawn(room, 1);
    Pool()->Spawn(room, 2);
    Pool()->Recycle(1, twice);
    Pool()->Recycle(2, thrice);
    Pool()->Spawn(room, 2);
    Pool()->Recycle(2, thrice);
    // Handed out once and never recycled: it is below the limit of three, yet survives because it
    // is not parked.
    host::Object *active = Pool()->Spawn(room, 3);
    EXPECT_EQ(Pool()->UseCount(twice), 2);
    EXPECT_EQ(Pool()->UseCount(thrice), 3);

    Pool()->ClearUnused();
    EXPECT_FALSE(twiceRef);
    EXPECT_TRUE(thriceRef);
    EXPECT_EQ(Pool()->ParkedCount(1), 0u);
    EXPECT_EQ(Pool()->ParkedCount(2), 1u);
    EXPECT_EQ(Pool()->UseCount(thrice), 0);
    EXPECT_EQ(Pool()->UseCount(active), 0); // active bullets stay, their counts start again too
    EXPECT_EQ(active->Parent(), room);
    // The next spawn of id 1 makes a new object.
    size_t made = Pool()->CreatedCount();
    Pool()->Spawn(room, 1);
    EXPECT_EQ(Pool()->CreatedCount(), made + 1);
}

TEST_F(BulletPoolTest, ClearEmptiesEverythingAndPreloadFillsUp) {
    Pool()->Preload(1, 3);
    EXPECT_EQ(Pool()->ParkedCount(1), 3u);
    // The number is a level to fill up to, not an amount to add: with three parked, asking for two
    // changes nothing.
    Pool()->Preload(1, 2);
    EXPECT_EQ(Pool()->ParkedCount(1), 3u);
    EXPECT_EQ(Pool()->GetObject()->ChildCount(), 3u);
    Pool()->Clear();
    EXPECT_EQ(Pool()->ParkedCount(1), 0u);
    EXPECT_EQ(Pool()->GetObject()->ChildCount(), 0u);
    // Read after Clear and compared by difference, so the check holds whether or not Clear resets
    // the counter.
    size_t made = Pool()->CreatedCount();
    EXPECT_NE(Pool()->Spawn(room, 1), nullptr);
    EXPECT_EQ(Pool()->CreatedCount(), made + 1);
}

TEST_F(BulletPoolTest, AMissingTemplateGivesNothing) {
    host::Resources::SetRoots({root->Path()});
    // A template loaded earlier could still be served from the cache, so changing the roots alone
    // is not enough.
    host::Templates::ClearCache();
    EXPECT_EQ(Pool()->Spawn(room, 1), nullptr);
    EXPECT_TRUE(log.HasError("bullet"));
}

} // namespace
