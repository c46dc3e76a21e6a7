/*
 * Drives single creatures through their life in a test scene: loading from table rows, entering
 * the field, binding to the control panel, changing weapons, dying and reviving. A test spawns a
 * creature through the fixture, triggers a change by a direct call or a NoticeUI broadcast, and
 * then reads the creature's fields. Listeners count what was announced and must be in place before
 * the action they observe. Broadcasts act at once, while a hero's later registrations, the death
 * check and the removal of old objects need Step to run a frame. Modules such as the weapon bag
 * are shared state, so the order of changes inside a test matters.
 */
#include "CreatureFixture.h"

#include "combat/enemies/BehaviorTreeLinker.h"
#include "gear/weapons/BagModule.h"
#include "host/codec/Random.h"

using namespace creaturefix;

TEST_F(CreatureTest, AHeroLoadsItsBodyWeaponAndHitCircleFromItsRow) {
    Creature *hero = SpawnHero();
    ASSERT_TRUE(hero && hero->Loaded());
    EXPECT_TRUE(hero->IsHero());
    EXPECT_EQ(hero->creatureType, CreatureType::HERO);
    ASSERT_TRUE(hero->body);
    EXPECT_EQ(hero->body->ArmatureName(), "body");
    EXPECT_EQ(Playing(hero), "stand1");
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(hero->Rigid()->Mass(), 2.0f);
    EXPECT_FLOAT_EQ(hero->GetViewRange(), 5.0f);
    // The circle takes the authored display: radius its x scale, offset (x, -y) in units.
    ASSERT_TRUE(hero->circle);
    EXPECT_FLOAT_EQ(hero->circle->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(hero->circle->Offset().x, 0.1f);
    EXPECT_FLOAT_EQ(hero->circle->Offset().y, 0.3f);
    EXPECT_EQ(hero->circle->GetObject()->Layer(), host::Physics::NameToLayer("hero_hitbox"));
    // The weapon hangs under the body's weapon slot and shows its level in both slots.
    ASSERT_TRUE(hero->weapon && hero->WeaponParent());
    EXPECT_EQ(hero->WeaponParent()->Name(), "wgo");
    EXPECT_EQ(hero->WeaponParent()->Parent(), hero->body->GetSlotDisplay("slot_weapon"));
    // Both slots are named from the two-digit weapon level: level 7 gives "07" in the first slot
    // and the same text with an "a" in front in the second.
    EXPECT_EQ(hero->weapon->GetSlot("weapon_png")->ImageName(), "07");
    EXPECT_EQ(hero->weapon->GetSlot("weapon_png2")->ImageName(), "a07");
    EXPECT_EQ(hero->aim.Get(), hero->body->GetSlotDisplay("slot_aim"));
    // The state and hit effects are armatures of their own, and the body must hold these very
    // objects as slot children, not copies.
    ASSERT_TRUE(hero->state && hero->hit);
    EXPECT_EQ(hero->body->GetSlot("slot_state")->ChildArmature(), hero->state.Get());
    EXPECT_EQ(hero->body->GetSlot("slot_hit")->ChildArmature(), hero->hit.Get());
    // Equality alone would also hold for an unfilled store with 0 of 0, so the next line demands a
    // maximum above zero.
    EXPECT_FLOAT_EQ(hero->softdata->HP(), hero->softdata->MaxHP());
    EXPECT_GT(hero->softdata->MaxHP(), 0.0f);
}

TEST_F(CreatureTest, AnEnemyOfARandomPoolKeepsTheDrawnIdEverywhere) {
    // Each seed fixes one draw from the pool. The test accepts either id but demands that the
    // record, the base info and the head title all agree on it; a second draw, or use of PoolID
    // itself, would make them differ.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        host::Random::InitState(seed);
        Creature *enemy = Spawn(PoolID, Group::Enimy, {}, "", true);
        ASSERT_TRUE(enemy && enemy->Loaded());
        int drawn = enemy->creatureID;
        EXPECT_TRUE(drawn == EnemyID || drawn == BossID) << drawn;
        EXPECT_EQ(lastRecord.creatureID, drawn);
        EXPECT_EQ(enemy->softdata->GetBaseInfo()->creatureID, drawn);
        EXPECT_EQ(Head(enemy)->calls.front(), "title " + std::to_string(drawn) + " 3");
        EXPECT_EQ(enemy->circle->GetObject()->Layer(), host::Physics::NameToLayer("enimy_hitbox"));
        // A one-slot weapon of level 3 shows 03 and nothing else.
        EXPECT_EQ(enemy->weapon->GetSlot("weapon_png")->ImageName(), "03");
        EXPECT_EQ(enemy->weapon->GetSlot("weapon_png2"), nullptr);
    }
}

