/*
 * Opens the settings window through the window fixture and checks it against the modules behind
 * it: the settings and audio modules, the store, the timers and the analytics log. A switch or
 * layout button changes a module value, the value goes to the store, and the window redraws its
 * marks. The tests share the key-value store, so the fixture empties it before a test body runs.
 * Notice logs count from the moment they are created, which is why many are made only after the
 * window is open.
 */
#include "kit/frame/WindowFixture.h"

#include "core/audio/AudioModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataKey.h"
#include "core/profile/DataModule.h"
#include "core/settings/SetModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Text.h"
#include "kit/frame/ModeScope.h"
#include "modes/logic/LogicModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/OtherSDKsModule.h"
#include "online/server/ServerModule.h"
#include "ui/settings/SetFrameLogic.h"

#include <functional>
#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;
using uitest::NoticeLog;

namespace {

class SettingsTest : public uitest::WindowTest {
protected:
    // Runs after the base fixture and the modes member are built, so whatever those put in the
    // store is wiped too and the defaults are what the getters find.
    SettingsTest() { host::KeyValueStore::Default().DeleteAll(); }
    static SetModule *Settings() { return SetModule::Instance(); }
    // Sends the open request, then takes the last frame the manager lists under the settings id.
    // Gives null when no frame came up, so callers assert on the result before using it.
    SetFrameLogic *OpenSettings() {
        Open(Args{Tools::FRAME_ID_SETTING});
        auto frames = manager->FramesOf(Tools::FRAME_ID_SETTING);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<SetFrameLogic>();
    }
    // A missing button reads as hidden, not as an error. A test that expects false therefore
    // proves little unless the reference itself is asserted first.
    static bool Shown(const host::Ref<host::Button> &b) { return b && b->GetObject()->ActiveSelf(); }

