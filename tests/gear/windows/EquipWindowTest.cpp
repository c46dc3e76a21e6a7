// The equipment windows and their widgets and texts on the real window manager and the real modules.
#include "GearWindowFixture.h"

#include "core/cost/CostReason.h"
#include "core/items/ItemObj.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipDetail.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipWindows.h"
#include "gear/items/CrystalIcon.h"
#include "host/scene/Templates.h"
#include "host/widgets/RectTransform.h"
#include "kit/popup/TipsLogic.h"

using namespace NuroGame;
using namespace geartest;
using uitest::NoticeLog;

namespace {

// The star of piece 101 at the moment its star-up popup is asked for.
struct StarAtOpen {
    // The callback holds a pointer to this object, so the destructor has to unregister exactly
    // what is registered here, or a later notice would call into a dead object.
    StarAtOpen() { NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&StarAtOpen::On>(this)); }
    ~StarAtOpen() { NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&StarAtOpen::On>(this)); }
    void On(NoticeID, Args *args) {
        // Argument 0 of the notice is the frame id; requests for other frames leave the star
        // untouched.
        if (ArgsTool::Get<int>(args, 0) == Tools::FRAME_ID_EQUIP_STARUP_FRAME)
            star = EquipModule::Instance()->GetStruct(101).equipStar;
    }
    // Stays 0 if the popup is never asked for, which the expected 4 would expose.
    int star = 0;
};

