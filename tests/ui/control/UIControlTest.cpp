#include "ControlFixture.h"

#include "core/settings/SetModule.h"
#include "core/tools/Tools.h"
#include "host/loop/Time.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/ModeScope.h"
#include "online/startup/ServerLogModule.h"
#include "ui/control/EventHandler.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"
#include "ui/control/UIControl.h"

using namespace controlfix;

namespace {

class PanelTest : public ControlTest {
protected:
    ~PanelTest() override { host::Time::SetTimeScale(1); }
    UIControl *Panel(ViewStyle style = ViewStyle::StableLeft) {
        SetModule::Instance()->SetViewStyle(style);
        host::Object *o = Build("Prefabs/ControlFrame");
        return o ? o->GetComponent<UIControl>() : nullptr;
    }
    static host::Object *Of(UIControl *p, size_t element) { return p->LayoutObjects()[element]; }
};

TEST_F(PanelTest, EachViewStylePlacesShowsAndTurnsTheEightElements) {
    for (int s = 0; s < 4; ++s) {
        UIControl *panel = Panel(static_cast<ViewStyle>(s));
        ASSERT_NE(panel, nullptr);
        for (size_t e = 0; e < UIControl::LayoutElements; ++e) {
            host::Object *o = Of(panel, e);
            ASSERT_NE(o, nullptr) << "element " << e;
            const UIControl::LayoutCell &cell = UIControl::Layout[static_cast<size_t>(s)][e];
            EXPECT_EQ(o->ActiveSelf(), cell.shown) << "style " << s << " element " << e;
            EXPECT_NEAR(o->GetTransform().LocalPosition().x, cell.x, 1e-3) << "style " << s << " element " << e;
            EXPECT_NEAR(o->GetTransform().LocalPosition().y, cell.y, 1e-3) << "style " << s << " element " << e;
            EXPECT_NEAR(o->GetTransform().LocalRotation(), UIControl::LayoutRotation[static_cast<size_t>(s)][e], 1e-3);
        }
        host::Object::DestroyImmediate(panel->GetObject());
    }
    // The bag stays put between the two stable layouts; only the dynamic ones mirror it.
    EXPECT_EQ(UIControl::Layout[0][7].x, UIControl::Layout[1][7].x);
    EXPECT_EQ(UIControl::Layout[2][7].x, -UIControl::Layout[3][7].x);
}

TEST_F(PanelTest, ChangingTheStyleTweensTheShownElementsAndMovesTheHiddenOnesAtOnce) {
    UIControl *panel = Panel(ViewStyle::StableLeft);
    ASSERT_NE(panel, nullptr);
    SetModule::Instance()->SetViewStyle(ViewStyle::DynamicRight);
    host::Object *rect = Of(panel, 2), *circle = Of(panel, 3), *skill0 = Of(panel, 4);
    // Hidden now: already there.
    EXPECT_FALSE(rect->ActiveSelf());
    EXPECT_NEAR(rect->GetTransform().LocalPosition().x, 292, 1e-3);
    EXPECT_NEAR(rect->GetTransform().LocalRotation(), 60, 1e-3);
    // Shown: on its way, then there after half a second.
    EXPECT_TRUE(circle->ActiveSelf());
    StepSeconds(0.25);
    EXPECT_GT(skill0->GetTransform().LocalPosition().x, -203 + 1);
    EXPECT_LT(skill0->GetTransform().LocalPosition().x, 140 - 1);
    StepSeconds(0.35);
    EXPECT_NEAR(skill0->GetTransform().LocalPosition().x, 140, 1e-2);
    EXPECT_NEAR(skill0->GetTransform().LocalPosition().y, -130, 1e-2);
    EXPECT_NEAR(circle->GetTransform().LocalPosition().x, 292, 1e-2);
    EXPECT_NEAR(circle->GetTransform().LocalRotation(), 60, 1e-2);
}

TEST_F(PanelTest, TouchesBecomeTheHerosCommandFromTheShownStickAndTheSkillButtons) {
    Creature *hero = Hero();
    UIControl *panel = Panel(ViewStyle::StableLeft);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(hero->UIControl(), panel);
    EXPECT_EQ(panel->Softdata, hero->softdata);

    CMD rest = panel->GetCMD();
    EXPECT_TRUE(rest.StickAtRest());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rest.Button(i));

