// The hero window and the hero banners on the real window manager, the shipped templates and the real modules.
#include "GearWindowFixture.h"

#include "core/cost/CostReason.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroBanners.h"
#include "gear/heroes/HeroFrameLogic.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/SkillButton.h"
#include "gear/talents/HeroTalentBar.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/WeaponDesc.h"
#include "host/armature/Armature.h"
#include "host/widgets/ScrollRect.h"
#include "kit/popup/TipsLogic.h"
#include "online/account/TolvekAccountModule.h"

using namespace NuroGame;
using geartest::Knight;
using uitest::NoticeLog;

namespace {

// Opens the hero window, the summary panel and the level, skill and service banners through the
// fixture, works them by taps or direct calls, and reads the shown texts back against the modules'
// state. A test sets levels, gold or ownership first, then opens the window, since the opening is
// what draws that state. Time is stepped by hand, so moves, scrolls and self-closing end at chosen
// moments. Notices are checked with logs created right before the action under test, which keeps
// earlier notices out of the counts.
class HeroWindowTest : public geartest::GearFixtureTest {
protected:
    HerosModule &Heros() { return *HerosModule::Instance(); }
    // The hero travels as the second window argument, after the frame ID. The returned pointer
    // belongs to the open window, so it must not be used after that window is closed.
    HeroFrameLogic *OpenHero(int hero) {
        auto *w = OpenWindow<HeroFrameLogic>(Args{Tools::FRAME_ID_HERO, hero});
        StepSeconds(0.4); // the move-in
        return w;
    }
    // Reads the box and leaves it open, so a test that expects a second message closes the box
    // itself. With no box the placeholder makes the comparison fail with a readable text instead
    // of a null access.
    std::string TipText() {
        auto *tips = Logic<TipsLogic>(Tools::FRAME_ID_TIPS);
        return tips ? TextOf(tips->text) : "(no box)";
    }
};

TEST_F(HeroWindowTest, TheBuyLineFollowsTheCostTypeAndOwnershipDecidesTheButtons) {
    // Bought but not put to use: 6003 is owned while the Knight stays current, the one state in
    // the table that offers the use button.
    Heros().buy_hero(6003);
    // With the channel's prices marked as not loaded, 6007 has to fall back to its own price, the
    // ¥6 in the table below.
    TolvekAccountModule::Instance()->GoodsInfoInited = false;
    // usable, cost and note are compared only when unlock is true, so the empty texts of the first
    // two rows are fillers and not expectations.
    struct Case {
        int hero;
        bool unlock, use, usable;
        std::string cost, note;
    } cases[] = {
        {Knight, false, false, false, "", ""},      // the current hero
        {6003, false, true, false, "", ""},         // owned
        {6002, true, false, true, "c300", ""},      // gold
        {6004, true, false, true, "d20", ""},       // the ad price is paid in diamonds
        {6005, true, false, false, "", "sign3day"}, // check-in on day 3 (no texts: the format fills itself)
        {6006, true, false, false, "", "buy_in_store"},
        {6007, true, false, true, "", "¥6"},
        {6009, true, false, false, "", "coming_soon"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hero);
        HeroFrameLogic *w = OpenHero(c.hero);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CreatureID(), c.hero);
        EXPECT_EQ(Shown(w->unlockbtn), c.unlock);
        EXPECT_EQ(Shown(w->usebtn), c.use);
        if (c.unlock) {
            EXPECT_EQ(w->unlockbtn.Get()->IsInteractable(), c.usable);
            EXPECT_EQ(TextOf(w->costtext), c.cost);
            EXPECT_EQ(TextOf(w->notetext), c.note);
        }
        // The next row opens the same frame ID for another hero, so this window is closed and
        // given time to go first.
        Close(Tools::FRAME_ID_HERO);
        StepSeconds(0.3);
    }
    // Once the channel knows its prices, a store hero shows the channel's.
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    // The flag and the price entry are both set before the window opens. The entry for hero 6007
    // is keyed "hero7", and its text replaces the ¥6 seen in the loop.
    account->GoodsInfoInited = true;
    account->GoodsInfoData["hero7"] = "$0.99";
    EXPECT_EQ(TextOf(OpenHero(6007)->notetext), "$0.99");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(HeroWindowTest, UnlockingBuysTheHeroForItsGoldAndTheWindowOffersItsUse) {
    // ChangeGold takes a difference, so subtracting the current amount lands on exactly 100
    // whatever the profile began with. That is 200 short of the 300 that hero 6002 costs.
    Data().ChangeGold(100 - Data().Gold(), CostReason::GM);
    HeroFrameLogic *w = OpenHero(6002);
    Tap(w->unlockbtn);
    EXPECT_FALSE(Heros().HasHero(6002));
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_EQ(TipText(), "no_gold");
    Close(Tools::FRAME_ID_TIPS);
    StepSeconds(0.3);

    // 100 + 400 = 500, and the purchase takes 300, which leaves the 200 checked below. The same
    // window is tapped again, so its buttons must change without a reopening.
    Data().ChangeGold(400, CostReason::GM);
    Tap(w->unlockbtn);
    EXPECT_TRUE(Heros().HasHero(6002));
    EXPECT_EQ(Data().Gold(), 200);
    EXPECT_FALSE(Shown(w->unlockbtn));
    EXPECT_TRUE(Shown(w->usebtn));

    // Created after the purchase, so the counts of one cover only what the use button sends.
    NoticeLog changed(NoticeID::CHANGE_HERO), updated(NoticeID::UPDATE_HEROS), closed(NoticeID::FRAME_CLOSE);
    Tap(w->usebtn);
    EXPECT_EQ(Heros().GetCurrentHero(), 6002);
    EXPECT_TRUE(Heros().HasUsed(6002));
    EXPECT_EQ(changed.calls.size(), 1u);
    EXPECT_EQ(updated.calls.size(), 1u);
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), Tools::FRAME_ID_HERO);
}

