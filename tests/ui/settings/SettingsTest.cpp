#include "ui/frame/WindowFixture.h"

#include "core/audio/AudioModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataKey.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Text.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/ServerModule.h"
#include "ui/settings/SetFrameLogic.h"
#include "ui/settings/SetModule.h"
#include "ui/settings/SettingsEnvironment.h"

#include <functional>
#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;
using uitest::NoticeLog;

namespace {

class SettingsTest : public uitest::WindowTest {
protected:
    SettingsTest() {
        host::KeyValueStore::Default().DeleteAll();
        SettingsEnvironment::Current() = SettingsEnvironment{};
    }
    ~SettingsTest() override { SettingsEnvironment::Current() = SettingsEnvironment{}; }
    static SetModule *Settings() { return SetModule::Instance(); }
    SetFrameLogic *OpenSettings() {
        Open(Args{Tools::FRAME_ID_SETTING});
        auto frames = manager->FramesOf(Tools::FRAME_ID_SETTING);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<SetFrameLogic>();
    }
    static bool Shown(const host::Ref<host::Button> &b) { return b && b->GetObject()->ActiveSelf(); }
    static void SetMode(int mode) {
        SettingsEnvironment::Current().processType = [mode] { return mode; };
    }
};

TEST_F(SettingsTest, FreshInstallReadsDefaultsWithoutWritingAndEverySetSavesAndAnnounces) {
    SetModule *s = Settings();
    EXPECT_TRUE(s->BloodBar());
    EXPECT_TRUE(s->ShowName());
    EXPECT_EQ(s->ViewStyle(), ViewStyle::DynamicRight);
    for (StorageKey k : {StorageKey::ShowBloodBar, StorageKey::ShowName, StorageKey::UIControlStyle})
        EXPECT_FALSE(StorageModule::HasStruct(k));

    NoticeLog blood(NoticeID::SET_BLOOD_SHOW_HIDE), names(NoticeID::SET_NAME_SHOW_HIDE),
        style(NoticeID::UPDATE_CONTROL_VIEWSTYLE);
    s->SetViewStyle(ViewStyle::DynamicRight); // the same value: still saved and announced
    ASSERT_EQ(style.calls.size(), 1u);
    EXPECT_TRUE(style.calls[0].empty());
    EXPECT_EQ(StorageModule::LoadStruct<ViewStyle>(StorageKey::UIControlStyle), ViewStyle::DynamicRight);
    s->SetViewStyle(ViewStyle::StableLeft);
    s->SetBloodBar(false);
    s->SetShowName(false);
    EXPECT_EQ(style.calls.size(), 2u);
    EXPECT_EQ(blood.calls.size(), 1u);
    EXPECT_EQ(names.calls.size(), 1u);

    // The values come back after a restart of the registry.
    RootModule::DestroyInstance();
    EXPECT_FALSE(Settings()->BloodBar());
    EXPECT_FALSE(Settings()->ShowName());
    EXPECT_EQ(Settings()->ViewStyle(), ViewStyle::StableLeft);
}

TEST_F(SettingsTest, DamagedSettingReadsAsItsDefaultAndStaysStored) {
    host::KeyValueStore::Default().SetString("ShowBloodBar", "%%%");
    StorageModule::SaveStruct(StorageKey::UIControlStyle, 7); // no layout of that number
    EXPECT_TRUE(Settings()->BloodBar());
    EXPECT_EQ(Settings()->ViewStyle(), ViewStyle::DynamicRight);
    EXPECT_TRUE(log.HasError("ShowBloodBar"));
    EXPECT_TRUE(log.HasError("UIControlStyle"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("ShowBloodBar"), "%%%");
}

TEST_F(SettingsTest, SwitchesReachTheAudioModuleAndTheStoreAndShowTheOtherHalf) {
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    StepSeconds(1); // the shell's move-in
    AudioModule *audio = AudioModule::Instance();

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
    for (const Pair &p : pairs) {
        SCOPED_TRACE(StorageModule::KeyName(p.key));
        ASSERT_TRUE((w->*p.off) && (w->*p.on));
        EXPECT_TRUE(p.value());
        EXPECT_TRUE(Shown(w->*p.off));
        EXPECT_FALSE(Shown(w->*p.on));
        TapOn((w->*p.off)->GetObject());
        EXPECT_FALSE(p.value());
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
    auto marked = [w] {
        std::vector<bool> m;
        for (auto &t : w->controlactivetags)
            m.push_back(t && t->ActiveSelf());
        return m;
    };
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
    ServerModule::Instance()->Gid = "g-1234";
    bool forumOpened = false;
    SettingsEnvironment::Current().forumSupported = [] { return true; };
    SettingsEnvironment::Current().openForum = [&forumOpened] { forumOpened = true; };
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->usergid->GetText(), "g-1234");
    EXPECT_EQ(w->versiontext->GetText(), ConfigModule::AppVersion());
    EXPECT_FALSE(Shown(w->logout));
    ASSERT_TRUE(Shown(w->goforum));
    w->goforum->Click();
    EXPECT_TRUE(forumOpened);

    // Without the GM flag the button stays hidden and a click does nothing.
    NoticeLog adds(NoticeID::ADD_FRAME);
    EXPECT_FALSE(Shown(w->gm));
    w->gm->Click();
    EXPECT_TRUE(adds.calls.empty());
    Close(Tools::FRAME_ID_SETTING);
    StepSeconds(2);

    DataModule::Instance()->SetSingleValue(DataKey::gm, 1);
    SettingsEnvironment::Current().forumSupported = nullptr;
    w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->goforum));
    ASSERT_TRUE(Shown(w->gm));
    NoticeLog closes(NoticeID::FRAME_CLOSE);
    adds.calls.clear();
    w->gm->Click();
    ASSERT_EQ(closes.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_SETTING);
    ASSERT_GE(adds.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&adds.calls[0], 0), Tools::FRAME_ID_GM);
}

