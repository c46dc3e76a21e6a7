// The forge, its weapon and material pickers and its result popup on the real window manager and modules.
#include "GearWindowFixture.h"

#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PracticeFrame.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/ForgeWindows.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/Random.h"
#include "host/widgets/RectTransform.h"

using namespace NuroGame;
using uitest::NoticeLog;

namespace {

constexpr int Forge = 3;

// The ids and expected chances in these tests come from the tables of WriteGearTables, so a change
// there has to be followed here.
class ForgeWindowTest : public geartest::GearFixtureTest {
protected:
    BagModule &Bag() { return *BagModule::Instance(); }
    WeaponModule &Weapons() { return *WeaponModule::Instance(); }
    // Dropping makes the weapon and yields its id; adding it to the bag is a separate step, and
    // the picker tests count on it to get a cell.
    int BagWeapon() {
        int id = Weapons().DropWeaponByLevelQuality(1, 1);
        Bag().AddWeaponToBag(id);
        return id;
    }
    // Counts the fires forged onto the weapon's main skill, leaving out the skill's own, so a
    // fresh weapon gives 0 and a landed forge adds 1.
    int Extras(int weapon) {
        return static_cast<int>(SkillModule::Instance()->GetExtraFireList(Weapons().GetMainSkillID(weapon)).size());
    }
    MakeweaponLogic *OpenForge() {
        auto *w = OpenWindow<MakeweaponLogic>(Args{Forge});
        StepSeconds(0.4);
        return w;
    }
    static float Y(const host::Ref<host::Object> &o) {
        return o.Get()->GetComponent<host::RectTransform>()->AnchoredPosition().y;
    }
};

// Material 701 has Num 3 and Make 0.3 / 0.6. Holding 1 or 2 reads the chance from Make at held
// minus one, 30 or 60 percent; from 3 on it is 100. The forge spends the smaller of held and Num,
// so 1 and 2 leave nothing and 5 leaves 2.
TEST_F(ForgeWindowTest, TheChanceGrowsWithTheMaterialHeldAndAForgeSpendsUpToItsNumber) {
    struct Case {
        int held;
        std::string count, percent;
        bool red;
        int left;
    } cases[] = {{1, "1/3", "30", true, 0}, {2, "2/3", "60", true, 0}, {5, "5/3", "100", false, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.held);
        // A new weapon each round keeps its count of forged fires at 0 before the forge, which the
        // check on Extras below relies on.
        int weapon = BagWeapon();
        Bag().AddMaterialToBag(701, c.held);
        MakeweaponLogic *w = OpenForge();
        NoticeUI::Broadcast(NoticeID::SELECT_WEAPON, Args{weapon});
        NoticeUI::Broadcast(NoticeID::SELECT_MATERIAL, Args{701});
        EXPECT_TRUE(Shown(w->ready_page));
        EXPECT_FALSE(Shown(w->select_node));
        EXPECT_EQ(TextOf(w->select_material_num), c.count);
        EXPECT_EQ(w->select_material_num.Get()->color.g == 0.0f, c.red);
        // No texts in the fixture: the format's key, filled.
        EXPECT_EQ(TextOf(w->combine_percent_text), "*probability_of_success" + c.percent + "%");
        EXPECT_EQ(TextOf(w->select_fire_name), "fire111");
        // True means the forge was carried out, not that it succeeded: the roll's outcome is read
        // from the popup's success flag, and the material is spent either way.
        EXPECT_TRUE(w->Combine());
        EXPECT_EQ(Bag().GetMaterialNum(701), c.left);
        EXPECT_EQ(w->select_materialID, 0);
        auto *result = Logic<MakefinishLogic>(Tools::FRAME_MAKE_FINISH);
        ASSERT_NE(result, nullptr);
        // A certain forge always lands.
        if (c.held >= 3) {
            EXPECT_TRUE(result->success);
        }
        // At 30 and 60 percent either outcome is valid, so the weapon is checked against what the
        // popup reports.
        EXPECT_EQ(Extras(weapon), result->success ? 1 : 0);
        Close(Tools::FRAME_MAKE_FINISH);
        Close(Forge);
        StepSeconds(0.4);
        // Anything left over would add to the next round's held count and shift its chance; the
        // guard skips a removal of zero.
        if (Bag().GetMaterialNum(701) > 0)
            Bag().RemoveMateralFromBag(701, Bag().GetMaterialNum(701));
    }
}

// A dropped weapon's skill has three fire places, the first taken and two free. The test fills
// both by hand, checks that the forge then refuses, and splits the weapon.
TEST_F(ForgeWindowTest, TheRowsFollowTheForgedFiresAndSplittingGivesTheMaterialsBack) {
    int weapon = BagWeapon();
    Bag().AddMaterialToBag(701, 6);
    MakeweaponLogic *w = OpenForge();
    EXPECT_TRUE(Shown(w->select_weapon_page));
    EXPECT_FALSE(Shown(w->select_material_page));
    NoticeUI::Broadcast(NoticeID::SELECT_WEAPON, Args{weapon});
    EXPECT_FALSE(Shown(w->splitweapon));
    EXPECT_FALSE(Shown(w->link));
    EXPECT_TRUE(Shown(w->firelights[0]));
    EXPECT_TRUE(Shown(w->fireinputs[1]));
    EXPECT_TRUE(Shown(w->firebgs[2]));
    // The node waits on the first free row: index 1 here, as index 0 holds the weapon's own fire.
    EXPECT_FLOAT_EQ(Y(w->select_node), Y(w->fireindexes[1]));
    EXPECT_EQ(w->select_material_icon.Get()->SpritePath(), "Images/ui/all/null10");

    // Appending through the module bypasses the forge: no material is spent, and the open window
    // has to be told to redraw by UPDATE_MAKE.
    Weapons().AppendFire(weapon, 701);
    NoticeUI::Broadcast(NoticeID::UPDATE_MAKE);
    EXPECT_TRUE(Shown(w->splitweapon));
    EXPECT_TRUE(Shown(w->link));
    EXPECT_TRUE(Shown(w->firelights[1]));
    EXPECT_TRUE(Shown(w->fireinputs[2]));
    EXPECT_FLOAT_EQ(Y(w->material_node), Y(w->fireindexes[2]));

    // This takes the last free place. No UPDATE_MAKE follows; the material notice makes the window
    // look at the weapon again.
    Weapons().AppendFire(weapon, 701);
    NoticeUI::Broadcast(NoticeID::SELECT_MATERIAL, Args{701});
    EXPECT_TRUE(Shown(w->cantpage));
    EXPECT_FALSE(Shown(w->ready_page));
    EXPECT_FALSE(Shown(w->material_node));
    EXPECT_FALSE(w->Combine());

    NoticeLog changed(NoticeID::ON_WEAPONDATA_CHANGED);
    Tap(w->splitweapon);
    EXPECT_EQ(Extras(weapon), 0);
    // Each of the two fires returns one 701: 6 held, none spent, plus 2 makes 8.
    EXPECT_EQ(Bag().GetMaterialNum(701), 8);
    EXPECT_EQ(changed.calls.size(), 1u);
    // The material chosen before the split still stands, so the window goes straight to ready with
    // its node back on row 1.
    EXPECT_TRUE(Shown(w->ready_page));
    EXPECT_FLOAT_EQ(Y(w->material_node), Y(w->fireindexes[1]));
}

TEST_F(ForgeWindowTest, TheForgesPickerOffersTheHeldWeaponAndATapTwiceChooses) {
    int bagWeapon = BagWeapon();
    int held = HerosModule::Instance()->GetHeroWeaponID(geartest::Knight);
    MakeweaponLogic *forge = OpenForge();
    NoticeLog added(NoticeID::ADD_FRAME);
    Tap(forge->weapon_select_btn1);
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 0), Tools::FRAME_ID_SELECT_WEAPON);
    EXPECT_FALSE(added.calls[0][1].has_value());
    EXPECT_TRUE(ArgsTool::Get<bool>(&added.calls[0], 2));
    auto *picker = Logic<SelectweaponLogic>(Tools::FRAME_ID_SELECT_WEAPON);
    ASSERT_NE(picker, nullptr);
    StepSeconds(0.4);
    ASSERT_EQ(picker->Cells().size(), 2u);
    EXPECT_EQ(picker->Cells()[0].Get()->weaponID, held);
    EXPECT_TRUE(Shown(picker->Cells()[0].Get()->equiptag));
    // Here the worn weapon can be chosen as well, unlike in the practice slot picker.
    EXPECT_TRUE(Shown(picker->Cells()[0].Get()->button));
    EXPECT_EQ(picker->Cells()[1].Get()->weaponID, bagWeapon);
    EXPECT_FALSE(Shown(picker->infoboard));

    // The first tap marks the weapon and shows its details; the forge learns of it with the second
    // tap on the same cell.
    TapOn(picker->Cells()[1].Get()->button.Get()->GetObject());
    EXPECT_EQ(picker->selectedID, bagWeapon);
    EXPECT_TRUE(Shown(picker->infoboard));
    EXPECT_TRUE(Shown(picker->selectbtn));
    // The select button slides in from 132 to its place.
    StepSeconds(0.3);
    EXPECT_NEAR(picker->selectbtn.Get()->GetObject()->GetComponent<host::RectTransform>()->AnchoredPosition().x, 0, 1);
    TapOn(picker->Cells()[1].Get()->button.Get()->GetObject());
    EXPECT_EQ(forge->select_weaponID, bagWeapon);
    EXPECT_TRUE(Shown(forge->select_material_page));
    StepSeconds(0.4);
    EXPECT_EQ(Open(Tools::FRAME_ID_SELECT_WEAPON), 0u);
    // The picker looked at the bag: its new marks are gone.
    EXPECT_FALSE(Bag().IsWeaponNew(bagWeapon));
}

