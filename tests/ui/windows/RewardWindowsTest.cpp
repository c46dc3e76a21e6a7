/*
 * Opens the reveal window, the item list window and the older chest window with made-up bundles,
 * taps their controls and steps the clock, then checks what the player would see. The reveal does
 * not hold its pages itself: it asks for each as a separate frame and closes it again, so the
 * tests read its progress from logged add and close notices as well as from its own widgets. Most
 * checks therefore depend on time: a page follows the opening effect, and a further page follows
 * the tap on the last one by about half a second. The final test also renders the windows and
 * samples a pixel.
 */
#include "../../kit/frame/ModeScope.h"
#include "kit/frame/WindowFixture.h"

#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsEnums.h"
#include "gear/items/CrystalIcon.h"
#include "gear/items/Item.h"
#include "gear/items/ItemBar.h"
#include "gear/items/ItemList.h"
#include "gear/items/Itemicon.h"
#include "gear/items/ValueIcon.h"
#include "host/armature/Armature.h"
#include "host/render/Render.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/windows/BoxLogic.h"
#include "ui/windows/ItemListLogic.h"
#include "ui/windows/NewBoxLogic.h"

#include <cstdlib>

using namespace NuroGame;
using uitest::ModeScope;
using uitest::NoticeLog;

namespace {

constexpr int LIST = Tools::FRAME_ID_ITEMLIST_FRAME, SINGLE = Tools::FRAME_ID_EQUIP_SINGLE_FRAME,
              REVEAL = Tools::FRAME_ID_NEW_BOX_FRAME;

// The third argument of MakeItem is the amount for gold, but for a piece it carries the repeat
// mark: Equip(101, 1) is a repeated piece, which the list page turns into other rewards, and
// Equip(102) is a new one.
ItemObjPtr Equip(int id, int repeat = 0) {
    return MakeItem(Item::Equip, id, repeat);
}
ItemObjPtr Gold(int n) {
    return MakeItem(Item::Gold, 0, n);
}

// The shipped windows on the real window manager; pages are followed through the notices they send.
class RewardWindowsTest : public uitest::WindowTest {
protected:
    // Takes the last frame of that id and looks up the component on its window, giving null when
    // no such frame exists. The pointer belongs to the window, so fetch it again after a close and
    // reopen.
    template <class T> T *Logic(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<T>();
    }
    NewBoxLogic *Reveal(int quality, ItemObjList list) {
        Open(Args{REVEAL, quality, list});
        return Logic<NewBoxLogic>(REVEAL);
    }
    // The page windows the reveal has asked for so far: 66 with the item, 67 with its title.
    std::vector<std::string> Pages() const {
        // Built afresh from the whole log on each call, so the result grows over a test and its
        // size counts pages ever asked for, not pages now open. Argument 1 is an item record for a
        // single piece but a title key for a list; frames of other ids are passed over.
        std::vector<std::string> out;
        for (const Args &a : added.calls) {
            int id = ArgsTool::Get<int>(&a, 0);
            if (id == SINGLE)
                out.push_back("equip " + std::to_string(ArgsTool::GetRecord<ItemObj>(&a, 1)->itemID));
            else if (id == LIST)
                out.push_back("list " + ArgsTool::Get<std::string>(&a, 1));
        }
        return out;
    }
    // Ids come in the order the closes were announced, which lets tests check that a page goes
    // before the reveal beneath it.
    std::vector<int> Closed() const {
        std::vector<int> out;
        for (const Args &a : closed.calls)
            out.push_back(ArgsTool::Get<int>(&a, 0));
        return out;
    }
    // Asks for the state in the hierarchy, so a button whose own flag is on still counts as hidden
    // under an inactive parent. A null component counts as hidden too.
    static bool Shown(host::Component *c) { return c && c->GetObject()->ActiveInHierarchy(); }
    static std::string Label(NewBoxLogic *w) { return w->btntext.Get()->GetText(); }
    void TapNext(NewBoxLogic *w) { TapOn(w->next.Get()->GetObject()); }
    // Long enough to carry the reveal past its opening effect, which is still playing after 0.2
    // seconds, and up to its first page.
    void FinishOpening() { StepSeconds(1.5); }

