// The talent window, its nodes and lines, and the talent board on the real window manager and modules.
#include "GearWindowFixture.h"

#include "core/cost/CostReason.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/talents/SingleHeroTalent.h"
#include "gear/talents/TalentBoard.h"
#include "gear/talents/TalentIconItem.h"
#include "gear/talents/TalentLogic.h"
#include "gear/talents/TalentModule.h"
#include "host/armature/Armature.h"
#include "host/scene/Templates.h"
#include "host/widgets/Toggle.h"
#include "kit/popup/TipsLogic.h"

using namespace NuroGame;
using geartest::Knight;

namespace {

// Opens the talent window for the current hero and reads its tree as lists of flags: which nodes
// can be raised, and which lines between nodes are lit. Tests change levels, experience and gold
// through the data module, then act by tapping or by calling a node's LevelUp. Free points equal
// the hero's talent level less what is already learned, so level 3 with nothing learned gives 3.
// The last test builds a talent board by hand and feeds it a notice.
class TalentWindowTest : public geartest::GearFixtureTest {
protected:
    TalentLogic *OpenTalents() {
        auto *w = OpenWindow<TalentLogic>(Args{Tools::FRAME_ID_TALENT});
        StepSeconds(0.4);
        return w;
    }
    // The index is not checked, so callers stay below the four nodes that the first test asserts.
    TalentIconItem *Node(TalentLogic *w, size_t i) { return w->items[i].Get(); }
    // One flag for each node in the order of items: true where the node can be raised now.
    std::vector<bool> Circles(TalentLogic *w) {
        std::vector<bool> out;
        for (auto &item : w->items)
            out.push_back(Shown(item.Get()->bluecircle));
        return out;
    }
    // Reads each line's own active flag, so the answer does not depend on whether its parents are
    // shown.
    std::vector<bool> Lines(TalentLogic *w) {
        std::vector<bool> out;
        for (auto &line : w->lineImgs)
            out.push_back(line.Get()->GetObject()->ActiveSelf());
        return out;
    }
    // Takes the text before closing the box and then closes it, so the next call cannot read an
    // old message.
    std::string Tip() {
        auto *tips = Logic<TipsLogic>(Tools::FRAME_ID_TIPS);
        std::string text = tips ? TextOf(tips->text) : "(no box)";
        Close(Tools::FRAME_ID_TIPS);
        StepSeconds(0.3);
        return text;
    }
};

TEST_F(TalentWindowTest, TheTreeOpensOnTheCurrentHerosTalentsWithWhatCanBeLearned) {
    TalentLogic *w = OpenTalents();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->heroid, Knight);
    // -1 means no talent is chosen. The button that raises a talent stays hidden in that state.
    EXPECT_EQ(w->curtalentid, -1);
    ASSERT_EQ(w->items.size(), 4u);
    ASSERT_EQ(w->lineImgs.size(), 3u);
    for (size_t i = 0; i < 4; ++i) {
        // The ID is the hero's ID times 100 plus the position counted from 1, so the Knight's
        // nodes run from 600101 to 600104.
        EXPECT_EQ(Node(w, i)->talentid, Knight * 100 + static_cast<int>(i) + 1);
        EXPECT_EQ(TextOf(Node(w, i)->leveltext), "Lv.0");
        EXPECT_TRUE(Node(w, i)->icon.Get()->grey);
    }
    EXPECT_EQ(TextOf(w->curlvtext), "Lv1");
    EXPECT_EQ(TextOf(w->nextlvtext), "Lv2");
    EXPECT_EQ(TextOf(w->pointtext), "talent_left_point1");
    EXPECT_EQ(TextOf(w->exptext), "0/10");
    EXPECT_EQ(TextOf(w->costtext), "i1<c6>50</c6>"); // short of gold: the amount in red
    // One point: the two first nodes are open, the third waits for the first, the fourth for level 3.
    EXPECT_EQ(Circles(w), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Lines(w), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(w->talentlevelupbtn));
    // The summary panel heads the window.
    EXPECT_NE(w->heronode.Get()->GetComponentInChildren<HeroShortDesc>(), nullptr);
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(TalentWindowTest, ChoosingAndLearningATalentSpendsThePointAndLightsItsNode) {
    TalentLogic *w = OpenTalents();
    TapOn(Node(w, 0)->GetObject());
    EXPECT_EQ(w->curtalentid, Knight * 100 + 1);
    EXPECT_TRUE(Shown(w->talentlevelupbtn));
    EXPECT_TRUE(Shown(w->selicon));
    EXPECT_TRUE(Shown(Node(w, 0)->levelupbtn));
    EXPECT_NE(TextOf(w->desctext).find("talent1"), std::string::npos);
    std::string before = TextOf(w->desctext);
    // The chosen node again: nothing is redrawn.
    NoticeUI::Broadcast(NoticeID::TALENT_ITEM_CLICK, Args{Knight * 100 + 1});
    EXPECT_EQ(TextOf(w->desctext), before);

    Tap(w->talentlevelupbtn);
    SingleHeroTalent *tree = TalentModule::Get(Knight);
    EXPECT_EQ(tree->TalentLevelDic[Knight * 100 + 1], 1);
    EXPECT_EQ(TextOf(Node(w, 0)->leveltext), "Lv.1");
    EXPECT_FALSE(Node(w, 0)->icon.Get()->grey);
    EXPECT_TRUE(Node(w, 0)->anim.Get()->IsPlaying());
    EXPECT_EQ(TextOf(w->pointtext), "talent_left_point0");
    // No point left: nothing can be raised.
    EXPECT_EQ(Circles(w), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(Shown(w->talentlevelupbtn));
    EXPECT_FALSE(Shown(Node(w, 0)->levelupbtn));
    // One lit node is not enough for a line, because a line needs both of its ends lit.
    EXPECT_EQ(Lines(w), (std::vector<bool>{false, false, false}));
}

TEST_F(TalentWindowTest, TheHeroLevelUpIsRefusedUntilExperienceAndCostAreThereAndAtTheTop) {
    TalentLogic *w = OpenTalents();
    // Neither experience nor gold is there yet, and the message names experience, so that is
    // checked first. Once it is filled, gold is refused next.
    Tap(w->herolevelupbtn);
    EXPECT_EQ(Tip(), "talent_tip_low_exp");
    Data().SetPlayerTalentExp(Knight, 10);
    Tap(w->herolevelupbtn);
    EXPECT_EQ(Tip(), "no_gold");
    EXPECT_EQ(Data().GetPlayerTalentLv(Knight), 1);

    // 60 gold less the cost of 50 leaves 10, and the 10 experience are used up by the level, which
    // leaves 0.
    Data().ChangeGold(60, CostReason::GM);
    Tap(w->herolevelupbtn);
    EXPECT_EQ(Data().GetPlayerTalentLv(Knight), 2);
    EXPECT_EQ(Data().Gold(), 10);
    EXPECT_EQ(Data().GetPlayerTalentExp(Knight), 0);
    EXPECT_EQ(TextOf(w->curlvtext), "Lv2");
    EXPECT_EQ(TextOf(w->goldtext), "10");
    EXPECT_TRUE(w->blueanim.Get()->IsPlaying());
    EXPECT_EQ(TextOf(w->pointtext), "talent_left_point2");

    // Learn the first node, then the third opens and its line lights once both are lit.
    Node(w, 0)->LevelUp();
    EXPECT_EQ(Circles(w), (std::vector<bool>{true, true, true, false}));
    Node(w, 2)->toggle.Get()->SetIsOn(true);
    Node(w, 2)->LevelUp();
    EXPECT_EQ(Lines(w), (std::vector<bool>{true, false, false}));

    Data().SetPlayerTalentLv(Knight, 3);
    Close(Tools::FRAME_ID_TALENT);
    StepSeconds(0.3);
    // The level was written behind the window's back, so it is opened anew to draw the top-level
    // state: a full bar and no cost, numbers or next level.
    w = OpenTalents();
    EXPECT_EQ(TextOf(w->exptext), "");
    EXPECT_FLOAT_EQ(w->expbar.Get()->FillAmount(), 1.0f);
    EXPECT_EQ(TextOf(w->costtext), "");
    EXPECT_FALSE(Shown(w->nextlvtext));
    EXPECT_FALSE(w->herolevelupbtn.Get()->IsInteractable());
    // Called directly because the button is disabled at the top. The method must refuse by itself
    // as well.
    w->HeroLevelUp();
    EXPECT_EQ(Tip(), "talent_tip_hero_max_lv");
}

TEST_F(TalentWindowTest, AResetGreysEveryNodeHidesEveryLineAndForgetsTheChoice) {
    // Set before the opening, so three points are there for the three nodes learned below.
    Data().SetPlayerTalentLv(Knight, 3);
    TalentLogic *w = OpenTalents();
    Node(w, 0)->LevelUp();
    Node(w, 1)->LevelUp();
    Node(w, 2)->LevelUp();
    EXPECT_EQ(Lines(w), (std::vector<bool>{true, true, false}));
    // Chosen but not learned: the reset has to forget a choice even when no point went into it.
    TapOn(Node(w, 3)->GetObject());
    EXPECT_EQ(w->curtalentid, Knight * 100 + 4);

    Tap(w->resetbtn);
    EXPECT_EQ(w->curtalentid, -1);
    EXPECT_FALSE(Shown(w->selicon));
    EXPECT_EQ(TextOf(w->desctext), "");
    EXPECT_FALSE(Shown(w->talentlevelupbtn));
    EXPECT_EQ(Lines(w), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(w->redanim.Get()->IsPlaying());
    // The three spent points all come back.
    EXPECT_EQ(TextOf(w->pointtext), "talent_left_point3");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(Node(w, i)->leveltext), "Lv.0");
        EXPECT_TRUE(Node(w, i)->icon.Get()->grey);
        EXPECT_FALSE(Node(w, i)->toggle.Get()->IsOn());
    }
    // The next level-up lights the lines again by the lit-node rule.
    Node(w, 1)->LevelUp();
    EXPECT_EQ(Lines(w), (std::vector<bool>{false, false, false}));
    Node(w, 0)->LevelUp();
    EXPECT_EQ(Lines(w), (std::vector<bool>{false, true, false}));
}

TEST_F(TalentWindowTest, TheTalentBoardShowsATalentClickedElsewhere) {
    host::Object *o = host::Object::Create("Board", ui);
    auto *text = host::Object::Create("Text", o)->AddComponent<host::Text>();
    auto *icon = host::Object::Create("Icon", o)->AddComponent<host::Image>();
    auto *board = o->AddComponent<TalentBoard>();
    board->text = host::Ref<host::Text>(text);
    board->icon = host::Ref<host::Image>(icon);
    // Both references are set before this call, and the icon is hidden after it until a talent is
    // clicked.
    board->Awake();
    EXPECT_FALSE(icon->GetObject()->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::CLICK_TALENT, Args{Knight * 100 + 2, 1, true});
    EXPECT_TRUE(icon->GetObject()->ActiveSelf());
    EXPECT_EQ(icon->SpritePath(), "Image/Talent/might");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the text free.
    EXPECT_EQ(text->GetText().rfind("talent2", 0), 0u);
}

} // namespace
