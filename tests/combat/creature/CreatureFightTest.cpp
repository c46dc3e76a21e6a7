#include "CreatureFixture.h"

#include "combat/attributes/CreatureSoftdata.h"
#include "combat/attributes/SoftdataEnvironment.h"
#include "core/bus/Args.h"
#include "host/codec/Random.h"

#include <array>
#include <memory>

using namespace creaturefix;

namespace {

// A hero with the bow, bound to a test panel, and an entered enemy straight ahead of it, so a shot reaches it
// through the real fire dispatch, bullet and physics.
class CreatureFightTest : public CreatureTest {
protected:
    CreatureFightTest() {
        SoftdataEnvironment::Current().heroWeaponID = [](int) { return BowID; };
        host::Random::InitState(3);
    }
    void Fight(float distance = 2) {
        hero = SpawnHero();
        ASSERT_TRUE(hero && hero->aim);
        hero->RegistToViewControlCreature();
        panel = host::Object::Create("panel")->AddComponent<TestPanel>();
        panel->cmd.buttons = std::make_shared<std::array<bool, 3>>();
        Creature::BindingCreatureWithViewControl(panel);
        enemy = Spawn(EnemyID, Group::Enimy, {}, "", true);
        ASSERT_TRUE(enemy && enemy->circle);
        // Level with the hero: shots fly along the ground below the aim point.
        enemy->GetTransform().SetLocalPosition({hero->aim->GetTransform().Position().x + distance, 0, 0});
        enemy->BeforeEnter();
        enemy->EnterGame();
        enemy->ShowCreature(true);
        enemy->EnimyBirth();
        Step(0.02); // the hero starts and hears its notices
    }
    static void Button(ControlAction action) {
        NoticeUI::Broadcast(NoticeID::HANDLE_BTN, Args{static_cast<int>(action)});
    }
    // Steps the world, filling the enemy up again after each step so it takes any number of hits.
    void StepKeepingEnemy(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            Step(0.02);
            enemy->softdata->SetHP(enemy->softdata->MaxHP());
        }
    }

    Creature *hero = nullptr;
    Creature *enemy = nullptr;
    TestPanel *panel = nullptr;
};

TEST_F(CreatureFightTest, TheWeaponsShotTakesTheFormulasHpAndAnEnemyAtZeroDies) {
    Fight();
    ASSERT_EQ(hero->softdata->GetSkillSlot(0), ShotSkill);
    ASSERT_FLOAT_EQ(hero->softdata->GetFightValue(FType::ATK), 10.0f);
    ASSERT_GT(enemy->softdata->MaxHP(), 22.0f);
    NoticeLog *hurt = Listen(NoticeID::BATTLEEVENT_HURTENIMY);
    NoticeLog *dead = Listen(NoticeID::EnimyDead);
    float before = enemy->softdata->HP();

    ASSERT_TRUE(hero->ActiveSkillByIndex(0));
    StepSeconds(1.0);
    ASSERT_EQ(hurt->Count(), 1u);
    float taken = before - enemy->softdata->HP();
    // Ratio 2 x attack 10 against an enemy without defences, within the spread of a tenth either way.
    EXPECT_GE(taken, 18.0f - 1e-3f);
    EXPECT_LE(taken, 22.0f + 1e-3f);
    EXPECT_FLOAT_EQ(taken, ArgsTool::Get<float>(&hurt->heard[0], 0));
    EXPECT_TRUE(hero->LiveBullets().empty()); // the bolt hits once and goes
    EXPECT_EQ(dead->Count(), 0u);
    EXPECT_TRUE(enemy->IsALive());

    // With less left than one shot takes, the next shot kills.
    enemy->softdata->SetHP(5);
    ASSERT_TRUE(hero->ActiveSkillByIndex(0));
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy->softdata->HP(), 0.0f);
    ASSERT_EQ(dead->Count(), 1u);
    EXPECT_TRUE(enemy->dying);
    EXPECT_EQ(ArgsTool::Get<FieldCreature *>(&dead->heard[0], 0), static_cast<FieldCreature *>(enemy));
    EXPECT_FALSE(enemy->circle->Enabled()); // inert: no further hits
    EXPECT_EQ(hurt->Count(), 2u);
}

TEST_F(CreatureFightTest, AHeldSkillButtonRepeatsItsSkillAsOftenAsTheCooldownAllows) {
    Fight();
    ASSERT_EQ(hero->softdata->GetSkillSlot(2), ButtonSkill);
    NoticeLog *hurt = Listen(NoticeID::BATTLEEVENT_HURTENIMY);

    (*panel->cmd.buttons)[0] = true;
    Button(ControlAction::Begin);
    // Shots at 0, about 0.5 and about 1 s (cooldown 0.5 s); each flies 0.4 s to the enemy.
    StepKeepingEnemy(1.25f);
    (*panel->cmd.buttons)[0] = false;
    Button(ControlAction::End);
    EXPECT_EQ(hero->skillcontrolupdate, 0u);
    StepKeepingEnemy(1.0f);
    EXPECT_EQ(hurt->Count(), 3u);

    // Released, the button fires nothing more.
    StepKeepingEnemy(1.0f);
    EXPECT_EQ(hurt->Count(), 3u);
}

TEST_F(CreatureFightTest, AnEnemyHiddenBeforeItsWaveLetsTheShotPass) {
    Fight();
    NoticeLog *hurt = Listen(NoticeID::BATTLEEVENT_HURTENIMY);
    float full = enemy->softdata->HP();
    // Hidden before its wave, the enemy's hit circle is off: the shot passes through.
    enemy->BeforeEnter();
    ASSERT_TRUE(hero->ActiveSkillByIndex(0));
    StepSeconds(1.0);
    EXPECT_EQ(hurt->Count(), 0u);
    EXPECT_FLOAT_EQ(enemy->softdata->HP(), full);
}

} // namespace
