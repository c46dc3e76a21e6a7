// The reroll window and its result popup, with the equipment picker, on the real window manager and modules.
#include "GearWindowFixture.h"

#include "core/tools/Tools.h"
#include "gear/equipment/EquipDetail.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipWindows.h"
#include "gear/equipment/RerollWindows.h"
#include "gear/heroes/HeroShortDesc.h"
#include "host/armature/Armature.h"
#include "kit/popup/TipsLogic.h"

using namespace NuroGame;
using namespace geartest;
using uitest::NoticeLog;

namespace {

// Opens the reroll window, gives it a piece through the picker or by the SELECT_EQUIP notice, and
// follows a reroll from the dice count to the piece's new attributes and the result popup. Pieces
// must be lit first, since the picker lists owned ones. Rolls are random, so the tests check what
// holds for each outcome, or write an attribute directly where they need a fixed one. The last
// test watches a summary panel that is already open while a worn piece changes.
class RerollWindowTest : public GearFixtureTest {
protected:
    RandAttrLogic *OpenReroll() {
        auto *w = OpenWindow<RandAttrLogic>(Args{Tools::FRAME_ID_RANDOM_ATTR_FRAME});
        StepSeconds(0.4);
        return w;
    }
    // Keeps the window's own order, so a comparison covers the sorting as well as the texts and
    // their colour tags.
    static std::vector<std::string> Lines(RandAttrLogic *w) {
        std::vector<std::string> out;
        for (auto &l : w->PoolLines())
            out.push_back(l.Get()->GetText());
        return out;
    }
};

TEST_F(RerollWindowTest, APieceChosenInThePickerShowsItsRandomAttributesAndThePoolTheyComeFrom) {
    EquipModule::Instance()->Light(101);
    Data().SetDice(3);
    RandAttrLogic *w = OpenReroll();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->choosepage));
    EXPECT_FALSE(Shown(w->rerollpage));
    EXPECT_EQ(TextOf(w->dicetext), "3");
    Tap(w->choosebtns[0]);
    auto *picker = Logic<SelectEquipLogic>(Tools::FRAME_ID_EQUIP_SELECT_FRAME);
    ASSERT_NE(picker, nullptr);
    StepSeconds(0.4);
    // The first tap on a cell selects the piece and the second one on the same cell confirms it.
    // Only then does the reroll window receive 101 and change pages.
    picker->Tap(101, picker->Cells()[0].Get()->GetObject());
    picker->Tap(101, picker->Cells()[0].Get()->GetObject());
    EXPECT_EQ(w->selection, 101);
    EXPECT_TRUE(Shown(w->rerollpage));
    EXPECT_EQ(TextOf(w->name), "equip101");
    EXPECT_EQ(w->icon.Get()->CurID(), 101);
    EXPECT_EQ(TextOf(w->randtexts[0]), "rand41");
    EXPECT_EQ(TextOf(w->randtexts[1]), "rand42");
    // The Score-1 pool in table order; the two held ones in the held colour.
    EXPECT_EQ(Lines(w),
              (std::vector<std::string>{"<c105>◇rand41</c105>", "<c105>◇rand42</c105>", "<c108>◇rand43</c108>"}));
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(RerollWindowTest, ARerollSpendsOneDiceRollsBothAttributesAndShowsTheResult) {
    EquipModule &equips = *EquipModule::Instance();
    equips.Light(102);
    RandAttrLogic *w = OpenReroll();
    // Stands in for the picker: the window takes the piece from the notice, so no picker has to be
    // opened here.
    NoticeUI::Broadcast(NoticeID::SELECT_EQUIP, Args{102});
    Tap(w->rerollbtn);
    auto *tips = Logic<TipsLogic>(Tools::FRAME_ID_TIPS);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(TextOf(tips->text), "no_dice");
    // A refused roll must stop before the popup, not only show the message.
    EXPECT_EQ(Open(Tools::FRAME_ID_RANDOM_FINISH_FRAME), 0u);
    Close(Tools::FRAME_ID_TIPS);
    StepSeconds(0.3);

    Data().SetDice(1);
    // Created after the refused tap, so only the paid roll is counted.
    NoticeLog dice(NoticeID::VALUE_DICE), ok(NoticeID::MAKE_OK);
    Tap(w->rerollbtn);
    EXPECT_EQ(Data().Dice(), 0);
    EXPECT_EQ(dice.calls.size(), 1u);
    // Read after the roll, so piece holds the new attributes that the window and the popup are
    // compared with.
    EquipStruct piece = equips.GetStruct(102);
    const std::vector<int> pool = {RandA, RandB, RandC};
    EXPECT_NE(std::find(pool.begin(), pool.end(), piece.equipRand0), pool.end());
    EXPECT_NE(std::find(pool.begin(), pool.end(), piece.equipRand1), pool.end());
    // Both attributes come from the same pool of three, so a repeat would be possible if the roll
    // did not exclude the first one.
    EXPECT_NE(piece.equipRand0, piece.equipRand1);
    // The window follows the new attributes.
    EXPECT_EQ(TextOf(w->randtexts[0]), "rand" + std::to_string(piece.equipRand0));

    auto *result = Logic<RandFinishLogic>(Tools::FRAME_ID_RANDOM_FINISH_FRAME);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->EffectPlaying());
    EXPECT_TRUE(Shown(result->catcher));
    EXPECT_NE(TextOf(result->detail.Get()->attrstext).find("attr" + std::to_string(piece.equipRand0)),
              std::string::npos);
    StepSeconds(0.4);
    result->backbtn.Get()->Click(); // only ends the effect
    EXPECT_FALSE(result->EffectPlaying());
    EXPECT_FALSE(Shown(result->catcher));
    // The button has two stages: a press during the effect ends the effect and sends nothing, and
    // the next press sends MAKE_OK once and closes the popup.
    EXPECT_TRUE(ok.calls.empty());
    Tap(result->backbtn);
    EXPECT_EQ(ok.calls.size(), 1u);
    StepSeconds(0.4);
    EXPECT_EQ(Open(Tools::FRAME_ID_RANDOM_FINISH_FRAME), 0u);
}