// On a 1080 x 2340 phone the canvas is scaled by 1.44: the picker covers the screen, and its select button still
// slides in to its place, with nothing in the log.
TEST_F(ForgeWindowTest, OnATallPhoneThePickerCoversTheScreenAndItsSelectButtonSlidesToItsPlace) {
    // The size is set before BuildCanvas so that the canvas is built for it. The scale is 1080 /
    // 750 = 1.44, so the picker should be 2340 / 1.44 = 1625 high.
    host::Screen::SetSize(1080, 2340);
    BuildCanvas();
    int bagWeapon = BagWeapon();
    MakeweaponLogic *forge = OpenForge();
    ASSERT_NE(forge, nullptr);
    Tap(forge->weapon_select_btn1);
    auto *picker = Logic<SelectweaponLogic>(Tools::FRAME_ID_SELECT_WEAPON);
    ASSERT_NE(picker, nullptr);
    StepSeconds(0.4);
    EXPECT_NEAR(picker->GetObject()->GetComponent<host::RectTransform>()->Size().y, 2340 / 1.44f, 1e-2);
    ASSERT_EQ(picker->Cells().size(), 2u);
    TapOn(picker->Cells()[1].Get()->button.Get()->GetObject());
    EXPECT_EQ(picker->selectedID, bagWeapon);
    StepSeconds(0.3);
    EXPECT_NEAR(picker->selectbtn.Get()->GetObject()->GetComponent<host::RectTransform>()->AnchoredPosition().x, 0, 1);
    EXPECT_FALSE(log.HasError("Uninited ScaleRoot"));
    // The select button is the other way to choose, in place of a second tap on the cell.
    TapOn(picker->selectbtn.Get()->GetObject());
    EXPECT_EQ(forge->select_weaponID, bagWeapon);
    // The screen size is set through a static call and does not belong to the fixture, so it is
    // put back for the tests that follow.
    host::Screen::SetSize(750, 1334);
}