    uitest::ModeScope modes;
};

TEST_F(SettingsTest, FreshInstallReadsDefaultsWithoutWritingAndEverySetSavesAndAnnounces) {
    SetModule *s = Settings();
    EXPECT_TRUE(s->BloodBar());
    EXPECT_TRUE(s->ShowName());
    EXPECT_EQ(s->ViewStyle(), ViewStyle::DynamicRight);
    // Checked after the three reads above, so a getter that stored its fallback would be caught
    // here.
    for (StorageKey k : {StorageKey::ShowBloodBar, StorageKey::ShowName, StorageKey::UIControlStyle})
        EXPECT_FALSE(StorageModule::HasStruct(k));

    NoticeLog blood(NoticeID::SET_BLOOD_SHOW_HIDE), names(NoticeID::SET_NAME_SHOW_HIDE),
        style(NoticeID::UPDATE_CONTROL_VIEWSTYLE);
    s->SetViewStyle(ViewStyle::DynamicRight); // the same value: still saved and announced
    ASSERT_EQ(style.calls.size(), 1u);
    // The notice carries no arguments: a listener learns that the layout was set, not which one it
    // is.
    EXPECT_TRUE(style.calls[0].empty());
    EXPECT_EQ(StorageModule::LoadStruct<ViewStyle>(StorageKey::UIControlStyle), ViewStyle::DynamicRight);
    s->SetViewStyle(ViewStyle::StableLeft);
    s->SetBloodBar(false);
    s->SetShowName(false);
    // Two, because the repeated DynamicRight counts as well as the change to StableLeft.
    EXPECT_EQ(style.calls.size(), 2u);
    EXPECT_EQ(blood.calls.size(), 1u);
    EXPECT_EQ(names.calls.size(), 1u);

    // The values come back after a restart of the registry.
    RootModule::DestroyInstance();
    // The pointer s was fetched before the registry was destroyed, so Settings() is asked again.
    // The three stored values all differ from the defaults, so a lost save could not pass unseen.
    EXPECT_FALSE(Settings()->BloodBar());
    EXPECT_FALSE(Settings()->ShowName());
    EXPECT_EQ(Settings()->ViewStyle(), ViewStyle::StableLeft);
}

// Covers two kinds of damage: raw text put under the key past StorageModule, and a number that was
// saved properly but names no layout.
TEST_F(SettingsTest, DamagedSettingReadsAsItsDefaultAndStaysStored) {
    host::KeyValueStore::Default().SetString("ShowBloodBar", "%%%");
    StorageModule::SaveStruct(StorageKey::UIControlStyle, 7); // no layout of that number
    EXPECT_TRUE(Settings()->BloodBar());
    EXPECT_EQ(Settings()->ViewStyle(), ViewStyle::DynamicRight);
    EXPECT_TRUE(log.HasError("ShowBloodBar"));
    EXPECT_TRUE(log.HasError("UIControlStyle"));
    // Reading falls back in memory only. The bad text must still be there afterwards, not replaced
    // by the default.
    EXPECT_EQ(host::KeyValueStore::Default().GetString("ShowBloodBar"), "%%%");
}

TEST_F(SettingsTest, SwitchesReachTheAudioModuleAndTheStoreAndShowTheOtherHalf) {
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    StepSeconds(1); // the shell's move-in
    AudioModule *audio = AudioModule::Instance();

    // One row per switch. The members are pointers into SetFrameLogic, so the same loop body can
    // run for all four switches on one open window.
    struct Pair {
        host::Ref<host::Button> SetFrameLogic::*on;
        host::Ref<host::Button> SetFrameLogic::*off;
        std::function<bool()> value;
        StorageKey key;
    };
    const Pair pairs[] = {
        {&SetFrameLogic::musicon, &SetFrameLogic::musicoff, [audio] { return audio->Music(); }, StorageKey::Music},
        {&SetFrameLogic::audioon, &SetFrameLogic::audiooff, [audio] { return audio->Audio(); }, StorageKey::Audio},
        {&SetFrameLogic::bloodbar_on, &SetFrameLogic::bloodbar_off, [] { return Settings()->BloodBar(); },
         StorageKey::ShowBloodBar},
        {&SetFrameLogic::name_on, &SetFrameLogic::name_off, [] { return Settings()->ShowName(); },
         StorageKey::ShowName},
    };
    // The button on view is the one for the opposite action: while a value is true the off button
    // shows. Tapping it makes the value false, saves false and brings up the on button; tapping
    // that one restores the start state.
    for (const Pair &p : pairs) {
        SCOPED_TRACE(StorageModule::KeyName(p.key));
        // Shown() takes a missing button for a hidden one, so both halves must exist before their
        // visibility means anything.
        ASSERT_TRUE((w->*p.off) && (w->*p.on));
        EXPECT_TRUE(p.value());
        EXPECT_TRUE(Shown(w->*p.off));
        EXPECT_FALSE(Shown(w->*p.on));
        TapOn((w->*p.off)->GetObject());
        EXPECT_FALSE(p.value());
        // Read from the store and not from the module, so a switch that changed only the value in
        // memory would fail.
        EXPECT_FALSE(StorageModule::LoadStruct<bool>(p.key));
        EXPECT_FALSE(Shown(w->*p.off));
        EXPECT_TRUE(Shown(w->*p.on));
        TapOn((w->*p.on)->GetObject());
        EXPECT_TRUE(p.value());
        EXPECT_TRUE(StorageModule::LoadStruct<bool>(p.key));
        EXPECT_TRUE(Shown(w->*p.off));
    }
}

TEST_F(SettingsTest, LayoutButtonsSetTheLayoutAndMoveTheMark) {
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->controlviewstyles.size(), 4u);
    ASSERT_EQ(w->controlactivetags.size(), 4u);
    // Gives the state of the four marks in list order. A missing mark counts as off, and comparing
    // the whole list also proves that the old mark went out.
    auto marked = [w] {
        std::vector<bool> m;
        for (auto &t : w->controlactivetags)
            m.push_back(t && t->ActiveSelf());
        return m;
    };
    // The default layout, DynamicRight, belongs to the last entry.
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true}));
    NoticeLog style(NoticeID::UPDATE_CONTROL_VIEWSTYLE);
    w->controlviewstyles[1]->Click();
    EXPECT_EQ(Settings()->ViewStyle(), ViewStyle::StableRight);
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false, false}));
    w->controlviewstyles[2]->Click();
    EXPECT_EQ(StorageModule::LoadStruct<ViewStyle>(StorageKey::UIControlStyle), ViewStyle::DynamicLeft);
    EXPECT_EQ(style.calls.size(), 2u);
}

TEST_F(SettingsTest, AccountLinesForumAndGMButton) {
    // Set before the window opens, so the account line has an id to show when it is filled.
    ServerModule::Instance()->Gid = "g-1234";
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->usergid->GetText(), "g-1234");
    EXPECT_EQ(w->versiontext->GetText(), ConfigModule::AppVersion());
    EXPECT_FALSE(Shown(w->logout));
    // No SDK of this build offers a player forum.
    ASSERT_TRUE(w->goforum);
    EXPECT_FALSE(OtherSDKsModule::Instance()->IsSupportFunction(OtherSDKFuntionEnum::CommunityForum));
    EXPECT_FALSE(Shown(w->goforum));

    // Without the GM flag the button stays hidden and a click does nothing.
    NoticeLog adds(NoticeID::ADD_FRAME);
    EXPECT_FALSE(Shown(w->gm));
    w->gm->Click();
    EXPECT_TRUE(adds.calls.empty());
    Close(Tools::FRAME_ID_SETTING);
    // Lets the first window finish closing. The old w must not be used after this; it is assigned
    // again from the second opening.
    StepSeconds(2);

    DataModule::Instance()->SetSingleValue(DataKey::gm, 1);
    w = OpenSettings();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(w->gm));
    NoticeLog closes(NoticeID::FRAME_CLOSE);
    // This log has been listening since the first window, so it is emptied to make its first entry
    // belong to the click.
    adds.calls.clear();
    w->gm->Click();
    ASSERT_EQ(closes.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_SETTING);
    ASSERT_GE(adds.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&adds.calls[0], 0), Tools::FRAME_ID_GM);
}