// Tests light pieces to own them, equip them to fill a slot, then drive the windows by taps and
// check both the stored data and the widgets. The details window has four pages: 0 is the
// overview, 1 the star-up, 2 the level-up and 3 the comparison. On leaving the overview, a second
// set of widgets appears only after half a second, hence the many 0.6 second steps.
class EquipWindowTest : public GearFixtureTest {
protected:
    EquipModule &Equips() { return *EquipModule::Instance(); }
    EquipDetailsFrame *OpenDetails(int id) {
        auto *w = OpenWindow<EquipDetailsFrame>(Args{Tools::FRAME_ID_EQUIPDETAILS_FRAME, id});
        StepSeconds(0.4);
        return w;
    }
    // Gives one id per cell in display order, with 0 for an empty cell. It is a copy, so it has to
    // be taken again after each tap that changes the list.
    static std::vector<int> Ids(const std::vector<host::Ref<EquipBagItem>> &cells) {
        std::vector<int> out;
        for (auto &c : cells)
            out.push_back(c.Get()->equipID);
        return out;
    }
    static float X(const host::Ref<EquipDetail> &panel) {
        return panel.Get()->GetObject()->GetComponent<host::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(EquipWindowTest, TheBagListsEverySwitchedOnSlotAndTheEyeKeepsOnlyOwnedPieces) {
    // At least 20 cells, then whole rows of five: 23 pieces give 25 cells.
    EXPECT_EQ(EquipBagLogic::CellCount(7), 20);
    EXPECT_EQ(EquipBagLogic::CellCount(20), 20);
    EXPECT_EQ(EquipBagLogic::CellCount(23), 25);
    // Light makes a piece owned and EquipIt puts it on; 101, 103 and 104 stay unowned.
    Equips().Light(102);
    Equips().Light(105);
    Equips().EquipIt(105);
    auto *w = OpenWindow<EquipBagLogic>(Args{Tools::FRAME_ID_EQUIPBAG});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.4);
    ASSERT_EQ(w->Cells().size(), 20u);
    // With the eye untouched, unowned pieces are listed too, and zeros pad the list to 20.
    std::vector<int> all = {101, 102, 103, 104, 105};
    all.resize(20, 0);
    EXPECT_EQ(Ids(w->Cells()), all);
    // Not owned: grey; the worn piece carries its mark.
    EXPECT_TRUE(w->Cells()[0].Get()->icon.Get()->icon.Get()->grey);
    EXPECT_FALSE(w->Cells()[1].Get()->icon.Get()->icon.Get()->grey);
    EXPECT_TRUE(Shown(w->Cells()[4].Get()->wornmark));
    EXPECT_FALSE(Shown(w->Cells()[0].Get()->wornmark));
    EXPECT_FALSE(Shown(w->Cells()[19].Get()->icon));

    Tap(w->switches[0].on); // slot 0 off: 101 and 105 go
    EXPECT_FALSE(w->checks[0]);
    EXPECT_TRUE(Shown(w->switches[0].off));
    // Without 101 and 105 the list closes up to 102, 103, 104, so index 3 is the first empty cell.
    EXPECT_EQ(Ids(w->Cells())[0], 102);
    EXPECT_EQ(Ids(w->Cells())[3], 0);
    // The two filters combine: of 102, 103 and 104 only 102 is owned, so index 1 becomes empty.
    Tap(w->eye);
    EXPECT_TRUE(w->onlyhave);
    EXPECT_TRUE(Shown(w->eyeoff));
    EXPECT_EQ(Ids(w->Cells())[0], 102);
    EXPECT_EQ(Ids(w->Cells())[1], 0);
    // Slot 0 comes back with the eye still set, so 105 returns but the unowned 101 does not.
    Tap(w->switches[0].off);
    EXPECT_EQ(Ids(w->Cells())[1], 105);

    NoticeLog added(NoticeID::ADD_FRAME);
    // The switches have just refilled the grid; the frames let it settle before a tap aimed at a
    // cell's position.
    StepFrames(2);
    TapOn(w->Cells()[1].Get()->GetObject());
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 0), Tools::FRAME_ID_EQUIPDETAILS_FRAME);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 1), 105);
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(EquipWindowTest, TheCompareButtonWearsTakesOffOrComparesAndReplaceSwaps) {
    Equips().Light(101);
    Equips().Light(105);
    EquipDetailsFrame *w = OpenDetails(101);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Page, 0);
    // The tags tell what the one button will do: equiptags when the slot is empty, downtags when
    // this piece is worn, comparetags when another piece is worn there.
    EXPECT_TRUE(Shown(w->equiptags[0]));
    EXPECT_FLOAT_EQ(X(w->basepanel), -100.0f);
    EXPECT_FALSE(Shown(w->comppanel));
    Tap(w->compbtns[0]); // the slot is empty: wear it
    EXPECT_EQ(Data().GetEquipSlot(0), 101);
    EXPECT_TRUE(Shown(w->downtags[0]));
    Tap(w->compbtns[0]); // worn: take it off, stay on the overview
    EXPECT_EQ(Data().GetEquipSlot(0), 0);
    EXPECT_EQ(w->Page, 0);
    // The window shows the piece it was opened with, so it is closed before 105 is opened.
    Close(Tools::FRAME_ID_EQUIPDETAILS_FRAME);
    StepSeconds(0.3);

    // 101 and 105 share slot 0, which is what makes a comparison possible.
    Equips().EquipIt(101);
    w = OpenDetails(105);
    EXPECT_TRUE(Shown(w->comparetags[0]));
    Tap(w->compbtns[0]); // another piece is worn there: compare
    EXPECT_EQ(w->Page, 3);
    // On this page compequip is the worn piece; on the level-up page it is the same piece one
    // level higher.
    EXPECT_EQ(w->compequip.equipID, 101);
    EXPECT_TRUE(Shown(w->pagetitles[2]));
    EXPECT_FALSE(Shown(w->compbtns[0]));
    EXPECT_FALSE(Shown(w->replacebtn)); // the second set and replace come after the half second
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(w->replacebtn));
    EXPECT_TRUE(Shown(w->compbtns[1]));
    EXPECT_TRUE(Shown(w->comppanel));
    // The base panel slides from -100 to -187.5 while the other settles at 187.5, so the pair ends
    // centred around zero. The tolerance allows for a slide that stops slightly off.
    EXPECT_NEAR(X(w->basepanel), -187.5f, 0.5f);
    EXPECT_NEAR(X(w->comppanel), 187.5f, 0.5f);
    // The arrows compare 105 (ATK 10, HP 50) with the worn 101: equal, so none.
    EXPECT_EQ(TextOf(w->basepanel.Get()->attrstext).find("⬆"), std::string::npos);

    // One tap swaps the slot from 101 to 105 and returns to the overview, where 105 now counts as
    // the worn piece and gets the take-off tag.
    Tap(w->replacebtn);
    EXPECT_EQ(Data().GetEquipSlot(0), 105);
    EXPECT_EQ(w->Page, 0);
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(w->downtags[0]));
    EXPECT_TRUE(Shown(w->compbtns[0]));
    NoticeLog closed(NoticeID::FRAME_CLOSE);
    Tap(w->backbtn); // on the overview, back closes
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), Tools::FRAME_ID_EQUIPDETAILS_FRAME);
}

