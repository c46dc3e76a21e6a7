#include "CreatureFixture.h"

#include "base/bus/Args.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/fight/FightModule.h"
#include "combat/hud/DropMove.h"
#include "gear/items/Item.h"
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
        HerosModule::Instance()->SetHeroAWeaponID(HeroID, BowID);
        host::Random::InitState(3);
    }
    void Fight(float distance = 2) {
        hero = SpawnHero();
        ASSERT_TRUE(hero && hero->aim);
        hero->RegistToViewControlCreature();
        panel = host::Object::Create("panel")->AddComponent<TestPanel>();
        panel->cmd.buttons = std::make_shared<std::array<bool, 3>>();
        Creature::BindingCreatureWithViewControl(panel);
        ASSERT_NO_FATAL_FAILURE(EnterEnemy(EnemyID, distance));
        Step(0.02); // the hero starts and hears its notices
    }
    // An enemy of that creature id enters the way a room brings in its wave, ahead of the hero.
    void EnterEnemy(int id, float distance = 2, ItemObjList drops = {}) {
        enemy = Spawn(id, Group::Enimy, {}, "", true);
        ASSERT_TRUE(enemy && enemy->circle);
        // Level with the hero: shots fly along the ground below the aim point.
        enemy->GetTransform().SetLocalPosition({hero->aim->GetTransform().Position().x + distance, 0, 0});
        enemy->DropList = std::move(drops);
        enemy->BeforeEnter();
        enemy->EnterGame();
        enemy->ShowCreature(true);
        enemy->EnimyBirth();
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

TEST_F(CreatureFightTest, AKillPaysTheDropsAndTheExperienceAndTheRunCountsItByKind) {
    Fight();
    DataModule &data = *DataModule::Instance();
    HerosModule &heroes = *HerosModule::Instance();
    FightModule &fight = *FightModule::Instance();
    NoticeLog *flown = Listen(NoticeID::BATTLEEVENT_GETITEM);
    host::Object::DestroyImmediate(enemy->GetObject()); // each case brings its own enemy
    struct Case {
        int id;
        float puppy, elite; // the run's kill counts after this kill
    };
    // Physique 2 at level 3 is worth 40 experience and 4 talent experience; a boss counts as neither kind.
    const Case cases[] = {{EnemyID, 1, 0}, {EliteID, 1, 1}, {BossID, 1, 1}};
    int kills = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ItemObjPtr gold = MakeItem(Item::Gold, 0, 25);
        ASSERT_NO_FATAL_FAILURE(EnterEnemy(c.id, 2, {gold}));
        Creature *target = enemy;
        int goldBefore = data.Gold();
        int expBefore = heroes.GetHeroExp(HeroID);
        int talentBefore = data.GetPlayerTalentExp(HeroID);
        size_t pickedBefore = fight.GetPickupItemList().size();

        target->softdata->SetHP(5);
        ASSERT_TRUE(hero->ActiveSkillByIndex(0));
        StepSeconds(0.6); // the bolt's flight and the death step
        ASSERT_TRUE(target->dying);
        ++kills;
        EXPECT_EQ(data.Gold(), goldBefore + 25);
        EXPECT_EQ(heroes.GetHeroExp(HeroID), expBefore + 40);
        EXPECT_EQ(data.GetPlayerTalentExp(HeroID), talentBefore + 4);
        // The run's pickups hold the very drop and the talent experience, which gets no fly-in of its own.
        const ItemObjList &picked = fight.GetPickupItemList();
        ASSERT_EQ(picked.size(), pickedBefore + 2);
        EXPECT_EQ(picked[pickedBefore], gold);
        EXPECT_EQ(*picked[pickedBefore + 1], ItemObj(Item::TalentExp, 0, 4));
        EXPECT_FLOAT_EQ(fight.GetRecord("puppy"), c.puppy);
        EXPECT_FLOAT_EQ(fight.GetRecord("elite"), c.elite);
        // The drop flies in beside where the head UI was, which went with the death.
        EXPECT_FALSE(target->creatureui);
        EXPECT_EQ(uiLayer->GetComponentsInChildren<DropMove>(true).size(), 1u);
        StepSeconds(1.5);
        ASSERT_EQ(flown->Count(), static_cast<size_t>(kills));
        auto shown = ArgsTool::GetRecord<ItemObj>(&flown->heard.back(), 0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, *gold);
        EXPECT_TRUE(uiLayer->GetComponentsInChildren<DropMove>(true).empty()) << "the display goes when it is done";
    }
}

TEST_F(CreatureFightTest, AGrantThroughTheHeroShowsTheItemsOnlyOverAHeadUI) {
    Fight();
    DataModule &data = *DataModule::Instance();
    int gold = data.Gold();
    ItemObjList items{MakeItem(Item::Gold, 0, 7), MakeItem(Item::Diamond, 0, 2)};
    int diamond = data.Diamond();
    hero->GetDropList(items, CostReason::Dr); // the hero has no head UI: granted without the display
    EXPECT_EQ(data.Gold(), gold + 7);
    EXPECT_EQ(data.Diamond(), diamond + 2);
    EXPECT_TRUE(uiLayer->GetComponentsInChildren<DropMove>(true).empty());
    enemy->GetDropList(items, CostReason::Dr);
    EXPECT_EQ(data.Gold(), gold + 14);
    EXPECT_EQ(uiLayer->GetComponentsInChildren<DropMove>(true).size(), 1u);
    // An enemy that carries nothing gives only its experience.
    enemy->softdata->SetHP(0);
    int exp = HerosModule::Instance()->GetHeroExp(HeroID);
    Step(0.02);
    ASSERT_TRUE(enemy->dying);
    EXPECT_EQ(data.Gold(), gold + 14);
    EXPECT_EQ(HerosModule::Instance()->GetHeroExp(HeroID), exp + 40);
}

} // namespace
