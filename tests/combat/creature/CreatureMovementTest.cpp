#include "CreatureFixture.h"

#include "combat/enemies/BehaviorTreeLinker.h"
#include "core/tools/ToolsInGame.h"

#include <cmath>

using namespace creaturefix;

namespace {

struct Bound {
    Creature *hero;
    TestPanel *panel;
};

} // namespace

class CreatureMoveTest : public CreatureTest {
protected:
    // A started hero with the test panel bound and no damping, so one step's velocity reads back as set.
    Bound BoundHero(host::Vec2 at = {}) {
        Creature *hero = SpawnHero(at);
        hero->Rigid()->SetLinearDamping(0);
        hero->RegistToViewControlCreature();
        auto *panel = host::Object::Create("panel")->AddComponent<TestPanel>();
        Creature::BindingCreatureWithViewControl(panel);
        Step(0.02);
        return {hero, panel};
    }
    static void Stick(ControlAction action) {
        NoticeUI::Broadcast(NoticeID::HANDLE_CONTROL, Args{static_cast<int>(action)});
    }
};

TEST_F(CreatureMoveTest, OneStepOfAFullStickIsCutToTheSpeedCap) {
    // One step adds stick x 144 table pixels a second; the cap and the expected speeds are table pixels a
    // second too, a hundredth of that in world units. The hero's speed is its physique's 300 with the piece it
    // wears.
    struct Case {
        bool safe;
        int piece;
        float mspeed;
        float stick;
        float expected;
    } cases[] = {{false, 0, 300, 1, 75},
                 {true, softfix::Slow100, 200, 1, 75},
                 {true, softfix::Slow200, 100, 1, 37.5f},
                 {false, softfix::Slow300, 0, 1, 0},
                 {false, softfix::Fast700, 1000, 0.5f, 72},
                 {false, softfix::Fast700, 1000, -0.25f, -36}};
    for (const Case &c : cases) {
        Wear({c.piece, 0, 0, 0});
        auto [hero, panel] = BoundHero();
        EXPECT_FLOAT_EQ(hero->softdata->MSpeed(), c.mspeed);
        hero->softdata->SetSafe(c.safe);
        panel->cmd.x = c.stick;
        Stick(ControlAction::Begin);
        EXPECT_TRUE(hero->use_ui_control);
        Step(0.02);
        host::Vec2 v = hero->Rigid()->Velocity();
        EXPECT_NEAR(v.x, c.expected / ToolsInGame::LengthPixel, 1e-5) << "safe " << c.safe << " mspeed " << c.mspeed;
        EXPECT_NEAR(v.y, 0, 1e-4);
        host::Object::DestroyImmediate(hero->GetObject());
        host::Object::DestroyImmediate(panel->GetObject());
    }
}

TEST_F(CreatureMoveTest, TheStickMovesOnlyWhileHeldAndNothingBrakesAfterwards) {
    auto [hero, panel] = BoundHero();
    panel->cmd.y = 1;
    Step(0.02);
    EXPECT_EQ(hero->Rigid()->Velocity().y, 0.0f); // not held: the panel's sample is not read
    Stick(ControlAction::Begin);
    EXPECT_EQ(Playing(hero), "walk1");
    Stick(ControlAction::Drag);
    EXPECT_TRUE(hero->use_ui_control);
    StepFrames(5, 0.02);
    float y = hero->GetTransform().Position().y;
    EXPECT_GT(y, 0.05f);
    EXPECT_NEAR(hero->Rigid()->Velocity().y, 0.75f, 1e-5);
    Stick(ControlAction::End);
    EXPECT_FALSE(hero->use_ui_control);
    EXPECT_EQ(Playing(hero), "stand1");
    Step(0.02);
    EXPECT_NEAR(hero->Rigid()->Velocity().y, 0.75f, 1e-5); // coasting: damping is the template's business
}

// What a player sees with the creature template's body: a held stick walks the hero at a quarter of its table
// speed (table pixels a second), and it stands almost at once when the stick is let go.
TEST_F(CreatureMoveTest, AHeldStickWalksTheHeroAtItsTableSpeedAndItStopsWhenReleased) {
    Creature *hero = SpawnHero();
    hero->RegistToViewControlCreature();
    auto *panel = host::Object::Create("panel")->AddComponent<TestPanel>();
    Creature::BindingCreatureWithViewControl(panel);
    Step(0.02);
    ASSERT_GT(hero->Rigid()->LinearDamping(), 0.0f);
    const float cap = 0.25f * hero->softdata->MSpeed() / ToolsInGame::LengthPixel; // world units a second
    panel->cmd.x = 1;
    Stick(ControlAction::Begin);
    StepSeconds(1.0);
    float walked = hero->GetTransform().Position().x;
    // The template's damping takes its share of every step, never more than a fifth.
    EXPECT_LE(walked, cap * 1.01f);
    EXPECT_GE(walked, cap * 0.8f);
    panel->cmd.x = 0;
    Stick(ControlAction::End);
    StepSeconds(0.5);
    // It slides on for less than a sixth of a second's walk, and half a second later it stands.
    EXPECT_LT(hero->GetTransform().Position().x - walked, 0.15f * cap);
    EXPECT_LT(hero->Rigid()->Velocity().Length(), 0.05f * cap);
}

