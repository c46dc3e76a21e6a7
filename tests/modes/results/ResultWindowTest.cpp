/*
 * Drives the result window from outside: a test leaves fight records and pickups behind, opens the
 * window with its arguments, then reads back texts, stars, images, notices and the mode it leads
 * to. The fixture enters a stage first, since the background follows the room's theme and closing
 * either stays in that room or goes home. Arguments come in a fixed order, window ID, success,
 * portal and stage name, and the last two may be left out. Records must be set before the window
 * is filled from them.
 */
#include "../../kit/frame/ModeScope.h"
#include "kit/frame/WindowFixture.h"

#include "combat/fight/FightModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemBar.h"
#include "gear/items/ItemList.h"
#include "host/armature/Armature.h"
#include "host/loop/Application.h"
#include "host/render/Render.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "modes/results/ResultLogic.h"
#include "online/startup/ServerLogModule.h"

#include <algorithm>
#include <cstdlib>

using namespace NuroGame;
using uitest::ModeScope;
using uitest::NoticeLog;

namespace {

// The constructor body runs after the modes member is made, and the destructor body before it
// goes, so the mode is entered and the renderer stopped while both the scope and the window
// fixture still exist.
class ResultWindowTest : public uitest::WindowTest {
protected:
    // In the first room of stage 1, room 10101 of the meadow theme.
    ResultWindowTest() { ModeScope::Enter(ProcessType::Level, 1); }
    // Runs after every test here, though only the drawing test starts the renderer.
    ~ResultWindowTest() override { host::Render::Stop(); }

    // What a fight leaves behind: its records and the run's pickups.
    static void Fight(float seconds, float elite, float puppy) {
        // The duration is the difference of two records. Starting at 100 instead of 0 shows up any
        // code that takes the finish alone: 25.5 seconds is stored as 100 and 125.5 and must read
        // 0:25.
        FightModule &fight = *FightModule::Instance();
        fight.SetRecord("start", 100);
        fight.SetRecord("finish", 100 + seconds);
        fight.SetRecord("elite", elite);
        fight.SetRecord("puppy", puppy);
    }
    // Takes the last window listed under the ID and gives null when there is none, so callers
    // assert on the pointer before using it.
    ResultLogic *Result(int id = Tools::FRAME_ID_RESULT) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<ResultLogic>();
    }
    // A reference bound to nothing reads "(none)", which keeps a missing text apart from one that
    // is present but empty.
    static std::string TextOf(const host::Ref<host::Text> &t) { return t.Get() ? t.Get()->GetText() : "(none)"; }
    // Star references without an object count as unlit.
    static int StarsLit(ResultLogic *w) {
        return static_cast<int>(
            std::count_if(w->stars.begin(), w->stars.end(), [](auto &s) { return s.Get() && s.Get()->ActiveSelf(); }));
    }

    ModeScope modes;
};

// The expected grades fit a par of 10 s plus 5 per elite and 3 per other kill, with steps at 0.8,
// 1, 1.2, 1.5 and 1.8 times par. Without kills the steps fall at 28, 30, 32, 35 and 38 s. With 2
// elites and 5 others par is 35: 60 s is 40 beyond the twenty, 40 / 35 is about 1.14, grade 3.
// Times under twenty still get 5, and a defeat gets 0 whatever the kills.
TEST_F(ResultWindowTest, TheGradeComparesTheTimeBeyondTwentySecondsWithTheKillsPar) {
    struct Case {
        bool success;
        float time, elite, puppy;
        int grade;
    } cases[] = {
        {true, 20.0f, 0, 0, 5}, {true, 3.0f, 0, 0, 5},  {true, 27.9f, 0, 0, 5}, {true, 28.0f, 0, 0, 4},
        {true, 29.9f, 0, 0, 4}, {true, 30.0f, 0, 0, 3}, {true, 31.9f, 0, 0, 3}, {true, 32.0f, 0, 0, 2},
        {true, 34.9f, 0, 0, 2}, {true, 35.0f, 0, 0, 1}, {true, 37.9f, 0, 0, 1}, {true, 38.0f, 0, 0, 0},
        {true, 47.9f, 2, 5, 5}, {true, 60.0f, 2, 5, 3}, {true, 70.0f, 2, 5, 2}, {false, 1.0f, 9, 9, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " s, " << c.elite << " elites, " << c.puppy << " others");
        EXPECT_EQ(ResultLogic::Grade(c.success, c.time, c.elite, c.puppy), c.grade);
    }
}

