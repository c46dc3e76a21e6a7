// The tunable values window and its module act on the running host's frame pacing at once.
#include "base/registry/RootModule.h"
#include "compose/diagnostics/ConfigValueLogic.h"
#include "compose/diagnostics/ConfigValueModule.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "host/loop/Application.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using host::Application;

namespace {

class ConfigValueTest : public nurotest::HostTest {
protected:
    ConfigValueTest() {
        // The values the room camera sets when a room starts.
        Application::SetTargetFrameRate(60);
        Application::SetVSyncCount(0);
    }
    ~ConfigValueTest() override {
        // The frame rate and the sync count are static in the host, so a test's changes would
        // reach the next one if they were not put back after the modules are gone.
        RootModule::DestroyInstance();
        Application::SetTargetFrameRate(60);
        Application::SetVSyncCount(0);
    }

    // The shipped window, opened as the window manager opens it.
    ConfigValueLogic *OpenWindow() {
        // A missing template or component gives null, which the tests assert on before they use
        // the window.
        host::Object *o = host::Templates::Instantiate("Prefabs/ConfigValueFrame", nullptr);
        auto *w = o ? o->GetComponent<ConfigValueLogic>() : nullptr;
        if (w)
            w->InitWithObjects(Tools::FRAME_ID_CONFIG_VALUE, nullptr);
        return w;
    }
    // The key buttons the window made from its hidden template, in order.
    static std::vector<host::Object *> KeyButtons(ConfigValueLogic *w) {
        // The buttons share the template's parent. The template itself stays inactive there, so
        // filtering on the active flag leaves just the copies, in child order.
        std::vector<host::Object *> out;
        host::Object *parent = w->tempButton->GetObject()->Parent();
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (parent->Child(i)->ActiveSelf())
                out.push_back(parent->Child(i));
        return out;
    }
    static std::string Shown(const host::Ref<host::Text> &t) { return t ? t->GetText() : "<none>"; }

    static ConfigValueModule &Values() { return *ConfigValueModule::Instance(); }
};

TEST_F(ConfigValueTest, TheTwoEntriesRaiseAndLowerTheHostWithinTheirBounds) {
    // This order is also the order of the buttons in the window, which a later test checks.
    EXPECT_EQ(Values().GetValues(), (std::vector<ConfigValue>{ConfigValue::VSyncCount, ConfigValue::TargetFrameRate}));
    EXPECT_EQ(Values().GetDesc(ConfigValue::VSyncCount), "垂直同步");
    EXPECT_EQ(Values().GetDesc(ConfigValue::TargetFrameRate), "刷新率");

    // From 0, three raises give 1, 2 and again 2, so the upper bound is 2. The three lowers
    // further down stop at 0 in the same way.
    std::vector<int> sync;
    for (int i = 0; i < 3; ++i) {
        Values().AddValue(ConfigValue::VSyncCount);
        sync.push_back(*Values().GetValue(ConfigValue::VSyncCount));
    }
    EXPECT_EQ(sync, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Application::VSyncCount(), 2);
    for (int i = 0; i < 3; ++i)
        Values().DelValue(ConfigValue::VSyncCount);
    EXPECT_EQ(Application::VSyncCount(), 0);

    // Set straight on the host to reach the ends without many presses. Lowering at 0 and raising
    // at 120 must change nothing, while one step down from 120 gives 119.
    Application::SetTargetFrameRate(0);
    Values().DelValue(ConfigValue::TargetFrameRate);
    EXPECT_EQ(Application::TargetFrameRate(), 0);
    Application::SetTargetFrameRate(120);
    Values().AddValue(ConfigValue::TargetFrameRate);
    EXPECT_EQ(Application::TargetFrameRate(), 120);
    Values().DelValue(ConfigValue::TargetFrameRate);
    EXPECT_EQ(*Values().GetValue(ConfigValue::TargetFrameRate), 119);
    EXPECT_EQ(Values().GetConfigValueInt(ConfigValue::TargetFrameRate), 0);
}

// The window loop sleeps off FramePeriod: the values reach the running game's pacing at once.
TEST_F(ConfigValueTest, TheValuesChangeTheFramePeriodOfTheRunningGame) {
    const double refresh = 60;
    EXPECT_DOUBLE_EQ(Application::FramePeriod(refresh), 1.0 / 60);
    // With the sync count at 0 the target rate alone decides: 60 + 1 gives a period of 1/61 s.
    Values().AddValue(ConfigValue::TargetFrameRate);
    EXPECT_DOUBLE_EQ(Application::FramePeriod(refresh), 1.0 / 61);
    // A sync count waits that many refreshes, whatever the target frame rate.
    Values().AddValue(ConfigValue::VSyncCount);
    EXPECT_DOUBLE_EQ(Application::FramePeriod(refresh), 1.0 / 60);
    // Two refreshes a frame make 2/60 s on a 60 Hz screen and 2/144 s on a 144 Hz one. The target
    // of 61 plays no part while the count is above 0.
    Values().AddValue(ConfigValue::VSyncCount);
    EXPECT_DOUBLE_EQ(Application::FramePeriod(refresh), 2.0 / 60);
    EXPECT_DOUBLE_EQ(Application::FramePeriod(144), 2.0 / 144);
    // The count has to be back at 0, since otherwise the target rate set below would have no
    // effect on the period.
    Values().DelValue(ConfigValue::VSyncCount);
    Values().DelValue(ConfigValue::VSyncCount);
    // A target of 0 paces at the platform's 60.
    Application::SetTargetFrameRate(1);
    Values().DelValue(ConfigValue::TargetFrameRate);
    EXPECT_DOUBLE_EQ(Application::FramePeriod(refresh), 1.0 / 60);
}

TEST_F(ConfigValueTest, AKeyWithoutAnEntryIsLoggedAndAnswersNothing) {
    // The entries are kept under the enum's name as text. Removing one leaves the enum value valid
    // but without an entry; the calls must then leave the host at 60 and log the name.
    Values().dict.erase("TargetFrameRate");
    EXPECT_EQ(Values().GetDesc(ConfigValue::TargetFrameRate), "");
    // An empty optional keeps a missing entry apart from an entry whose value is 0.
    EXPECT_FALSE(Values().GetValue(ConfigValue::TargetFrameRate).has_value());
    Values().AddValue(ConfigValue::TargetFrameRate);
    Values().DelValue(ConfigValue::TargetFrameRate);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(log.HasError("Cannot find TargetFrameRate"));
}

TEST_F(ConfigValueTest, TheWindowListsTheKeysAndActsOnTheChosenOne) {
    ConfigValueLogic *w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->tempButton && w->addbtn && w->delbtn && w->close && w->ConfigDescription && w->ConfigValueText);
    EXPECT_FALSE(w->tempButton->GetObject()->ActiveSelf());
    // Kept for comparison: opening the window must leave the shipped text alone until a button is
    // pressed.
    const std::string templateValue = Shown(w->ConfigValueText);