TEST_F(CreatureMoveTest, ADeadHeroDoesNotMoveByTheStick) {
    auto [hero, panel] = BoundHero();
    panel->cmd.x = 1;
    Stick(ControlAction::Begin);
    hero->softdata->SetHP(0);
    Step(0.02);
    ASSERT_TRUE(hero->dying);
    hero->Rigid()->SetVelocity({0, 0});
    Step(0.02);
    EXPECT_EQ(hero->Rigid()->Velocity().x, 0.0f);
}

TEST_F(CreatureMoveTest, TheHeroFacesItsTargetElseTheStickElseKeepsItsAngle) {
    auto [hero, panel] = BoundHero();
    panel->cmd.x = -1;
    Step();
    EXPECT_FLOAT_EQ(hero->angle, 180);
    EXPECT_TRUE(hero->body->FlipX());
    // The mirrored weapon turns the other way so it still points along the angle.
    EXPECT_FLOAT_EQ(hero->weapon->GetTransform().LocalRotation(), 0);
    panel->cmd = {};
    Step();
    EXPECT_FLOAT_EQ(hero->angle, 180);
    hero->SetCircleExist(true);
    hero->SetCircleTarget({1, 1}, 30, 1.4f, nullptr);
    panel->cmd.x = -1;
    Step();
    EXPECT_FLOAT_EQ(hero->angle, 30);
    EXPECT_FALSE(hero->body->FlipX());
    EXPECT_FLOAT_EQ(hero->weapon->GetTransform().LocalRotation(), 30);
    hero->SetCircleExist(false);
    panel->cmd = {0, -1, nullptr};
    Step();
    EXPECT_FLOAT_EQ(hero->angle, 270);
    EXPECT_FALSE(hero->body->FlipX());
}

TEST_F(CreatureMoveTest, OnlyAnglesStrictlyBetweenNinetyAndTwoSeventyMirror) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    enemy->SetCircleExist(true);
    struct Case {
        float angle;
        bool left;
        float weaponRotation;
    } cases[] = {{90, false, 90},   {91, true, 89},    {269, true, -89},
                 {270, false, 270}, {450, false, 450}, {-120, true, 300}};
    for (const Case &c : cases) {
        enemy->SetCircleTarget({}, c.angle, 1, nullptr);
        Step();
        EXPECT_EQ(enemy->body->FlipX(), c.left) << c.angle;
        EXPECT_FLOAT_EQ(enemy->weapon->GetTransform().LocalRotation(), c.weaponRotation) << c.angle;
    }
}

TEST_F(CreatureMoveTest, BattleOverFreezesTheFacingButTheSelectLockRunsOn) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    enemy->unselecttime = 1;
    enemy->SetCircleExist(true);
    enemy->SetCircleTarget({}, 45, 1, nullptr);
    NoticeUI::Broadcast(NoticeID::BATTLE_OVER, Args{});
    StepFrames(6, 0.1);
    EXPECT_FLOAT_EQ(enemy->angle, 0);
    EXPECT_NEAR(enemy->unselecttime, 0.4f, 1e-4);
}

TEST_F(CreatureMoveTest, TheHeadUiRidesOverTheBodyAndShowsHp) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {2, 3}, "", true);
    uiLayer->GetTransform().SetLocalPosition({1, 0, 0});
    enemy->softdata->SetHP(enemy->softdata->MaxHP() / 2);
    Step(0.02);
    TestHeadUI *head = Head(enemy);
    host::Vec3 p = enemy->creatureui->GetTransform().LocalPosition();
    host::Vec3 slot = enemy->body->GetSlotDisplay("slot_ui")->GetTransform().Position();
    EXPECT_NEAR(p.x, slot.x - 1, 1e-4);
    EXPECT_NEAR(p.y, slot.y, 1e-4);
    EXPECT_FLOAT_EQ(p.z, -5);
    EXPECT_NEAR(slot.y, 3 + 1.2f, 1e-3); // 120 px above the feet
    EXPECT_FLOAT_EQ(head->hp, enemy->softdata->MaxHP() / 2);
    EXPECT_FLOAT_EQ(head->maxHp, enemy->softdata->MaxHP());
}

// ---------------------------------------------------------------- verbs

