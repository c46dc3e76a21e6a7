/*
 * Builds the top bar from its prefab, feeds it through the hero, the data modules and broadcast
 * notices, and reads the result from its widgets. Values that need the hero's data appear once the
 * bar is bound to the hero, while others come straight from the modules. Hit points are written at
 * the end of a frame, so tests on them step the loop before reading the text. Button tests go the
 * other way: they click and look at the window requests that were announced.
 */
#include "ui/control/ControlFixture.h"

#include "core/audio/AudioModule.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataKey.h"
#include "core/time/DayModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/ModeScope.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "kit/widgets/NuroCoinText.h"
#include "kit/widgets/NuroMultiprogressbar.h"
#include "online/live/PostModule.h"
#include "ui/topbar/Topbar.h"

using namespace controlfix;

namespace {

class TopbarTest : public ControlTest {
protected:
    // Builds a new, unbound bar on each call, or gives null if the prefab or its Topbar component
    // is not there. A test that needs hero data binds it afterwards with BindingStateView.
    Topbar *Bar() {
        host::Object *o = Build("Prefabs/TopbarFrame");
        return o ? o->GetComponent<Topbar>() : nullptr;
    }
    // Picks the argument at index from the given call. Both at() and any_cast throw, so a missing
    // call, a missing argument or one whose type is not exactly int fails the test instead of
    // reading as 0.
    static int FirstInt(const creaturefix::NoticeLog *log, size_t call, size_t index) {
        return std::any_cast<int>(log->heard.at(call).at(index));
    }
};

TEST_F(TopbarTest, BeforeBindingOnlyTheRefreshesWithoutHeroDataRun) {
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    const std::string coinBefore = bar->goldtext->text->GetText();
    NoticeUI::Broadcast(NoticeID::VALUE_GOLD);
    // Matches the text of the logged condition, so rewording that check in the bar also means
    // changing this line.
    EXPECT_TRUE(log.HasError("Softdata != null && goldtext != null"));
    EXPECT_EQ(bar->goldtext->text->GetText(), coinBefore);
    NoticeUI::Broadcast(NoticeID::VALUE_LV);
    // The level is read from HerosModule by hero id, which is why this refresh works without a
    // bound hero.
    EXPECT_EQ(bar->lvtext->GetText(), "Pow." + std::to_string(HerosModule::Instance()->GetHeroLv(HeroID)));
    // A birth event before the data is there does nothing at all.
    bar->CreatureEvent(CreatureStateEvent::Birth, 0);
    EXPECT_EQ(bar->hptext->GetText(), "");
}

TEST_F(TopbarTest, BindingShowsTheHerosValuesAndHitPointsLandAtTheEndOfTheFrame) {
    DataModule *data = DataModule::Instance();
    // ChangeDiamond takes a difference, not a total. Subtracting the present amount brings the
    // balance to exactly 37, whatever the profile started with.
    data->ChangeDiamond(37 - data->Diamond(), CostReason::GM);
    HerosModule::Instance()->GainExp(HeroID, 250000); // a quarter of what the hero's level asks for
    Creature *hero = Hero();
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Binding hands over the hero's data and refreshes the bar at once: diamonds and experience
    // are checked before any step, hit points only after one.
    hero->BindingStateView(bar);
    EXPECT_EQ(bar->Softdata(), hero->softdata);
    EXPECT_EQ(bar->diamondtext->GetText(), "37");
    EXPECT_NEAR(bar->exp->FillAmount(), 0.25f, 1e-6);
    EXPECT_EQ(bar->exptext->GetText(), "25.0%");
    Step();
    const float max = hero->softdata->MaxHP();
    EXPECT_EQ(bar->hptext->GetText(), host::FormatNumber(max, "F0") + "/" + host::FormatNumber(max, "F0"));

    // The text is rounded to whole points and the bar is not: 57.4 reads as "57" but must reach
    // the progress bar as 57.4.
    hero->softdata->SetHP(57.4f);
    NoticeUI::Broadcast(NoticeID::VALUE_HP);
    EXPECT_NE(bar->hptext->GetText().substr(0, 3), "57/"); // not yet: the end of this frame
    Step();
    EXPECT_EQ(bar->hptext->GetText(), "57/" + host::FormatNumber(max, "F0"));
    EXPECT_NEAR(bar->hp->FrontValue(), 57.4f, 1e-4);
    EXPECT_NEAR(bar->hp->MaxValue(), max, 1e-4);

    // A level the physique table has no row for asks for nothing more: the bar reads full rather than
    // dividing by nothing.
    HerosModule::Instance()->SetHeroLv(HeroID, 31);
    // The test announces the change itself, because this notice is what makes the bar work out its
    // experience again.
    NoticeUI::Broadcast(NoticeID::VALUE_EXP);
    EXPECT_NEAR(bar->exp->FillAmount(), 1.0f, 1e-6);
    EXPECT_EQ(bar->exptext->GetText(), "100.0%");
}

// The end-of-frame update runs as a routine, which a switched-off object cannot start. The bar
// therefore has to catch up when it is switched on, or the hit points from the binding would be
// lost.
TEST_F(TopbarTest, ABarBoundWhileSwitchedOffHasTheHitPointsWhenItComesOn) {
    Creature *hero = Hero();
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The room binds the bar while it slides in, switched off.
    bar->GetObject()->SetActive(false);
    hero->softdata->SetHP(57.4f);
    hero->BindingStateView(bar);
    bar->GetObject()->SetActive(true);
    Step();
    const float max = hero->softdata->MaxHP();
    EXPECT_EQ(bar->hptext->GetText(), "57/" + host::FormatNumber(max, "F0"));
    EXPECT_NEAR(bar->hp->FrontValue(), 57.4f, 1e-4);
    EXPECT_NEAR(bar->hp->MaxValue(), max, 1e-4);
    // Getting the right text is not enough: the bar must not even try to start its routine while
    // it is off.
    EXPECT_FALSE(log.HasError("routine not started"));
    // Switched on, it follows the notices again at the end of their frame.
    hero->softdata->SetHP(30.0f);
    NoticeUI::Broadcast(NoticeID::VALUE_HP);
    Step();
    EXPECT_EQ(bar->hptext->GetText(), "30/" + host::FormatNumber(max, "F0"));
}

TEST_F(TopbarTest, TheManagersTwoBarsPlayTheirInSoundLikeEveryWindow) {
    host::Object *ui = host::Object::Create("UI", canvas);
    auto *rect = ui->AddComponent<host::RectTransform>();
    // Anchored to all four corners with no extra size, so the manager's root covers the canvas.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto *manager = ui->AddComponent<NuroFrameManager>();
    host::Object *channel = AudioModule::Instance()->GetChannel(0);
    // Lists the clip paths on channel 0 in component order. A source counts as soon as it holds a
    // clip, so the list grows by one for each sound started.
    auto playing = [channel] {
        std::vector<std::string> clips;
        for (host::AudioSource *source : channel->GetComponents<host::AudioSource>())
            if (source->Clip())
                clips.push_back(source->Clip()->Path());
        return clips;
    };
    // The counts below are absolute, so the channel has to begin with no clips.
    ASSERT_TRUE(playing().empty());
    NuroFrame *topbar = manager->GetTopbar();
    ASSERT_NE(topbar, nullptr);
    ASSERT_NE(topbar->Window()->GetComponent<Topbar>(), nullptr);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_NE(playing()[0].find("button_down"), std::string::npos);
    NuroFrame *bottom = manager->GetBottom();
    ASSERT_NE(bottom, nullptr);
    // The bottom bar's clip joins the top bar's instead of replacing it, which is why it is looked
    // for at index 1.
    ASSERT_EQ(playing().size(), 2u);
    EXPECT_NE(playing()[1].find("button_up"), std::string::npos);
    // Asked again, the manager hands back the same shells and plays nothing more.
    EXPECT_EQ(manager->GetTopbar(), topbar);
    EXPECT_EQ(playing().size(), 2u);
}

// Needs no bound hero, since the notice itself carries the numbers: current hit points first, then
// the maximum, both as floats. A report of 0 out of 200 shows the defeat mark and leaves the bar
// on view.
TEST_F(TopbarTest, TheBossBarAppearsWithTheFirstReportAndMarksTheBossDown) {
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->bosshp->GetObject()->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::VALUE_BOSSHP, Args{150.0f, 200.0f});
    EXPECT_TRUE(bar->bosshp->GetObject()->ActiveSelf());
    EXPECT_EQ(bar->bosshp->FrontValue(), 150.0f);
    EXPECT_EQ(bar->bosshp->MaxValue(), 200.0f);
    EXPECT_FALSE(bar->boss_over->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::VALUE_BOSSHP, Args{0.0f, 200.0f});
    EXPECT_TRUE(bar->boss_over->ActiveSelf());
    EXPECT_TRUE(bar->bosshp->GetObject()->ActiveSelf());
}