// Calls GiveUp() in seven modes and compares its side effects with a table. Roguelike and Tower
// only send the give-up notice and keep the timer and the saved run. Money opens its own result
// window, while Level, Exp and Old open the common one and clear the run. Normal hides the button,
// yet the call still closes the window and removes the timer.
TEST_F(SettingsTest, GiveUpDependsOnTheMode) {
    struct Case {
        ProcessType mode;
        bool shown;
        bool giveupNotice;
        int resultWindow; // 0: none
        // Also decides whether BATTLE_OVER is expected, since the two go together.
        bool clearsRun;
        bool removesTimer;
        bool analytics;
    };
    const Case cases[] = {
        {ProcessType::Normal, false, false, 0, false, true, false},
        {ProcessType::Roguelike, true, true, 0, false, false, false},
        {ProcessType::Tower, true, true, 0, false, false, false},
        {ProcessType::Money, true, false, Tools::FRAME_ID_MONEY_RESULT, false, true, false},
        {ProcessType::Level, true, false, Tools::FRAME_ID_RESULT, true, true, true},
        {ProcessType::Exp, true, false, Tools::FRAME_ID_RESULT, true, true, false},
        {ProcessType::Old, true, false, Tools::FRAME_ID_RESULT, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes.EnterClosed(c.mode);
        ASSERT_EQ(LogicModule::Instance()->PType(), c.mode);
        // A saved run to clear, and a fresh first-only analytics step each time.
        StorageModule::SaveStruct(StorageKey::RoguelikeCurrentTaskID, 5);
        host::KeyValueStore::Default().DeleteKey("Analytics-FirstLoginProcess-giveup");
        AnalyticsFacade::Clear();
        // The callback is null because only the presence of the key is checked later.
        TimerModule::Instance()->StartTime("stagemoney", 60, nullptr);

        SetFrameLogic *w = OpenSettings();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->giveup), c.shown);
        // Created after the window has opened, so the entries counted below come from GiveUp()
        // alone.
        NoticeLog giveups(NoticeID::SETTING_GIVEUP), adds(NoticeID::ADD_FRAME), closes(NoticeID::FRAME_CLOSE),
            battleOver(NoticeID::BATTLE_OVER);
        // Called directly and not through the button, which is hidden in Normal mode.
        w->GiveUp();
        // A run's data goes only once the room behind the lost result has stopped fighting.
        EXPECT_EQ(battleOver.calls.size(), c.clearsRun ? 1u : 0u);
        ASSERT_FALSE(closes.calls.empty());
        EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_SETTING);
        EXPECT_EQ(giveups.calls.size(), c.giveupNotice ? 1u : 0u);
        if (c.resultWindow) {
            ASSERT_EQ(adds.calls.size(), 1u);
            const Args &a = adds.calls[0];
            ASSERT_EQ(a.size(), 3u);
            EXPECT_EQ(ArgsTool::Get<int>(&a, 0), c.resultWindow);
            // The fallbacks here, true and -1, differ from the expected false and 0, so an
            // argument that cannot be read fails the check.
            EXPECT_EQ(ArgsTool::Get<bool>(&a, 1, true), false);
            EXPECT_EQ(ArgsTool::Get<int>(&a, 2, -1), 0);
        } else {
            EXPECT_TRUE(adds.calls.empty());
        }
        EXPECT_EQ(StorageModule::HasStruct(StorageKey::RoguelikeCurrentTaskID), !c.clearsRun);
        EXPECT_EQ(TimerModule::Instance()->HasKey("stagemoney"), !c.removesTimer);
        std::vector<std::string> reports;
        // Keeps only the stage end and the first-time give-up event, in the order they were
        // reported. Other analytics calls are ignored.
        for (const AnalyticsFacade::Call &call : AnalyticsFacade::Calls()) {
            if (call.method == "EndStage")
                reports.push_back(call.value ? "end:won" : "end:lost");
            else if (call.method == "OnEvent" && call.text == "FirstLoginProcessgiveup")
                reports.push_back(call.text);
        }
        EXPECT_EQ(reports, c.analytics ? (std::vector<std::string>{"end:lost", "FirstLoginProcessgiveup"})
                                       : std::vector<std::string>{});
        StepSeconds(2); // the window plays its close and goes
        EXPECT_EQ(Open(Tools::FRAME_ID_SETTING), 0u);
        // In Roguelike and Tower the timer is still there at this point, so it is removed by hand
        // before the next row starts its own.
        TimerModule::Instance()->RemoveTime("stagemoney");
    }
}

} // namespace
