/*
 * Drives the combat HUD from outside and checks what a player would see: overhead plates and bars,
 * floating numbers, drops, pop-ups, fight tips, the boss window and skill buttons. Tests build a
 * creature UI from its template or open a window through the manager, then act by direct calls,
 * broadcast notices or injected pointers. Simulated time moves only through the Step helpers, so
 * most tests check just before and just after a moment when something is due. Objects that destroy
 * themselves are held by host::Ref, which reads as null once they are gone. Fight records live in
 * a singleton and are cleared before each test.
 */
#include "combat/hud/HudFixture.h"

#include "combat/fight/FightModule.h"
#include "combat/hud/BossDeadLogic.h"
#include "combat/hud/CreatureUI.h"
#include "combat/hud/DropMove.h"
#include "combat/hud/DropMove_flow.h"
#include "combat/hud/FightTips.h"
#include "combat/hud/HeadNumber.h"
#include "combat/hud/SkillBtn.h"
#include "combat/hud/UITips_weapon_item.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/settings/SetModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/widgets/Image.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Slider.h"
#include "kit/widgets/NuroMultiprogressbar.h"
#include "kit/widgets/TextEx.h"
#include "ui/control/ControlAction.h"

using namespace NuroGame;
using namespace hudfix;
using host::Object;

namespace {

// The variable exists only to make this call during static initialization, before the tests run.
// GoogleTest owns the environment from here on and deletes it itself.
const auto *g_tables = ::testing::AddGlobalTestEnvironment(new Tables);

class HudTest : public uitest::WindowTest {
protected:
    // The module outlives a single test, so records such as "maxdps" would otherwise carry over
    // into the next one.
    HudTest() { FightModule::Instance()->Reset(); }

    // Builds a creature UI under the canvas and fills it for the given creature and level. A
    // missing template fails the test here and gives null, and so does a template without the
    // component, though without a failure of its own.
    CreatureUI *MakeUI(int creatureID, int lv = 3) {
        Object *o = FrameTools::CreateTemplate(canvas, CreatureUI::TemplatePath);
        EXPECT_NE(o, nullptr);
        auto *ui = o ? o->GetComponent<CreatureUI>() : nullptr;
        if (ui)
            ui->InitCreatureTitleUI(creatureID, lv);
        return ui;
    }
    // Looks at the whole parent chain, so a bar under an inactive parent counts as hidden. A
    // creature kind that has no such bar may hold an empty reference, which also reads as hidden.
    static bool Shown(const host::Ref<NuroMultiprogressbar> &bar) {
        return bar.Get() && bar.Get()->GetObject()->ActiveInHierarchy();
    }
    // Searches direct children only, not the deeper levels.
    static std::vector<Object *> Named(Object *root, const std::string &name) {
        std::vector<Object *> out;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == name)
                out.push_back(root->Child(i));
        return out;
    }
    // The texts of the "item_upgrade" pop-ups hanging under the UI now.
    static std::vector<std::string> Popups(CreatureUI *ui) {
        std::vector<std::string> texts;
        // The text sits inside the armature's slot display, so it is reached through the slot and
        // not as a direct child. The tests compare whole lists, so they also rely on pop-ups being
        // found in the order they were made.
        for (auto *a : ui->GetObject()->GetComponentsInChildren<host::Armature>())
            if (a->ArmatureName() == "number")
                if (Object *slot = a->GetSlotDisplay("slot_number"))
                    if (auto *t = slot->GetComponentInChildren<host::Text>())
                        texts.push_back(t->GetText());
        return texts;
    }
};

// ---- floating numbers

