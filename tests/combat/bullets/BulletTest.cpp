/*
 * Follows bullets through their life on stepped time: they are fired, move, hit or expire, pass
 * the turn to child fires, play their disappear animation and are parked in the pool. Simple cases
 * go through FireRoot; cases with children, a map or another shooter build the shared carry and
 * the node by hand. Bullet pointers are taken from Live() before stepping, because dead bullets
 * leave that list while their pooled objects can still be inspected. Many waits are chosen to end
 * just past a lifetime or delay, so changing a row's times means changing the waits too.
 */
#include "base/bus/NoticeUI.h"
#include "combat/bullets/BulletFires.h"
#include "combat/fire/FightFixture.h"
#include "host/loop/Time.h"
#include "host/tmx/TmxDepthSorter.h"

using namespace NuroGame;
using nurotest::BulletFires;
using nurotest::FireRow;
using nurotest::HitCounter;
using nurotest::SameAngle;
using nurotest::TestCreature;

namespace {

class BulletTest : public nurotest::FightTest {
protected:
    static void SetUpTestSuite() { WriteAssets(BulletFires()); }
    BulletPool *Pool() { return BulletPool::Instance(); }
};

TEST_F(BulletTest, BulletsFlyExpireAndGoBackToThePool) {
    FireRoot(201, 0);
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(shooter->LiveBullets().size(), 2u);
    StepSeconds(1.0);
    // One second at 3 units a second gives 3; the tolerance of 0.06 is 0.02 s of flight.
    EXPECT_NEAR(live[0]->GetTransform().LocalPosition().x, 3.0f, 0.06f);
    EXPECT_FALSE(live[0]->IsDead());
    // 2.02 s in all, just past the row's lifetime of 2 s.
    StepSeconds(1.02);
    EXPECT_TRUE(live[0]->IsDead());
    EXPECT_TRUE(shooter->LiveBullets().empty());
    // An expired bullet keeps flying through its disappear animation, then it is parked.
    EXPECT_TRUE(live[0]->GetObject()->ActiveSelf());
    StepSeconds(0.25);
    EXPECT_FALSE(live[0]->GetObject()->ActiveSelf());
    EXPECT_EQ(Pool()->ParkedCount(1), 2u);
    // The object is named after its bullet id 1, not after fire 201.
    EXPECT_EQ(live[0]->GetObject()->Name(), "1");
}

TEST_F(BulletTest, ABulletSortsAgainstItsOwnersMapOnItsRowsLayer) {
    host::Object *map = host::Object::Create("map", room);
    auto sc = Carry();
    sc->Attachedmap = host::Ref<host::Object>(map);
    shooter->Fire(211, sc, Dyn(Node(211), 0));
    shooter->Fire(201, sc, Dyn(Node(201), 0));
    auto live = Live();
    ASSERT_EQ(live.size(), 4u); // two of each
    std::vector<int> layers;
    for (auto *b : live) {
        auto *sorter = b->GetObject()->GetComponent<host::TmxDepthSorter>();
        ASSERT_NE(sorter, nullptr);
        EXPECT_TRUE(sorter->Enabled());
        EXPECT_EQ(sorter->AttachedMap(), map);
        layers.push_back(sorter->layer);
    }
    EXPECT_EQ(layers, (std::vector<int>{1, 1, 0, 0})) << "the ground bolt's row gives layer 1, the others 0";

    // A bullet fired again from the pool without a map no longer sorts against the old one.
    StepSeconds(3);
    // The 3 s outlast the 2 s lifetime and the disappear animation, so this fire takes the parked
    // objects of bullet 1 out again.
    FireRoot(201, 0);
    for (auto *b : Live())
        EXPECT_EQ(b->GetObject()->GetComponent<host::TmxDepthSorter>()->AttachedMap(), nullptr);
}

TEST_F(BulletTest, AOneTimeBulletHitsTheOtherSideOnceAndStops) {
    HitCounter *enemy = MakeTarget("enemy", {1.5f, 0.5f});
    HitCounter *friendly = MakeTarget("friend", {0.75f, 0.5f}, Group::Hero);
    FireRoot(201, 0);
    auto all = Live();
    // The bolts fly 1.2 units in this time, enough to touch the hit box centred at 1.5. The friend
    // at 0.75 lies earlier on the same path, so it would be hit first if sides were ignored.
    StepSeconds(0.4);
    EXPECT_EQ(friendly->hits, 0); // a hero bullet never meets a hero hit box
    EXPECT_EQ(enemy->hits, 2);    // both bullets of the fan, once each
    ASSERT_EQ(all.size(), 2u);
    for (auto *b : all) {
        EXPECT_TRUE(b->IsDead());
        // A hit stops the bullet where it is, unlike expiry, after which it flies on while
        // disappearing.
        EXPECT_NEAR(Speed(b), 0, 1e-6f);
        EXPECT_EQ(b->DynamicCarry.Collisions, 1);
    }
    StepSeconds(1.0);
    EXPECT_EQ(enemy->hits, 2);
}

TEST_F(BulletTest, APassThroughBulletKeepsFlyingAfterAHit) {
    HitCounter *enemy = MakeTarget("enemy", {1.5f, 0.5f});
    FireRoot(202, 0);
    // After 3 units of flight the bolts are well past the enemy at 1.5, and their 2 s lifetime
    // still has a second to run.
    StepSeconds(1.0);
    EXPECT_EQ(enemy->hits, 2);
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_NEAR(Speed(live[0]), 3.0f, 1e-4f);
}

TEST_F(BulletTest, ABulletWhoseArtOpensNoHitWindowNeverHits) {
    HitCounter *enemy = MakeTarget("enemy", {1.5f, 0.5f});
    // Speed, angle and target match the one-time bolt's test; the row differs only in its bullet,
    // so the missing hits come from the art.
    FireRoot(203, 0);
    StepSeconds(1.0);
    EXPECT_EQ(enemy->hits, 0);
}

TEST_F(BulletTest, HomingTurnsByTheShareOfTheRangeLeft) {
    TestCreature *target = nullptr;
    MakeTarget("enemy", {0, 1.5f}, Group::Enimy, &target);
    // Bullets start at the aim point (0, 0.5) flying along 0; the target is 1 unit up: half the 2-unit range.
    FireRoot(206, 0, 0, target);
    Step();
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    // The most it may turn is 10 degrees a frame, scaled by the share of the range left: 10 x (1 -
    // 1/2) = 5 after one step.
    EXPECT_TRUE(SameAngle(Heading(live[0]), 5, 0.3f));
    EXPECT_NEAR(Speed(live[0]), 3.0f, 1e-4f);
    EXPECT_TRUE(SameAngle(live[0]->GetArmature()->GetObject()->GetTransform().LocalRotation(), Heading(live[0])));
}

TEST_F(BulletTest, ATargetsDeathStopsHomingForTheWholeUse) {
    TestCreature *target = nullptr;
    MakeTarget("enemy", {0, 1.5f}, Group::Enimy, &target);
    auto sc = FireRoot(206, 0, 0, target);
    Args notice{static_cast<FireCreature *>(target)};
    NoticeUI::Broadcast(NoticeID::EnimyDead, &notice);
    // The target is cleared in the carry that both bolts share, so one notice stops homing for the
    // whole fan.
    EXPECT_FALSE(sc->Target);
    Step();
    for (auto *b : Live())
        EXPECT_TRUE(SameAngle(Heading(b), 0));
    // Parked bullets stop listening.
    StepSeconds(2.5);
    // The wait covers the 2 s lifetime and the disappear animation. A handler left behind would
    // still be called for a bullet lying in the pool.
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::EnimyDead), 0u);
}