    // Both logs are members, so they listen before the test body opens anything and start empty
    // for each test.
    NoticeLog added{NoticeID::ADD_FRAME};
    NoticeLog closed{NoticeID::FRAME_CLOSE};
};

TEST_F(RewardWindowsTest, ThreePiecesOfEquipmentEachGetAPageThenTheWholeBundleIsListed) {
    // Only the three pieces get pages of their own, in bundle order: 101, 201, 102. The gold and
    // the diamonds between them appear first on the closing list.
    NewBoxLogic *w = Reveal(3, {Equip(101), Gold(50), Equip(201), MakeItem(Item::Diamond, 0, 5), Equip(102)});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->index, 0);
    EXPECT_FALSE(Shown(w->next.Get()));
    EXPECT_EQ(w->box.Get()->SpritePath(), "Images/ui/all/box_bottom_3");
    EXPECT_TRUE(w->effect.Get()->IsPlaying());
    EXPECT_TRUE(Pages().empty());

    FinishOpening();
    EXPECT_FALSE(Shown(w->closeeffect.Get()));
    // Each pass checks one page, taps on and waits out the gap. The 0.4 seconds fall short of the
    // half-second delay and the further 0.2 pass it, so the next pass starts with the next page
    // up; after 102 that page is the list.
    for (int id : {101, 201, 102}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(Pages().back(), "equip " + std::to_string(id));
        EXPECT_TRUE(Shown(w->next.Get()));
        EXPECT_TRUE(Shown(w->skip.Get()));
        EXPECT_EQ(Label(w), "Next");
        TapNext(w);
        // The page closes on the tap itself, while its successor comes only after the delay.
        EXPECT_EQ(Closed().back(), SINGLE);
        // Between two pages no button is offered.
        EXPECT_FALSE(Shown(w->next.Get()));
        EXPECT_FALSE(Shown(w->skip.Get()));
        StepSeconds(0.4);
        EXPECT_EQ(Pages().back(), "equip " + std::to_string(id));
        StepSeconds(0.2);
    }
    // Three pieces and one list make the four pages. The total title goes with several pieces; a
    // bundle with a single piece gets the plain get_item key, even with gold beside it.
    EXPECT_EQ(Pages().back(), "list get_item_total");
    EXPECT_EQ(Pages().size(), 4u);
    EXPECT_TRUE(Shown(w->next.Get()));
    EXPECT_FALSE(Shown(w->skip.Get()));
    EXPECT_EQ(Label(w), "Close");

    // The list page shows the bundle as it was given, one icon each.
    auto *page = Logic<ItemListLogic>(LIST);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.Get()->GetText(), "All rewards");
    EXPECT_EQ(page->Icons().size(), 5u);

    // Drops the three closes of the piece pages, so the comparison below sees only what the last
    // tap does: the list goes first, then the reveal.
    closed.calls.clear();
    TapNext(w);
    EXPECT_EQ(Closed(), (std::vector<int>{LIST, REVEAL}));
}

TEST_F(RewardWindowsTest, OnePieceBesideOtherItemsHasNoSkipAndEndsOnTheListOfOneReward) {
    NewBoxLogic *w = Reveal(1, {Gold(10), Equip(101)});
    FinishOpening();
    EXPECT_EQ(Pages(), (std::vector<std::string>{"equip 101"}));
    // With one piece there is nothing to skip over, yet the button still reads Next because the
    // list is to follow.
    EXPECT_FALSE(Shown(w->skip.Get()));
    EXPECT_EQ(Label(w), "Next");
    TapNext(w);
    StepSeconds(0.6);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"equip 101", "list get_item"}));
    EXPECT_EQ(Label(w), "Close");
}

TEST_F(RewardWindowsTest, ABundleOfExactlyOnePieceEndsOnItsPageWithClose) {
    NewBoxLogic *w = Reveal(9, {Equip(201)});
    FinishOpening();
    EXPECT_EQ(Pages(), (std::vector<std::string>{"equip 201"}));
    EXPECT_TRUE(w->OnlyOneEquip());
    EXPECT_EQ(Label(w), "Close");
    // The piece is the whole bundle, so its page is also the last one and a single tap closes page
    // and reveal together.
    TapNext(w);
    EXPECT_EQ(Closed(), (std::vector<int>{SINGLE, REVEAL}));
    // Twice the usual gap between pages, so a list that had been scheduled would have shown up by
    // now.
    StepSeconds(1);
    EXPECT_EQ(Pages().size(), 1u); // no list
}