TEST_F(CreatureTest, ABossAnnouncesItsFullHpAsSoonAsItLoadsEvenHidden) {
    // The listener comes before the spawns because the boss announces itself while loading, and a
    // later listener would miss that.
    NoticeLog *boss = Listen(NoticeID::VALUE_BOSSHP);
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    EXPECT_EQ(boss->Count(), 0u);
    Creature *b = Spawn(BossID, Group::Enimy);
    b->BeforeEnter();
    // The count covers the spawn and BeforeEnter together, so entering must not send the HP a
    // second time.
    ASSERT_EQ(boss->Count(), 1u);
    EXPECT_FLOAT_EQ(ArgsTool::Get<float>(&boss->heard[0], 0), b->softdata->MaxHP());
    EXPECT_FLOAT_EQ(ArgsTool::Get<float>(&boss->heard[0], 1), b->softdata->MaxHP());
    EXPECT_FALSE(b->circle->Enabled());
    (void)enemy;
}

TEST_F(CreatureTest, EntryMakesAnEnemyLiveAndBirthFillsItsHp) {
    NoticeLog *enter = Listen(NoticeID::CREATURE_ENTER_ENIMY);
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {}, "Bt/bt_melee", true);
    ASSERT_TRUE(enemy->btlinker);
    enemy->BeforeEnter();
    // Until it is shown, an enemy can neither be hit, walk, think nor display its head UI; the
    // four checks below cover one of these each.
    enemy->ShowCreature(false);
    EXPECT_FALSE(enemy->circle->Enabled());
    EXPECT_FALSE(enemy->nuropath->Enabled());
    EXPECT_FALSE(enemy->btlinker->IsCreatureActive());
    EXPECT_FALSE(enemy->creatureui->ActiveSelf());
    enemy->EnterGame();
    ASSERT_EQ(enter->Count(), 1u);
    EXPECT_EQ(BattleField::CreatureOf(&enter->heard[0]), static_cast<FieldCreature *>(enemy));
    enemy->ShowCreature(true);
    // HP is lowered to 1 first, so the full value after EnimyBirth can't be left over from
    // loading.
    enemy->softdata->SetHP(1);
    enemy->EnimyBirth();
    EXPECT_FLOAT_EQ(enemy->softdata->HP(), enemy->softdata->MaxHP());
    EXPECT_TRUE(enemy->circle->Enabled());
    EXPECT_TRUE(enemy->nuropath->Enabled());
    EXPECT_TRUE(enemy->btlinker->IsCreatureActive());
    EXPECT_TRUE(enemy->creatureui->ActiveSelf());
}

// Loading gives any creature 4 registrations, and a hero's first frame adds 20 more, hence 24. The
// enemy goes through the same frame and stays at 4.
TEST_F(CreatureTest, AHeroRegistersItsTwentyNoticesWhenItStartsAndAnnouncesItselfInTheMiddle) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    EXPECT_EQ(enemy->RegisteredNoticeCount(), 4);
    NoticeLog *enter = Listen(NoticeID::CREATURE_ENTER_HERO);
    // 99 is a count that neither check expects. If the probe never ran, a start value of 0 would
    // let the EQUIPIT check pass unnoticed.
    size_t reliveAtEnter = 99, equipAtEnter = 99;
    // The probe runs while the enter notice is being delivered, so it sees which handlers exist at
    // that moment. RELIVE_HERO must already be registered and EQUIPIT not yet, which pins the
    // announcement between the two.
    enter->probe = [&](Args *) {
        reliveAtEnter = NoticeUI::HandlerCount(NoticeID::RELIVE_HERO);
        equipAtEnter = NoticeUI::HandlerCount(NoticeID::EQUIPIT);
    };
    Creature *hero = SpawnHero();
    EXPECT_EQ(hero->RegisteredNoticeCount(), 4); // not started yet
    Step();
    EXPECT_EQ(hero->RegisteredNoticeCount(), 24);
    EXPECT_EQ(enemy->RegisteredNoticeCount(), 4);
    ASSERT_EQ(enter->Count(), 1u);
    EXPECT_EQ(BattleField::CreatureOf(&enter->heard[0]), static_cast<FieldCreature *>(hero));
    EXPECT_EQ(reliveAtEnter, 1u);
    EXPECT_EQ(equipAtEnter, 0u);
    // Of the two creatures only the hero listens for UPDATE_HEAVY, while BATTLE_OVER reaches hero
    // and enemy alike.
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::UPDATE_HEAVY), 1u);
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::BATTLE_OVER), 2u);
}