    std::vector<host::Object *> keys = KeyButtons(w);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]->GetComponentInChildren<host::Text>()->GetText(), "VSyncCount");
    EXPECT_EQ(keys[1]->GetComponentInChildren<host::Text>()->GetText(), "TargetFrameRate");
    // The buttons lie in a row that starts at x = -200, with the next one 200 further on at 0,
    // both at y = 200.
    EXPECT_EQ(keys[0]->GetTransform().LocalPosition().x, -200);
    EXPECT_EQ(keys[0]->GetTransform().LocalPosition().y, 200);
    EXPECT_EQ(keys[1]->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(keys[1]->GetTransform().LocalPosition().y, 200);
    EXPECT_EQ(Shown(w->ConfigValueText), templateValue) << "the texts wait for the first press";

    // Raise before choosing a key acts on the vertical sync.
    w->addbtn->Click();
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_EQ(Shown(w->ConfigValueText), "1");
    EXPECT_EQ(Shown(w->ConfigDescription), LocalModule::Local("垂直同步"));

    // Choosing a key shows its value and description without changing it; 60 is still the rate set
    // by the fixture.
    keys[1]->GetComponent<host::Button>()->Click();
    EXPECT_EQ(Shown(w->ConfigValueText), "60");
    EXPECT_EQ(Shown(w->ConfigDescription), LocalModule::Local("刷新率"));
    w->delbtn->Click();
    EXPECT_EQ(Application::TargetFrameRate(), 59);
    EXPECT_EQ(Shown(w->ConfigValueText), "59");
}

TEST_F(ConfigValueTest, AReopenedWindowRebuildsItsKeysAndEarlierChangesStay) {
    ConfigValueLogic *first = OpenWindow();
    ASSERT_NE(first, nullptr);
    // Two raises take the sync count from 0 to 2. The value sits in the host, so it has to outlive
    // the window.
    first->addbtn->Click();
    first->addbtn->Click();
    host::Object::DestroyImmediate(first->GetObject());

    ConfigValueLogic *again = OpenWindow();
    ASSERT_NE(again, nullptr);
    // Two and not four: the second window makes its own set and must not pick up copies from the
    // first.
    EXPECT_EQ(KeyButtons(again).size(), 2u);
    EXPECT_EQ(Application::VSyncCount(), 2);
    again->close->Click(); // closes itself through the bus; nothing else changes
    EXPECT_EQ(Application::VSyncCount(), 2);
}

} // namespace