    // The fixed stick: a drag of twice the radius to the upper right is a unit vector that way.
    host::Vec2 base = Centre(panel->stick->bg->GetObject());
    Press(1, base);
    Step();
    Move(1, base + host::Vec2{120, 160});
    Step();
    CMD held = panel->GetCMD();
    EXPECT_NEAR(held.x, 0.6f, 1e-3);
    EXPECT_NEAR(held.y, 0.8f, 1e-3);

    // A second finger on the first skill button shows in the shared flags, also of the earlier sample, and
    // tells the hero a skill button is held.
    creaturefix::NoticeLog *btn = Listen(NoticeID::HANDLE_BTN);
    host::Object *skill0 = panel->buttons[0]->GetObject();
    Press(2, Centre(skill0));
    Step();
    ASSERT_EQ(btn->Count(), 1u);
    EXPECT_EQ(std::any_cast<int>(btn->heard[0].at(0)), static_cast<int>(ControlAction::Begin));
    panel->GetCMD();
    EXPECT_TRUE(held.Button(0));
    EXPECT_FALSE(held.Button(1));
    Release(2, Centre(skill0));
    Release(1, base + host::Vec2{120, 160});
    Step();
    CMD after = panel->GetCMD();
    EXPECT_FALSE(after.Button(0));
    EXPECT_TRUE(after.StickAtRest());
    EXPECT_EQ(after.buttons, rest.buttons); // one flags array for the panel's whole life
}

TEST_F(PanelTest, TheDynamicLayoutsReadTheFloatingStick) {
    Hero();
    UIControl *panel = Panel(ViewStyle::DynamicRight);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->stick->GetObject()->ActiveSelf());
    host::Vec2 at = Centre(panel->dynamicstick->GetObject());
    Press(1, at);
    Step();
    Move(1, at + host::Vec2{-200, 0});
    Step();
    CMD cmd = panel->GetCMD();
    EXPECT_NEAR(cmd.x, -1, 1e-3);
    EXPECT_NEAR(cmd.y, 0, 1e-3);
    Release(1, at + host::Vec2{-200, 0});
    Step();
    EXPECT_TRUE(panel->GetCMD().StickAtRest());
}

TEST_F(PanelTest, CoolingSkillsAreMaskedCountedInWholeSecondsAndTakeNoPresses) {
    Creature *hero = Hero();
    UIControl *panel = Panel();
    ASSERT_NE(panel, nullptr);
    host::Time::SetTimeScale(0); // cooldowns hold still while the display is read
    auto &cds = *hero->softdata->GetSkillCD();
    auto &other = *hero->softdata->GetOtherCD();
    host::Image *image0 = panel->buttons[0]->GetObject()->GetComponent<host::Image>();

    cds[SkillA] = 2.3f;
    Step();
    EXPECT_TRUE(panel->text[0]->GetObject()->ActiveSelf());
    EXPECT_EQ(panel->text[0]->GetText(), "3");
    EXPECT_TRUE(panel->skill_masks[0]->GetObject()->ActiveSelf());
    EXPECT_NEAR(panel->skill_masks[0]->FillAmount(), 2.3f / 5.0f, 1e-4);
    EXPECT_FALSE(image0->raycastTarget);
    cds[SkillA] = 2.0f;
    Step();
    EXPECT_EQ(panel->text[0]->GetText(), "2");
    cds[SkillA] = 0;
    Step();
    EXPECT_FALSE(panel->text[0]->GetObject()->ActiveSelf());
    EXPECT_FALSE(panel->skill_masks[0]->GetObject()->ActiveSelf());
    EXPECT_TRUE(image0->raycastTarget);

    // A busy time past the skill's own cooldown fills from the busy time, but only for a skill that waits on it.
    cds[SkillB] = 1.0f;
    other[CreatureSoftdata::BUSY] = 6.0f;
    Step();
    EXPECT_NEAR(panel->skill_masks[1]->FillAmount(), 1.0f, 1e-4); // 6 / 4, shown full
    EXPECT_EQ(panel->text[1]->GetText(), "6");
    EXPECT_FALSE(panel->skill_masks[0]->GetObject()->ActiveSelf());

    // The locked slot: grey, the lock with its unlock level, and no cooldown display whatever the table says.
    EXPECT_EQ(hero->softdata->GetSkillSlot(4), 0);
    host::Image *image2 = panel->buttons[2]->GetObject()->GetComponent<host::Image>();
    EXPECT_TRUE(image2->grey);
    EXPECT_FALSE(image0->grey);
    EXPECT_TRUE(panel->lockobj[2]->ActiveSelf());
    EXPECT_FALSE(panel->lockobj[0]->ActiveSelf());
    EXPECT_EQ(panel->locktext[2]->GetText(), "lv.10unlock");
    cds[0] = 3;
    Step();
    EXPECT_FALSE(panel->skill_masks[2]->GetObject()->ActiveSelf());
}