TEST_F(CreatureTest, DisablingTheHeroForgetsItAndItComesBackWithTheCommonNoticesOnly) {
    Creature *hero = SpawnHero();
    hero->RegistToViewControlCreature();
    Step();
    ASSERT_EQ(Creature::ViewControlCreature(), hero);
    NoticeLog *unexit = Listen(NoticeID::UIHeroUnExit);
    hero->GetObject()->SetActive(false);
    EXPECT_EQ(unexit->Count(), 1u);
    EXPECT_EQ(Creature::ViewControlCreature(), nullptr);
    EXPECT_EQ(hero->RegisteredNoticeCount(), 0);
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::HANDLE_CONTROL), 0u);
    hero->GetObject()->SetActive(true);
    Step();
    // The 20 registrations of the first start are not repeated when the object is enabled again,
    // so the count returns to 4 and not to 24.
    EXPECT_EQ(hero->RegisteredNoticeCount(), 4);
}

TEST_F(CreatureTest, DestroyingACreatureDropsItsNoticesAndFreesItsTree) {
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {}, "Bt/bt_melee");
    // The linker is taken beforehand because the enemy pointer may not be used after
    // DestroyImmediate. The linker itself outlives the creature and can still be asked whether it
    // is free.
    host::Ref<BehaviorTreeLinker> linker = enemy->btlinker;
    ASSERT_TRUE(linker);
    EXPECT_FALSE(linker->IsFree());
    host::Object::DestroyImmediate(enemy->GetObject());
    EXPECT_TRUE(linker->IsFree());
    // The enemy was the only creature spawned here, so a handler still counted would be one it
    // left behind.
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::CHANGE_WEAPON), 0u);
}

TEST_F(CreatureTest, ThePanelBindsOnlyToARegisteredLoadedHero) {
    auto *panel = host::Object::Create("panel")->AddComponent<TestPanel>();
    Creature::BindingCreatureWithViewControl(panel); // no hero yet
    EXPECT_EQ(panel->softdata, nullptr);
    NoticeLog *heroEnter = Listen(NoticeID::UIHeroEnter);
    Creature *hero = SpawnHero();
    hero->RegistToViewControlCreature();
    EXPECT_EQ(heroEnter->Count(), 1u);
    EXPECT_TRUE(heroEnter->heard[0].empty());
    Creature::BindingCreatureWithViewControl(panel);
    EXPECT_EQ(hero->UIControl(), panel);
    EXPECT_EQ(panel->softdata, hero->softdata);
    // Enemies do not forget the hero's panel for it.
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    enemy->UnInitViewControl({}, nullptr);
    EXPECT_EQ(hero->UIControl(), panel);
    // The exit notice drops the panel but not the hero's registration, which is why the same panel
    // can be bound again below without another RegistToViewControlCreature.
    NoticeUI::Broadcast(NoticeID::UIControlExit, Args{});
    EXPECT_EQ(hero->UIControl(), nullptr);
    EXPECT_EQ(Creature::ViewControlCreature(), hero);
    // A panel that goes away is not read again.
    Creature::BindingCreatureWithViewControl(panel);
    host::Object::DestroyImmediate(panel->GetObject());
    EXPECT_EQ(hero->UIControl(), nullptr);
}