TEST_F(HudTest, AFloatingNumberShowsItsKindsColourAnimationAndRoundedValue) {
    struct Case {
        float number;
        FlyNumType kind;
        bool left;
        const char *text;
        const char *animation;
        host::Color color;
    };
    const host::Color white{1, 1, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // The sign is dropped and halves round to the even neighbour: -12.5 reads "12", 13.5 reads
    // "14" and 2.5 reads "2", while -8.6 simply rounds to "9". For the hurt and big kinds, left
    // picks the "_r" animation and not left the "_l" one; fire, poison and heal have a single
    // animation.
    const Case cases[] = {
        {-12.5f, FlyNumType::Hurt, true, "12", "normal_r", white},
        {13.5f, FlyNumType::Hurt, false, "14", "normal_l", white},
        {250.4f, FlyNumType::Big, false, "250", "baoji_l", yellow},
        {7, FlyNumType::HeroHurt, true, "7", "hero_r", red},
        {-8.6f, FlyNumType::HeroBig, true, "9", "herobaoji_r", red},
        {30, FlyNumType::Fire, true, "30", "fire", white},
        {2.5f, FlyNumType::Poison, true, "2", "poison", white},
        {40, FlyNumType::Heal, false, "40", "heal", green},
    };
    CreatureUI *ui = MakeUI(PuppyID);
    ASSERT_NE(ui, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.animation);
        ui->Blood(c.number, c.kind, c.left);
        // Pooled numbers come back, so the one just started is found by the animation it plays.
        HeadNumber *shown = nullptr;
        for (auto *n : World().FindObjectsOfType<HeadNumber>())
            if (n->armature.Get() && n->armature.Get()->IsPlaying() &&
                n->armature.Get()->LastAnimationName() == c.animation)
                shown = n;
        // Stops the test when no number plays the expected animation, since the checks below
        // follow the pointer.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text.Get()->GetText(), c.text);
        EXPECT_EQ(shown->text.Get()->color, c.color);
        EXPECT_FLOAT_EQ(shown->text.Get()->GetTransform().LocalScale().x, 0.01f);
        StepSeconds(1); // back to the pool before the next case
    }
}

TEST_F(HudTest, NumbersRiseAtTheOverheadUIAndGoBackToThePoolWhenTheirAnimationEnds) {
    CreatureUI *ui = MakeUI(PuppyID);
    ui->GetTransform().SetPosition({3, 4, 0});
    ui->Blood(10, FlyNumType::Hurt, false);
    ui->Blood(20, FlyNumType::Big, true);
    auto numbers = World().FindObjectsOfType<HeadNumber>();
    // Both numbers are in flight together, so the second could not reuse the first and two objects
    // had to be built.
    ASSERT_EQ(numbers.size(), 2u);
    for (auto *n : numbers) {
        EXPECT_FLOAT_EQ(n->GetTransform().Position().x, 3);
        EXPECT_FLOAT_EQ(n->GetTransform().Position().y, 4);
    }
    EXPECT_EQ(templatePoolModule::Instance()->ParkedCount(HeadNumber::TemplatePath), 0u);
    StepSeconds(1);
    EXPECT_EQ(templatePoolModule::Instance()->ParkedCount(HeadNumber::TemplatePath), 2u);
    // The next number reuses a parked one instead of building another.
    ui->Blood(5, FlyNumType::Heal, false);
    // The search finds parked numbers as well: one flying and one parked make two. A newly built
    // number would have made three.
    EXPECT_EQ(World().FindObjectsOfType<HeadNumber>().size(), 2u);
    EXPECT_EQ(templatePoolModule::Instance()->ParkedCount(HeadNumber::TemplatePath), 1u);
}

// ---- drops

TEST_F(HudTest, DropsFlyInOneAfterAnotherAndTheDisplayRemovesItself) {
    uitest::NoticeLog got(NoticeID::BATTLEEVENT_GETITEM);
    CreatureUI *ui = MakeUI(HeroID);
    ui->GetTransform().SetLocalPosition({12, 34, 0});
    // Item number k, counted from 0, is due at 0.3 s plus k times d, where d is the length of the
    // "start" animation. The steps below add up to checks at 0.25, 0.35, d + 0.25, d + 0.4 and 2d
    // + 0.4 seconds, which see 0, 1, 1, 2 and 3 notices.
    DropMove *drop = DropMove::Show(ui->GetObject(), std::vector<ItemObj>{{1, 0, 5}, {0, 0, 2}, {101, 7, 0}});
    ASSERT_NE(drop, nullptr);
    host::Ref<Object> dropObject(drop->GetObject());
    // The display hangs beside the creature UI, not under it, and copies its local position.
    EXPECT_EQ(drop->GetObject()->Parent(), ui->GetObject()->Parent());
    EXPECT_FLOAT_EQ(drop->GetTransform().LocalPosition().x, 12);
    const float d =
        drop->template_.Get()->GetComponent<DropMove_flow>()->armaturecomponent.Get()->AnimationDuration("start");
    // The steps of d - 0.1 below need a positive length.
    ASSERT_GT(d, 0.1f);
    // The template stays inactive; each item flies in as a copy of it.
    EXPECT_FALSE(drop->template_.Get()->ActiveSelf());

    StepSeconds(0.25);
    EXPECT_TRUE(got.calls.empty());
    StepSeconds(0.1); // past 0.3 s: the first item
    ASSERT_EQ(got.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::GetRecord<ItemObj>(&got.calls[0], 0)->itemType, 1);
    StepSeconds(d - 0.1);
    EXPECT_EQ(got.calls.size(), 1u);
    StepSeconds(0.15);
    ASSERT_EQ(got.calls.size(), 2u);
    EXPECT_EQ(ArgsTool::GetRecord<ItemObj>(&got.calls[1], 0)->itemType, 0);
    StepSeconds(d);
    ASSERT_EQ(got.calls.size(), 3u);
    EXPECT_EQ(*ArgsTool::GetRecord<ItemObj>(&got.calls[2], 0), ItemObj(101, 7, 0));
    // The last copy fades and goes; the display waits one more duration before it goes too.
    StepSeconds(d - 0.1);
    EXPECT_TRUE(dropObject.Get());
    StepSeconds(d + 0.1);
    EXPECT_FALSE(dropObject.Get());
}