TEST_F(RerollWindowTest, ThePickersSwitchesClearTheChoiceAndAPieceWithoutRandomAttributesCannotBeChosen) {
    EquipModule::Instance()->Light(101);
    EquipModule::Instance()->Light(105);
    auto *picker = OpenWindow<SelectEquipLogic>(Args{Tools::FRAME_ID_EQUIP_SELECT_FRAME});
    StepSeconds(0.4);
    picker->Tap(101, picker->Cells()[0].Get()->GetObject());
    EXPECT_EQ(picker->selectedID, 101);
    // Switching slot 0 changes what the list holds, so the earlier choice is dropped: the ID
    // returns to 0 and the tag goes away.
    Tap(picker->switches[0].on);
    EXPECT_EQ(picker->selectedID, 0);
    EXPECT_FALSE(Shown(picker->select_tag));
    EXPECT_TRUE(Shown(picker->emptymark)); // both owned pieces sit in slot 0
    // Brings the pieces back, because the next check needs a second cell to look at.
    Tap(picker->switches[0].off);
    // 105 has no random attributes: drawn grey.
    EXPECT_TRUE(picker->Cells()[1].Get()->icon.Get()->icon.Get()->grey);
}

// A reroll changes what a worn piece gives: the hero summary beside the reroll follows it, as a summary made
// afterwards shows it.
TEST_F(RerollWindowTest, TheHeroSummaryFollowsARerollOfAWornPiece) {
    EquipModule &equips = *EquipModule::Instance();
    equips.Light(102);
    // Wearing comes after lighting: the piece has to be owned before it can count in the hero's
    // attack.
    equips.EquipIt(102);
    host::Object *node = host::Object::Create("Node", ui);
    HeroShortDesc *panel = HeroShortDesc::Create(node);
    ASSERT_NE(panel, nullptr);
    Step();
    const std::string before = TextOf(panel->atk_texts[2]);
    // Written straight into the profile instead of rolled, so the attack is sure to change. The
    // notice below is what tells the open panel to read it again.
    Data().SetEquipRand0(102, RandC); // an attack of 4 where the roll gave 3
    NoticeUI::Broadcast(NoticeID::EQUIPUPDATE, Args{});
    Step();
    HeroShortDesc *fresh = HeroShortDesc::Create(host::Object::Create("Fresh", ui));
    Step();
    // Needed beside the equality: two panels would also agree if the new attribute changed
    // nothing.
    EXPECT_NE(TextOf(panel->atk_texts[2]), before);
    EXPECT_EQ(TextOf(panel->atk_texts[2]), TextOf(fresh->atk_texts[2]));
}

} // namespace