TEST_F(CreatureTest, TheTopBarGetsTheStoreAndOneBirthEvent) {
    Creature *hero = SpawnHero();
    auto *bar = host::Object::Create("topbar")->AddComponent<TestTopBar>();
    hero->BindingStateView(bar);
    EXPECT_EQ(bar->softdata, hero->softdata);
    ASSERT_EQ(bar->events.size(), 1u);
    EXPECT_EQ(bar->events[0].first, CreatureStateEvent::Birth);
    EXPECT_EQ(bar->events[0].second, 0.0f);
    EXPECT_EQ(hero->StateView(), bar);
}

TEST_F(CreatureTest, SafeAreasReachOnlyALoadedCreature) {
    Creature *hero = SpawnHero();
    Step();
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{true});
    EXPECT_TRUE(hero->softdata->Safe());
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{false});
    EXPECT_FALSE(hero->softdata->Safe());
    // This component was added by hand and never loaded a row, so it has no store. SetSafe is
    // called directly because the case is about the handler and not about who is registered.
    auto *bare = host::Object::Create("bare")->AddComponent<Creature>();
    Args yes{true};
    bare->SetSafe(NoticeID::SAFE_OR_NOT, &yes); // nothing loaded: nothing to set, nothing breaks
    EXPECT_FALSE(bare->Loaded());
}

TEST_F(CreatureTest, ChangingWeaponsSwapsTheBagAndKeepsOneWeaponObject) {
    BagModule *bag = BagModule::Instance();
    ASSERT_TRUE(bag);
    Creature *hero = SpawnHero();
    Creature *enemy = Spawn(EnemyID, Group::Enimy);
    Step();
    bag->AddWeaponToBag(SpearID);
    bag->AddWeaponToBag(AxeID);
    NoticeLog *changed = Listen(NoticeID::ON_WEAPONDATA_CHANGED);
    // A change is an exchange: the axe leaves the bag for the hero's hand and the sword it held
    // goes in. The spear then repeats this with the axe, so each step depends on the weapon left
    // by the one before.
    NoticeUI::Broadcast(NoticeID::CHANGE_WEAPON, Args{AxeID});
    EXPECT_EQ(HerosModule::Instance()->GetHeroWeaponID(HeroID), AxeID);
    EXPECT_TRUE(bag->HasWeapon(SwordID));
    EXPECT_FALSE(bag->HasWeapon(AxeID));
    EXPECT_EQ(hero->weapon->GetSlot("weapon_png")->ImageName(), "12");
    EXPECT_EQ(changed->Count(), 1u);
    NoticeUI::Broadcast(NoticeID::CHANGE_WEAPON, Args{SpearID});
    EXPECT_TRUE(bag->HasWeapon(AxeID));
    EXPECT_FALSE(bag->HasWeapon(SpearID));
    EXPECT_EQ(HerosModule::Instance()->GetHeroWeaponID(HeroID), SpearID);
    // Until the frame ends the parent may still hold replaced weapons, so the child count of 1 is
    // only valid after this step.
    Step(); // the old weapon objects go at the end of the frame
    EXPECT_EQ(hero->WeaponParent()->ChildCount(), 1u);
    EXPECT_EQ(hero->weapon->GetSlot("weapon_png")->ImageName(), "03");
    // The enemy heard both and kept its spear.
    EXPECT_EQ(enemy->weapon->GetSlot("weapon_png")->ImageName(), "03");
    EXPECT_EQ(enemy->WeaponParent()->ChildCount(), 1u);
}

TEST_F(CreatureTest, BattleOverMakesEveryCreatureInert) {
    Creature *hero = SpawnHero();
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {}, "Bt/bt_melee");
    enemy->EnterGame();
    Step();
    NoticeUI::Broadcast(NoticeID::BATTLE_OVER, Args{});
    for (Creature *c : {hero, enemy}) {
        EXPECT_TRUE(c->stopupdate);
        EXPECT_FALSE(c->circle->Enabled());
        EXPECT_FALSE(c->nuropath->Enabled());
    }
    EXPECT_FALSE(enemy->btlinker->IsCreatureActive());
    // No more death checks either.
    enemy->softdata->SetHP(0);
    Step();
    EXPECT_FALSE(enemy->dying);
}