TEST_F(HudTest, AFlyingItemFadesOverTheSecondHalfOfItsAnimation) {
    CreatureUI *ui = MakeUI(HeroID);
    DropMove *drop = DropMove::Show(ui->GetObject(), std::vector<ItemObj>{{1, 0, 5}});
    host::Object *t = drop->template_.Get();
    const float d = t->GetComponent<DropMove_flow>()->armaturecomponent.Get()->AnimationDuration("start");
    // Stops 0.02 s into the first item's flight; the later steps are counted from there.
    StepSeconds(0.3 + 0.02);
    std::vector<DropMove_flow *> flows;
    // The copies are children of the display just like the template, so the template has to be
    // left out.
    for (size_t i = 0; i < drop->GetObject()->ChildCount(); ++i)
        if (Object *c = drop->GetObject()->Child(i); c != t)
            flows.push_back(c->GetComponent<DropMove_flow>());
    ASSERT_EQ(flows.size(), 1u);
    host::Ref<DropMove_flow> flow(flows[0]);
    EXPECT_TRUE(flow.Get()->GetObject()->ActiveSelf());
    // Now at d/2 - 0.03 of the flight, just before the fade begins.
    StepSeconds(d / 2 - 0.05);
    EXPECT_FLOAT_EQ(flow.Get()->image.Get()->color.a, 1);
    // Near three quarters of the flight the alpha should be about one half. The wide bounds leave
    // room for frame steps.
    StepSeconds(d / 4);
    float a = flow.Get()->image.Get()->color.a;
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 0.8f);
    // At d + 0.02 the flight is over and the copy has destroyed itself.
    StepSeconds(d / 4 + 0.05);
    EXPECT_FALSE(flow.Get());
}

TEST_F(HudTest, AnEmptyDropListGoesAfterAThirdOfASecondWithoutAnnouncingAnything) {
    uitest::NoticeLog got(NoticeID::BATTLEEVENT_GETITEM);
    CreatureUI *ui = MakeUI(HeroID);
    // With no items, only the opening delay of 0.3 s is left, and the display goes when it ends.
    // The checks fall at 0.25 and 0.35 s.
    DropMove *drop = DropMove::Show(ui->GetObject(), std::vector<ItemObj>{});
    host::Ref<Object> o(drop->GetObject());
    StepSeconds(0.25);
    EXPECT_TRUE(o.Get());
    StepSeconds(0.1);
    EXPECT_FALSE(o.Get());
    EXPECT_TRUE(got.calls.empty());
    // Without a creature UI to stand beside, nothing is built and the caller gets null, even when
    // there are items to show.
    EXPECT_EQ(DropMove::Show(nullptr, std::vector<ItemObj>{{1, 0, 1}}), nullptr);
}

TEST_F(HudTest, TheFlyInHoldsWhileTheGameIsPaused) {
    uitest::NoticeLog got(NoticeID::BATTLEEVENT_GETITEM);
    CreatureUI *ui = MakeUI(HeroID);
    DropMove::Show(ui->GetObject(), std::vector<ItemObj>{{1, 0, 5}});
    host::Time::SetTimeScale(0);
    // These two seconds do not count toward the 0.3 s delay, so the item is announced only after
    // the scale is back at 1.
    StepSeconds(2);
    EXPECT_TRUE(got.calls.empty());
    host::Time::SetTimeScale(1);
    StepSeconds(0.35);
    EXPECT_EQ(got.calls.size(), 1u);
}

// ---- overhead bars, plates and names