TEST_F(EquipWindowTest, UpgradingPaysOnceOpensItsPopupAndTheWindowFollowsWhenThePopupGoes) {
    Equips().Light(101);
    // The difference brings the gold to exactly 150, whatever the player started with. One upgrade
    // for 100 leaves 50, which is too little for the next.
    Data().ChangeGold(150 - Data().Gold(), CostReason::GM);
    EquipDetailsFrame *w = OpenDetails(101);
    Tap(w->lvbtns[0]);
    EXPECT_EQ(w->Page, 2);
    EXPECT_EQ(w->compequip.equipLv, 2);
    // Read this as the mark i1 followed by 100, not as the number 1100.
    EXPECT_EQ(TextOf(w->costtext), "i1100"); // the gold mark, then the amount
    // Level 2 turns the first attribute into ATK +20: the preview says so.
    EXPECT_NE(TextOf(w->comppanel.Get()->attrstext).find("atk+20"), std::string::npos);
    StepSeconds(0.6);
    // Made before the taps, as the popup is requested during the first one while the level notice
    // comes only when the popup leaves.
    NoticeLog added(NoticeID::ADD_FRAME), levelled(NoticeID::EQUIPLV);
    Tap(w->upgradebtn);
    Tap(w->upgradebtn); // within the half second: ignored
    EXPECT_EQ(Data().Gold(), 50);
    // The level is stored as soon as the cost is paid, while the popup is still playing; only the
    // window waits.
    EXPECT_EQ(Equips().GetStruct(101).equipLv, 2);
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 0), Tools::FRAME_ID_EQUIP_LEVELUP_FRAME);
    auto *popup = Logic<EquipLevelupEffect>(Tools::FRAME_ID_EQUIP_LEVELUP_FRAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->leveltext), "Lv.2");
    StepSeconds(1.5); // the effect ends, the popup goes and says so
    EXPECT_EQ(Open(Tools::FRAME_ID_EQUIP_LEVELUP_FRAME), 0u);
    ASSERT_EQ(levelled.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&levelled.calls[0], 0), 101);
    // After the notice the window previews the next step, from level 2 to 3.
    EXPECT_EQ(w->compequip.equipLv, 3);

    // Short of gold: the tips box with the cost's key, and nothing paid.
    StepSeconds(0.6);
    Tap(w->upgradebtn);
    EXPECT_EQ(Equips().GetStruct(101).equipLv, 2);
    auto *tips = Logic<TipsLogic>(Tools::FRAME_ID_TIPS);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(TextOf(tips->text), "no_gold");
}

TEST_F(EquipWindowTest, TheStarUpPopupOpensBeforeTheStarRisesAndAFullPieceFallsBackToTheOverview) {
    Equips().Light(101);
    // This adds to the balance instead of setting it, so the 45 expected below depends on what the
    // player starts with.
    Data().ChangeDiamond(50, CostReason::GM);
    // Four stars is one below full, so a single star-up reaches the limit of 5.
    Data().SetEquipStar(101, 4);
    EquipDetailsFrame *w = OpenDetails(101);
    // The watcher must be registered before the upgrade tap. It reads 4 while the data holds 5
    // right after, which proves that the popup is requested before the star is raised.
    StarAtOpen seen;
    Tap(w->starbtns[0]);
    EXPECT_EQ(w->Page, 1);
    EXPECT_FALSE(Shown(w->crystalbar)); // the crystal bar comes with the second set
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(w->crystalbar));
    Tap(w->upgradebtn);
    EXPECT_EQ(seen.star, 4);
    EXPECT_EQ(Equips().GetStruct(101).equipStar, 5);
    EXPECT_EQ(Data().Diamond(), 45);
    // The page stays until the popup goes; then star 5 has no page 1.
    EXPECT_EQ(w->Page, 1);
    auto *popup = Logic<EquipStarupEffect>(Tools::FRAME_ID_EQUIP_STARUP_FRAME);
    Tap(popup->catcher); // a tap ends the effect at once
    // Much shorter than the 1.5 seconds given to the level-up popup, so the popup is gone because
    // of the tap.
    StepSeconds(0.3);
    EXPECT_EQ(Open(Tools::FRAME_ID_EQUIP_STARUP_FRAME), 0u);
    EXPECT_EQ(w->Page, 0);
    StepSeconds(0.6);
    // At full stars the button is disabled and the full tag replaces the one that invites a
    // star-up.
    EXPECT_FALSE(w->starbtns[0].Get()->IsInteractable());
    EXPECT_TRUE(Shown(w->fullstartags[0]));
    EXPECT_FALSE(Shown(w->canstartags[0]));
    // Even a direct request for page 1 ends on the overview, so the rule sits in GoPage and not
    // just in the disabled button.
    w->GoPage(1, false);
    EXPECT_EQ(w->Page, 0);
}