TEST_F(HeroWindowTest, SkillsUnlockByLevelAndTheirButtonsSwapTheInfoText) {
    HeroFrameLogic *w = OpenHero(Knight);
    // A fatal check, because the lines below index three skills without looking at the size again.
    ASSERT_EQ(w->skills.size(), 3u);
    EXPECT_FALSE(w->skills[0].Get()->icon.Get()->grey);
    EXPECT_TRUE(w->skills[1].Get()->icon.Get()->grey);
    EXPECT_TRUE(w->skills[2].Get()->icon.Get()->grey);
    EXPECT_EQ(w->skills[1].Get()->icon.Get()->SpritePath(), "Image/SkillIcon/3102");
    EXPECT_EQ(TextOf(w->infotitle), "name6001");
    EXPECT_EQ(TextOf(w->infotext), "info6001");

    // A locked skill still tells what it does.
    w->PressSkill(1);
    EXPECT_TRUE(w->skills[1].Get()->Select());
    EXPECT_EQ(TextOf(w->infotitle), "skill3102");
    EXPECT_EQ(TextOf(w->infotext), "skilldesc3102");
    w->PressSkill(2);
    EXPECT_FALSE(w->skills[1].Get()->Select());
    EXPECT_TRUE(w->skills[2].Get()->Select());
    // Pressing the selected skill again takes the selection off and brings the hero's own name and
    // text back.
    w->PressSkill(2);
    EXPECT_FALSE(w->skills[2].Get()->Select());
    EXPECT_EQ(TextOf(w->infotitle), "name6001");
    w->PressSkill(0);
    // ShowHero has to clear a selection as well, or the button of skill 0 would stay lit beside
    // the hero's text.
    w->ShowHero();
    EXPECT_FALSE(w->skills[0].Get()->Select());
    EXPECT_EQ(TextOf(w->infotext), "info6001");
}

TEST_F(HeroWindowTest, TheStatsAddWeaponAndPracticeAndTheDetailedViewSplitsThem) {
    Heros().SetHeroLv(Knight, 2);
    HeroFrameLogic *w = OpenHero(Knight);
    // level 2: physique 14 attack, 140 HP, 202 speed; the sword adds 40 and 20; practice 1 adds 1 % of 40.
    const char *simple[] = {"Lv.2", "like6001", "160", "54", "2.5/s", "202", "1"};
    // Entry 2 is 140 + 20 = 160 HP. Entry 3 is 14 + 40 + 0.4 = 54.4 attack, shown without its
    // fraction as 54.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(TextOf(w->attribs_simple[i]), simple[i]) << "entry " << i;
    EXPECT_EQ(TextOf(w->attribs_complex[0]), "140+20");
    // The third part is practice: 1 % of 40 is 0.4, which appears as 0 because the parts are whole
    // numbers too.
    EXPECT_EQ(TextOf(w->attribs_complex[1]), "14+40+0");
    EXPECT_TRUE(Shown(w->simpleview));
    Tap(w->switchbtn);
    EXPECT_TRUE(Shown(w->complexview));
    EXPECT_FALSE(Shown(w->simpleview));
    Tap(w->switchbtn);
    EXPECT_TRUE(Shown(w->simpleview));
}

