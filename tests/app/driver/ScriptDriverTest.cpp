/*
 * Checks the script driver from text to finished run. Parsing is tested alone with accepted and
 * refused scripts, then whole scripts run against small widget scenes that are stepped frame by
 * frame. A run ends by its quit step or by a step that times out, and the tests read the outcome
 * from the driver's static state and from the application's quit request. The fixture clears both
 * after each test, because they outlive it.
 */
#include "app/driver/ScriptDriver.h"
#include "../../host/widgets/WidgetFixture.h"
#include "host/loop/Application.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

#include <fstream>

namespace {

// For an accepted script the error is left empty and is not compared.
struct ParseCase {
    const char *text;
    bool ok;
    const char *error; // a part of the message when refused
};

// Refusals are matched by a part of the message, so the wording around it may change. One accepted
// script compares with $gold without having remembered it, so parsing does not demand that a name
// be known.
TEST(ScriptParseTest, StepsAreCheckedBeforeTheRunStarts) {
    const ParseCase cases[] = {
        {"tap start\nwait 2 # a comment\n\n# only a comment\n", true, ""},
        {"wait-window 41 timeout=5", true, ""},
        {"stick up-left 1.5\nwalk NPC_Box 0.8 timeout=60\nskill 0 0.5", true, ""},
        {"check gold >= 100\ncheck stage == 2\nwait-notice CLEAR_ROOM", true, ""},
        {"text 名字 with spaces", true, ""},
        {"jump 3", false, "unknown step"},
        {"tap", false, "takes 1"},
        {"wait soon", false, "not a number"},
        {"stick sideways 1", false, "unknown direction"},
        {"wait-notice NOT_A_NOTICE", false, "unknown notice"},
        {"check gold < 3", false, "compares"},
        {"tap start timeout=0", false, "bad time-out"},
        {"key space", false, "key is"},
        {"remember atk Atk/A Atk/B Atk/C\ncheck-hero ATK == $atk\ncheck gold == $gold-200", true, ""},
        {"check-text Title == Bag\nremember gold @gold", true, ""},
        {"remember atk", false, "takes 2 to 4"},
        {"check-hero SPEED == 3", false, "reads ATK, HP or MSPEED"},
        {"check-text Title < 3", false, "compares"},
        {"check-text Title has Bag", true, ""},
        {"check-hero ATK has 3", false, "compares"},
        {"hunt timeout=120\nhunt skills timeout=300", true, ""},
        {"hunt fast", false, "hunt takes only"},
    };
    for (const auto &c : cases) {
        std::vector<ScriptDriver::Step> steps;
        std::string error;
        EXPECT_EQ(ScriptDriver::Parse(c.text, steps, error), c.ok) << c.text;
        if (!c.ok) {
            // The full message is printed on a mismatch, as the table holds only a fragment of it.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        }
    }
    std::vector<ScriptDriver::Step> steps;
    std::string error;
    ASSERT_TRUE(ScriptDriver::Parse("tap a\n\nwait-window 41 timeout=5\ntext 名字 two", steps, error));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].line, 3);
    EXPECT_EQ(steps[1].timeout, 5);
    // The text step keeps its words together as one argument, spaces included.
    EXPECT_EQ(steps[2].args, std::vector<std::string>{"名字 two"});
}

class ScriptRunTest : public widgettest::WidgetTest {
protected:
    // A finished or failed run leaves a quit request behind, which would otherwise still be set
    // when the next test starts.
    ~ScriptRunTest() override {
        ScriptDriver::Stop();
        host::Application::ResetQuit();
    }
    // Writes the script into the test's data folder and starts it. It returns void because the
    // ASSERT macros require that.
    void Run(const std::string &text) {
        std::string path = dataDir.Str() + "/run.script";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Start reads it.
        std::ofstream(path) << text;
        ASSERT_TRUE(ScriptDriver::Start(World(), path, dataDir.Str()));
    }
};

// The button is added only after ten frames, so the test shows that a tap waits for its target
// within the time-out instead of failing at once.
TEST_F(ScriptRunTest, ATapPressesTheNamedButtonOnceItIsThere) {
    int clicks = 0;
    Run("tap ok timeout=2\nquit\n");
    StepFrames(10);
    EXPECT_FALSE(ScriptDriver::Finished()); // the button is not there yet: the step waits
    host::Object *ok = AddRect("ok", nullptr, {0, -300}, {200, 80});
    ok->AddComponent<host::Image>();
    ok->AddComponent<host::Button>()->AddListener([&] { ++clicks; });
    StepFrames(5);
    // Exactly one click: the tap must not repeat in the frames that follow it.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ScriptDriver::Finished());
    EXPECT_FALSE(ScriptDriver::Failed());
    EXPECT_TRUE(host::Application::QuitRequested());
}

// The wait and the time-out add up to about 1.1 seconds, so stepping 2 seconds is enough to reach
// the failure.
TEST_F(ScriptRunTest, AStepThatNeverFinishesFailsTheRunWithItsLineAndReason) {
    Run("wait 0.1\ntap nowhere timeout=1\n");
    StepSeconds(2);
    EXPECT_TRUE(ScriptDriver::Failed());
    EXPECT_NE(ScriptDriver::Failure().find("line 2"), std::string::npos);
    EXPECT_NE(ScriptDriver::Failure().find("no active object nowhere"), std::string::npos);
    // The script has no quit step, so the request comes from the failure itself.
    EXPECT_TRUE(host::Application::QuitRequested());
}

// A number read off the screen is checked later against a value worked out from it; a cell copied from a
// template answers to the template's name, and a path may start below the scene's roots.
TEST_F(ScriptRunTest, NumbersReadOffTheScreenAreComparedWithLaterTextsAndCellsAnswerToTheirTemplatesName) {
    // The script's paths start at Atk or Total, which lie below the root Panel.
    host::Object *panel = AddRect("Panel", nullptr, {0, 0}, {400, 400});
    host::Object *atk = AddRect("Atk", panel, {0, 100}, {200, 40});
    AddRect("A", atk, {0, 0}, {40, 40})->AddComponent<host::Text>()->SetText("14");
    // The plus sign must be read as part of a number: 14 and +20 are remembered as the sum 34.
    AddRect("B", atk, {50, 0}, {40, 40})->AddComponent<host::Text>()->SetText("+20");
    host::Object *total = AddRect("Total", panel, {0, -100}, {200, 40});
    total->AddComponent<host::Text>()->SetText("ATK 34");
    AddRect("Desc", panel, {0, -150}, {200, 40})->AddComponent<host::Text>()->SetText("Might\nNext level: ATK +5");
    int clicks = 0;
    host::Object *cell = AddRect("Cell(Clone)", panel, {0, 0}, {100, 100});
    cell->AddComponent<host::Image>();
    cell->AddComponent<host::Button>()->AddListener([&] { ++clicks; });
    Run("remember atk Atk/A Atk/B\ncheck-text Total == $atk\ncheck-text Total > $atk-1\ncheck-text Desc has ATK\ntap "
        "Panel/Cell\n"
        "check-text Total == $atk+1 timeout=0.5\n");
    StepSeconds(2);
    // The click proves that the steps before the failing one were carried out.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ScriptDriver::Failed()) << "34 is not 35";
    EXPECT_NE(ScriptDriver::Failure().find("line 6"), std::string::npos) << ScriptDriver::Failure();
    EXPECT_NE(ScriptDriver::Failure().find("Total shows \"ATK 34\""), std::string::npos) << ScriptDriver::Failure();
}

} // namespace