TEST_F(HudTest, EachCreatureKindGetsItsBarAndABossNone) {
    struct Case {
        int id;
        bool normal, elite, hero;
    };
    for (const Case &c :
         {Case{HeroID, false, false, true}, Case{PuppyID, true, false, false}, Case{DistanceID, true, false, false},
          Case{EliteID, false, true, false}, Case{BossID, false, false, false}}) {
        SCOPED_TRACE(c.id);
        CreatureUI *ui = MakeUI(c.id);
        EXPECT_EQ(Shown(ui->normal), c.normal);
        EXPECT_EQ(Shown(ui->elite), c.elite);
        EXPECT_EQ(Shown(ui->hero), c.hero);
        EXPECT_EQ(ui->currentbar.Get() != nullptr, c.normal || c.elite || c.hero);
        ui->SetBlood(30, 120); // a boss has nothing to set
    }
}

TEST_F(HudTest, TheBarFollowsHitPoints) {
    CreatureUI *ui = MakeUI(EliteID);
    ui->SetBlood(80, 200);
    // The first values can be read straight after the call; the later change is read after one
    // frame.
    EXPECT_FLOAT_EQ(ui->elite.Get()->FrontValue(), 80);
    EXPECT_FLOAT_EQ(ui->elite.Get()->MaxValue(), 200);
    ui->SetBlood(50, 200);
    Step();
    EXPECT_FLOAT_EQ(ui->elite.Get()->FrontValue(), 50);
}

TEST_F(HudTest, TheBloodBarSwitchHidesAndShowsEveryBarAtOnceAndLeavesTheBossAlone) {
    CreatureUI *hero = MakeUI(HeroID);
    CreatureUI *puppy = MakeUI(PuppyID);
    CreatureUI *boss = MakeUI(BossID);
    SetModule::Instance()->SetBloodBar(false);
    EXPECT_FALSE(Shown(hero->hero));
    EXPECT_FALSE(Shown(puppy->normal));
    EXPECT_EQ(boss->currentbar.Get(), nullptr);
    // A creature arriving while the switch is off starts hidden.
    EXPECT_FALSE(Shown(MakeUI(EliteID)->elite));
    SetModule::Instance()->SetBloodBar(true);
    EXPECT_TRUE(Shown(hero->hero));
    EXPECT_TRUE(Shown(puppy->normal));
    // Switching bars back on must not create or reveal one for a boss.
    EXPECT_FALSE(Shown(boss->normal) || Shown(boss->elite) || Shown(boss->hero));
}

TEST_F(HudTest, PlatesShowTheNameAndTheLevelExceptOnTheHero) {
    // Name and level are joined without a space. The archer's level is missing because its title
    // row has ShowLevel off.
    EXPECT_EQ(MakeUI(PuppyID, 3)->creatureName.Get()->GetText(), "SlimeLv.3");
    EXPECT_EQ(MakeUI(DistanceID, 4)->creatureName.Get()->GetText(), "Archer");
    // The hero's title row does have ShowLevel on, so leaving out the level is a rule of
    // CreatureUI itself and not of the table.
    EXPECT_EQ(MakeUI(HeroID, 9)->creatureName.Get()->GetText(), "Knight");
    CreatureUI *elite = MakeUI(EliteID, 12);
    EXPECT_EQ(elite->creatureName.Get()->GetText(), "OgreLv.12");
    // The colour indexes 1 and 2 come from TitleColorIndex and TitleOutlineColorIndex in the title
    // rows.
    EXPECT_EQ(elite->creatureName.Get()->color, Tools::GetColor(1));
    EXPECT_EQ(elite->creatureName.Get()->GetObject()->GetComponent<host::Outline>()->effectColor, Tools::GetColor(2));
}

TEST_F(HudTest, TheNicknameShowsOverTheHeroOnlyWhileTheSwitchIsOnAndANameExists) {
    CreatureUI *hero = MakeUI(HeroID);
    CreatureUI *puppy = MakeUI(PuppyID);
    auto shown = [](CreatureUI *ui) { return ui->nickName.Get()->GetObject()->ActiveSelf(); };
    EXPECT_FALSE(shown(hero)); // no nickname yet
    // Having no nickname and having an empty one are different states: the first keeps the label
    // hidden, the second shows it blank.
    DataModule::Instance()->SetNickName("");
    SetModule::Instance()->SetShowName(true);
    EXPECT_TRUE(shown(hero)); // an empty nickname is still a nickname
    EXPECT_EQ(hero->nickName.Get()->GetText(), "");
    DataModule::Instance()->SetNickName("Lancelot");
    // The switch is set again after the rename, so the test does not depend on SetNickName
    // refreshing the label by itself.
    SetModule::Instance()->SetShowName(true);
    EXPECT_EQ(hero->nickName.Get()->GetText(), "Lancelot");
    EXPECT_FALSE(shown(puppy));
    SetModule::Instance()->SetShowName(false);
    EXPECT_FALSE(shown(hero));
}

