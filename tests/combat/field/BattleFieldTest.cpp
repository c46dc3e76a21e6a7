#include "combat/field/BattleField.h"
#include "../enemies/EnemyTestCreature.h"
#include "base/bus/NoticeUI.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics.h"
#include "host/scene/Object.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using host::Vec2;
using nurotest::EnemyTestCreature;
using nurotest::MakeTestCreature;

namespace {

class BattleFieldTest : public nurotest::HostTest {
protected:
    BattleFieldTest() {
        host::Physics::SetLayers({"Default", "hero_hitbox", "enimy_hitbox", "wall"});
        host::Physics::SetCollisionTable({{"hero_hitbox", "wall"}, {"enimy_hitbox", "wall"}});
        field = host::Object::Create("BattleField")->AddComponent<BattleField>();
        hero = MakeTestCreature("hero");
        hero->viewRange = 10;
        Enter(NoticeID::CREATURE_ENTER_HERO, hero);
    }
    EnemyTestCreature *Enemy(const std::string &name, Vec2 at, float view = 10) {
        EnemyTestCreature *e = MakeTestCreature(name, at);
        e->viewRange = view;
        Enter(NoticeID::CREATURE_ENTER_ENIMY, e);
        return e;
    }
    static void Enter(NoticeID id, EnemyTestCreature *c) {
        NoticeUI::Broadcast(id, Args{static_cast<FieldCreature *>(c)});
    }
    host::Object *Wall(Vec2 at, Vec2 size) {
        host::Object *w = host::Object::Create("wall");
        w->SetLayer(host::Physics::NameToLayer("wall"));
        w->GetTransform().SetPosition(at);
        w->AddComponent<host::BoxCollider2D>()->SetSize(size);
        return w;
    }
    static void Move(EnemyTestCreature *c, Vec2 to) { c->GetTransform().SetPosition(to); }

