/*
 * Checks how weapons are made, named, rated, copied, forged, locked, carried and stored, using
 * tables written once for the suite. WeaponModule holds the records, while the bag and the heroes
 * refer to them by id, so a weapon id can outlive its record. Table weapons have fixed ids and are
 * built with the module; generated ones take ids from NoneSheetID_start upwards. Each test gets a
 * fresh set of modules, and tests that act out a restart destroy RootModule and must then fetch
 * their module pointers again.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "gear/WeaponTables.h"
#include "gear/attributes/BaseInfo.h"
#include "gear/attributes/FType.h"
#include "gear/guide/GuideModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "tables/rows/equipment/A_EquipData.h"

#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "modes/logic/LogicModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"
#include <set>

#include <fstream>

using namespace NuroGame;

namespace {

using geartest::WriteRows;

} // namespace

class WeaponsTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        const auto &p = root->Path();
        geartest::WriteWeaponTables(p, false);
        // Drop rows are written for level 3 only, one for each of the three tiers, so the box test
        // has to open its boxes at that level.
        std::vector<DropData> tiers;
        for (int tier = 0; tier < 3; ++tier) {
            DropData d;
            d.DropKey = WeaponTools::WeaponDropsKey(3, tier);
            d.Level = 3;
            d.p = 1.0f;
            tiers.push_back(d);
        }
        WriteRows<DropData>(p, tiers);
        BoxQualityDrop box;
        // A box of quality 1 holds two low, one middle and no high weapon, which makes the three
        // ids the box test expects.
        box.Quality = 1;
        box.LOW = 2;
        box.MIDDLE = 1;
        box.HIGH = 0;
        WriteRows<BoxQualityDrop>(p, {box});
        std::vector<MaterialData> materials;
        // Each pair is id and quality. Materials 3 and 5 share quality 2 and 7 has quality 1, so
        // the bag order 7, 3, 5 tests the quality first and the id as tie-break.
        for (auto [id, quality] : std::vector<std::pair<int, int>>{{3, 2}, {5, 2}, {7, 1}})
            materials.push_back(geartest::MaterialRow(id, quality));
        WriteRows<MaterialData>(p, materials);
        Configuration config;
        config.ConfigureID = 2;
        // These are weapon counts: the bag's heaviness is 0 up to four weapons, 1 from five and 2
        // from eight.
        config.BagWarning = 5;
        config.BagHeavy = 8;
        config.FirstHero = Xint(1001);
        WriteRows<Configuration>(p, {config});
        HeroData hero;
        hero.CreatureID = 1001;
        WriteRows<HeroData>(p, {hero});
        CreatureData creature;
        creature.creatureID = 1001;
        creature.DefaultWeaponID = Xint(5001);
        creature.Lv = Xint(1);
        WriteRows<CreatureData>(p, {creature});
        // What the hero module and a stage run read at their start; empty here.
        WriteRows<PhysiqueLevelData>(p, {});
        WriteRows<TalentData>(p, {});
        WriteRows<TalentFightData>(p, {});
        WriteRows<TalentLvData>(p, {});
        WriteRows<A_AttributeData>(p, {});
        WriteRows<ZZZ_StageNewData>(p, {});
        // Links fire 907 back to material 7. Splitting a weapon relies on this row to know which
        // material to return for each fire.
        FireToMaterial back;
        back.FireID = 907;
        back.MaterialID = 7;
        WriteRows<FireToMaterial>(p, {back});
        WriteRows<ModifyExcelData>(p, {});
        // Texts for a quality description and a weapon name, which the weapon's name must not go through.
        LanguageData q2, axe;
        // The space at the end belongs to the key, and the lookup needs it. The translations keep
        // one too, which separates "Rare" from the weapon's name. All three languages hold the
        // same text, so the result does not depend on which of them is chosen.
        q2.key = "Q2 ";
        q2.english = q2.chinese = q2.traditionalchinese = "Rare ";
        axe.key = "Axe";
        axe.english = axe.chinese = axe.traditionalchinese = "Battle axe";
        WriteRows<LanguageData>(p, {q2, axe});
        // A material gained sets a guide flag, and the guide module asks the equipment module when made.
        WriteRows<A_EquipData>(p, {});
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    // The roots must be set before the first Instance call, because WeaponModule builds its table
    // weapons when it is created.
    WeaponsTest() {
        host::Resources::SetRoots({root->Path()});
        weapons = WeaponModule::Instance();
        bag = BagModule::Instance();
        NoticeUI::RegisterNotice(NoticeID::UPDATE_HEAVY,
                                 NoticeCall::Bind(this, &heavyNotices, [this](NoticeID, Args *) { ++heavyNotices; }));
    }
    // The listener is removed first, so notices raised while the modules are torn down do not
    // reach this fixture. The fixture and the counter's address identify the registration, which
    // is why no function is needed here. The modules go before the table roots they were built
    // from.
    ~WeaponsTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::UPDATE_HEAVY, NoticeCall::Bind(this, &heavyNotices, nullptr));
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    // A generated weapon of the given level and quality.
    int Make(int level, int quality, WeaponStyle style = WeaponStyle::SWORD) {
        // Only the style field is overwritten after the drop. Attack, hp and skills stay as they
        // were rolled, so a test should not expect them to fit the new style.
        int id = weapons->DropWeaponByLevelQuality(level, quality);
        weapons->GetWeapon(id)->style = style;
        return id;
    }
    static inline nurotest::TempDir *root = nullptr;
    // Both pointers belong to the tree that RootModule::DestroyInstance ends. A test that destroys
    // it has to assign them again before using them.
    WeaponModule *weapons = nullptr;
    BagModule *bag = nullptr;
    // Counts UPDATE_HEAVY notices. Its address is also part of the key under which the listener is
    // registered.
    int heavyNotices = 0;
};

// In these cases the part below one million decides: 3005001 leaves 5001, which is a table id,
// while 2100000 leaves 100000, which is not. 99999 is the last one on the table side, and a
// negative id counts as a table id as well.
TEST_F(WeaponsTest, TableIdSpaces) {
    for (int id : {5001, 99999, -5001, 5001 + 1000000, 5001 + 3 * 1000000})
        EXPECT_TRUE(WeaponTools::IsIDFromDatasheet(id)) << id;
    for (int id : {100000, 2100000, 2199999})
        EXPECT_FALSE(WeaponTools::IsIDFromDatasheet(id)) << id;
    EXPECT_EQ(WeaponTools::StyleLevelKey(WeaponStyle::BOW, 3), "BOW3");
    EXPECT_EQ(WeaponTools::WeaponDropsKey(4, 1), "MIDDLE4");
}

TEST_F(WeaponsTest, TableWeaponsAreBuiltAtCreation) {
    auto special = weapons->GetWeapon(5001);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->atk, 321);
    EXPECT_EQ(special->hp, 45);
    EXPECT_EQ(special->quality, 1);
    EXPECT_EQ(special->style, WeaponStyle::BOW);
    EXPECT_EQ(weapons->GetMainSkillID(5001), 12); // the bow's main skill is its long one
    // The attack of 5002 is drawn at random, so the test can check just its range, with 200
    // excluded. Its quality must agree with what the attack gives, whatever was rolled.
    auto drawn = weapons->GetWeapon(5002);
    ASSERT_TRUE(drawn);
    EXPECT_GE(drawn->atk, 100);
    EXPECT_LT(drawn->atk, 200);
    EXPECT_EQ(drawn->quality, WeaponTools::CalculateWeaponQuanlity(*drawn));
    EXPECT_EQ(weapons->GetMainSkillID(5002), drawn->short_skillID);
    // An unknown id gives null and an error in the log, so callers have to check the pointer.
    EXPECT_EQ(weapons->GetWeapon(42), nullptr);
    EXPECT_TRUE(log.HasError("Can't find weapon by ID:42"));
}

// Quality and name are two text keys: each shows in the player's language, an untranslated one as stored.
TEST_F(WeaponsTest, TheNameShowsTheQualityAndNameEachInTheirLanguage) {
    EXPECT_EQ(WeaponTools::QualityName(2, "Axe"), "Rare Battle axe");
    EXPECT_EQ(WeaponTools::QualityName(42, "Axe"), "Battle axe") << "no quality row, no description";
    EXPECT_EQ(WeaponTools::QualityName(2, "Plain club"), "Rare Plain club");
    // The widget must show the same text as QualityName builds, with both parts translated.
    WeaponStruct weapon;
    weapon.quality = 2;
    weapon.name = "Axe";
    auto *text = host::Object::Create("name")->AddComponent<host::Text>();
    WeaponModule::SetWeaponName(weapon, text);
    EXPECT_EQ(text->GetText(), "Rare Battle axe");
}

// Quality follows from where the attack lies between the two bounds. With 100 to 200, 150 is still
// 0 and 151 is 1, and a value beyond the upper bound, such as 250, stays at the top quality 3.
TEST_F(WeaponsTest, QualityFromAttack) {
    struct Case {
        int atk, quality;
    };
    for (Case c : std::vector<Case>{{150, 0}, {151, 1}, {170, 1}, {185, 2}, {199, 3}, {100, 0}, {250, 3}})
        EXPECT_EQ(WeaponTools::CalculateWeaponQuanlity(c.atk, 100, 200), c.quality) << c.atk;
    // When both bounds are equal there is no span to measure against, and the result is the top
    // quality.
    EXPECT_EQ(WeaponTools::CalculateWeaponQuanlity(100, 100, 100), 3);
    // The other direction: an attack rolled for quality 1 must stay from 150 up to but not
    // including 170 for each seed tried.
    for (int seed = 0; seed < 200; seed += 7) {
        int atk = WeaponTools::GetAtk(WeaponStyle::BOW, 3, 1, seed);
        EXPECT_GE(atk, 150);
        EXPECT_LT(atk, 170);
    }
}

TEST_F(WeaponsTest, GeneratedIdsTakeTheLowestFreeOne) {
    int first = Make(1, 0);
    int second = Make(1, 2);
    EXPECT_EQ(first, WeaponModule::NoneSheetID_start);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(weapons->GetWeapon(second)->quality, 2);
    // With erase set to true the record goes and its id becomes free. GetNewID only reports the
    // lowest free id and does not reserve it, so the next weapon made still receives the same one.
    weapons->DelWeapon(first, true);
    EXPECT_EQ(weapons->GetNewID(), first);
    EXPECT_EQ(Make(1, 0), first);
    // A deleted weapon without erase stays known.
    weapons->DelWeapon(second, false);
    EXPECT_TRUE(weapons->HasWeapon(second));
}

TEST_F(WeaponsTest, OpenBoxGivesTiersInOrder) {
    std::vector<int> ids = weapons->OpenBox(1, 3);
    ASSERT_EQ(ids.size(), 3u);
    for (int id : ids)
        EXPECT_EQ(weapons->GetWeapon(id)->level, 3);
    // A quality without a box row gives an empty list and logs an error. Level 0, for which no
    // drop rows were written, gives an empty list too.
    EXPECT_TRUE(weapons->OpenBox(9, 3).empty());
    EXPECT_TRUE(log.HasError("OpenBox quality9 level3"));
    EXPECT_TRUE(weapons->OpenBox(1, 0).empty());
}

TEST_F(WeaponsTest, CopyKeepsRollsButNotSkills) {
    int copy = weapons->CopyWeapon(5001);
    auto a = weapons->GetWeapon(5001), b = weapons->GetWeapon(copy);
    EXPECT_EQ(b->atk, a->atk);
    EXPECT_EQ(b->hp, a->hp);
    EXPECT_EQ(b->name, a->name);
    // This compares the pointers, not the contents: the copy must be a record of its own.
    EXPECT_NE(b, a);
    // The copy holds generated copies of the table skills, so the forge can change them for this weapon only.
    SkillModule &skills = *SkillModule::Instance();
    // The modules are fresh, so the first generated skill id goes to the short skill and the next
    // to the long one. This fixes the order in which the two are copied.
    EXPECT_EQ(b->short_skillID, SkillModule::NoneSheetID_start);
    EXPECT_EQ(b->long_skillID, SkillModule::NoneSheetID_start + 1);
    EXPECT_FLOAT_EQ(skills.GetSkill(b->short_skillID)->CD, 0.25f);
    EXPECT_FLOAT_EQ(skills.GetSkill(b->long_skillID)->CD, 0.5f);
    // Copying an unknown weapon gives -1, which callers must not take for an id.
    EXPECT_EQ(weapons->CopyWeapon(42), -1);
}

TEST_F(WeaponsTest, ForgeChanceAndCost) {
    struct Case {
        int held;
        float chance;
        int left;
    };
    // One material gives a chance of 0.3 and two give 0.6, but three give a full 1.0 and not 0.9.
    // No more than three are used up, so holding five leaves two.
    for (Case c : std::vector<Case>{{1, 0.3f, 0}, {2, 0.6f, 0}, {3, 1.0f, 0}, {5, 1.0f, 2}}) {
        // Empties the bag so that each case starts with exactly its own count.
        bag->RemoveBagData();
        bag->AddMaterialToBag(7, c.held);
        EXPECT_FLOAT_EQ(weapons->GetPercent(5001, 7), c.chance) << c.held;
        weapons->CostMaterial(5001, 7);
        EXPECT_EQ(bag->GetMaterialNum(7), c.left) << c.held;
    }
}

TEST_F(WeaponsTest, TheForgeHangsTheMaterialsFireOnTheWeaponsOwnSkillAndLogsItInStages) {
    ServerLogModule &serverLog = *ServerLogModule::Instance();
    // Reporting has to be on, or the check outside a stage would pass merely because nothing is
    // ever queued.
    ASSERT_TRUE(serverLog.Report());
    SkillModule &skills = *SkillModule::Instance();
    int copy = weapons->CopyWeapon(5001);
    int mainSkill = weapons->GetMainSkillID(copy);
    LogicModule::Instance()->EnterNext(ProcessType::Normal, 0);
    weapons->AppendFire(copy, 7);
    EXPECT_EQ(skills.GetExtraFireList(mainSkill), std::vector<int>{907});
    // rfind with position 0 matches at the start only, so this says that no record begins with the
    // forge's prefix while the process is Normal.
    for (const std::string &record : serverLog.Queue())
        EXPECT_NE(record.rfind("[2-8-", 0), 0u) << record;

    LogicModule::Instance()->EnterNext(ProcessType::Level, 1);
    weapons->AppendFire(copy, 7);
    // The same fire added twice is kept twice. It is a list and not a set, and splitting counts on
    // that.
    EXPECT_EQ(skills.GetExtraFireList(mainSkill), (std::vector<int>{907, 907}));
    ASSERT_FALSE(serverLog.Queue().empty());
    EXPECT_EQ(serverLog.Queue().back(), "[2-8-7-1]");
    // The table skill is shared by every weapon naming it: never changed.
    weapons->AppendFire(5001, 7);
    EXPECT_TRUE(skills.GetExtraFireList(12).empty());

    // Splitting gives one material back for each extra fire.
    int held = bag->GetMaterialNum(7);
    weapons->SplitFire(copy);
    EXPECT_TRUE(skills.GetExtraFireList(mainSkill).empty());
    EXPECT_EQ(bag->GetMaterialNum(7), held + 2);
}

TEST_F(WeaponsTest, AttributeSource) {
    // Each type picks one field of the weapon, such as 321 for attack. A type that weapons do not
    // supply gives 0, and so does weapon id 0, which stands for no weapon.
    EXPECT_FLOAT_EQ(weapons->Calculate(5001, WeaponModule::FType_ATK, 0), 321);
    EXPECT_FLOAT_EQ(weapons->Calculate(5001, WeaponModule::FType_HP, 0), 45);
    EXPECT_FLOAT_EQ(weapons->Calculate(5001, WeaponModule::FType_FSPEED, 0), 2);
    EXPECT_FLOAT_EQ(weapons->Calculate(5001, WeaponModule::FType_Range, 0), 300);
    EXPECT_FLOAT_EQ(weapons->Calculate(5001, 3, 0), 0);
    for (int type : {1, 15, 17, 22})
        EXPECT_FLOAT_EQ(weapons->Calculate(0, type, 0), 0);
    // Weapon values are not made of attribute rows, so there are no attribute ids to list.
    EXPECT_TRUE(weapons->GetAttrlist(5001, 1, 0).empty());
    // Through combat's interface, by the info's weapon id.
    BaseInfo info;
    info.weaponID = 5001;
    FightValueInterface &source = *weapons;
    EXPECT_FLOAT_EQ(source.Calculate(info, FType::ATK, 0), 321);
    info.weaponID = 0;
    EXPECT_FLOAT_EQ(source.Calculate(info, FType::HP, 0), 0);
}

TEST_F(WeaponsTest, RunWeaponsRoundTripThroughTheStore) {
    int inBag = Make(3, 2, WeaponStyle::BOW);
    int held = Make(5, 1);
    int loose = Make(1, 0);
    bag->AddWeaponToBag(inBag);
    bag->AddWeaponToBag(5001); // table ids are never stored
    HerosModule::Instance()->SetHeroAWeaponID(1001, held);
    // The records are copied by value, since RemoveWeaponData drops the module's own and the later
    // comparisons need the contents from before.
    WeaponStruct bagCopy = *weapons->GetWeapon(inBag);
    WeaponStruct heldCopy = *weapons->GetWeapon(held);
    weapons->SaveWeaponData();

    weapons->RemoveWeaponData();
    EXPECT_FALSE(weapons->HasWeapon(inBag));
    EXPECT_TRUE(weapons->HasWeapon(5001));
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::Weapons));
    // The bag and the hero still name ids whose records are gone, so saving has to cope with an id
    // that finds no weapon.
    weapons->SaveWeaponData(); // nothing generated is held any more: an empty list
    weapons->RemoveWeaponData();

    // Save again with the real records, then a fresh module (a restart) loads them.
    weapons->AddToList(inBag, std::make_shared<WeaponStruct>(bagCopy));
    weapons->AddToList(held, std::make_shared<WeaponStruct>(heldCopy));
    weapons->SaveWeaponData();
    // After this the old weapon pointer is invalid. The new module starts with its table weapons
    // and knows the generated ones again once LoadWeaponData has run.
    RootModule::DestroyInstance();
    weapons = WeaponModule::Instance();
    weapons->LoadWeaponData();
    ASSERT_TRUE(weapons->HasWeapon(inBag));
    EXPECT_EQ(*weapons->GetWeapon(inBag), bagCopy);
    EXPECT_EQ(*weapons->GetWeapon(held), heldCopy);
    EXPECT_FALSE(weapons->HasWeapon(loose));
    // Loading over ids already present keeps the present record and says so.
    weapons->LoadWeaponData();
    EXPECT_TRUE(log.HasError("读取存档时ID重复 weaponID:" + std::to_string(inBag)));
}

TEST_F(WeaponsTest, DamagedWeaponSaveIsReportedAndKept) {
    // Stores text that cannot be decoded. Loading has to log an error naming the key and leave the
    // stored text as it was, so a failed load does not destroy the save.
    host::KeyValueStore::Default().SetString(StorageModule::KeyName(StorageKey::Weapons), "not base64 !!");
    weapons->LoadWeaponData();
    EXPECT_TRUE(log.HasError("Weapons"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString(StorageModule::KeyName(StorageKey::Weapons)), "not base64 !!");
}

TEST_F(WeaponsTest, LocksPersist) {
    WeaponLockModule *locks = WeaponLockModule::Instance();
    EXPECT_FALSE(locks->IsLock(2100000));
    locks->LockWeapon(2100000);
    // Locking twice makes one entry, and unlocking a weapon that was not locked changes nothing.
    // The list keeps the order of locking.
    locks->LockWeapon(2100000);
    locks->LockWeapon(5001);
    locks->UnlockWeapon(42);
    EXPECT_EQ(locks->LockList(), (std::vector<int>{2100000, 5001}));
    // The test never calls a save, so both locking and unlocking must reach the store by
    // themselves.
    RootModule::DestroyInstance();
    locks = WeaponLockModule::Instance();
    EXPECT_TRUE(locks->IsLock(2100000));
    locks->UnlockWeapon(2100000);
    RootModule::DestroyInstance();
    EXPECT_EQ(WeaponLockModule::Instance()->LockList(), (std::vector<int>{5001}));
}

// A notice goes out when the heaviness step changes, not for each weapon added. The fifth weapon
// raises the first, the eighth the second, and emptying the bag the third.
TEST_F(WeaponsTest, BagHeavinessSteps) {
    std::vector<int> ids;
    for (int i = 0; i < 9; ++i)
        ids.push_back(Make(1, 0));
    for (int i = 0; i < 4; ++i)
        bag->AddWeaponToBag(ids[static_cast<size_t>(i)]);
    EXPECT_EQ(bag->BagHeavy(), 0);
    EXPECT_EQ(heavyNotices, 0);
    bag->AddWeaponToBag(ids[4]);
    EXPECT_EQ(bag->BagHeavy(), 1);
    EXPECT_EQ(heavyNotices, 1);
    // The sixth weapon stays within step 1, so the count of notices does not move.
    bag->AddWeaponToBag(ids[5]);
    EXPECT_EQ(heavyNotices, 1);
    bag->AddWeaponToBag(ids[6]);
    bag->AddWeaponToBag(ids[7]);
    EXPECT_EQ(bag->BagHeavy(), 2);
    EXPECT_EQ(heavyNotices, 2);
    bag->AddWeaponToBag(ids[7]); // twice: one entry
    EXPECT_EQ(bag->GetWeaponBagNumber(), 8);
    bag->RemoveBagData();
    EXPECT_EQ(bag->BagHeavy(), 0);
    EXPECT_EQ(heavyNotices, 3);
}

TEST_F(WeaponsTest, BagOrderAndNewMarks) {
    int l3q1 = Make(3, 1), l3q2 = Make(3, 2), l5q0 = Make(5, 0);
    bag->AddWeaponToBag(l3q1);
    bag->AddWeaponToBag(l3q2);
    bag->AddWeaponToBag(l5q0);
    bag->AddWeaponToBag(l5q0);
    // Higher level comes first and, at equal level, higher quality. The weapon added twice appears
    // once.
    EXPECT_EQ(bag->WeaponBag(), (std::vector<int>{l5q0, l3q2, l3q1}));
    EXPECT_TRUE(bag->IsWeaponNew(l3q1));
    bag->RemoveWeaponFromBag(l3q1);
    EXPECT_TRUE(bag->IsWeaponNew(l3q1)); // its mark stays
    bag->ClearWeaponNew();
    EXPECT_FALSE(bag->IsWeaponNew(l5q0));

    // The guide flag is 1 once a material is held and must return to 0 when the last one is gone,
    // which the end of this test checks.
    GuideModule &guide = *GuideModule::Instance();
    bag->AddMaterialToBag(5, 2);
    EXPECT_EQ(guide.GetDictValue(GuideConditionType::MORETHAN_1_MATERIAL), 1);
    bag->AddMaterialToBag(5, 3);
    bag->AddMaterialToBag(7, 1);
    bag->AddMaterialToBag(3, 1);
    // Adding to a material already held raises its count, 2 + 3 = 5, and makes no second entry.
    // The bag number therefore counts kinds, here 3.
    EXPECT_EQ(bag->GetMaterialNum(5), 5);
    EXPECT_EQ(bag->GetMaterialBagNumber(), 3);
    // Lower quality first, then lower id.
    EXPECT_EQ(bag->GetMaterialStructByIndex(0).materialID, 7);
    EXPECT_EQ(bag->GetMaterialStructByIndex(1).materialID, 3);
    EXPECT_EQ(bag->GetMaterialStructByIndex(2), (MaterialStruct{5, 5}));
    EXPECT_TRUE(bag->IsMaterialNew(5));
    // Taking more than is held is all or nothing: asking for 6 of 5 logs an error and leaves the 5
    // in place. Taking exactly 5 brings the count to 0.
    bag->RemoveMateralFromBag(5, 6);
    EXPECT_TRUE(log.HasError("材料不足5"));
    EXPECT_EQ(bag->GetMaterialNum(5), 5);
    bag->RemoveMateralFromBag(5, 5);
    EXPECT_EQ(bag->GetMaterialNum(5), 0);
    // A material the bag does not hold is a case of its own, with a different error text.
    bag->RemoveMateralFromBag(99, 1);
    EXPECT_TRUE(log.HasError("未找到材料99"));
    bag->RemoveMateralFromBag(7, 1);
    bag->RemoveMateralFromBag(3, 1);
    EXPECT_EQ(guide.GetDictValue(GuideConditionType::MORETHAN_1_MATERIAL), 0);
}

TEST_F(WeaponsTest, SavedBagReloadsWithoutNewMarks) {
    int a = Make(3, 1), b = Make(5, 0);
    bag->AddWeaponToBag(a);
    bag->AddWeaponToBag(b);
    bag->AddMaterialToBag(7, 4);
    // Ids and counts are saved, but the marks for new items are not, so what is loaded does not
    // show up as new again.
    bag->SaveBagData();
    RootModule::DestroyInstance();
    bag = BagModule::Instance();
    weapons = WeaponModule::Instance();
    // The test loads no weapon records before this, and the saved order still comes back: b at
    // level 5 before a at level 3.
    bag->LoadBagData();
    EXPECT_EQ(bag->WeaponBag(), (std::vector<int>{b, a}));
    EXPECT_EQ(bag->GetMaterialNum(7), 4);
    EXPECT_FALSE(bag->IsWeaponNew(a));
    EXPECT_FALSE(bag->IsMaterialNew(7));
    // Clears the stored bag along with the one in memory, so a later load cannot bring the old
    // contents back.
    bag->RemoveBagData();
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::WeaponBag));
    EXPECT_EQ(bag->GetWeaponBagNumber(), 0);
}