TEST_F(ResultWindowTest, AVictoryShowsTheRecordsTheAmountsTheLootAndTheHero) {
    Fight(25.5f, 2, 9);
    FightModule &fight = *FightModule::Instance();
    fight.SetRecord("maxdps", 12345.6f);
    fight.SetRecord("maxkillnum", 7);
    fight.SetRecord("maxexpcount", 3);
    fight.RecordPickupItemList({MakeItem(Item::Gold, 0, 40), MakeItem(Item::Material, 5001, 2),
                                MakeItem(Item::Diamond, 0, 3), MakeItem(Item::Exp, 0, 120),
                                MakeItem(Item::WeaponExp, 0, 5), MakeItem(Item::Gold, 0, 60),
                                MakeItem(Item::Weapon, 1001, 0)});
    // The log must exist before the window opens, because the door notice goes out during opening.
    NoticeLog doors(NoticeID::DOOR_EVENT);
    Open(Args{Tools::FRAME_ID_RESULT, true, -1, std::string("Meadow Gate")});
    ResultLogic *w = Result();
    ASSERT_NE(w, nullptr);

    EXPECT_EQ(TextOf(w->title), "Victory!");
    EXPECT_EQ(TextOf(w->levelName), "Meadow Gate");
    EXPECT_EQ(TextOf(w->closeBtnText), "OK");
    // The texts in order: time, best damage rounded with a thousands comma, kill record, count
    // with an x, elites, others, then experience, gold and diamonds. Gold adds up two pickups, 40
    // + 60 = 100.
    const char *values[] = {"0:25", "12,346", "7", "x3", "2", "9", "120", "100", "3"};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(TextOf(w->values[i]), values[i]) << "value " << i;
    ASSERT_EQ(doors.calls.size(), 1u);
    EXPECT_TRUE(ArgsTool::Get<bool>(&doors.calls[0], 0));

    // par 47 s against 5.5 s beyond the free twenty
    EXPECT_EQ(w->grade, 5);
    EXPECT_EQ(w->scoreImage.Get()->SpritePath(), "Images/ui/result/score5");
    EXPECT_EQ(StarsLit(w), 5);
    // The folder name is the theme of the room the fixture entered.
    EXPECT_EQ(w->bgImage.Get()->SpritePath(), "Image/Theme/meadow/result");

    // The amounts left the pickups when they were counted; weapons and materials are listed.
    ItemObjList &left = fight.GetPickupItemList();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](auto &i) { return Item::NormalType(i->itemType); }));
    // Seven pickups went in, and just the weapon and the material are left as rows; the weapon
    // experience gets none.
    ASSERT_EQ(w->itemlist.Get()->Rows().size(), 2u);
    EXPECT_EQ(w->itemlist.Get()->itemcount, 2);

    host::Object *node = w->creature_node.Get();
    ASSERT_NE(node, nullptr);
    auto *hero = node->GetComponentInChildren<host::Armature>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->LastAnimationName(), "stand1");
    EXPECT_EQ(hero->GetObject()->GetTransform().LocalScale().x, 100.0f);
}

TEST_F(ResultWindowTest, ADefeatShowsNoTimeOpensNoDoorAndGradesZero) {
    Fight(10, 4, 4);
    NoticeLog doors(NoticeID::DOOR_EVENT);
    // Portal 0 is given and no stage name, so the name's text must be empty, not unbound.
    Open(Args{Tools::FRAME_ID_RESULT, false, 0});
    ResultLogic *w = Result();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->title), "Defeated");
    EXPECT_EQ(TextOf(w->values[0]), "-");
    EXPECT_EQ(TextOf(w->levelName), "");
    EXPECT_TRUE(doors.calls.empty());
    EXPECT_EQ(w->grade, 0);
    EXPECT_EQ(StarsLit(w), 0);
    EXPECT_EQ(w->scoreImage.Get()->SpritePath(), "Images/ui/result/score0");
    EXPECT_TRUE(w->itemlist.Get()->Rows().empty());
}