TEST_F(CreatureTest, AnEnemyAtZeroHpDiesAnnouncesItAndGoesAfterItsDeathAnimation) {
    NoticeLog *dead = Listen(NoticeID::EnimyDead);
    NoticeLog *exit = Listen(NoticeID::CREATURE_EXIT_ENIMY);
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {}, "", true);
    enemy->EnterGame();
    // These references turn empty when their object is destroyed. The raw enemy pointer would
    // dangle and could not be tested after the removal.
    host::Ref<Creature> ref(enemy);
    host::Ref<host::Object> head = enemy->creatureui;
    enemy->softdata->SetHP(0);
    Step(0.02);
    EXPECT_TRUE(enemy->dying);
    EXPECT_FALSE(enemy->IsALive());
    EXPECT_EQ(dead->Count(), 1u);
    EXPECT_EQ(exit->Count(), 1u);
    EXPECT_EQ(BattleField::CreatureOf(&dead->heard[0]), static_cast<FieldCreature *>(enemy));
    EXPECT_EQ(Playing(enemy), "dead1");
    EXPECT_FALSE(enemy->circle->Enabled());
    EXPECT_FALSE(head); // the head UI goes at once
    // Removal is due about 0.7 s after death. With the first step, 0.02 + 0.5 = 0.52 s have passed
    // here, so the enemy still exists; 0.4 s more makes 0.92 s and it must be gone.
    StepSeconds(0.5, 0.02);
    EXPECT_TRUE(ref); // 0.6 s of death animation and 0.1 s more
    StepSeconds(0.4, 0.02);
    EXPECT_FALSE(ref);
    // Zero HP persisted through all those frames, yet the death was announced a single time.
    EXPECT_EQ(dead->Count(), 1u);
}

TEST_F(CreatureTest, AHeroInASafeAreaDoesNotDieAndARevivedHeroFightsAgain) {
    NoticeLog *heroDead = Listen(NoticeID::HeroDead);
    Creature *hero = SpawnHero();
    Step();
    hero->softdata->SetSafe(true);
    NoticeUI::Broadcast(NoticeID::GM_HERO_DIE, Args{});
    Step(0.02);
    EXPECT_FALSE(hero->dying);
    hero->softdata->SetSafe(false);
    // Setting HP to zero explicitly keeps this half independent of what the earlier notice did to
    // the HP in the safe area.
    hero->softdata->SetHP(0);
    Step(0.02);
    EXPECT_TRUE(hero->dying);
    EXPECT_EQ(heroDead->Count(), 1u);
    // Two seconds is well past the time after which a dead enemy is removed, so the hero's
    // survival is not a matter of timing.
    StepSeconds(2, 0.02);
    host::Ref<Creature> ref(hero);
    ASSERT_TRUE(ref); // the hero stays until revival
    EXPECT_EQ(Playing(hero), "dead1");
    // Listening starts only now, so the count of 1 below belongs to the revival and leaves out the
    // announcement made when the hero first started.
    NoticeLog *enter = Listen(NoticeID::CREATURE_ENTER_HERO);
    NoticeUI::Broadcast(NoticeID::RELIVE_HERO, Args{});
    EXPECT_FALSE(hero->dying);
    EXPECT_TRUE(hero->circle->Enabled());
    EXPECT_EQ(Playing(hero), "stand1");
    EXPECT_FLOAT_EQ(hero->softdata->HP(), hero->softdata->MaxHP());
    EXPECT_EQ(enter->Count(), 1u);
}

TEST_F(CreatureTest, OneTimeBodyAnimationsFallBackToTheNextRankedAction) {
    Creature *hero = SpawnHero();
    hero->move_action_start();
    EXPECT_EQ(Playing(hero), "walk1");
    // The hurt animation outranks walking but plays once. The walk stays requested underneath, so
    // it returns by itself when hurt ends, without another move_action_start.
    hero->ChangeHp(-1, 0);
    EXPECT_EQ(Playing(hero), "hurt1");
    StepSeconds(0.4);
    EXPECT_EQ(Playing(hero), "walk1");
    // Ending the move withdraws the walk request, and with nothing ranked above it the standing
    // animation is what remains.
    hero->move_action_end();
    EXPECT_EQ(Playing(hero), "stand1");
}
