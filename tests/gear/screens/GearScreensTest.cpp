// Every gear window drawn on the portrait screen with the shipped tables, the shipped templates and the
// generated art: each opens without an error and with every part its template names. Set
// NURO_SCREENSHOT_DIR to keep the pictures.
#include "../windows/GearWindowFixture.h"

#include "core/tools/Tools.h"
#include "gear/heroes/HeroFrameLogic.h"
#include "gear/heroes/HerosModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/WeaponModule.h"

using namespace NuroGame;

namespace {

class GearScreensTest : public geartest::GearWindowTest {
protected:
    GearScreensTest() { EXPECT_TRUE(StartRender()); }
    // A run's haul: weapons of every quality and some forge material.
    static void FillBag() {
        WeaponModule &weapons = *WeaponModule::Instance();
        BagModule &bag = *BagModule::Instance();
        for (int i = 0; i < 6; ++i)
            bag.AddWeaponToBag(weapons.DropWeaponByLevelQuality(1 + i % 3, i % 4));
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
    StepSeconds(0.5);
    w = OpenWindow<HeroFrameLogic>(Args{Tools::FRAME_ID_HERO, 6002});
    ASSERT_NE(w, nullptr);
    StepSeconds(0.6);
    Shot("hero_locked");
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

TEST_F(GearScreensTest, TheBagWithItsWeaponAndMaterialPagesAndTheWeaponView) {
    FillBag();
    auto *bag = OpenWindow<BagLogic>(Args{Tools::FRAME_ID_BAG});
    ASSERT_NE(bag, nullptr);
    StepSeconds(0.6);
    Shot("bag_weapons");
    Tap(bag->materialBtn);
    auto &cells = bag->materialNode.Get()->Cells();
    ASSERT_FALSE(cells.empty());
    TapOn(cells[1].Get()->GetObject());
    Shot("bag_materials");
    Tap(bag->weaponBtn);
    TapOn(bag->weaponNode.Get()->Cells()[0].Get()->GetObject());
    StepSeconds(0.6);
    Shot("bag_weapon_view");
    EXPECT_EQ(Open(Tools::FRAME_ID_BAG_ITEM), 1u);
    EXPECT_TRUE(RealErrors().empty()) << FirstError();
}

} // namespace