// The full ring is an arc of 0.84, not 1. At level 3, 30 experience fills 0.42, half of that arc.
// The test sends no notice, so the setters alone must bring about the refresh.
TEST_F(TopbarTest, PracticeRing) {
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    PlayerModule *player = PlayerModule::Instance();
    player->SetPractice(3);
    player->SetPracticeExp(30);
    EXPECT_EQ(bar->practicelvtext->GetText(), "Lv.3");
    EXPECT_NEAR(bar->practiceexp->FillAmount(), 0.42f, 1e-6);
    // At the cap nothing is left to gain and the ring shows its whole arc.
    player->SetPracticeExp(0);
    // With experience at 0 a plain ratio would draw an empty ring, so the full arc below can only
    // come from the handling of the cap.
    player->SetPractice(5);
    EXPECT_EQ(bar->practicelvtext->GetText(), "Lv.5");
    EXPECT_NEAR(bar->practiceexp->FillAmount(), 0.84f, 1e-6);
}

// In the four cases the badge shows exactly when the expiry day is later than the last claimed
// day. That covers both a running card and a lapsed one with rewards left.
TEST_F(TopbarTest, CardBadgesShowDaysLeftOrRewardsWaiting) {
    DataModule *data = DataModule::Instance();
    const int today = DayModule::Instance()->Days();
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->monthlynode->ActiveSelf());
    EXPECT_FALSE(bar->weeklynode->ActiveSelf());
    // Hides the different setters, notice and badge of the two cards behind one shape, so both go
    // through the same cases.
    struct Card {
        std::function<void(int expire, int pick)> set;
        NoticeID update;
        host::Object *badge;
    } cards[] = {
        {[data](int expire, int pick) {
             data->SetVipExpire(expire);
             data->SetVipPick(pick);
         },
         NoticeID::MONTHLY_UPDATE, bar->monthlynode.Get()},
        {[data](int expire, int pick) {
             data->SetWeeklyVipExpire(expire);
             data->SetWeeklyVipPick(pick);
         },
         NoticeID::WEEKLY_UPDATE, bar->weeklynode.Get()},
    };
    struct Case {
        int expire, pick; // relative to today
        bool shown;
    } cases[] = {
        {3, 0, true},    // days left, today claimed
        {-1, -3, true},  // lapsed, two days still waiting
        {-1, -1, false}, // lapsed and claimed up to its last day
        {0, 0, false},   // its last day, claimed
    };
    for (const Card &card : cards) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(card.update)) + " expire " + std::to_string(c.expire));
            // With today as day 100, the second case stores expiry 99 and last claim 97, leaving
            // days 98 and 99 to collect.
            card.set(today + c.expire, today + c.pick);
            NoticeUI::Broadcast(card.update);
            EXPECT_EQ(card.badge->ActiveSelf(), c.shown);
        }
    }
    // The two cards are apart: the weekly notice leaves the monthly badge as it was.
    data->SetVipExpire(today + 5);
    NoticeUI::Broadcast(NoticeID::WEEKLY_UPDATE);
    EXPECT_FALSE(bar->monthlynode->ActiveSelf());
}