TEST_F(BulletTest, ADyingBulletFiresItsNodesChildrenFromWhereItDies) {
    // Two standing bolts of fire 204 die after 0.5 s; each passes the turn to fire 205 (two more bolts).
    auto sc = Carry();
    shooter->Fire(204, sc, Dyn(Node(204, {FireNode{205, {}}}), 30));
    auto parents = Live();
    ASSERT_EQ(parents.size(), 2u);
    // Moved off the shoot point, so that a child starting at (2, 3) can only have taken its place
    // from this parent.
    parents[0]->GetTransform().SetLocalPosition({2, 3, 0});
    StepSeconds(0.52);
    EXPECT_TRUE(parents[0]->IsDead());
    EXPECT_TRUE(Live().empty()); // the child waits its real-time delay
    // Now 0.72 s in, past the 0.5 s lifetime plus the 0.2 s delay. Two parents with two bolts each
    // give four children, which live 0.3 s and so are still there.
    StepSeconds(0.2);
    auto children = Live();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0]->FireID(), 205);
    EXPECT_EQ(children[0]->DynamicCarry.Generation, 1);
    EXPECT_EQ(children[0]->DynamicCarry.Shoottans.Get(), parents[0]->GetObject());
    EXPECT_FLOAT_EQ(children[0]->DynamicCarry.Angle, 30); // a standing bullet's heading is its art's turn
    host::Vec3 p = children[0]->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 3, 1e-4f);
    // A parent that fired children stays 0.5 s after its disappear animation.
    StepSeconds(0.35);
    // At 1.07 s a bolt of this kind without children would already be parked, as its disappear
    // animation takes only about a quarter of a second.
    EXPECT_TRUE(parents[0]->GetObject()->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(parents[0]->GetObject()->ActiveSelf());
}