TEST_F(HudTest, TappingTheHeroOpensTheHeroWindowForItsCreature) {
    uitest::NoticeLog opened(NoticeID::ADD_FRAME);
    CreatureUI *hero = MakeUI(HeroID);
    hero->herobutton.Get()->Click();
    ASSERT_EQ(opened.calls.size(), 1u);
    // The notice carries the window id first and the creature id second.
    EXPECT_EQ(ArgsTool::Get<int>(&opened.calls[0], 0), Tools::FRAME_ID_HERO);
    EXPECT_EQ(ArgsTool::Get<int>(&opened.calls[0], 1), HeroID);
}

// ---- emojis and pop-ups

TEST_F(HudTest, AnEmojiPlaysOnceOverTheCreatureAndRemovesItself) {
    CreatureUI *ui = MakeUI(PuppyID);
    ui->Emoji("smile");
    auto emojis = Named(ui->GetObject(), "emoji");
    ASSERT_EQ(emojis.size(), 1u);
    host::Ref<Object> emoji(emojis[0]);
    EXPECT_EQ(emoji.Get()->GetComponent<host::Armature>()->LastAnimationName(), "smile");
    // Longer than the emoji's animation, whose end removes the object.
    StepSeconds(1.2);
    EXPECT_FALSE(emoji.Get());
    ui->Emoji("no_such_face"); // logged by the player, and nothing is left behind
    Step();
    EXPECT_TRUE(Named(ui->GetObject(), "emoji").empty());
}

TEST_F(HudTest, LevelUpGainsPopUpAfterFourSecondsOneEverySevenTenthsSkippingZeros) {
    CreatureUI *ui = MakeUI(HeroID);
    // Zero gains take up no time either: "s+2" is due 0.7 s after "a+5", at 4.7 s and not at 5.4
    // s. The checks fall at 3.95, 4.05, 4.6 and 4.75 s, close around the two moments.
    ui->Upgrade({5, 0, 2});
    StepSeconds(3.95);
    EXPECT_TRUE(Popups(ui).empty());
    StepSeconds(0.1);
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"a+5"}));
    StepSeconds(0.55); // 4.6 s
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"a+5"}));
    StepSeconds(0.15); // 4.75 s
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"a+5", "s+2"}));
    // Each pop-up goes when its animation ends.
    StepSeconds(2);
    EXPECT_TRUE(Popups(ui).empty());
}

TEST_F(HudTest, PickupsReceivedTogetherShowAtOnceAndQueuedOnesEveryHalfSecond) {
    CreatureUI *ui = MakeUI(HeroID);
    ui->ShowReceiveItem(ItemObj(1, 0, 5));
    ui->ShowReceiveItem(ItemObj(0, 0, 2));
    ui->ShowReceiveItem(ItemObj(2, 0, 30));
    // No frame is stepped between the calls, so none of the three waits for another.
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"[G]+5", "[D]+2", "[E]+30"}));
    StepSeconds(1.2);
    EXPECT_TRUE(Popups(ui).empty());

    // Items queued behind a waiting routine come out one every half second.
    ui->infolist.push_back(ItemObj(1, 0, 1));
    ui->infolist.push_back(ItemObj(1, 0, 2));
    // The call puts its item behind the two already queued and starts emptying the list from the
    // front: the first shows at once, the next at 0.5 s and the last at 1.0 s.
    ui->GetItemObj(ItemObj(1, 0, 3));
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"[G]+1"}));
    StepSeconds(0.52);
    EXPECT_EQ(Popups(ui), (std::vector<std::string>{"[G]+1", "[G]+2"}));
    StepSeconds(0.5);
    // Only the newest is checked, because the first pop-up is more than a second old by now and
    // may have ended.
    EXPECT_EQ(Popups(ui).back(), "[G]+3");
    EXPECT_TRUE(ui->infolist.empty());
}

// ---- fight tips