TEST_F(EquipWindowTest, ThePickerListsOwnedPiecesAndChoosesOnlyOnesWithRandomAttributes) {
    // At least 30 cells, then rows of five: 31 pieces give 35.
    EXPECT_EQ(SelectEquipLogic::CellCount(0), 30);
    EXPECT_EQ(SelectEquipLogic::CellCount(31), 35);
    auto *empty = OpenWindow<SelectEquipLogic>(Args{Tools::FRAME_ID_EQUIP_SELECT_FRAME});
    EXPECT_TRUE(Shown(empty->emptymark));
    // The cells are made even when nothing is owned; the mark is shown along with them.
    EXPECT_EQ(empty->Cells().size(), 30u);
    Close(Tools::FRAME_ID_EQUIP_SELECT_FRAME);
    StepSeconds(0.3);

    Equips().Light(101);
    Equips().Light(105);
    auto *w = OpenWindow<SelectEquipLogic>(Args{Tools::FRAME_ID_EQUIP_SELECT_FRAME});
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(w->emptymark));
    EXPECT_EQ(Ids(w->Cells())[0], 101);
    EXPECT_EQ(Ids(w->Cells())[1], 105);
    EXPECT_FALSE(Shown(w->infoboard));
    NoticeLog chosen(NoticeID::SELECT_EQUIP);
    // This calls the window's own Tap with an id and a cell object, skipping the input path. The
    // first tap on a piece only selects it and opens the board.
    w->Tap(105, w->Cells()[1].Get()->GetObject());
    EXPECT_EQ(w->selectedID, 105);
    EXPECT_TRUE(Shown(w->infoboard));
    // 105 has no random attributes, so the board says so and the select button stays away.
    EXPECT_TRUE(Shown(w->infoboard.Get()->norandmark));
    EXPECT_FALSE(Shown(w->selectbtn));
    w->Tap(105, w->Cells()[1].Get()->GetObject()); // no random attributes: a second tap does not choose
    EXPECT_TRUE(chosen.calls.empty());

    // The selection moves from 105 to 101, so this counts as a first tap and only selects.
    w->Tap(101, w->Cells()[0].Get()->GetObject());
    EXPECT_TRUE(Shown(w->selectbtn));
    EXPECT_EQ(TextOf(w->infoboard.Get()->randtexts[0]), "<c3>atk+3attr41</c3>");
    EXPECT_EQ(TextOf(w->infoboard.Get()->randtexts[1]), "<c3>hp+30attr42</c3>");
    EXPECT_EQ(w->select_tag.Get()->Parent(), w->Cells()[0].Get()->GetObject());
    // The second tap on a selected piece that has random attributes chooses it: the notice carries
    // its id and the picker closes itself.
    w->Tap(101, w->Cells()[0].Get()->GetObject());
    ASSERT_EQ(chosen.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&chosen.calls[0], 0), 101);
    StepSeconds(0.3);
    EXPECT_EQ(Open(Tools::FRAME_ID_EQUIP_SELECT_FRAME), 0u);
}