    BattleField *field = nullptr;
    EnemyTestCreature *hero = nullptr;
};

TEST_F(BattleFieldTest, HeroAimsAtTheNearestVisibleEnemyAndSwitchesWhenItHides) {
    EnemyTestCreature *far = Enemy("far", {0, 4});
    EnemyTestCreature *near = Enemy("near", {3, 0});
    Step();
    ASSERT_TRUE(hero->circleExist);
    EXPECT_EQ(hero->circleTarget, near);
    EXPECT_FLOAT_EQ(hero->circleDistance, 3);
    EXPECT_FLOAT_EQ(hero->circleAngle, 0);
    EXPECT_EQ(hero->circlePos, Vec2(3, 0));
    // Both enemies see the hero and face back at it.
    EXPECT_TRUE(near->circleExist);
    EXPECT_EQ(near->circleTarget, hero);
    EXPECT_FLOAT_EQ(near->circleAngle, 180);
    EXPECT_FLOAT_EQ(far->circleAngle, 270);

    // A wall between the hero and the near one: the far one, in the same frame.
    Wall({1.5f, 0}, {0.4f, 2});
    Step();
    EXPECT_EQ(hero->circleTarget, far);
    EXPECT_FLOAT_EQ(hero->circleDistance, 4);
    EXPECT_FLOAT_EQ(hero->circleAngle, 90);
}

TEST_F(BattleFieldTest, RangesAreStrictAndEachSideUsesItsOwn) {
    hero->viewRange = 5;
    EnemyTestCreature *edge = Enemy("edge", {0, -5}, 5);     // exactly at both ranges
    EnemyTestCreature *blind = Enemy("blind", {4, 0}, 3);    // the hero sees it, it does not see the hero
    EnemyTestCreature *sniper = Enemy("sniper", {-8, 0}, 9); // it sees the hero, the hero does not see it
    edge->circleExist = true;
    Step();
    EXPECT_FALSE(edge->circleExist);
    EXPECT_FALSE(blind->circleExist);
    EXPECT_TRUE(sniper->circleExist);
    EXPECT_FLOAT_EQ(sniper->circleDistance, 8);
    EXPECT_EQ(hero->circleTarget, blind);
    EXPECT_FLOAT_EQ(hero->circleDistance, 4);

    // Nothing in range: the hero ends the frame without a target.
    Move(blind, {6, 0});
    Step();
    EXPECT_FALSE(hero->circleExist);
}

TEST_F(BattleFieldTest, EqualDistancesKeepTheFirstRegistered) {
    EnemyTestCreature *first = Enemy("first", {2, 0});
    Enemy("second", {-2, 0});
    Step();
    EXPECT_EQ(hero->circleTarget, first);
}

TEST_F(BattleFieldTest, AnEnemyThatLosesSightKeepsTheLastSeenPosition) {
    EnemyTestCreature *e = Enemy("hunter", {4, 0});
    Move(hero, {1, 0});
    Step();
    ASSERT_TRUE(e->circleExist);
    EXPECT_EQ(e->circlePos, Vec2(1, 0));
    // The hero slips behind a wall and walks on: the enemy still heads for where it saw it.
    Wall({2.5f, 0}, {0.4f, 10});
    Move(hero, {1, 3});
    Step();
    EXPECT_TRUE(e->circleExist);
    EXPECT_EQ(e->circlePos, Vec2(1, 0));
    EXPECT_FALSE(hero->circleExist);
    // An enemy that never saw anyone has no target.
    EnemyTestCreature *other = Enemy("other", {6, 3});
    Step();
    EXPECT_FALSE(other->circleExist);
}

TEST_F(BattleFieldTest, TargetPositionIsRoomLocal) {
    host::Object *layer = host::Object::Create("creatures");
    layer->GetTransform().SetPosition(Vec2(100, 0));
    EnemyTestCreature *e = Enemy("local", {103, 0});
    e->GetObject()->SetParent(layer);
    Move(hero, {100, 0});
    Step();
    EXPECT_EQ(hero->circlePos, Vec2(3, 0)); // its place in the layer, not in the world
    EXPECT_FLOAT_EQ(hero->circleDistance, 3);
}

TEST_F(BattleFieldTest, RegistriesFollowTheEnterAndExitNotices) {
    EnemyTestCreature *e = Enemy("e", {2, 0});
    Enter(NoticeID::CREATURE_ENTER_ENIMY, e); // twice: still one entry
    EXPECT_EQ(field->enimies.size(), 1u);
    // The creature as a plain component works as well.
    NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_ENIMY, Args{static_cast<host::Component *>(e)});
    EXPECT_TRUE(field->enimies.empty());
    EXPECT_FALSE(log.HasError("删除不存在的"));
    NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_ENIMY, Args{static_cast<FieldCreature *>(e)});
    EXPECT_TRUE(log.HasError("删除不存在的"));
    log.Clear();
    NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_HERO, Args{static_cast<FieldCreature *>(e)}); // silently ignored
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(field->heros.size(), 1u);

    // With the hero gone nothing is evaluated: enemies keep their state.
    Enter(NoticeID::CREATURE_ENTER_ENIMY, e);
    Step();
    ASSERT_TRUE(e->circleExist);
    NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_HERO, Args{static_cast<FieldCreature *>(hero)});
    Move(e, {50, 0});
    Step();
    EXPECT_TRUE(e->circleExist);
    EXPECT_FLOAT_EQ(e->circleDistance, 2);

    // A destroyed creature is skipped, never touched; a switched-off field hears nothing.
    Enter(NoticeID::CREATURE_ENTER_HERO, hero);
    host::Object::DestroyImmediate(e->GetObject());
    Step();
    EXPECT_FALSE(hero->circleExist);
    field->SetEnabled(false);
    EnemyTestCreature *late = MakeTestCreature("late", {1, 0});
    Enter(NoticeID::CREATURE_ENTER_ENIMY, late);
    EXPECT_EQ(field->enimies.size(), 1u); // only the destroyed one's stale entry
}

} // namespace