TEST_F(PanelTest, WithoutAHeroTheDisplaysStayIdleAndDisablingLetsTheHeroGo) {
    UIControl *panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Softdata, nullptr);
    Step();
    EXPECT_FALSE(panel->skill_masks[0]->GetObject()->ActiveSelf());
    for (auto &icon : panel->fireIcons)
        EXPECT_FALSE(icon->GetObject()->ActiveSelf());

    // The hero arrives later and announces itself.
    Creature *hero = SpawnHero();
    hero->RegistToViewControlCreature();
    Step();
    EXPECT_EQ(panel->Softdata, hero->softdata);
    EXPECT_EQ(hero->UIControl(), panel);

    panel->GetObject()->SetActive(false);
    EXPECT_EQ(hero->UIControl(), nullptr);
    EXPECT_EQ(panel->Softdata, nullptr);
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::NPC_IN), 0u);
}

TEST_F(PanelTest, TheActionButtonFollowsTheLastMapObjectAndRoutesItsPress) {
    UIControl *panel = Panel(ViewStyle::DynamicRight);
    ASSERT_NE(panel, nullptr);
    host::Object *circle = panel->active_button_circle->GetObject();
    EXPECT_FALSE(circle->ActiveSelf());

    creaturefix::NoticeLog *add = Listen(NoticeID::ADD_FRAME);
    creaturefix::NoticeLog *box = Listen(NoticeID::OPEN_BOX);
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{Tools::FRAME_ID_BOX, 4});
    EXPECT_TRUE(circle->ActiveSelf());
    EXPECT_TRUE(panel->active_button_rect->GetObject()->ActiveSelf()); // its holder is the hidden one
    Tap(circle);
    ASSERT_EQ(box->Count(), 1u);
    EXPECT_EQ(std::any_cast<int>(box->heard[0].at(0)), 4);

    // One element keeps the index; an NPC_OUT with another index keeps the object.
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{Tools::FRAME_ID_STORE});
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{Tools::FRAME_ID_STORE, 5});
    EXPECT_TRUE(circle->ActiveSelf());
    Tap(circle);
    ASSERT_EQ(add->Count(), 1u);
    EXPECT_EQ(std::any_cast<int>(add->heard[0].at(0)), Tools::FRAME_ID_STORE);
    EXPECT_EQ(std::any_cast<int>(add->heard[0].at(1)), 4);
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{Tools::FRAME_ID_BAG}); // someone else's object
    EXPECT_TRUE(circle->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{Tools::FRAME_ID_STORE});
    EXPECT_FALSE(circle->ActiveSelf());
    EXPECT_EQ(panel->active_frameID, -1);
    EXPECT_EQ(panel->active_index, 0);
}