// The third argument decides: -1 closes back into the room with one CLOSE_RESULT, while 0 or more
// leads home and becomes the mode's value, as 6 does for the money result.
TEST_F(ResultWindowTest, ClosingStaysInTheRoomOrLeadsHomeToThePortal) {
    struct Case {
        int frame;
        Args args;
        bool staysInRoom;
        int portal;
    } cases[] = {
        {Tools::FRAME_ID_RESULT, Args{Tools::FRAME_ID_RESULT, true, -1, std::string("s")}, true, 0},
        {Tools::FRAME_ID_MONEY_RESULT, Args{Tools::FRAME_ID_MONEY_RESULT, true, 6, std::string("gold")}, false, 6},
        {Tools::FRAME_ID_RESULT, Args{Tools::FRAME_ID_RESULT, false, 0}, false, 0},
        {Tools::FRAME_ID_MONEY_RESULT, Args{Tools::FRAME_ID_MONEY_RESULT, false, 0}, false, 0},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " portal " << ArgsTool::Get<int>(&c.args, 2, -1));
        // Entered anew for each case, since a case that leads home leaves the stage. The notice
        // logs are also made inside the loop so that their counts start at zero.
        ModeScope::Enter(ProcessType::Level, 1);
        NoticeLog closeResult(NoticeID::CLOSE_RESULT);
        NoticeLog closed(NoticeID::FRAME_CLOSE);
        Open(c.args);
        ResultLogic *w = Result(c.frame);
        ASSERT_NE(w, nullptr);
        // Gives the window time for its move-in before the tap.
        StepSeconds(0.5);
        TapOn(w->close.Get()->GetObject());
        ASSERT_EQ(closed.calls.size(), 1u);
        EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), c.frame);
        EXPECT_EQ(closeResult.calls.size(), c.staysInRoom ? 1u : 0u);
        EXPECT_EQ(LogicModule::Instance()->PType(), c.staysInRoom ? ProcessType::Level : ProcessType::Normal);
        if (!c.staysInRoom) {
            EXPECT_EQ(LogicModule::Instance()->Value(), c.portal);
        }
        const auto &queue = ServerLogModule::Instance()->Queue();
        // Searches the whole queue, so the entry's position among others does not matter.
        EXPECT_NE(std::find(queue.begin(), queue.end(), "[" + ServerLogModule::Join({2, 9}) + "]"), queue.end());
        // A second tap while the window plays its way out does nothing.
        w->close.Get()->Click();
        EXPECT_EQ(closed.calls.size(), 1u);
        EXPECT_LE(closeResult.calls.size(), 1u);
        StepSeconds(0.5);
        EXPECT_EQ(Open(c.frame), 0u);
    }
}

TEST_F(ResultWindowTest, ATemplateWithoutSomePartsFillsTheRest) {
    // Every part the window may lack, left out of a bare template of its own.
    nlohmann::json t = {{"name", "Bare"},
                        {"components", {{{"type", "ResultLogic"}, {"title", "T"}, {"values", {"", nullptr, "V2"}}}}},
                        {"children",
                         {{{"name", "T"}, {"components", {{{"type", "Text"}}}}},
                          {{"name", "V2"}, {"components", {{{"type", "Text"}}}}}}}};
    // 30 s without kills is 10 s beyond the twenty against a par of 10, exactly 1, which gives
    // grade 3. The weapon is there so that filling also meets loot with no list to show it in.
    Fight(30, 0, 0);
    FightModule::Instance()->SetRecord("maxkillnum", 4);
    FightModule::Instance()->RecordPickupItemList({MakeItem(Item::Weapon, 1001, 0)});
    host::Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), ui);
    auto *w = o->GetComponent<ResultLogic>();
    Args args{Tools::FRAME_ID_RESULT, true};
    // Called directly, without the window manager. The arguments stop after the success flag, so
    // the portal must fall back to -1. Of the values, the first two are unbound and only the third
    // has a text.
    w->InitWithObjects(Tools::FRAME_ID_RESULT, &args);
    EXPECT_EQ(TextOf(w->title), "Victory!");
    EXPECT_EQ(TextOf(w->values[2]), "4");
    EXPECT_EQ(w->grade, 3);
    EXPECT_EQ(w->portal, -1);
}