class FightTipsTest : public HudTest {
protected:
    // Opens the window through the manager, as the game does, and returns its component, or null
    // when no frame was opened. The last frame is the one just added.
    FightTips *OpenTips() {
        Open(Args{Tools::FRAME_ID_FightTips});
        auto frames = manager->FramesOf(Tools::FRAME_ID_FightTips);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<FightTips>();
    }
    // These helpers broadcast battle notices instead of calling the window, so its subscriptions
    // are tested too. Pickup wraps its own copy of the item in a shared pointer.
    static void Hurt(float d) { NoticeUI::Broadcast(NoticeID::BATTLEEVENT_HURTENIMY, Args{d}); }
    static void Kill() { NoticeUI::Broadcast(NoticeID::BATTLEEVENT_KILLENIMY); }
    static void Pickup(ItemObj item) {
        NoticeUI::Broadcast(NoticeID::BATTLEEVENT_GETITEM, Args{std::make_shared<ItemObj>(item)});
    }
    static std::string TextOf(const host::Ref<host::Text> &t) { return t.Get()->GetText(); }
    // Builds the expected text through the same localisation lookup and pattern, so the checks do
    // not depend on the language in use.
    static std::string Dps(const std::string &value) {
        return host::Format(LocalModule::Local("DPS:{0}", "DPS:{0}"), value);
    }
    static std::string Kills(const std::string &value) {
        return host::Format(LocalModule::Local("{0}xkill", "{0}xkill"), value);
    }
    static std::string Anim(const host::Ref<host::Armature> &a) { return a.Get()->LastAnimationName(); }
};

TEST_F(FightTipsTest, ASingleHitShowsHighlightedThenExpiresToZeroAndThePanelHides) {
    FightTips *tips = OpenTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->started);
    Hurt(250);
    // The text changes inside the broadcast itself, while the panel is only brought in by the next
    // frame. A first hit equals the best so far, so it takes the highlighted style and leaves the
    // normal text empty.
    EXPECT_EQ(TextOf(tips->dpsbig_text), "250");
    EXPECT_EQ(TextOf(tips->dpsnormal_text), "");
    EXPECT_EQ(Anim(tips->dps_shake), "start");
    Step();
    EXPECT_TRUE(tips->dps_show);
    EXPECT_EQ(Anim(tips->dps_bg), "in");
    // A hit counts for one second. When it expires the panel shows zero, and it takes about
    // another second without damage before the panel slides out.
    StepSeconds(1.05);
    EXPECT_EQ(TextOf(tips->dpsnormal_text), Dps("0"));
    EXPECT_EQ(TextOf(tips->dpsbig_text), "");
    EXPECT_TRUE(tips->dps_show);
    StepSeconds(1.05);
    EXPECT_FALSE(tips->dps_show);
    EXPECT_EQ(Anim(tips->dps_bg), "out");
    // The record keeps the peak after the live value has fallen back to zero.
    EXPECT_FLOAT_EQ(FightModule::Instance()->GetRecord("maxdps"), 250);
}

TEST_F(FightTipsTest, TheLeftoverOfHitsThatCancelOutReadsAsZero) {
    FightTips *tips = OpenTips();
    ASSERT_NE(tips, nullptr);
    // In floats these three do not come back to exactly nothing when they expire.
    for (float d : {0.1f, 0.1f, 0.7f})
        Hurt(d);
    StepSeconds(1.05);
    EXPECT_EQ(TextOf(tips->dpsnormal_text), Dps("0"));
}

TEST_F(FightTipsTest, ContinuousDamageKeepsThePanelAndHighlightsNearTheBest) {
    FightTips *tips = OpenTips();
    for (int i = 0; i < 30; ++i) {
        // At ten hits a second, the damage of the last second settles near 10 x 1000 = 10000.
        Hurt(1000);
        StepSeconds(0.1);
    }
    EXPECT_TRUE(tips->dps_show);
    // The expected text comes from the live value, so one hit more or less at the edge of the
    // second does not matter.
    EXPECT_EQ(TextOf(tips->dpsbig_text), host::FormatNumber(host::FormatArg(tips->dps), "N0"));
    EXPECT_GE(tips->dps, 10000);
    // A weaker spell drops below 0.9 of the best: the normal style, with group separators.
    for (int i = 0; i < 10; ++i) {
        Hurt(500);
        StepSeconds(0.1);
    }
    EXPECT_TRUE(tips->dps_show);
    EXPECT_EQ(TextOf(tips->dpsbig_text), "");
    // By now the strong hits have expired and about 10 x 500 = 5000 remains, well below 0.9 x
    // 10000 = 9000. The tolerance is one hit.
    EXPECT_NEAR(tips->dps, 5000, 500);
    EXPECT_EQ(TextOf(tips->dpsnormal_text), Dps(host::FormatNumber(host::FormatArg(tips->dps), "N0")));
    EXPECT_FLOAT_EQ(FightModule::Instance()->GetRecord("maxdps"), tips->dpsmax);
}

