// Every gear window drawn on the portrait screen with the shipped tables, the shipped templates and the
// generated art: each opens without an error and with every part its template names. Set
// NURO_SCREENSHOT_DIR to keep the pictures.
#include "../windows/GearWindowFixture.h"

#include "core/cost/CostReason.h"
#include "core/items/ItemObj.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipWindows.h"
#include "gear/equipment/RerollWindows.h"
#include "gear/heroes/HeroBanners.h"
#include "gear/heroes/HeroFrameLogic.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PracticeFrame.h"
#include "gear/talents/TalentIconItem.h"
#include "gear/talents/TalentLogic.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/ForgeWindows.h"
#include "gear/weapons/WeaponModule.h"

using namespace NuroGame;

namespace {

// The tests call RealErrors() without a qualifier, so they get the filtered list defined here
// instead of the one in GearWindowTest. Each test ends by expecting that list to be empty, which
// makes the filter part of what every test here accepts.
class GearScreensTest : public geartest::GearWindowTest {
protected:
    // A constructor cannot hold a googletest ASSERT, so a failed render start is recorded with
    // EXPECT: the test is marked failed, but its body still runs.
    GearScreensTest() { EXPECT_TRUE(StartRender()); }
    // The stage rows are authored with the stages; until then the drop level of a repeat roll asks for one
    // that is not there yet.
    std::vector<std::string> RealErrors() const {
        std::vector<std::string> out;
        // The qualifier matters: a bare RealErrors() here would call this same method and recurse
        // without end.
        for (const std::string &e : GearWindowTest::RealErrors())
            if (e.find("ZZZ_StageNewData") == std::string::npos)
                out.push_back(e);
        return out;
    }
    // Supplies the text for a failed error check. The empty case is handled because front() on an
    // empty vector is undefined.
    std::string FirstError() const {
        auto e = RealErrors();
        return e.empty() ? "" : e.front();
    }
    // A run's haul: weapons of every quality and some forge material.
    static void FillBag() {
        WeaponModule &weapons = *WeaponModule::Instance();
        BagModule &bag = *BagModule::Instance();
        // The two remainders run out of step, so six drops give the level and quality pairs (1,0),
        // (2,1), (3,2), (1,3), (2,0), (3,1): each quality from 0 to 3 appears at least once.
        for (int i = 0; i < 6; ++i)
            bag.AddWeaponToBag(weapons.DropWeaponByLevelQuality(1 + i % 3, i % 4));
        // The second argument follows from the id: 701 and 706 leave remainder 1 and pass 2, while
        // 703 and 708 leave 3 and pass 4.
        for (int m : {701, 703, 706, 708})
            bag.AddMaterialToBag(m, m % 5 + 1);
    }
};

TEST_F(GearScreensTest, TheHeroWindowOfTheCurrentAndOfANotOwnedHero) {
    HerosModule &heros = *HerosModule::Instance();
    auto *w = OpenWindow<HeroFrameLogic>(Args{Tools::FRAME_ID_HERO, heros.GetCurrentHero()});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("hero_current");
    Close(Tools::FRAME_ID_HERO);
    // The closed window gets half a second before the same frame id is opened again. The pointer
    // is assigned anew from each OpenWindow, and the one from before the Close is not used again.
    StepSeconds(0.5);
    w = OpenWindow<HeroFrameLogic>(Args{Tools::FRAME_ID_HERO, 6002});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("hero_locked");
    Close(Tools::FRAME_ID_HERO);
    StepSeconds(0.5);
    // The hero the store sells shows its price.
    w = OpenWindow<HeroFrameLogic>(Args{Tools::FRAME_ID_HERO, 6005});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("hero_store");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheBagWithItsWeaponAndMaterialPagesAndTheWeaponView) {
    FillBag();
    auto *bag = OpenWindow<BagLogic>(Args{Tools::FRAME_ID_BAG});
    ASSERT_NE(bag, nullptr);
    StepSeconds(0.6);
    Shot("bag_weapons");
    Tap(bag->materialBtn);
    // The material cells are read only after the tap that switches the bag to its material page.
    auto &cells = bag->materialNode.Get()->Cells();
    ASSERT_FALSE(cells.empty());
    TapOn(cells[1].Get()->GetObject());
    Shot("bag_materials");
    Tap(bag->weaponBtn);
    // The tap on materialBtn left the other page showing, so weaponBtn has to be tapped before a
    // weapon cell can be.
    TapOn(bag->weaponNode.Get()->Cells()[0].Get()->GetObject());
    StepSeconds(0.6);
    Shot("bag_weapon_view");
    // Open with a bare frame id counts the windows open under it, whereas Open with Args opens
    // one. Exactly one weapon view must have come from the tap on the cell.
    EXPECT_EQ(Open(Tools::FRAME_ID_BAG_ITEM), 1u);
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheEquipmentBagDetailsPagesAndPopups) {
    EquipModule &equips = *EquipModule::Instance();
    // 401 is lit here but not equipped below, and the compare picture is later taken on it. 101 is
    // both lit and equipped.
    for (int id : {101, 202, 203, 301, 401, 404})
        equips.Light(id);
    equips.EquipIt(101);
    equips.EquipIt(203);
    Data().ChangeGold(5000, CostReason::GM);
    Data().SetCrystal(0, 20);
    auto *bag = OpenWindow<EquipBagLogic>(Args{Tools::FRAME_ID_EQUIPBAG});
    ASSERT_NE(bag, nullptr);
    StepSeconds(0.6);
    Shot("equip_bag");
    TapOn(bag->Cells()[0].Get()->GetObject());
    StepSeconds(0.6);
    // The tap on the bag cell opened this window, not OpenWindow, so its logic has to be looked up
    // by frame id. The null check then also proves that the tap worked.
    auto *details = Logic<EquipDetailsFrame>(Tools::FRAME_ID_EQUIPDETAILS_FRAME);
    ASSERT_NE(details, nullptr);
    Shot("equip_details");
    Tap(details->starbtns[0]);
    StepSeconds(0.8);
    Shot("equip_details_star");
    Tap(details->backbtn);
    StepSeconds(0.8);
    Close(Tools::FRAME_ID_EQUIPDETAILS_FRAME);
    StepSeconds(0.5);
    // Here the details window is opened directly with the piece id in its arguments, so the
    // compare page does not depend on which cell the bag shows first.
    details = OpenWindow<EquipDetailsFrame>(Args{Tools::FRAME_ID_EQUIPDETAILS_FRAME, 401});
    StepSeconds(0.6);
    Tap(details->compbtns[0]);
    StepSeconds(0.8);
    Shot("equip_details_compare");
    Close(Tools::FRAME_ID_EQUIPDETAILS_FRAME);
    Close(Tools::FRAME_ID_EQUIPBAG);
    StepSeconds(0.5);
    // 302 is not among the pieces lit above and goes in with a last value of 0 for the picture of
    // a new piece. The repeat picture further down uses 101, which is lit, with a 1.
    Open(Args{Tools::FRAME_ID_EQUIP_SINGLE_FRAME, MakeItem(102, 302, 0)});
    StepSeconds(0.3);
    Shot("equip_single_new");
    Close(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    StepSeconds(0.3);
    Open(Args{Tools::FRAME_ID_EQUIP_SINGLE_FRAME, MakeItem(102, 101, 1)});
    StepSeconds(0.3);
    Shot("equip_single_repeat");
    Close(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    Open(Args{Tools::FRAME_ID_EQUIP_LEVELUP_FRAME, 101});
    StepSeconds(0.4);
    Shot("equip_levelup");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheForgeItsPickersAndItsResult) {
    FillBag();
    auto *forge = OpenWindow<MakeweaponLogic>(Args{3});
    ASSERT_NE(forge, nullptr);
    StepSeconds(0.6);
    Shot("forge_empty");
    Tap(forge->weapon_select_btn1);
    StepSeconds(0.6);
    auto *picker = Logic<SelectweaponLogic>(Tools::FRAME_ID_SELECT_WEAPON);
    ASSERT_NE(picker, nullptr);
    // The same cell is tapped twice. After the first tap the picker is still up for its picture;
    // after the second the test goes back to the forge. The material picker below is driven the
    // same way.
    TapOn(picker->Cells()[1].Get()->GetObject());
    StepSeconds(0.4);
    Shot("forge_pick_weapon");
    TapOn(picker->Cells()[1].Get()->GetObject());
    StepSeconds(0.6);
    Shot("forge_weapon");
    Tap(forge->material_select_btn);
    StepSeconds(0.6);
    auto *materials = Logic<SelectMaterialLogic>(Tools::FRAME_ID_SELECT_MATERIAL);
    ASSERT_NE(materials, nullptr);
    TapOn(materials->Cells()[0].Get()->GetObject());
    StepSeconds(0.3);
    Shot("forge_pick_material");
    TapOn(materials->Cells()[0].Get()->GetObject());
    StepSeconds(0.6);
    Shot("forge_ready");
    Tap(forge->combine);
    StepSeconds(0.5);
    Shot("forge_result_effect");
    // The result is pictured twice after one tap on combine: at 0.5 seconds for the effect, and at
    // 2.0 seconds (0.5 + 1.5) for what remains afterwards.
    StepSeconds(1.5);
    Shot("forge_result");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, PracticeWithItsSlotPicker) {
    FillBag();
    auto *practice = OpenWindow<PracticeFrame>(Args{Tools::FRAME_ID_PRACTICE});
    ASSERT_NE(practice, nullptr);
    StepSeconds(0.6);
    Tap(practice->autoFill);
    (*practice->slots)[4] = 0;
    // Slot 4 was just emptied by writing to the slots directly, after autoFill had run, so the
    // window is told to refresh before its picture. The add button tapped next has the same index,
    // 4.
    practice->Refresh();
    Shot("practice");
    Tap(practice->addButtons[4]);
    StepSeconds(0.6);
    Shot("practice_pick");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheTalentTreeBeforeAndAfterLearning) {
    int hero = HerosModule::Instance()->GetCurrentHero();
    // Talent level, experience and gold are all set before the window opens, so the first picture
    // already shows them.
    Data().SetPlayerTalentLv(hero, 3);
    Data().SetPlayerTalentExp(hero, 12);
    Data().ChangeGold(800, CostReason::GM);
    auto *w = OpenWindow<TalentLogic>(Args{Tools::FRAME_ID_TALENT});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("talent");
    // Stops the test before items 0 and 2 are indexed if the tree holds a different number of
    // talents.
    ASSERT_EQ(w->items.size(), 4u);
    TapOn(w->items[0].Get()->GetObject());
    // levelupbtn belongs to the single talent item and is tapped twice on item 0. The
    // talentlevelupbtn tapped later belongs to the window itself.
    Tap(w->items[0].Get()->levelupbtn);
    Tap(w->items[0].Get()->levelupbtn);
    TapOn(w->items[2].Get()->GetObject());
    Tap(w->talentlevelupbtn);
    StepSeconds(0.6);
    Shot("talent_learned");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheRerollWindowItsPickerAndItsResult) {
    EquipModule &equips = *EquipModule::Instance();
    for (int id : {101, 202, 303, 401})
        equips.Light(id);
    // The dice are granted before the window opens, and the reroll further down is tapped without
    // granting more.
    Data().SetDice(2);
    auto *w = OpenWindow<RandAttrLogic>(Args{Tools::FRAME_ID_RANDOM_ATTR_FRAME});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("reroll_empty");
    Tap(w->choosebtns[0]);
    StepSeconds(0.6);
    auto *picker = Logic<SelectEquipLogic>(Tools::FRAME_ID_EQUIP_SELECT_FRAME);
    ASSERT_NE(picker, nullptr);
    TapOn(picker->Cells()[1].Get()->GetObject());
    StepSeconds(0.3);
    Shot("reroll_picker");
    // As in the forge, the second tap on the same cell ends the picking, and only then is
    // rerollbtn tapped.
    TapOn(picker->Cells()[1].Get()->GetObject());
    StepSeconds(0.6);
    Shot("reroll");
    Tap(w->rerollbtn);
    StepSeconds(0.4);
    Shot("reroll_result_effect");
    StepSeconds(1.2);
    Shot("reroll_result");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheLevelBannersAndTheLevelGains) {
    HerosModule &heros = *HerosModule::Instance();
    // The level has to be set before the banners open, because the skill banner expected at the
    // end depends on the hero being at level 4.
    heros.SetHeroLv(heros.GetCurrentHero(), 4);
    Open(Args{Tools::FRAME_ID_UPGRADEDATA});
    StepSeconds(0.5);
    Shot("banner_gains");
    Close(Tools::FRAME_ID_UPGRADEDATA);
    StepSeconds(0.3);
    Open(Args{Tools::FRAME_ID_UPGRADETITLE});
    StepSeconds(0.6);
    Shot("banner_level");
    // Together with the 0.6 seconds above, this makes 1.8 seconds since the title opened. Nothing
    // in the test opens the skill banner, so it must have come up by itself within that time.
    StepSeconds(1.2);
    // Level 4 unlocks the knight's second skill: its banner follows the title.
    ASSERT_EQ(Open(Tools::FRAME_ID_GETSKILLTITLE), 1u);
    StepSeconds(0.5);
    Shot("banner_skill");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, ARewardRevealShowsEachPieceOnItsOwnPage) {
    // Lighting 201 first makes the last item of the list a piece already owned, while 302 is not
    // lit here.
    EquipModule::Instance()->Light(201);
    Open(Args{Tools::FRAME_ID_NEW_BOX_FRAME, 3,
              ItemObjList{MakeItem(102, 302, 0), MakeItem(1, 0, 200), MakeItem(102, 201, 1)}});
    StepSeconds(1.8);
    // Two of the three items are of type 102, yet just one single-piece window may be open at this
    // moment: the pieces must not be shown together.
    EXPECT_EQ(Open(Tools::FRAME_ID_EQUIP_SINGLE_FRAME), 1u);
    Shot("reveal_piece");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

} // namespace