TEST_F(BulletTest, AChildFireDueDuringAPauseIsDispatchedInThePause) {
    auto sc = Carry();
    shooter->Fire(204, sc, Dyn(Node(204, {FireNode{205, {}}}), 0));
    StepSeconds(0.52);
    // Scaled time stands still from here. The parents died at 0.5 s, so the rest of the 0.2 s
    // delay can only run out in real time.
    host::Time::SetTimeScale(0);
    StepSeconds(0.25);
    EXPECT_EQ(Live().size(), 4u);
    // The scale is global and has to be put back. The check above is an EXPECT, so this line runs
    // even when it fails.
    host::Time::SetTimeScale(1);
}

TEST_F(BulletTest, LifetimeZeroDiesAtOnceAndBelowZeroLivesTheStartAnimation) {
    auto sc = Carry();
    shooter->Fire(208, sc, Dyn(Node(208, {FireNode{205, {}}}), 0));
    ASSERT_EQ(Live().size(), 2u);
    Step();
    EXPECT_TRUE(Live().empty());
    StepSeconds(0.25);
    EXPECT_EQ(Live().size(), 4u);
    // Lets parents and children finish, so that Live() below holds only the bolts of the next
    // fire.
    StepSeconds(2);

    FireRoot(207, 0);
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    // The row's -1 has already been replaced by the animation's length when the bullet is fired;
    // the waits of 0.7 and 0.8 s in all lie on either side of it.
    EXPECT_FLOAT_EQ(live[0]->Lifetime(), 0.75f);
    StepSeconds(0.7);
    EXPECT_FALSE(live[0]->IsDead());
    StepSeconds(0.1);
    EXPECT_TRUE(live[0]->IsDead());
}

TEST_F(BulletTest, ChainLinksJumpOnHitsButPassToChildrenWhenTheyExpire) {
    // Each link is a one-time bolt: an enemy right on the shoot point is hit by every link.
    HitCounter *enemy = MakeTarget("enemy", {0, 0.5f});
    auto sc = Carry();
    shooter->Fire(209, sc, Dyn(Node(209, {FireNode{205, {}}}), 0));
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_TRUE(Live()[0]->Selfcontinue());
    // Links jump up to 1 unit from the last; the hit box reaches every one of them.
    enemy->GetObject()->GetComponent<host::CircleCollider2D>()->SetRadius(3.5f);
    StepSeconds(3);
    EXPECT_EQ(enemy->hits, 3); // generations 0, 1 and 2
    // A bolt of child fire 205 near the links would also touch this wide hit box and be recorded,
    // so seeing only 209 shows that hits continue the link itself.
    for (int id : enemy->fireIds)
        EXPECT_EQ(id, 209);
}