TEST_F(PanelTest, EachAnnouncedIdOpensItsOwnWay) {
    UIControl *panel = Panel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int frame;
        NoticeID expected;
        Args args; // what the expected notice carries; the null array of MAINBOX_OPEN reads as empty
    } cases[] = {
        {Tools::FRAME_ID_BOX, NoticeID::OPEN_BOX, {7}},
        {Tools::FRAME_ID_NEW_BOX_FRAME, NoticeID::OPEN_BOX, {7}},
        {Tools::FRAME_ID_ROGUELIKE_OPENBOX, NoticeID::ROGUELIKE_OPENBOX, {7}},
        {Tools::FRAME_ID_TOWER_BEGINBOX_FRAME, NoticeID::TOWER_OPEN_BEGINBOX, {7}},
        {Tools::FRAME_ID_GOLD, NoticeID::ADD_FRAME, {7}},
        {Tools::FRAME_ID_MAINBOX_OPEN, NoticeID::MAINBOX_OPEN, {}},
        {Tools::FRAME_ID_HERO, NoticeID::ADD_FRAME, {Tools::FRAME_ID_HERO, 7}},
    };
    for (const Case &c : cases) {
        creaturefix::NoticeLog *log = Listen(c.expected);
        NoticeUI::Broadcast(NoticeID::NPC_IN, Args{c.frame, 7});
        panel->active_button_rect->Click();
        ASSERT_EQ(log->Count(), 1u) << "frame " << c.frame;
        ASSERT_EQ(log->heard[0].size(), c.args.size()) << "frame " << c.frame;
        for (size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(std::any_cast<int>(log->heard[0][i]), std::any_cast<int>(c.args[i])) << "frame " << c.frame;
        host::Object::DestroyImmediate(log->GetObject());
    }

    // The store module always answers ready: its map object opens the store, with no message box.
    creaturefix::NoticeLog *add = Listen(NoticeID::ADD_FRAME);
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{Tools::FRAME_ID_STORE, 1});
    panel->active_button_rect->Click();
    ASSERT_EQ(add->Count(), 1u);
    ASSERT_EQ(add->heard[0].size(), 2u);
    EXPECT_EQ(std::any_cast<int>(add->heard[0][0]), Tools::FRAME_ID_STORE);
    EXPECT_EQ(std::any_cast<int>(add->heard[0][1]), 1);

    // Nothing announced: nothing sent. The bag always opens the bag.
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{Tools::FRAME_ID_STORE, 1});
    size_t before = add->Count();
    panel->active_button_rect->Click();
    EXPECT_EQ(add->Count(), before);
    panel->bag_button->Click();
    ASSERT_EQ(add->Count(), before + 1);
    ASSERT_EQ(add->heard.back().size(), 1u);
    EXPECT_EQ(std::any_cast<int>(add->heard.back()[0]), Tools::FRAME_ID_BAG);
}

TEST_F(PanelTest, ActionPressesAreLoggedByTheModeTheSwitchIsIn) {
    UIControl *panel = Panel();
    ASSERT_NE(panel, nullptr);
    DataModule::Instance()->SetLevelStarMax(12);
    uitest::ModeScope modes;
    const std::vector<std::string> &queue = ServerLogModule::Instance()->Queue();
    struct Case {
        ProcessType mode;
        bool round;
        std::string record; // "" : nothing logged
    } cases[] = {
        // In a stage both shapes log the stage record; the rectangular one adds the stage's star count.
        {ProcessType::Level, false, "[2-7-61-12-1]"},
        {ProcessType::Level, true, "[2-7-61-2]"},
        // Elsewhere only the round button logs, under the object's own count.
        {ProcessType::Normal, true, "[9-1-61-1]"},
        {ProcessType::Normal, false, ""},
        {ProcessType::Tower, true, "[9-1-61-2]"},
    };
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{Tools::FRAME_ID_EQUIPBAG, 0});
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes.Enter(c.mode);
        ASSERT_EQ(LogicModule::Instance()->PType(), c.mode);
        // The layout shows the holder of the shape pressed.
        SetModule::Instance()->SetViewStyle(c.round ? ViewStyle::DynamicLeft : ViewStyle::StableLeft);
        const size_t before = queue.size();
        (c.round ? panel->active_button_circle : panel->active_button_rect)->Click();
        if (c.record.empty()) {
            EXPECT_EQ(queue.size(), before);
        } else {
            ASSERT_EQ(queue.size(), before + 1);
            EXPECT_EQ(queue.back(), c.record);
        }
    }
}

} // namespace