TEST_F(HeroWindowTest, TheWeaponInfoButtonShowsTheHeldWeaponWithoutItsEquipButton) {
    HeroFrameLogic *w = OpenHero(Knight);
    int weapon = Heros().GetHeroWeaponID(Knight);
    EXPECT_EQ(TextOf(w->weapondesc.Get()->atc_text), "40");
    // Started after the hero window is open, so the single ADD_FRAME counted is the weapon view's.
    NoticeLog added(NoticeID::ADD_FRAME);
    w->ShowWeapon();
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 1), weapon);
    // The last argument is the fallback. With true there, a notice that lacks the flag fails the
    // check just as a flag of true does.
    EXPECT_FALSE(ArgsTool::Get<bool>(&added.calls[0], 2, true));
    auto *view = Logic<BagShowLogic>(Tools::FRAME_ID_BAG_ITEM);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->equip));
    EXPECT_FALSE(Shown(view->okbtn));
    EXPECT_TRUE(Shown(view->ok2btn));
    EXPECT_EQ(TextOf(view->desc.Get()->speed_text), "2.5/s");
    EXPECT_EQ(TextOf(view->desc.Get()->atkr_text), "1.5");
}

TEST_F(HeroWindowTest, TheTalentBarShowsTheHerosTalentLevelAndHidesForAHeroNotOwned) {
    // Set before the opening, which draws the bar: 4 of the 10 needed gives "4/10" and a fill of
    // 0.4, too little for the level-up hint.
    Data().SetPlayerTalentExp(Knight, 4);
    HeroFrameLogic *w = OpenHero(Knight);
    auto *bar = w->GetObject()->GetComponentInChildren<HeroTalentBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextOf(bar->leveltext), "Lv.1");
    EXPECT_EQ(TextOf(bar->exptext), "4/10");
    EXPECT_FLOAT_EQ(bar->bar.Get()->FillAmount(), 0.4f);
    EXPECT_FALSE(Shown(bar->leveluphint));
    // The talent button scrolls the text area down to the talents.
    w->scrollbar.Get()->SetVerticalNormalizedPosition(1);
    Tap(w->talentbtn);
    StepSeconds(0.6);
    EXPECT_NEAR(w->scrollbar.Get()->VerticalNormalizedPosition(), 0.0f, 0.01f);

    HeroFrameLogic *other = OpenHero(6002);
    // The argument includes inactive objects in the search. Without it a hidden bar would not be
    // found, and the test could not tell hidden from absent.
    auto *hidden = other->GetObject()->GetComponentInChildren<HeroTalentBar>(true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetObject()->ActiveSelf());
}

TEST_F(HeroWindowTest, TheSummaryPanelSplitsAttackAndOpensTheHeldWeapon) {
    host::Object *node = host::Object::Create("Node", ui);
    HeroShortDesc *panel = HeroShortDesc::Create(node);
    ASSERT_NE(panel, nullptr);
    Step();
    // level 1: 12 attack, 120 HP; the sword 40 and 20; nothing worn.
    EXPECT_EQ(TextOf(panel->atk_texts[0]), "12");
    EXPECT_EQ(TextOf(panel->atk_texts[1]), "+40");
    EXPECT_EQ(TextOf(panel->atk_texts[2]), "+0");
    EXPECT_EQ(TextOf(panel->hp_texts[0]), "120");
    EXPECT_EQ(TextOf(panel->speed_texts[1]), "2.5/s");
    EXPECT_EQ(TextOf(panel->range_texts[1]), "150");
    EXPECT_EQ(TextOf(panel->heroname), "name6001");
    host::Armature *figure = panel->creature_node.Get()->GetComponentInChildren<host::Armature>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetObject()->GetTransform().LocalScale().x, 120.0f);
    NoticeLog added(NoticeID::ADD_FRAME);
    panel->weaponbtn.Get()->Click();
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 0), Tools::FRAME_ID_BAG_ITEM);
    // An empty slot opens nothing.
    panel->equipbtns[0].Get()->Click();
    // The count runs on from the weapon button's notice, so 1 means the empty slot added none.
    EXPECT_EQ(added.calls.size(), 1u);
}