TEST_F(EquipWindowTest, TheSinglePiecePageShowsARepeatCopysRewardsInPlaceOfItsAttributes) {
    // The piece is 103, as the name text confirms. The last value tells a first copy (0), which
    // shows attributes, from a repeat (1), which shows rewards.
    Open(Args{Tools::FRAME_ID_EQUIP_SINGLE_FRAME, MakeItem(102, 103, 0)});
    auto *page = Logic<EquipSingleFrame>(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    ASSERT_NE(page, nullptr);
    EquipDetail *detail = page->detail.Get();
    EXPECT_TRUE(Shown(detail->attrstext));
    EXPECT_FALSE(Shown(detail->crystalcontent));
    EXPECT_EQ(TextOf(detail->nametext), "equip103");
    // The first page has to be gone before the second opens, and the detail pointer is fetched
    // again because it belonged to the closed page.
    Close(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    StepSeconds(0.2);

    Open(Args{Tools::FRAME_ID_EQUIP_SINGLE_FRAME, MakeItem(102, 103, 1)});
    detail = Logic<EquipSingleFrame>(Tools::FRAME_ID_EQUIP_SINGLE_FRAME)->detail.Get();
    EXPECT_FALSE(Shown(detail->attrstext));
    EXPECT_TRUE(Shown(detail->crystalcontent));
    ASSERT_EQ(detail->Rewards().size(), 1u);
    EXPECT_EQ(TextOf(detail->Rewards()[0].Get()->Name), "item1");
    // The text is the mark i1 followed by the amount, +7.
    EXPECT_EQ(TextOf(detail->Rewards()[0].Get()->Num), "i1+7");
}

TEST_F(EquipWindowTest, AttributeAndSuitTextsAndTheComparisonArrows) {
    // One piece worn of four: the head line counts 1 of 4, the others grey, only reached tiers in colour.
    Equips().Light(101);
    Equips().Light(102);
    Equips().EquipIt(101);
    // 102 is owned here but still grey: colour in this block depends on being worn, not on being
    // owned. With one piece worn even tier2 is out of reach.
    EXPECT_EQ(EquipModule::SuitBlock(1),
              "：suit1(1/4)\n○equip101\n<c103>○equip102</c103>\n<c103>○equip103</c103>\n"
              "<c103>○equip104</c103>\n<c103>tier2</c103>\n<c103>tier3</c103>\n<c103>tier4</c103>");
    Equips().EquipIt(102);
    EXPECT_NE(EquipModule::SuitBlock(1).find("(2/4)\n○equip101\n○equip102\n"), std::string::npos);
    // Two worn pieces reach tier2, which loses its grey tag, while tier3 keeps it.
    EXPECT_NE(EquipModule::SuitBlock(1).find("\ntier2\n<c103>tier3</c103>"), std::string::npos);
    // The first argument picks the wording: 1 prints the amount 10 before the attribute's name,
    // while 91 prints a note with no number. The two adjacent literals join into noteattr51.
    EXPECT_EQ(EquipModule::AddSpecies(1, 0, AtkAttr, 10), "atk+10attr11");
    EXPECT_EQ(EquipModule::AddSpecies(91, 0, 51, 0), "note"
                                                     "attr51");
    // The flag only adds the colour tag around the text.
    EXPECT_EQ(EquipModule::GetAttrName(HpAttr, true), "<c1>hp+50attr21</c1>");
    EXPECT_EQ(EquipModule::GetAttrName(HpAttr, false), "hp+50attr21");

    // Lists have four positions, with 0 for an empty one. Comparing a list with itself gives zero
    // everywhere, although AtkAttr occurs twice in it.
    std::vector<int> a = {AtkAttr, AtkAttr, HpAttr, 0}, b = {AtkAttr2, 0, 0, 0};
    EXPECT_EQ(EquipModule::CompaireList(a, a), std::vector<float>(4, 0.0f));
    // Two attack attributes in a: both positions show the difference of the sums, 20 - 20.
    std::vector<float> d = EquipModule::CompaireList({AtkAttr, AtkAttr2, HpAttr, 0}, b);
    // AtkAttr2 counts on both sides and cancels out, so the 10 of AtkAttr remains and is shown at
    // both attack positions. HP has no counterpart in b and keeps its full 50; the empty position
    // gives 0.
    EXPECT_EQ(d, (std::vector<float>{10, 10, 50, 0}));
    // Each attribute takes the difference at its own index: 10 at index 1 and 50 at index 2, both
    // positive, so both get a green arrow. The 0 at index 0 still takes a line, hence the leading
    // line break.
    std::string text = EquipDetail::AttrText({0, AtkAttr, HpAttr}, &d);
    EXPECT_EQ(
        text,
        "\n<c0>atk+10attr11</c0><color=#00ff00>⬆️</color>\n<c1>hp+50attr21</c1><color=#00ff00>⬆️</color>");

    // The icon of an empty slot and of a piece not owned.
    host::Object *o = host::Templates::Instantiate("Prefabs/EquipSingleFrame", ui);
    EquipIcon *icon = o->GetComponent<EquipSingleFrame>()->detail.Get()->icon.Get();
    icon->SetIcon(0, 2, false);
    EXPECT_EQ(icon->icon.Get()->SpritePath(), "Images/eicon/square");
    EXPECT_FALSE(Shown(icon->LvText));
    // Level 4 is stored for a piece that is not owned, to show that the icon leaves the level text
    // empty anyway.
    Data().SetEquipLv(103, 4);
    icon->SetIcon(103, 0, false);
    EXPECT_TRUE(icon->icon.Get()->grey);
    EXPECT_EQ(TextOf(icon->LvText), "");
    EXPECT_EQ(icon->CurID(), 103);
    // 102 is owned, so its level shows. Three stars light indices 0 to 2, which makes index 3 the
    // first hidden one.
    Data().SetEquipStar(102, 3);
    icon->SetIcon(102, 0, false);
    EXPECT_EQ(TextOf(icon->LvText), "lv.1");
    EXPECT_TRUE(Shown(icon->stars[2]));
    EXPECT_FALSE(Shown(icon->stars[3]));
}

} // namespace