TEST_F(ForgeWindowTest, PracticesSlotPickerHidesTheHeldWeaponAndTheOtherSlotsWeapons) {
    // With first in slot 0, locked under a lock and the hero's own weapon in hand, second alone
    // may be offered for the third slot.
    int first = BagWeapon(), second = BagWeapon(), locked = BagWeapon();
    WeaponLockModule::Instance()->LockWeapon(locked);
    auto *practice = OpenWindow<PracticeFrame>(Args{Tools::FRAME_ID_PRACTICE});
    ASSERT_NE(practice, nullptr);
    StepSeconds(0.4);
    (*practice->slots)[0] = first;
    Tap(practice->addButtons[2]);
    auto *picker = Logic<SelectweaponLogic>(Tools::FRAME_ID_SELECT_WEAPON);
    ASSERT_NE(picker, nullptr);
    StepSeconds(0.4);
    ASSERT_EQ(picker->Cells().size(), 4u);
    for (auto &cell : picker->Cells()) {
        SelectWeaponItem *item = cell.Get();
        SCOPED_TRACE(item->weaponID);
        bool offered = item->weaponID == second;
        EXPECT_EQ(Shown(item->button), offered);
        EXPECT_EQ(Shown(item->item_haveequiped), cell == picker->Cells()[0]);
        EXPECT_EQ(Shown(item->item_haveselected), item->weaponID == first);
        EXPECT_EQ(Shown(item->item_havelocked), item->weaponID == locked);
    }
    // Tap can be called without a cell object. The second call chooses, and the weapon lands in
    // slot 2, whose button was tapped.
    picker->Tap(second, nullptr);
    picker->Tap(second, nullptr);
    EXPECT_EQ(*practice->slots, (std::vector<int>{first, 0, second, 0, 0}));
    // The practice window carries the hero summary too.
    EXPECT_NE(practice->GetObject()->GetComponentInChildren<HeroShortDesc>(), nullptr);

    // A picker opened the wrong way says so.
    Open(Args{Tools::FRAME_ID_SELECT_WEAPON});
    EXPECT_TRUE(log.HasError("选择武器界面参数错误"));
}

