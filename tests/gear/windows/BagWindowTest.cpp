// The bag window, the weapon view and the weapon and material widgets on the real window manager.
#include "GearWindowFixture.h"

#include "core/items/ItemObj.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/items/CrystalBar.h"
#include "gear/items/Item.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponDesc.h"
#include "gear/weapons/WeaponIcon.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/scene/Templates.h"

using namespace NuroGame;
using uitest::NoticeLog;

namespace {

// Most tests here share one path: a weapon or material goes into the bag module, a window or
// widget is shown, and the test reads back its cells, texts and sprite paths. The helpers work on
// the module's single instance, so what a test adds to the bag is what the window opened
// afterwards displays.
class BagWindowTest : public geartest::GearFixtureTest {
protected:
    BagModule &Bag() { return *BagModule::Instance(); }
    // The drop creates the weapon and yields its id; adding that id to the bag is a separate step.
    // Arguments are level first, then quality. The id is returned because cells, notices and new
    // marks are all checked by it.
    int BagWeapon(int level, int quality) {
        int id = WeaponModule::Instance()->DropWeaponByLevelQuality(level, quality);
        Bag().AddWeaponToBag(id);
        return id;
    }
    // A failed opening comes back as null after the stepped time, so a caller can assert on it
    // before touching the nodes.
    BagLogic *OpenBag() {
        auto *w = OpenWindow<BagLogic>(Args{Tools::FRAME_ID_BAG});
        StepSeconds(0.4);
        return w;
    }
};

TEST_F(BagWindowTest, AnEmptyBagShowsItsTipAndNoCell) {
    BagLogic *w = OpenBag();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->weaponNode));
    EXPECT_FALSE(Shown(w->materialNode));
    EXPECT_TRUE(Shown(w->weaponNode.Get()->bagempty_tips));
    EXPECT_TRUE(w->weaponNode.Get()->Cells().empty());
    // The hero summary panel sits at the top.
    EXPECT_NE(w->heronode.Get()->GetComponentInChildren<HeroShortDesc>(), nullptr);
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(BagWindowTest, WeaponCellsFollowTheBagOrderAndAWeaponGoesInHandFromItsView) {
    // The weapons are added as low, high, locked but expected as high, locked, low, so the order
    // cannot come from insertion. Level and quality fall together here (3/2, 2/1, 1/0), so the
    // test does not tell which of them leads. The locked weapon keeps its place in the middle: a
    // lock does not move it.
    int low = BagWeapon(1, 0), high = BagWeapon(3, 2), locked = BagWeapon(2, 1);
    WeaponLockModule::Instance()->LockWeapon(locked);
    BagLogic *w = OpenBag();
    const auto &cells = w->weaponNode.Get()->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(Shown(w->weaponNode.Get()->bagempty_tips));
    EXPECT_EQ(cells[0].Get()->weaponID, high);
    EXPECT_EQ(cells[1].Get()->weaponID, locked);
    EXPECT_EQ(cells[2].Get()->weaponID, low);
    // A locked weapon stays listed, but its button is switched off and its image is made fully
    // transparent.
    host::Button *lockedButton = cells[1].Get()->item_btn.Get();
    EXPECT_FALSE(lockedButton->IsInteractable());
    EXPECT_EQ(lockedButton->GetObject()->GetComponent<host::Image>()->color.a, 0.0f);
    // The 2 in the sprite path agrees with this weapon's quality; its level is 3.
    EXPECT_EQ(cells[0].Get()->item_btn.Get()->GetObject()->GetComponent<host::Image>()->SpritePath(),
              "Images/ui/bag/itembg2");
    EXPECT_TRUE(Shown(cells[0].Get()->desc.Get()->isnewobj));

    // The log starts after the bag is open, so it holds only what the taps below cause. The locked
    // cell must add nothing, and the single entry then belongs to the tap on the first cell.
    NoticeLog added(NoticeID::ADD_FRAME);
    TapOn(lockedButton->GetObject());
    EXPECT_TRUE(added.calls.empty());
    TapOn(cells[0].Get()->GetObject());
    ASSERT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&added.calls[0], 1), high);
    auto *view = Logic<BagShowLogic>(Tools::FRAME_ID_BAG_ITEM);
    ASSERT_NE(view, nullptr);
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(view->equip));
    EXPECT_TRUE(Shown(view->okbtn));
    EXPECT_FALSE(Shown(view->ok2btn));

    // Both logs must exist before the tap, since one tap sends the weapon change and both closes.
    // The item view is closed first and the bag behind it second.
    NoticeLog changed(NoticeID::CHANGE_WEAPON), closed(NoticeID::FRAME_CLOSE);
    Tap(view->equip);
    ASSERT_EQ(changed.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&changed.calls[0], 0), high);
    ASSERT_EQ(closed.calls.size(), 2u);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), Tools::FRAME_ID_BAG_ITEM);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[1], 0), Tools::FRAME_ID_BAG);
    StepSeconds(0.5);
    // With a frame id, Open counts the windows of that frame; the half second before it lets the
    // bag finish closing.
    EXPECT_EQ(Open(Tools::FRAME_ID_BAG), 0u);
    // The page was looked at: its new marks are gone.
    EXPECT_FALSE(Bag().IsWeaponNew(high));
}