TEST_F(BulletTest, AnExpiredChainLinkFiresItsChildrenNotItself) {
    auto sc = Carry();
    shooter->Fire(209, sc, Dyn(Node(209, {FireNode{205, {}}}), 0));
    // With nobody to hit, the link expires at 0.5 s and its child follows 0.2 s later. The one
    // link gives one fire of 205, which is two bolts.
    StepSeconds(0.75);
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    for (auto *b : live)
        EXPECT_EQ(b->FireID(), 205);
}

TEST_F(BulletTest, AnOwnersDeathTakesItsBulletsAndItsChainedFiresWithIt) {
    auto sc = Carry();
    shooter->Fire(204, sc, Dyn(Node(204, {FireNode{205, {}}}), 0));
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    shooter->KillBullets();
    // Losing the owner in the shared carry is what ends this use: the later fire below passes the
    // same carry and makes nothing.
    EXPECT_FALSE(sc->Owner);
    EXPECT_TRUE(Live().empty());
    StepSeconds(1.5);
    EXPECT_TRUE(Live().empty()); // no children
    EXPECT_FALSE(live[0]->GetObject()->ActiveSelf());
    // Any later fire of this use does nothing.
    shooter->Fire(204, sc, Dyn(Node(204), 0));
    EXPECT_TRUE(Live().empty());
}

TEST_F(BulletTest, LifeStealGoesToTheOwnerWhileItLives) {
    FireRoot(204, 0);
    Bullet *b = Live().at(0);
    b->SuckHp(7);
    EXPECT_FLOAT_EQ(shooter->recovered, 7);
}

TEST_F(BulletTest, ABulletWithoutDisappearReturnsRightAfterItsDelay) {
    FireRoot(210, 0);
    Bullet *b = Live().at(0);
    StepSeconds(0.32);
    EXPECT_TRUE(b->IsDead());
    // There is no animation to wait for, so two frames are enough, where bullet 1 needs about a
    // quarter of a second.
    StepFrames(2);
    EXPECT_FALSE(b->GetObject()->ActiveSelf());
}

TEST_F(BulletTest, GroundBulletsKeepTheirArtOnTheGround) {
    FireRoot(211, 0, 0.4f);
    Bullet *b = Live().at(0);
    // The art keeps no offset of its own, although the fire was given 0.4.
    EXPECT_NEAR(b->GetArmature()->GetObject()->GetTransform().LocalPosition().y, 0, 1e-6f);
    // The aim point's 0.5 less the 0.4 given to the fire leaves 0.1.
    EXPECT_NEAR(b->GetTransform().LocalPosition().y, 0.1f, 1e-5f);
}

TEST_F(BulletTest, ABulletDestroyedWithItsRoomLeavesItsOwnerAndTheBus) {
    TestCreature *target = nullptr;
    MakeTarget("enemy", {0, 1.5f}, Group::Enimy, &target);
    // The gun gets a layer of its own, so destroying that layer ends the bullets but leaves their
    // owner and target alive.
    host::Object *layer = host::Object::Create("layer", room);
    host::Object *gun = host::Object::Create("gun", layer);
    auto sc = Carry(0, target);
    gun->AddComponent<TestCreature>()->Fire(206, sc, Dyn(Node(206), 0, gun));
    // The gun calls Fire, but the bullets are listed with the carry's owner, the shooter.
    EXPECT_EQ(shooter->LiveBullets().size(), 2u);
    // Destroyed in flight, the bullets never go through dying and parking, so their destruction
    // itself must take them off the owner's list and the bus; otherwise both would keep entries
    // for objects that are gone.
    host::Object::DestroyImmediate(layer);
    EXPECT_TRUE(shooter->LiveBullets().empty());
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::EnimyDead), 0u);
}

} // namespace