TEST_F(CreatureMoveTest, WalkVerbsAimTheSteeringFromTheTargetOrFromWhereTheCreatureStands) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {1, 1});
    enemy->EnterGame();
    enemy->SetCircleExist(true);
    EXPECT_TRUE(enemy->nuropath->haveTarget);
    enemy->SetCircleTarget({4, 5}, 53, 5, nullptr);
    NuroPath *path = enemy->nuropath.Get();

    enemy->walk(150);
    EXPECT_FLOAT_EQ(path->maxSpeed, 30);
    EXPECT_FLOAT_EQ(path->endReachedDistance, 1.5f);
    EXPECT_EQ(path->walkType, NuroPath::WalkType::Follow);
    EXPECT_FLOAT_EQ(path->TargetPos.x, 4);
    EXPECT_FLOAT_EQ(path->TargetPos.y, 5);
    EXPECT_EQ(Playing(enemy), "walk1");

    enemy->walk_flee(7, 8, 9, 50);
    EXPECT_EQ(path->walkType, NuroPath::WalkType::Flee);
    EXPECT_FLOAT_EQ(path->TargetPos.x, -2);
    EXPECT_FLOAT_EQ(path->TargetPos.y, -3);
    EXPECT_FLOAT_EQ(path->endReachedDistance, 0.5f);

    enemy->walk_random(1, 2, 3, 4, 20);
    EXPECT_EQ(path->walkType, NuroPath::WalkType::Random);
    EXPECT_LE(std::fabs(path->TargetPos.x - 1), NuroPath::RandomHalfSide);
    EXPECT_LE(std::fabs(path->TargetPos.y - 1), NuroPath::RandomHalfSide);
    EXPECT_FLOAT_EQ(path->endReachedDistance, 0.2f);
    EXPECT_FLOAT_EQ(path->maxSpeed, 30);

    // stop keeps the target: walkover answers against it and the last reach distance.
    enemy->walk(150);
    enemy->stop();
    EXPECT_EQ(Playing(enemy), "stand1");
    EXPECT_TRUE(path->Enabled());
    EXPECT_FLOAT_EQ(path->TargetPos.x, 4);
    EXPECT_FALSE(enemy->walkover());
    enemy->walk(500);
    enemy->stop();
    EXPECT_TRUE(enemy->walkover());
}

TEST_F(CreatureMoveTest, ReadingVerbsAnswerFromTheCreaturesState) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {}, "", true);
    Creature *hero = SpawnHero({3, 0});
    EXPECT_FLOAT_EQ(enemy->Hpp(), 1);
    EXPECT_FLOAT_EQ(enemy->TargetHpp(), 0);
    EXPECT_FLOAT_EQ(enemy->Speed(), enemy->softdata->MSpeed());
    hero->softdata->SetHP(hero->softdata->MaxHP() / 4);
    enemy->SetCircleTarget({3, 0}, 0, 3, hero);
    EXPECT_FLOAT_EQ(enemy->TargetHpp(), 0.25f);
    EXPECT_FLOAT_EQ(enemy->TargetDistance(), 3);
    EXPECT_FLOAT_EQ(enemy->GetCircleAngle(), 0);
    EXPECT_EQ(enemy->GetCreatureType(), 1);
    EXPECT_FLOAT_EQ(enemy->GetViewRange(), 5);
    enemy->Emoji("angry");
    EXPECT_EQ(Head(enemy)->calls.back(), "emoji angry");
    hero->Emoji("none"); // no head UI: nothing to show it on
    // A target that goes away reads as none.
    host::Object::DestroyImmediate(hero->GetObject());
    EXPECT_FLOAT_EQ(enemy->TargetHpp(), 0);
    // Skills answer from the skill code: the weapon's attack is ready, an empty slot never is.
    EXPECT_TRUE(enemy->CanActiveSkillByIndex(0));
    EXPECT_FALSE(enemy->CanActiveSkillByIndex(5));
    EXPECT_FALSE(enemy->ActiveSkillByIndex(5));
}

TEST_F(CreatureMoveTest, AMeleeTreeWalksItsEnemyAtATargetInSight) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {0, 0}, "Bt/bt_melee", true);
    enemy->EnterGame();
    enemy->SetCircleExist(true);
    enemy->SetCircleTarget({4, 0}, 0, 4, nullptr);
    StepFrames(3);
    NuroPath *path = enemy->nuropath.Get();
    EXPECT_EQ(path->walkType, NuroPath::WalkType::Follow);
    EXPECT_FLOAT_EQ(path->TargetPos.x, 4);
    EXPECT_FLOAT_EQ(path->endReachedDistance, 1.0f);
    EXPECT_EQ(Playing(enemy), "walk1");
    StepSeconds(0.5);
    EXPECT_GT(enemy->GetTransform().Position().x, 0.0f);
}