TEST_F(BagWindowTest, TheMaterialPageHasWholeRowsAndATappedStackFillsTheBoard) {
    // The page never falls below 24 cells and then grows in steps of six: 25 stacks need a fifth
    // row, giving 30, and 31 need a sixth, giving 36.
    EXPECT_EQ(BagMaterialNode::CellCount(0), 24);
    EXPECT_EQ(BagMaterialNode::CellCount(24), 24);
    EXPECT_EQ(BagMaterialNode::CellCount(25), 30);
    EXPECT_EQ(BagMaterialNode::CellCount(31), 36);

    // 702 goes in before 701 so that the cell order checked below proves sorting, not insertion.
    Bag().AddMaterialToBag(702, 1);
    Bag().AddMaterialToBag(701, 3);
    // This weapon is here only for its new mark, which switching to the material page has to
    // clear.
    int weapon = BagWeapon(1, 0);
    BagLogic *w = OpenBag();
    Tap(w->materialBtn);
    StepFrames(2); // the grid lays its new cells out
    EXPECT_FALSE(Shown(w->weaponNode));
    // Looking away from the weapons clears their marks; the materials keep theirs while looked at.
    EXPECT_FALSE(Bag().IsWeaponNew(weapon));
    EXPECT_TRUE(Bag().IsMaterialNew(701));
    BagMaterialNode *page = w->materialNode.Get();
    const auto &cells = page->Cells();
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[0].Get()->materialID, 701); // quality 0 before quality 1
    EXPECT_EQ(TextOf(cells[0].Get()->desc.Get()->number), "x3");
    EXPECT_TRUE(Shown(cells[0].Get()->newobj));
    // Two stacks fill cells 0 and 1, so cell 2 is the first padding cell: it has no description
    // and its button is off.
    EXPECT_FALSE(Shown(cells[2].Get()->desc));
    EXPECT_FALSE(cells[2].Get()->button.Get()->IsInteractable());
    // Opening the page selects nothing, so neither the board nor the selection tag may show yet.
    EXPECT_FALSE(Shown(page->infoboard));
    EXPECT_FALSE(Shown(page->select_tag));

    TapOn(cells[1].Get()->GetObject());
    EXPECT_EQ(page->selectedID, 702);
    EXPECT_TRUE(Shown(page->infoboard));
    EXPECT_EQ(TextOf(page->infoboard.Get()->select_info_title), "mat702");
    EXPECT_EQ(TextOf(page->infoboard.Get()->select_info_text), "matinfo702");
    // The page has one selection tag and moves it by giving it the tapped cell as parent.
    EXPECT_EQ(page->select_tag.Get()->Parent(), cells[1].Get()->GetObject());
    // A second tap on the selected cell keeps the selection; it does not toggle it off.
    TapOn(cells[1].Get()->GetObject());
    EXPECT_EQ(page->selectedID, 702);
    TapOn(cells[0].Get()->GetObject());
    EXPECT_EQ(TextOf(page->infoboard.Get()->select_info_title), "mat701");
    EXPECT_EQ(page->select_tag.Get()->Parent(), cells[0].Get()->GetObject());
    // An empty cell answers nothing.
    TapOn(cells[5].Get()->GetObject());
    EXPECT_EQ(page->selectedID, 701);

    // Closing the bag counts as leaving the material page, so this is the point where the marks
    // go.
    Close(Tools::FRAME_ID_BAG);
    StepSeconds(0.5);
    EXPECT_FALSE(Bag().IsMaterialNew(701));
}