TEST_F(TopbarTest, TheMailBadgeShowsUnreadMailInTheHomeCityOnly) {
    DataModule *data = DataModule::Instance();
    // The id used further down, m1, is not a field of its own but part of the extra text.
    data->SetData(DataModule::ComposeKey(DataKey::maillist),
                  R"([{"name": "welcome", "desc": "", "extra": "mailid:m1,", "dropid": 0}])");
    uitest::ModeScope modes;
    modes.Enter(ProcessType::Level);
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->mailnode->ActiveSelf()); // unread mail, but in a stage

    modes.Enter(ProcessType::Normal);
    // The bar was built while in a stage, so it is told to look again after the mode has changed.
    NoticeUI::Broadcast(NoticeID::EMAIL_UPDATE);
    EXPECT_TRUE(bar->mailnode->ActiveSelf());
    // Reading it takes the badge away; the mailbox announces the change itself.
    PostModule::Instance()->SetMailState(false, "m1", static_cast<int>(MailState::Read));
    EXPECT_FALSE(bar->mailnode->ActiveSelf());
    EXPECT_FALSE(PostModule::Instance()->HaveNotRead());
}

// The test does not bind the bar to the hero; the safe state is switched on the hero's own data.
TEST_F(TopbarTest, ButtonsOpenTheirWindowsAndTheStoreOnlyInASafeArea) {
    Creature *hero = Hero();
    Topbar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    creaturefix::NoticeLog *add = Listen(NoticeID::ADD_FRAME);
    struct Case {
        host::Button *button;
        int frame;
    } cases[] = {{bar->setbtn.Get(), Tools::FRAME_ID_SETTING},
                 {bar->practicebtn.Get(), Tools::FRAME_ID_PRACTICE_NEW},
                 {bar->mailicon.Get(), Tools::FRAME_ID_POST_FRAME},
                 {bar->monthlyicon.Get(), Tools::FRAME_ID_MONTHLY_FRAME},
                 {bar->weeklyicon.Get(), Tools::FRAME_ID_WEEKLY_FRAME}};
    for (const Case &c : cases) {
        ASSERT_NE(c.button, nullptr);
        // Emptied for every button, so the count of one below belongs to this click.
        add->heard.clear();
        c.button->Click();
        ASSERT_EQ(add->Count(), 1u) << c.frame;
        // These windows are asked for by id alone. The hero window and the store, checked further
        // down, get a second argument.
        ASSERT_EQ(add->heard[0].size(), 1u) << c.frame;
        EXPECT_EQ(FirstInt(add, 0, 0), c.frame);
    }
    add->heard.clear();
    bar->headbtn->Click();
    ASSERT_EQ(add->Count(), 1u);
    EXPECT_EQ(FirstInt(add, 0, 0), Tools::FRAME_ID_HERO);
    EXPECT_EQ(FirstInt(add, 0, 1), HeroID);

    // In a fight the store stays shut; in a safe area both buttons open it on its first page.
    add->heard.clear();
    // Both store buttons are clicked in each state, so the zero count covers the two of them and
    // so does the count of two.
    hero->softdata->SetSafe(false);
    bar->addgold->Click();
    bar->adddiamond->Click();
    EXPECT_EQ(add->Count(), 0u);
    hero->softdata->SetSafe(true);
    bar->addgold->Click();
    bar->adddiamond->Click();
    ASSERT_EQ(add->Count(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(FirstInt(add, i, 0), Tools::FRAME_ID_STORE);
        EXPECT_EQ(FirstInt(add, i, 1), 1);
    }
}

} // namespace