TEST_F(SettingsTest, GiveUpDependsOnTheMode) {
    struct Case {
        int mode;
        bool shown;
        bool giveupNotice;
        int resultWindow; // 0: none
        bool clearsRun;
        bool removesTimer;
        bool analytics;
    };
    const Case cases[] = {
        {SetFrameLogic::Normal, false, false, 0, false, true, false},
        {SetFrameLogic::Roguelike, true, true, 0, false, false, false},
        {SetFrameLogic::Tower, true, true, 0, false, false, false},
        {SetFrameLogic::Money, true, false, Tools::FRAME_ID_MONEY_RESULT, false, true, false},
        {SetFrameLogic::Level, true, false, Tools::FRAME_ID_RESULT, true, true, true},
        {SetFrameLogic::Exp, true, false, Tools::FRAME_ID_RESULT, true, true, false},
        {SetFrameLogic::Old, true, false, Tools::FRAME_ID_RESULT, true, true, false},
        {SetFrameLogic::Tutorial, true, false, Tools::FRAME_ID_RESULT, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        int cleared = 0;
        std::vector<std::string> reports;
        auto &env = SettingsEnvironment::Current();
        env.removeRoguelikeData = [&cleared] { ++cleared; };
        env.endStage = [&reports](bool success) { reports.push_back(success ? "end:won" : "end:lost"); };
        env.analyticsStep = [&reports](bool onlyfirst, const std::string &event, const std::string &step) {
            reports.push_back((onlyfirst ? "first:" : "") + event + step);
        };
        TimerModule::Instance()->StartTime("stagemoney", 60, nullptr);

        SetFrameLogic *w = OpenSettings();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->giveup), c.shown);
        NoticeLog giveups(NoticeID::SETTING_GIVEUP), adds(NoticeID::ADD_FRAME), closes(NoticeID::FRAME_CLOSE);
        w->GiveUp();
        ASSERT_FALSE(closes.calls.empty());
        EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_SETTING);
        EXPECT_EQ(giveups.calls.size(), c.giveupNotice ? 1u : 0u);
        if (c.resultWindow) {
            ASSERT_EQ(adds.calls.size(), 1u);
            const Args &a = adds.calls[0];
            ASSERT_EQ(a.size(), 3u);
            EXPECT_EQ(ArgsTool::Get<int>(&a, 0), c.resultWindow);
            EXPECT_EQ(ArgsTool::Get<bool>(&a, 1, true), false);
            EXPECT_EQ(ArgsTool::Get<int>(&a, 2, -1), 0);
        } else {
            EXPECT_TRUE(adds.calls.empty());
        }
        EXPECT_EQ(cleared, c.clearsRun ? 1 : 0);
        EXPECT_EQ(TimerModule::Instance()->HasKey("stagemoney"), !c.removesTimer);
        EXPECT_EQ(reports, c.analytics ? (std::vector<std::string>{"end:lost", "first:FirstLoginProcessgiveup"})
                                       : std::vector<std::string>{});
        StepSeconds(2); // the window plays its close and goes
        EXPECT_EQ(Open(Tools::FRAME_ID_SETTING), 0u);
        TimerModule::Instance()->RemoveTime("stagemoney");
        env = SettingsEnvironment{};
    }
}

} // namespace

namespace {

TEST_F(SettingsTest, ConnectedHooksReportALevelGiveUpToAnalytics) {
    SettingsEnvironment::ConnectEnvironments();
    SetMode(SetFrameLogic::Level);
    AnalyticsFacade::Clear();
    SetFrameLogic *w = OpenSettings();
    ASSERT_NE(w, nullptr);
    w->GiveUp();
    bool lostStage = false;
    for (const auto &call : AnalyticsFacade::Calls())
        lostStage = lostStage || (call.method == "EndStage" && call.value == 0);
    EXPECT_TRUE(lostStage);
    EXPECT_FALSE(Shown(w->goforum) && !SettingsEnvironment::Current().forumSupported());
}

} // namespace