TEST_F(ForgeWindowTest, TheMaterialPickerChoosesOnASecondTap) {
    // The grid is padded with empty cells: 3 materials still get 24 cells, and 25 get 30.
    EXPECT_EQ(SelectMaterialLogic::CellCount(3), 24);
    EXPECT_EQ(SelectMaterialLogic::CellCount(25), 30);
    Bag().AddMaterialToBag(701, 2);
    Bag().AddMaterialToBag(702, 1);
    MakeweaponLogic *forge = OpenForge();
    NoticeUI::Broadcast(NoticeID::SELECT_WEAPON, Args{BagWeapon()});
    Tap(forge->material_select_btn);
    auto *picker = Logic<SelectMaterialLogic>(Tools::FRAME_ID_SELECT_MATERIAL);
    ASSERT_NE(picker, nullptr);
    StepSeconds(0.4);
    ASSERT_EQ(picker->Cells().size(), 24u);
    // Two kinds are held, so the cell at index 2 is padding and shows no button.
    EXPECT_FALSE(Shown(picker->Cells()[2].Get()->button));
    EXPECT_TRUE(Shown(picker->Cells()[0].Get()->newobj));
    picker->Tap(702, picker->Cells()[1].Get()->GetObject());
    EXPECT_EQ(TextOf(picker->infoboard.Get()->select_info_title), "mat702");
    EXPECT_EQ(forge->select_materialID, 0);
    picker->Tap(702, picker->Cells()[1].Get()->GetObject());
    EXPECT_EQ(forge->select_materialID, 702);
    StepSeconds(0.4);
    // Material 702 was the one chosen, yet 701 has lost its new mark too: having been listed in
    // the picker is enough.
    EXPECT_FALSE(Bag().IsMaterialNew(701));
}

TEST_F(ForgeWindowTest, TheResultPopupEndsItsEffectFirstAndARemakeRollsAgainWithoutMaterial) {
    int weapon = BagWeapon();
    Bag().AddMaterialToBag(701, 1);
    Data().SetNoad(5); // vouchers stand for watched videos
    NoticeLog ok(NoticeID::MAKE_OK), update(NoticeID::UPDATE_MAKE);
    // After the frame id come weapon, material, success, chance, amount spent and remakes left:
    // here a failed forge with chance 1.0, one material and two remakes.
    auto *result = OpenWindow<MakefinishLogic>(Args{Tools::FRAME_MAKE_FINISH, weapon, 701, false, 1.0f, 1, 2});
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->EffectPlaying());
    EXPECT_TRUE(Shown(result->failnode));
    EXPECT_FALSE(Shown(result->successnode));
    EXPECT_TRUE(Shown(result->remakebtn));
    EXPECT_EQ(TextOf(result->material.Get()->number), "x1");
    StepSeconds(0.3);
    result->fail_get.Get()->Click(); // only stops the effect
    EXPECT_FALSE(result->EffectPlaying());
    EXPECT_TRUE(ok.calls.empty());

    // A remake at a certain chance succeeds, spends nothing and opens the next result with one remake less.
    result->remakebtn.Get()->Click();
    // The popup was opened directly and not by a forge, so the weapon had no extra fire until this
    // remake added one.
    EXPECT_EQ(Extras(weapon), 1);
    EXPECT_EQ(Bag().GetMaterialNum(701), 1);
    EXPECT_EQ(update.calls.size(), 1u);
    StepSeconds(0.4);
    auto *next = Logic<MakefinishLogic>(Tools::FRAME_MAKE_FINISH);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, result);
    EXPECT_TRUE(next->success);
    // Left alone, the effect ends by itself within two seconds, so the next click confirms at once
    // and raises MAKE_OK.
    StepSeconds(2);
    EXPECT_FALSE(next->EffectPlaying());
    next->success_get.Get()->Click();
    EXPECT_EQ(ok.calls.size(), 1u);

    // With no remake left the button stays away.
    auto *last = OpenWindow<MakefinishLogic>(Args{Tools::FRAME_MAKE_FINISH, weapon, 701, true, 0.5f, 1, 0});
    EXPECT_FALSE(Shown(last->remakebtn));
}

} // namespace