TEST_F(BagWindowTest, TheWeaponDescriptionShowsTheMainFireAndTheForgedOnes) {
    int weapon = BagWeapon(1, 3);
    // The view is built straight from its template, not opened as a window, so nothing fills it
    // until ShowWeapon is called.
    host::Object *o = host::Templates::Instantiate("Prefabs/BagItemFrame", ui);
    auto *view = o->GetComponent<BagShowLogic>();
    WeaponDesc *desc = view->desc.Get();
    ASSERT_EQ(desc->fireicons.size(), 3u);
    desc->ShowWeapon(weapon);
    // The bow's main skill is its long one (3002, fire 102); every other style's the short one (3001, fire 101).
    bool bow = WeaponModule::Instance()->GetWeapon(weapon)->style == WeaponStyle::BOW;
    EXPECT_EQ(TextOf(desc->fire_texts[0]), bow ? "fire102" : "fire101");
    EXPECT_EQ(TextOf(desc->fire_infos[0]), bow ? "fireinfo102" : "fireinfo101");
    // An unforged slot is not hidden: it gets the null sprite and empty texts.
    EXPECT_EQ(desc->fireicons[1].Get()->SpritePath(), "Images/ui/all/null10");
    EXPECT_EQ(TextOf(desc->fire_texts[1]), "");
    EXPECT_EQ(TextOf(desc->fire_infos[2]), "");
    EXPECT_EQ(desc->bgimage.Get()->SpritePath(), "Images/ui/result/weaponbg3");
    std::string style = WeaponTools::StyleKey(WeaponModule::Instance()->GetWeapon(weapon)->style);
    EXPECT_EQ(TextOf(desc->name_text), "Q3 " + style + "-name");
    EXPECT_EQ(TextOf(desc->icon.Get()->text), "Lv.1");

    Bag().AddMaterialToBag(701, 3);
    Bag().AddMaterialToBag(702, 2);
    WeaponModule &weapons = *WeaponModule::Instance();
    // Forged fires take the free slots in the order they are appended: 701 brings fire 111 to slot
    // 1 and 702 brings fire 112 to slot 2.
    weapons.AppendFire(weapon, 701);
    weapons.AppendFire(weapon, 702);
    desc->ShowWeapon(weapon);
    EXPECT_EQ(TextOf(desc->fire_texts[1]), "fire111");
    EXPECT_EQ(TextOf(desc->fire_texts[2]), "fire112");
    EXPECT_EQ(desc->fireicons[2].Get()->SpritePath(), "Image/FireIcon/112");

    // Another player's weapon from bare values: the quality's name before the style-level name.
    desc->ShowWeapon(2, 150, 30, 3, 1, {101, 0});
    // The 1 passed above comes back as Q1 and the 150 as the attack text. Slot 1 still held fire
    // 111 from the previous call, so the 0 in the fire list must reset it to the null sprite.
    EXPECT_EQ(TextOf(desc->name_text), "Q1 BOW-name");
    EXPECT_EQ(TextOf(desc->atc_text), "150");
    EXPECT_EQ(desc->fireicons[1].Get()->SpritePath(), "Images/ui/all/null10");
    EXPECT_EQ(desc->icon.Get()->iconimage.Get()->SpritePath(), "Images/icon/icon_3_02");
}

TEST_F(BagWindowTest, ItemSlotsDrawWeaponsAndMaterialsWithTheirOwnIcons) {
    host::Object *o = host::Object::Create("Slot", ui);
    auto *image = o->AddComponent<host::Image>();
    host::Object *t = host::Object::Create("Text", ui);
    auto *text = t->AddComponent<host::Text>();
    MaterialIcon::Icon(ItemObj(Item::Material, 701, 1), image, text, 0, false);
    EXPECT_EQ(text->GetText(), "mat701");
    // The same image and text serve all three calls, so each call has to overwrite what the one
    // before left.
    Item::IconUI(ItemObj(Item::Material, 701, 3), image, text, 1);
    EXPECT_EQ(text->GetText(), "mat701x3");
    EXPECT_EQ(image->SpritePath(), "Image/FireIcon/111");
    int weapon = BagWeapon(2, 1);
    Item::IconUI(ItemObj(Item::Weapon, weapon, 1), image, text, 0);
    WeaponStyle style = WeaponModule::Instance()->GetWeapon(weapon)->style;
    // For a weapon, the item's id is the one the drop returned, and style and quality are looked
    // up through it. The 1 is the quality, not the level, which is 2.
    EXPECT_EQ(image->SpritePath(), Tools::GetWeaponSmallIconName(static_cast<int>(style), 1));
    EXPECT_EQ(text->GetText(), "Q1 " + WeaponTools::StyleKey(style) + "-name");
}

TEST_F(BagWindowTest, TheCrystalBarFollowsTheCrystals) {
    host::Object *o = host::Object::Create("Bar", ui);
    std::vector<host::Text *> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(host::Object::Create("C" + std::to_string(i), o)->AddComponent<host::Text>());
    auto *bar = o->AddComponent<CrystalBar>();
    // No prefab fills the bar here, so its texts are handed over by hand, and this must happen
    // before UpdateUI. A text's position is the crystal's index: values[2] shows crystal 2.
    for (host::Text *text : texts)
        bar->values.emplace_back(text);
    bar->UpdateUI();
    EXPECT_EQ(texts[2]->GetText(), "0");
    // No UpdateUI call follows: the active bar has to pick up the change by itself.
    Data().SetCrystal(2, 9);
    EXPECT_EQ(texts[2]->GetText(), "9");
    // An inactive bar stops following: the data goes to 4 while the text keeps 9.
    o->SetActive(false);
    Data().SetCrystal(2, 4);
    EXPECT_EQ(texts[2]->GetText(), "9");
}

} // namespace