// Looked at as a player would: the window in the middle of the screen after its move-in. Set
// NURO_SCREENSHOT_DIR to keep the picture.
TEST_F(ResultWindowTest, TheWindowDrawsOnThePortraitScreen) {
    host::RenderOptions o;
    o.headless = true;
    // The pixel check below reads the last frame back, so it has to be kept.
    o.keepLastFrame = true;
    ASSERT_TRUE(host::Render::Start(World(), o));
    Fight(42, 1, 2);
    FightModule &fight = *FightModule::Instance();
    fight.SetRecord("maxdps", 2480.4f);
    fight.SetRecord("maxkillnum", 6);
    fight.SetRecord("maxexpcount", 4);
    fight.RecordPickupItemList({MakeItem(Item::Gold, 0, 140), MakeItem(Item::Diamond, 0, 5), MakeItem(Item::Exp, 0, 86),
                                MakeItem(Item::Weapon, 1001, 0), MakeItem(Item::Material, 5001, 2),
                                MakeItem(Item::Material, 5002, 1)});
    Open(Args{Tools::FRAME_ID_RESULT, true, -1, std::string("Meadow Gate")});
    StepSeconds(1);
    if (const char *dir = std::getenv("NURO_SCREENSHOT_DIR"))
        host::Render::SaveScreenshot(std::string(dir) + "/result_victory.png");
    ResultLogic *w = Result();
    ASSERT_NE(w, nullptr);
    // Par is 10 + 5 + 6 = 21; 42 s is 22 beyond the twenty, about 1.05 times par.
    EXPECT_EQ(w->grade, 3);
    // The close button's green sits low in the middle of the screen, inside it.
    host::Color c = host::Render::LastFramePixel(375 - 130, 667 + 520);
    // Compares channels instead of an exact colour, so slight shading passes while a black or grey
    // pixel fails.
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, 0.4f);
}

// The device's language, set before the fixture makes the modules that read it, and put back after.
struct DeviceLanguage {
    // The saved member is initialised before this body runs, so it holds the language from before
    // the change.
    explicit DeviceLanguage(const std::string &language) { host::Application::SetSystemLanguage(language); }
    ~DeviceLanguage() { host::Application::SetSystemLanguage(saved); }
    std::string saved = host::Application::SystemLanguage();
};

struct StageName {
    const char *language;
    const char *shown;
};

// The order of the bases matters: DeviceLanguage is built before ResultWindowTest and destroyed
// after it, so the language covers the fixture's whole life. Listed the other way round, the
// modules would be made under the old language.
class ResultWindowLanguageTest : public testing::WithParamInterface<StageName>,
                                 private DeviceLanguage,
                                 public ResultWindowTest {
protected:
    ResultWindowLanguageTest() : DeviceLanguage(GetParam().language) {}
};

// The stage's name comes as its language key, the one the stage selection names it by.
TEST_P(ResultWindowLanguageTest, TheResultNamesTheStageInTheDevicesLanguageAsTheStageSelectionDoes) {
    Fight(25, 7, 2);
    Open(Args{Tools::FRAME_ID_RESULT, true, -1, std::string("Meadow Gate")});
    ResultLogic *w = Result();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->levelName), GetParam().shown);
}

// The language also serves as the test's name suffix, so it must be unique and made of letters,
// digits or underscores. In English the shown name equals the key.
INSTANTIATE_TEST_SUITE_P(Languages, ResultWindowLanguageTest,
                         testing::Values(StageName{"ChineseSimplified", "草原之门"},
                                         StageName{"ChineseTraditional", "草原之門"},
                                         StageName{"English", "Meadow Gate"}),
                         [](const testing::TestParamInfo<StageName> &info) { return info.param.language; });

} // namespace