TEST_F(RewardWindowsTest, SkipLeavesTheEquipmentPagesForTheListAfterHalfASecond) {
    NewBoxLogic *w = Reveal(5, {Equip(101), Equip(102), Equip(103), Equip(104)});
    FinishOpening();
    ASSERT_EQ(Pages(), (std::vector<std::string>{"equip 101"}));
    TapOn(w->skip.Get()->GetObject());
    EXPECT_EQ(Closed(), (std::vector<int>{SINGLE}));
    // -1 stands for the list instead of a position among the pieces, and it is set at the skip,
    // before the list has been asked for.
    EXPECT_EQ(w->index, -1);
    StepSeconds(0.4);
    EXPECT_EQ(Pages().size(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"equip 101", "list get_item_total"}));
}

TEST_F(RewardWindowsTest, ATapDuringTheOpeningStopsItAndShowsTheFirstPageAtOnce) {
    // Without any equipment the first page is already the list, so index goes straight to -1 and
    // the button to Close.
    NewBoxLogic *w = Reveal(6, {Gold(30)});
    StepSeconds(0.2);
    ASSERT_TRUE(w->effect.Get()->IsPlaying());
    EXPECT_TRUE(Pages().empty());
    TapOn(w->closeeffect.Get()->GetObject());
    EXPECT_FALSE(w->effect.Get()->GetObject()->ActiveSelf());
    EXPECT_FALSE(Shown(w->closeeffect.Get()));
    // No time is stepped after the tap, so the page must be asked for within the tap's own
    // handling.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"list get_item"}));
    EXPECT_EQ(w->index, -1);
    EXPECT_EQ(Label(w), "Close");
    // Nothing more comes when the opening would have ended.
    StepSeconds(1.5);
    EXPECT_EQ(Pages().size(), 1u);
}

TEST_F(RewardWindowsTest, ClosingAsksForTheFightTutorialOnlyInTheHomeCityBetweenTheTwoTutorials) {
    // box and fight say whether each tutorial is recorded as done. Only the first row meets all
    // three conditions: normal mode, box done, fight not yet done. Each other row breaks exactly
    // one of them.
    struct Case {
        ProcessType mode;
        bool box, fight, asked;
    } cases[] = {{ProcessType::Normal, true, false, true},
                 {ProcessType::Normal, false, false, false},
                 {ProcessType::Normal, true, true, false},
                 {ProcessType::Level, true, false, false}};
    for (const Case &c : cases) {
        // Packs the case into one number for failure output: the last two digits are box and
        // fight, so 10 at the end means box done and fight open.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.box * 10 + c.fight);
        ModeScope::EnterClosed(c.mode);
        DataModule::Instance()->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Box), c.box);
        DataModule::Instance()->SetTutorialRecord(static_cast<int>(TutorialIDEnum::Fight), c.fight);
        // Created inside the loop so that each case counts its notices from zero.
        NoticeLog tutorial(NoticeID::MAINCITY_TUTORIAL_SHOW);
        NewBoxLogic *w = Reveal(1, {Gold(1)});
        FinishOpening();
        TapNext(w);
        ASSERT_EQ(tutorial.calls.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(ArgsTool::Get<int>(&tutorial.calls[0], 0), static_cast<int>(TutorialIDEnum::Fight));
        }
        StepSeconds(1);
        // Open with a bare id counts the frames of that id, while Open with Args opens one. Zero
        // here means the next case does not start on top of a closing reveal.
        EXPECT_EQ(Open(REVEAL), 0u);
    }
}