// A long streak's multiplier reads as tenths, as the result window shows it too ("x3.3", never "x3.3000002").
TEST(FightTipsMultipleTest, EveryStreakReadsInTenths) {
    // Four kills is the first streak above 1.0. From there each kill adds a tenth, so 26 kills
    // give 1 + 23 x 0.1 = 3.3.
    for (int kills = 4; kills <= 300; ++kills) {
        const std::string text = host::FormatNumber(host::FormatArg(FightTips::ExpMultiple(static_cast<float>(kills))));
        const size_t dot = text.find('.');
        // A point followed by one digit makes a difference of 2: in "3.3" the size is 3 and the
        // point is at 1. Whole values such as "2" have no point and also pass.
        EXPECT_TRUE(dot == std::string::npos || text.size() - dot == 2) << kills << " kills read x" << text;
    }
    EXPECT_FLOAT_EQ(FightTips::ExpMultiple(3), 1.0f);
    EXPECT_FLOAT_EQ(FightTips::ExpMultiple(26), 3.3f);
}

TEST_F(FightTipsTest, TheFourthKillShowsTheStreakAndItEndsTenSecondsAfterTheLastDamage) {
    FightTips *tips = OpenTips();
    Hurt(10);
    for (int i = 0; i < 3; ++i)
        Kill();
    Step();
    EXPECT_FALSE(tips->exp_show);
    EXPECT_EQ(TextOf(tips->exp_text), "x1");
    Kill();
    EXPECT_EQ(TextOf(tips->kill_text), Kills("4"));
    EXPECT_EQ(TextOf(tips->exp_text), "x1.1");
    EXPECT_FALSE(tips->exp_show); // shown by the next frame
    Step();
    EXPECT_TRUE(tips->exp_show);
    EXPECT_EQ(Anim(tips->exp_bg), "in");
    Kill();
    EXPECT_EQ(TextOf(tips->exp_text), "x1.2");
    EXPECT_FLOAT_EQ(FightModule::Instance()->GetRecord("maxkillnum"), 5);
    EXPECT_FLOAT_EQ(FightModule::Instance()->GetRecord("maxexpcount"), 1.2f);
    // Damage came only once, at the start, so the checks fall shortly before and shortly after ten
    // seconds from it.
    StepSeconds(9.8);
    EXPECT_TRUE(tips->exp_show);
    StepSeconds(0.3);
    EXPECT_FALSE(tips->exp_show);
    EXPECT_EQ(Anim(tips->exp_bg), "out");
    // Hiding the panel is what clears the count; the next streak starts from zero.
    EXPECT_FLOAT_EQ(tips->kill_num, 0);
}

TEST_F(FightTipsTest, AStreakCountsOnUntilAShownPanelHides) {
    FightTips *tips = OpenTips();
    Hurt(10);
    for (int i = 0; i < 3; ++i)
        Kill();
    StepSeconds(20); // the panel never showed, so the count stays
    // The earlier hit is far older than ten seconds, so a new one comes before the deciding kill.
    // That kill reads as the fourth because the first three were kept.
    Hurt(10);
    Kill();
    Step();
    EXPECT_TRUE(tips->exp_show);
    EXPECT_EQ(TextOf(tips->kill_text), Kills("4"));
}

TEST_F(FightTipsTest, PickupLinesSkipExperienceStackUpAndExpire) {
    FightTips *tips = OpenTips();
    // All three experience types are filtered out, so they never become lines.
    Pickup(ItemObj(Item::Exp, 0, 10));
    Pickup(ItemObj(Item::WeaponExp, 0, 10));
    Pickup(ItemObj(Item::TalentExp, 0, 10));
    Step();
    EXPECT_TRUE(tips->weaponlist.empty());
    Pickup(ItemObj(1, 0, 5));
    Pickup(ItemObj(0, 0, 2));
    Pickup(ItemObj(1, 0, 7));
    Step();
    // Waiting pickups become lines one per frame, so three of them need three frames.
    EXPECT_EQ(tips->weaponlist.size(), 1u);
    Step();
    Step();
    ASSERT_EQ(tips->weaponlist.size(), 3u);
    // Gives the upward pushes time to finish before positions are compared.
    StepSeconds(0.6);
    const host::Vec3 base = tips->weapon_template.Get()->GetTransform().Position();
    for (size_t j = 0; j < 3; ++j) {
        UITips_weapon_item *line = tips->weaponlist[j].second.Get();
        EXPECT_EQ(line->GetObject()->Parent(), tips->GetObject());
        EXPECT_TRUE(line->GetObject()->ActiveSelf());
        // The oldest was pushed twice (by 50 each newer line: 100 at the end), the next once, the newest not.
        EXPECT_NEAR(line->GetTransform().Position().y - base.y, (2 - static_cast<float>(j)) * 50, 0.01f) << j;
    }
    host::Ref<UITips_weapon_item> first = tips->weaponlist[0].second;
    // The oldest line is now about five seconds old and plays its "out" animation; it destroys
    // itself when that ends. The other two started one and two frames later, which is why the list
    // is checked for emptiness a little later still.
    StepSeconds(4.4);
    EXPECT_TRUE(first.Get()->dying);
    EXPECT_EQ(first.Get()->armature.Get()->LastAnimationName(), "out");
    StepSeconds(1.1);
    EXPECT_FALSE(first.Get());
    StepSeconds(0.1);
    EXPECT_TRUE(tips->weaponlist.empty());
}