TEST_F(HeroWindowTest, TheLevelTitleOpensTheSkillOfTheNewLevelAndTheBannersLeaveTogether) {
    Heros().SetHeroLv(Knight, 3);
    auto *title = OpenWindow<UpgradeTitleLogic>(Args{Tools::FRAME_ID_UPGRADETITLE});
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(TextOf(title->title), "level3");
    StepSeconds(2);
    EXPECT_EQ(Open(Tools::FRAME_ID_UPGRADETITLE), 0u);
    auto *banner = Logic<GetSkillTitleLogic>(Tools::FRAME_ID_GETSKILLTITLE);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(TextOf(banner->text), "skill3102");
    // A second banner under the same frame ID, with its skill given as an argument, so that two
    // are open when the first one finishes.
    OpenWindow<GetSkillTitleLogic>(Args{Tools::FRAME_ID_GETSKILLTITLE, 3103});
    EXPECT_EQ(Open(Tools::FRAME_ID_GETSKILLTITLE), 2u);
    // The first to finish its start sends both away.
    StepSeconds(3);
    EXPECT_EQ(Open(Tools::FRAME_ID_GETSKILLTITLE), 0u);

    // A level without a new skill closes without a banner.
    Heros().SetHeroLv(Knight, 2);
    OpenWindow<UpgradeTitleLogic>(Args{Tools::FRAME_ID_UPGRADETITLE});
    StepSeconds(2);
    EXPECT_EQ(Open(Tools::FRAME_ID_UPGRADETITLE), 0u);
    EXPECT_EQ(Open(Tools::FRAME_ID_GETSKILLTITLE), 0u);
}

TEST_F(HeroWindowTest, TheLevelGainsShowTheLastLevelsRiseAndCloseThemselvesInRealTime) {
    Heros().SetHeroLv(Knight, 3);
    auto *gains = OpenWindow<UpgradeDataLogic>(Args{Tools::FRAME_ID_UPGRADEDATA});
    ASSERT_NE(gains, nullptr);
    // The rise from level 2 to level 3 alone: attack goes from 14 to 16. Counted from level 1,
    // with its 12 attack, it would read +4.
    EXPECT_EQ(TextOf(gains->atktext), "+2");
    EXPECT_EQ(TextOf(gains->hptext), "+20");
    EXPECT_EQ(TextOf(gains->speedtext), "+1");
    NoticeLog going(NoticeID::CLOSE_GETSKILL);
    host::Time::SetTimeScale(0); // paused: the timer still runs
    // Still open at 4.9 seconds and going by 5.3, so the timer ends in between. The window itself
    // needs a little longer to disappear.
    StepSeconds(4.9);
    EXPECT_EQ(Open(Tools::FRAME_ID_UPGRADEDATA), 1u);
    StepSeconds(0.4);
    EXPECT_EQ(going.calls.size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_UPGRADEDATA), 0u);

    // The time scale is still 0 here, so the start of this second window also has to work while
    // paused.
    gains = OpenWindow<UpgradeDataLogic>(Args{Tools::FRAME_ID_UPGRADEDATA});
    StepSeconds(0.4);
    Tap(gains->closebtn);
    EXPECT_EQ(going.calls.size(), 2u);
    // Longer than the whole wait of the first window, so a timer left running would have sent a
    // third notice by now.
    StepSeconds(6);
    EXPECT_EQ(going.calls.size(), 2u); // the timer was stopped
}

TEST_F(HeroWindowTest, TheServiceBannerShowsItsRowAndLeavesAfterItsAnimations) {
    // The 1 after the frame ID picks the service row whose title, text and icon are compared
    // below.
    auto *banner = OpenWindow<GetServiceTitleLogic>(Args{Tools::FRAME_ID_GETSERVICETITLE, 1});
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(TextOf(banner->title), "servicetitle");
    EXPECT_EQ(TextOf(banner->info), "serviceinfo");
    EXPECT_EQ(banner->icon.Get()->SpritePath(), "Image/Item/gold");
    StepSeconds(2.5);
    EXPECT_EQ(Open(Tools::FRAME_ID_GETSERVICETITLE), 0u);
}

} // namespace