TEST_F(RewardWindowsTest, TheListPageTurnsRepeatedPiecesIntoOneMergedLineOfTheirRewards) {
    // Pieces 101 and 201 repeat into 100 and 200 gold and two crystals of a kind each; 102 is new.
    ItemObjList list{Equip(101, 1), Gold(5), Equip(201, 1), Equip(102)};
    Open(Args{LIST, std::string("get_item"), list});
    auto *page = Logic<ItemListLogic>(LIST);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.Get()->GetText(), "You got");
    ASSERT_EQ(page->Icons().size(), 4u); // the bundle itself unmerged, in order
    EXPECT_TRUE(page->Icons()[1].Get()->valueicon.Get()->GetObject()->ActiveSelf());
    EXPECT_TRUE(page->Icons()[0].Get()->equipicon.Get()->GetObject()->ActiveSelf());
    ASSERT_TRUE(page->extracontent.Get()->ActiveSelf());
    ASSERT_EQ(page->Extras().size(), 3u);
    // The gold line is 100 + 200 = 300: the two conversions are merged, but the 5 gold already in
    // the bundle is not added, since it has its own icon above.
    const char *lines[][2] = {{"Gold", "+300"}, {"Red crystals", "+2"}, {"Blue crystals", "+2"}};
    const int types[] = {Item::Gold, Item::Crystal0, Item::Crystal1};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->Extras()[i].Get()->Name.Get()->GetText(), lines[i][0]);
        EXPECT_EQ(page->Extras()[i].Get()->Num.Get()->GetText(), Item::ItemTypeToStr(types[i]) + lines[i][1]);
    }
    EXPECT_EQ(list.size(), 4u); // the opener's list is left as it was
    // The closed page needs a moment to leave the manager before the same id is opened again.
    Close(LIST);
    StepSeconds(0.5);

    // With no repeated piece there is nothing to convert, so the extra block is hidden and holds
    // no lines.
    Open(Args{LIST, std::string("home_main_box"), ItemObjList{Gold(5), Equip(102)}});
    page = Logic<ItemListLogic>(LIST);
    EXPECT_FALSE(page->extracontent.Get()->ActiveSelf());
    EXPECT_TRUE(page->Extras().empty());
}

TEST_F(RewardWindowsTest, TheOlderChestWindowListsTheBundleAndItsFirstTapOnlyEndsTheOpening) {
    ItemObjList list{Gold(10), MakeItem(Item::Diamond, 0, 2), Gold(5)};
    Open(Args{Tools::FRAME_ID_BOX, 1, list});
    auto *w = Logic<BoxLogic>(Tools::FRAME_ID_BOX);
    ASSERT_NE(w, nullptr);
    // Unlike the list page, this window merges equal kinds: 10 and 5 gold become one row of 15, so
    // three items give two rows.
    ASSERT_EQ(w->weaponslayout.Get()->Rows().size(), 2u);
    EXPECT_EQ(w->weaponslayout.Get()->Rows()[1].Get()->text.Get()->GetText(), "15");
    StepSeconds(0.3);
    // The same control has two jobs: while the effect runs a tap only ends it, and the next tap
    // closes the window.
    TapOn(w->close.Get()->GetObject());
    EXPECT_FALSE(w->effect.Get()->GetObject()->ActiveSelf());
    EXPECT_TRUE(Closed().empty());
    TapOn(w->close.Get()->GetObject());
    EXPECT_EQ(Closed(), (std::vector<int>{Tools::FRAME_ID_BOX}));
}

} // namespace

namespace {

// Looked at as a player would: the opened chest with its list page above the button. Set NURO_SCREENSHOT_DIR
// to keep the pictures.
TEST_F(RewardWindowsTest, TheRevealAndItsListDrawOnThePortraitScreen) {
    host::RenderOptions o;
    o.headless = true;
    // Needed for reading a pixel back below.
    o.keepLastFrame = true;
    ASSERT_TRUE(host::Render::Start(World(), o));
    const char *dir = std::getenv("NURO_SCREENSHOT_DIR");
    NewBoxLogic *w = Reveal(6, {Gold(1200), MakeItem(Item::Diamond, 0, 60), MakeItem(Item::PP, 0, 5),
                                MakeItem(Item::Exp, 0, 350), MakeItem(Item::TalentExp, 0, 40)});
    StepSeconds(0.4);
    if (dir)
        host::Render::SaveScreenshot(std::string(dir) + "/reveal_opening.png");
    FinishOpening();
    if (dir)
        host::Render::SaveScreenshot(std::string(dir) + "/reveal_list.png");
    ASSERT_NE(Logic<ItemListLogic>(LIST), nullptr);
    // The button below the page: green in the middle of the bottom.
    host::Color c = host::Render::LastFramePixel(375 - 120, 667 + 560);
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, 0.4f);
    TapNext(w);
    StepSeconds(0.5);
    host::Render::Stop();
    EXPECT_EQ(Open(REVEAL), 0u);
    EXPECT_EQ(Open(LIST), 0u);
}

} // namespace