TEST_F(FightTipsTest, BeforeItStartsTheWindowOnlyCollects) {
    // Built straight from the prefab, the window has not been through InitWithObjects. It already
    // listens to notices, but its clock stands still and the pickup waits in receive_weaponlist.
    Object *o = FrameTools::CreateTemplate(canvas, "Prefabs/FightTipsFrame");
    auto *tips = o->GetComponent<FightTips>();
    Hurt(100);
    Kill();
    Pickup(ItemObj(1, 0, 5));
    StepFrames(3);
    EXPECT_FLOAT_EQ(tips->dps, 100);
    EXPECT_FLOAT_EQ(tips->kill_num, 1);
    EXPECT_EQ(tips->receive_weaponlist.size(), 1u);
    EXPECT_FLOAT_EQ(tips->current_time, 0);
    tips->InitWithObjects(Tools::FRAME_ID_FightTips, nullptr);
    // The first frame after the start turns the waiting pickup into a line, so nothing collected
    // earlier is lost.
    Step();
    EXPECT_EQ(tips->weaponlist.size(), 1u);
}

// ---- boss window and skill buttons

TEST_F(HudTest, TheBossWindowClosesItselfOnlyAfterBothAnimations) {
    uitest::NoticeLog closes(NoticeID::FRAME_CLOSE);
    Open(Args{Tools::FRAME_ID_BOSS_DEAD});
    auto frames = manager->FramesOf(Tools::FRAME_ID_BOSS_DEAD);
    ASSERT_EQ(frames.size(), 1u);
    auto *logic = frames.back()->Window()->GetComponent<BossDeadLogic>();
    host::Armature *a = logic->ui.Get();
    EXPECT_EQ(a->LastAnimationName(), "start");
    // The lengths are read from the armature, so the timing below follows the asset.
    const float start = a->AnimationDuration("start"), gone = a->AnimationDuration("disappear");
    StepSeconds(start - 0.05);
    EXPECT_EQ(a->LastAnimationName(), "start");
    StepSeconds(0.1);
    EXPECT_EQ(a->LastAnimationName(), "disappear");
    EXPECT_TRUE(closes.calls.empty());
    // Now 0.05 s past the end of both animations, when the window has asked to be closed. The
    // earlier check ensures that the request did not come after the first one alone.
    StepSeconds(gone);
    ASSERT_EQ(closes.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_BOSS_DEAD);
    StepSeconds(1);
    EXPECT_EQ(Open(Tools::FRAME_ID_BOSS_DEAD), 0u);
}

TEST_F(HudTest, SkillButtonsAnnounceEveryPressAndRelease) {
    uitest::NoticeLog btn(NoticeID::HANDLE_BTN);
    auto button = [&](const char *name, host::Vec2 pos) {
        Object *o = Object::Create(name, ui);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(pos);
        o->AddComponent<host::Image>();
        o->AddComponent<SkillBtn>();
        return o;
    };
    button("Skill1", {-200, -400});
    button("Skill2", {200, -400});
    // Two fingers on two buttons, then one lets go: two begins and one end.
    const host::Vec2 a{375 - 200, 667 - 400}, b{375 + 200, 667 - 400};
    host::Input::InjectPointer(host::PointerPhase::Down, 1, a);
    Step();
    host::Input::InjectPointer(host::PointerPhase::Down, 2, b);
    Step();
    host::Input::InjectPointer(host::PointerPhase::Up, 1, a);
    Step();
    std::vector<int> phases;
    for (auto &c : btn.calls)
        phases.push_back(ArgsTool::Get<int>(&c, 0, -1));
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 2}));
    // The second finger was still held, so its release brings an end of its own: two presses and
    // two releases make four notices.
    host::Input::InjectPointer(host::PointerPhase::Up, 2, b);
    Step();
    EXPECT_EQ(ArgsTool::Get<int>(&btn.calls.back(), 0, -1), static_cast<int>(ControlAction::End));
    EXPECT_EQ(btn.calls.size(), 4u);
}

} // namespace
