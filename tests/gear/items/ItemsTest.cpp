/*
 * Rolls drop groups, grants item lists and works on those lists with the merge, sort and split
 * tools, all against fixture tables written once for the suite. GetDrops turns a group id and a
 * weapon level into items, registering generated weapons on the way, and GetDropItems hands a list
 * to the profile, hero, equipment, bag and scroll modules. Items are held by shared pointers, so
 * several tests check whether a tool returns the same object or a new one. The module registry is
 * destroyed after each test, which resets weapon numbering and progress.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/WeaponTables.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "gear/scrolls/ScrollModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/Random.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

#include "tables/framework/ModifyExcelData.h"
#include "tables/framework/TableRow.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/rows/drops/ZZZ_DropWeaponData.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_EquipFightIconData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"
#include <set>

#include <fstream>

using namespace NuroGame;

namespace {

using geartest::WriteRows;

// NormalArray has one slot per amount type, 0 to 14, and the type is the index; a type outside
// that range would write past the array. Slots left at 0 produce no item. A replacement of 0 means
// that the group is rolled as it is.
DropGroupNormalData Normal(int id, int replacement, std::vector<std::pair<int, int>> amounts) {
    DropGroupNormalData row;
    row.dropGroupID = id;
    row.BanAdDropGroupID = replacement;
    row.NormalArray.assign(15, Xint(0));
    for (auto [type, value] : amounts)
        row.NormalArray[static_cast<size_t>(type)] = Xint(value);
    return row;
}

// An id of 0 means no draw of that kind, so Special(3) adds nothing to its group.
DropGroupSpecialData Special(int id, int weapon = 0, int material = 0, int scroll = 0) {
    DropGroupSpecialData row;
    row.dropGroupID = id;
    row.weaponDropID = weapon;
    row.MaterialDropID = material;
    row.ScrollDropID = scroll;
    return row;
}

// Two draws from the equipment pool 60, then one of the piece 4001 itself.
DropGroupSpecialData Equipment(int id) {
    DropGroupSpecialData row = Special(id);
    row.EquipDropGroupID0 = 60;
    row.EquipNum0 = 2;
    row.EquipDropGroupID1 = 4001;
    row.EquipNum1 = 1;
    return row;
}

// Weights are listed by quality, starting at quality 0. Max is exclusive unless it equals Min: 2
// and 2 give two weapons, 0 and 1 give none, 1 and 4 give one to three.
ZZZ_DropWeaponData WeaponDraw(int id, int min, int max, std::vector<float> weights) {
    ZZZ_DropWeaponData row;
    row.dropWeaponID = id;
    row.Min = min;
    row.Max = max;
    for (float w : weights)
        row.QualityArray.emplace_back(w);
    return row;
}

// Flattens each item to type, id and value, so that lists are compared by content and not by
// pointer.
std::vector<std::tuple<int, int, int>> Triples(const ItemObjList &list) {
    std::vector<std::tuple<int, int, int>> out;
    for (auto &item : list)
        out.emplace_back(item->itemType, item->itemID, item->itemValue);
    return out;
}

using T3 = std::vector<std::tuple<int, int, int>>;

} // namespace

// Fixture tables shared by the item and weapon tests of this program.
class ItemsTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        const auto &p = root->Path();
        WriteRows<DropGroupNormalData>(p, {
                                              Normal(1, 0, {{1, 50}, {14, 7}}),
                                              Normal(2, 3, {{0, 999}}), // replaced by group 3
                                              Normal(3, 4, {{1, 9}}),   // its own replacement is not followed
                                              Normal(4, 0, {{1, 1000}}),
                                              Normal(5, 0, {}),
                                              Normal(6, 0, {}),
                                              Normal(7, 0, {}),
                                              Normal(8, 0, {}),
                                              Normal(9, 0, {{1, 5}}), // no special row
                                              Normal(10, 0, {{1, 5}}),
                                              Normal(11, 0, {}),
                                          });
        // Rows pair with the normal groups by id. The scroll ids 77 and 88 are markers that tell
        // whose special row was used when one group replaces another.
        WriteRows<DropGroupSpecialData>(p, {
                                               Special(1, 0, 0, 3001),
                                               Special(2, 0, 0, 77),
                                               Special(3),
                                               Special(4, 0, 0, 88),
                                               Special(5, 1),
                                               Special(6, 2),
                                               Special(7, 0, 1),
                                               Special(8, 3),
                                               Special(10, 99), // weapon draw row missing
                                               Equipment(11),
                                           });
        // In each draw a single quality has weight: quality 1, 0 and 2 in turn. The quality is
        // therefore certain, and just the count of the third draw is left to chance.
        WriteRows<ZZZ_DropWeaponData>(
            p, {WeaponDraw(1, 2, 2, {0, 1, 0, 0}), WeaponDraw(2, 0, 1, {1}), WeaponDraw(3, 1, 4, {0, 0, 1, 0})});
        DropMaterialData materialDraw;
        materialDraw.Level = 1;
        materialDraw.Min = 3;
        materialDraw.Max = 3;
        // Weights are listed by material index, and the index table below turns the position into
        // an id. With 0 and 2 each of the three draws lands on index 1, material 501; the weights
        // need not add up to 1.
        materialDraw.MaterialPArray = {Xfloat(0.0f), Xfloat(2.0f)};
        WriteRows<DropMaterialData>(p, {materialDraw});
        DropMaterialIndexID index0, index1;
        index0.MaterialIndex = 0;
        index0.MaterialID = 500;
        index1.MaterialIndex = 1;
        index1.MaterialID = 501;
        WriteRows<DropMaterialIndexID>(p, {index0, index1});
        std::vector<HeroIndexCreatureID> heroes;
        // Hero index i stands for creature 1000 + i, so a hero item of index 2 grants 1002.
        for (int i = 0; i <= 10; ++i) {
            HeroIndexCreatureID h;
            h.HeroIndex = i;
            h.CreatureID = 1000 + i;
            heroes.push_back(h);
        }
        WriteRows<HeroIndexCreatureID>(p, heroes);
        geartest::WriteWeaponTables(p, true);
        std::vector<MaterialData> materials;
        // Materials 3 and 5 share quality 2, so their order falls back to the id, while 7 has
        // quality 1 and sorts ahead of both.
        for (auto [id, quality] : std::vector<std::pair<int, int>>{{3, 2}, {5, 2}, {7, 1}, {500, 1}, {501, 0}}) {
            MaterialData m = geartest::MaterialRow(id, quality);
            m.Name = "m" + std::to_string(id);
            m.icon = "icon/m" + std::to_string(id);
            materials.push_back(m);
        }
        WriteRows<MaterialData>(p, materials);
        // Scroll 3001 is charged by material 7 and unlocks material 501, which drops as 500 until then.
        Roguelike_ScrollData scroll;
        scroll.ScrollID = 3001;
        scroll.Name = "scroll3001";
        scroll.icon = "icon/scroll3001";
        scroll.Quality = 1;
        scroll.EnergyMaterialID = 7;
        scroll.UnlockMaterialID = 501;
        scroll.StartShow = 2;
        // The grant test charges this scroll with 7, below the 10 that fill it, so it is the
        // scroll item that pushes it there and not the charge.
        scroll.FullEnergy = 10;
        WriteRows<Roguelike_ScrollData>(p, {scroll});
        Roguelike_DefaultMaterial fallback;
        fallback.MaterialID = 501;
        fallback.DefaultMaterialID = 500;
        WriteRows<Roguelike_DefaultMaterial>(p, {fallback});
        A_EquipDropGroupData pool;
        pool.EquipDropGroupData = 60;
        // A pool of one piece makes the random pick certain.
        pool.EquipArray = {Xint(4002)};
        pool.ProbobilityArray = {Xfloat(1.0f)};
        WriteRows<A_EquipDropGroupData>(p, {pool});
        std::vector<A_EquipData> pieces;
        for (int id : {40, 4001, 4002}) {
            A_EquipData piece;
            piece.EquipID = id;
            piece.Name = "equip" + std::to_string(id);
            piece.Localation = 2;
            piece.Quality = 3;
            pieces.push_back(piece);
        }
        WriteRows<A_EquipData>(p, pieces);
        A_EquipFightIconData equipIcon;
        // The icon row is found by slot plus ten times the quality, here 2 + 3 * 10 = 32, matching
        // the slot and quality given to the pieces above.
        equipIcon.EquipFightIconID = 2 + 3 * 10;
        equipIcon.Image = "icon/equip-slot2-quality3";
        WriteRows<A_EquipFightIconData>(p, {equipIcon});
        // The tables the equipment and talents read at their start; empty here.
        WriteRows<A_AttributeData>(p, {});
        WriteRows<A_GenusData>(p, {});
        WriteRows<A_ModifyData>(p, {});
        WriteRows<A_SuitData>(p, {});
        WriteRows<TalentData>(p, {});
        WriteRows<TalentFightData>(p, {});
        WriteRows<TalentLvData>(p, {});
        // Heroes 1002 and 1003 (the starting hero); stage 4 passed drops level 5 weapons.
        std::vector<HeroData> heroRows;
        std::vector<CreatureData> creatures;
        for (int id : {1002, 1003}) {
            HeroData h;
            h.CreatureID = id;
            heroRows.push_back(h);
            CreatureData c;
            c.creatureID = id;
            c.DefaultWeaponID = 5001;
            c.Lv = 1;
            creatures.push_back(c);
        }
        WriteRows<HeroData>(p, heroRows);
        WriteRows<CreatureData>(p, creatures);
        PhysiqueLevelData level1;
        level1.Lv = 1;
        // The need of 100 lies far above the experience granted in these tests, 3 and then 6, so
        // it stays readable as plain experience.
        level1.Exp = Xint(100);
        level1.Atk = {Xint(1)};
        level1.Hp = {Xint(1)};
        level1.Speed = {Xint(1)};
        WriteRows<PhysiqueLevelData>(p, {level1});
        std::vector<PracticeData> practice(2);
        practice[0].PracticeLv = 1;
        // With 10 needed, the 4 points of the grant test remain as points and do not turn into a
        // practice level.
        practice[0].NeexPracticeExp = 10;
        practice[1].PracticeLv = 2;
        practice[1].NeexPracticeExp = 10;
        WriteRows<PracticeData>(p, practice);
        ZZZ_StageNewData stage;
        stage.stageID = 4;
        stage.DropWeaponLevel = 5;
        WriteRows<ZZZ_StageNewData>(p, {stage});
        std::vector<ItemData> items;
        // Names and text icons are built from the type number, so an expected text such as "<i11>"
        // shows directly which row was read. Each type has two pictures.
        for (int type : {0, 1, 11, 17}) {
            ItemData item;
            item.typeID = type;
            item.Name = "item" + std::to_string(type);
            item.TextIcon = "<i" + std::to_string(type) + ">";
            item.IconArray = {"icon/a" + std::to_string(type), "icon/b" + std::to_string(type)};
            items.push_back(item);
        }
        WriteRows<ItemData>(p, items);
        Configuration config;
        config.ConfigureID = 2;
        config.BagWarning = 5;
        config.BagHeavy = 8;
        config.FirstHero = 1003;
        WriteRows<Configuration>(p, {config});
        WriteRows<ModifyExcelData>(p, {});
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    // The roots are set for each test, because the destructor resets them after each one.
    ItemsTest() { host::Resources::SetRoots({root->Path()}); }
    // The modules go first, while the roots still lead to the fixture tables, and the roots are
    // reset once no module is left.
    ~ItemsTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    // Counts and picks come from the game's generator, so a seeded roll is the same on every run.
    void Seed(int seed) { host::Random::InitState(seed); }
    static inline nurotest::TempDir *root = nullptr;
};

TEST_F(ItemsTest, GroupGivesAmountsInTypeOrderThenScroll) {
    // Slots 1 and 14 hold 50 and 7 and the other slots are 0, so two amounts come out, in index
    // order. The scroll from the special row follows with value 1.
    EXPECT_EQ(Triples(ItemModule::GetDrops(1, 1)), (T3{{1, 0, 50}, {14, 0, 7}, {104, 3001, 1}}));
}

TEST_F(ItemsTest, ReplacementGroupIsFollowedOnce) {
    // Group 2 names 3, which names 4: the roll is group 3's, not 2's or 4's.
    EXPECT_EQ(Triples(ItemModule::GetDrops(2, 1)), (T3{{1, 0, 9}}));
    // Rolled directly, group 3 is replaced by 4 in turn.
    EXPECT_EQ(Triples(ItemModule::GetDrops(3, 1)), (T3{{1, 0, 1000}, {104, 88, 1}}));
}

TEST_F(ItemsTest, WeaponCountsAndQualityWeights) {
    // Min 2 Max 2: exactly two, and only the one quality with weight.
    ItemObjList two = ItemModule::GetDrops(5, 3);
    // An assertion rather than an expectation, because two[0] and two[1] are read further down.
    ASSERT_EQ(two.size(), 2u);
    WeaponModule *weapons = WeaponModule::Instance();
    for (auto &item : two) {
        EXPECT_EQ(item->itemType, Item::Weapon);
        EXPECT_EQ(item->itemValue, 1);
        auto weapon = weapons->GetWeapon(item->itemID);
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->quality, 1);
        EXPECT_EQ(weapon->level, 3);
        // Quality 1 spans 0.5 to 0.7 of the attack range.
        EXPECT_GE(weapon->atk, 150);
        EXPECT_LT(weapon->atk, 170);
    }
    EXPECT_NE(two[0]->itemID, two[1]->itemID);
    // Min 0 Max 1: none.
    EXPECT_TRUE(ItemModule::GetDrops(6, 3).empty());
    // Min 1 Max 4 draws 1 to 3 with the seeded generator; every count shows up over many rolls.
    Seed(42);
    // Collects the distinct counts. Sixty rolls leave almost no chance of missing one of three
    // outcomes, and the fixed seed makes the result the same on each run.
    std::set<size_t> counts;
    for (int i = 0; i < 60; ++i) {
        size_t n = ItemModule::GetDrops(8, 1).size();
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 3u);
        counts.insert(n);
        // Each roll registers its weapons, so they are dropped again to keep them from piling up
        // over the loop.
        weapons->RemoveWeaponData();
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

TEST_F(ItemsTest, SeededRollsRepeat) {
    Seed(7);
    std::vector<size_t> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(ItemModule::GetDrops(8, 1).size());
    // Going back to the same seed replays the sequence. The comparison is on counts because the
    // second pass registers further weapons, whose ids differ from the first.
    Seed(7);
    std::vector<size_t> second;
    for (int i = 0; i < 10; ++i)
        second.push_back(ItemModule::GetDrops(8, 1).size());
    EXPECT_EQ(first, second);
}

TEST_F(ItemsTest, ShownRollStillRegistersWeapons) {
    WeaponModule *weapons = WeaponModule::Instance();
    size_t before = weapons->Weapons().size();
    ItemObjList shown = ItemModule::GetDrops(5, 1);
    ItemObjList granted = ItemModule::GetDrops(5, 1);
    // Group 5 makes two weapons per roll, so two rolls add four, even if the first list is merely
    // shown to the player. The first generated id is NoneSheetID_start, as the registry is new in
    // each test.
    EXPECT_EQ(weapons->Weapons().size(), before + 4);
    EXPECT_NE(shown[0]->itemID, granted[0]->itemID);
    EXPECT_EQ(shown[0]->itemID, WeaponModule::NoneSheetID_start);
}

TEST_F(ItemsTest, WeaponLevelZeroOrLessUsesStageProgress) {
    // Without stage progress the drops are first-level weapons rather than none.
    ItemObjList first = ItemModule::GetDrops(5, 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(WeaponModule::Instance()->GetWeapon(first[0]->itemID)->level, 1);
    // Stage 4 is the one stage row, and its DropWeaponLevel is 5. From here a level of 0 or -1
    // gives level 5 weapons, while a positive level such as 3 is used as given.
    LevelModule::Instance()->SetMaxpassed(4);
    for (int level : {0, -1}) {
        ItemObjList list = ItemModule::GetDrops(5, level);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(WeaponModule::Instance()->GetWeapon(list[0]->itemID)->level, 5);
    }
    ItemObjList given = ItemModule::GetDrops(5, 3);
    EXPECT_EQ(WeaponModule::Instance()->GetWeapon(given[0]->itemID)->level, 3);
}

TEST_F(ItemsTest, MaterialsByWeightUnmergedThroughTheScrollChain) {
    // Until its scroll is pushed a material gives way to its default one.
    EXPECT_EQ(Triples(ItemModule::GetDrops(7, 1)), (T3{{103, 500, 1}, {103, 500, 1}, {103, 500, 1}}));
    // Despite its name this call changes state: it pushes scroll 3001, which unlocks material 501.
    // The same roll gave the default material 500 before it. The three equal items stay separate,
    // since GetDrops does not merge.
    ScrollModule::Instance()->GetScrollPushed(3001);
    EXPECT_EQ(Triples(ItemModule::GetDrops(7, 1)), (T3{{103, 501, 1}, {103, 501, 1}, {103, 501, 1}}));
}

TEST_F(ItemsTest, EquipmentDrawsCarryOwnership) {
    // For equipment the value is not an amount but tells whether the piece is already owned, 0 for
    // no and 1 for yes. After Light(4002) both draws of 4002 carry 1, while 4001 stays at 0.
    EXPECT_EQ(Triples(ItemModule::GetDrops(11, 1)), (T3{{102, 4002, 0}, {102, 4002, 0}, {102, 4001, 0}}));
    EquipModule::Instance()->Light(4002);
    EXPECT_EQ(Triples(ItemModule::GetDrops(11, 1)), (T3{{102, 4002, 1}, {102, 4002, 1}, {102, 4001, 0}}));
}

TEST_F(ItemsTest, MissingRowsGiveAnEmptyListAndALogLine) {
    // Group 9 has 5 gold in its normal row, yet the missing special row empties the whole list; no
    // partial drop comes out.
    EXPECT_TRUE(ItemModule::GetDrops(9, 1).empty());
    EXPECT_TRUE(log.HasError("DropGroupSpecialData"));
    // Cleared between the cases, so that each check finds the error of its own roll and not an
    // earlier one.
    log.Clear();
    EXPECT_TRUE(ItemModule::GetDrops(10, 1).empty());
    EXPECT_TRUE(log.HasError("ZZZ_DropWeaponData"));
    log.Clear();
    EXPECT_TRUE(ItemModule::GetDrops(12345, 1).empty());
    EXPECT_TRUE(log.HasError("DropGroupNormalData"));
}

TEST_F(ItemsTest, GrantingEveryAmountTypeWithItsReasonAndNotices) {
    DataModule *data = DataModule::Instance();
    HerosModule &heros = *HerosModule::Instance();
    // Experience and talent experience go to the current hero, so the checks on 1003 below depend
    // on this.
    ASSERT_EQ(heros.GetCurrentHero(), 1003);
    // The starting amount is remembered because the check further down is on the increase, not on
    // a total.
    const int pp = data->PP();
    std::vector<NoticeID> heard;
    int token = 0;
    auto listen = [&](NoticeID id) {
        // The two pointers identify the listener. The same pair is passed with a null callback at
        // the end of the test to take it off the bus again, which has to happen before the local
        // vector goes away.
        NoticeUI::RegisterNotice(
            id, NoticeCall::Bind(&token, &heard, [&heard](NoticeID n, Args *) { heard.push_back(n); }));
    };
    for (NoticeID id : {NoticeID::VALUE_DIAMOND, NoticeID::VALUE_GOLD, NoticeID::VALUE_CRYSTAL, NoticeID::VALUE_DICE,
                        NoticeID::UPDATE_HEAVY})
        listen(id);

    ItemObjList list;
    // Each amount type gets type + 1, so no two amounts are equal and one credited to the wrong
    // balance would show: type 0 gives 1 diamond, type 11 gives 12 dice, type 14 gives 15 talent
    // experience.
    for (int type = 0; type <= 14; ++type)
        list.push_back(MakeItem(type, 0, type + 1));
    // Types from 17 upwards stand for heroes, with the hero index added: 17 + 2 is index 2,
    // creature 1002.
    list.push_back(MakeItem(17 + 2, 0, 1));
    list.push_back(MakeItem(Item::Weapon, 5001, 1));
    // The piece is granted although its value is 0, so an item of this type must not be skipped
    // for having no amount.
    list.push_back(MakeItem(Item::Equip, 40, 0));
    // The same material in two entries must add up in the bag: 4 + 3 = 7.
    list.push_back(MakeItem(Item::Material, 7, 4));
    list.push_back(MakeItem(Item::Material, 7, 3));
    list.push_back(MakeItem(Item::Scroll, 3001, 1));
    list.push_back(MakeItem(55, 0, 3)); // unknown: skipped
    ItemModule::GetDropItems(list, CostReason::Ed);

    EXPECT_EQ(data->Diamond(), 1);
    EXPECT_EQ(data->Gold(), 2);
    EXPECT_EQ(data->AdNumber(), 5);
    for (int colour = 0; colour < 4; ++colour)
        EXPECT_EQ(data->GetCrystal(colour), 6 + colour);
    EXPECT_EQ(data->Red(), 10);
    EXPECT_EQ(data->Dice(), 12);
    EXPECT_EQ(data->Stone(), 13);
    EXPECT_EQ(data->Noad(), 14);
    EXPECT_EQ(data->GetPlayerTalentExp(1003), 15);
    ASSERT_FALSE(data->PendingDiamondReasons().empty());
    // The recorded reason is the name of the cost reason followed by the amount, so 1 diamond
    // under Ed reads "Ed1".
    EXPECT_EQ(data->PendingDiamondReasons().back(), "Ed1");
    EXPECT_EQ(heros.GetHeroExp(1003), 3);
    EXPECT_EQ(PlayerModule::Instance()->PracticeExp(), 4);
    EXPECT_EQ(data->PP(), pp + 11);
    EXPECT_TRUE(heros.HasHero(1002));
    EXPECT_TRUE(EquipModule::Instance()->Have(40));
    // The materials charged the scroll to 7 before the scroll item pushed it.
    EXPECT_TRUE(data->GetScrollPushed(3001));
    // -1 marks a pushed scroll and replaces the charge of 7 it had collected.
    EXPECT_EQ(data->GetScrollEnergy(3001), -1);
    BagModule *bag = BagModule::Instance();
    EXPECT_TRUE(bag->HasWeapon(5001));
    EXPECT_EQ(bag->GetMaterialNum(7), 7);
    for (NoticeID id : {NoticeID::VALUE_DIAMOND, NoticeID::VALUE_GOLD, NoticeID::VALUE_CRYSTAL, NoticeID::VALUE_DICE})
        EXPECT_NE(std::find(heard.begin(), heard.end(), id), heard.end());

    // The same list again grants everything again (the bag keeps one entry per weapon).
    ItemModule::GetDropItems(list, CostReason::Dr);
    EXPECT_EQ(data->Diamond(), 2);
    EXPECT_EQ(data->Dice(), 24);
    EXPECT_EQ(heros.GetHeroExp(1003), 6);
    EXPECT_EQ(bag->GetMaterialNum(7), 14);
    EXPECT_EQ(data->GetScrollEnergy(3001), -1); // a pushed scroll takes no charge
    EXPECT_EQ(bag->GetWeaponBagNumber(), 1);
    EXPECT_EQ(data->PendingDiamondReasons().back(), "Dr1");
    for (NoticeID id : {NoticeID::VALUE_DIAMOND, NoticeID::VALUE_GOLD, NoticeID::VALUE_CRYSTAL, NoticeID::VALUE_DICE,
                        NoticeID::UPDATE_HEAVY})
        NoticeUI::UnRegisterNotice(id, NoticeCall::Bind(&token, &heard, nullptr));
}

TEST_F(ItemsTest, ANullListGrantsNothingAndOnlyDiamondsAreStoreGoods) {
    int gold = DataModule::Instance()->Gold();
    ItemModule::GetDropItems(nullptr, CostReason::Dr);
    EXPECT_EQ(DataModule::Instance()->Gold(), gold);
    EXPECT_EQ(ItemModule::StoreGot("diamond", 30)->itemValue, 30);
    // A name that is not a store good gives a null pointer, so callers have to check before using
    // the item.
    EXPECT_EQ(ItemModule::StoreGot("gold", 30), nullptr);
}

TEST_F(ItemsTest, CombineDuplicateByFlags) {
    auto weapon = MakeItem(Item::Weapon, 77, 1);
    // Builds new items on each call, so one merge can't affect the next. The weapon is the
    // exception: it is shared, and its pointer is compared afterwards.
    auto make = [&] {
        return ItemObjList{MakeItem(1, 0, 5), weapon, MakeItem(1, 0, 3), MakeItem(103, 7, 2), MakeItem(103, 7, 1)};
    };
    ItemObjList both = make();
    ItemObjTools::CombineDuplicate(both, true, true);
    // The first flag merges amounts and the second merges materials. Entries that are not merged
    // keep their order at the front, followed by the merged amounts and then the merged materials:
    // 5 + 3 = 8 gold and 2 + 1 = 3 of material 7.
    EXPECT_EQ(Triples(both), (T3{{101, 77, 1}, {1, 0, 8}, {103, 7, 3}}));
    EXPECT_EQ(both[0], weapon);
    ItemObjList none = make();
    ItemObjTools::CombineDuplicate(none, false, false);
    EXPECT_EQ(Triples(none), Triples(make()));
    ItemObjList materialOnly = make();
    ItemObjTools::CombineDuplicate(materialOnly, false, true);
    EXPECT_EQ(Triples(materialOnly), (T3{{1, 0, 5}, {101, 77, 1}, {1, 0, 3}, {103, 7, 3}}));
    // Keys in the order met walking from the back; different types and ids never merge.
    ItemObjList mixed{MakeItem(11, 0, 2), MakeItem(1, 0, 2), MakeItem(103, 5, 1), MakeItem(103, 3, 1)};
    ItemObjTools::CombineDuplicate(mixed, true, true);
    // From the back the keys are met as 103/3, 103/5, 1, 11. The amounts are written first, then
    // the materials, each group in the order it was met.
    EXPECT_EQ(Triples(mixed), (T3{{1, 0, 2}, {11, 0, 2}, {103, 3, 1}, {103, 5, 1}}));
}

TEST_F(ItemsTest, SortByTypeThenQuality) {
    WeaponModule *weapons = WeaponModule::Instance();
    int weaponId = weapons->DropWeaponByLevelQuality(1, 1);
    ItemObjList list{MakeItem(103, 5, 1), MakeItem(1, 0, 10), MakeItem(101, weaponId, 1), MakeItem(103, 3, 1)};
    ItemObjTools::Sort(list, false);
    // Materials 3 and 5 have equal type and quality, so the lower id comes first. With the flag
    // set the whole order is reversed, including this tie.
    EXPECT_EQ(Triples(list), (T3{{1, 0, 10}, {101, weaponId, 1}, {103, 3, 1}, {103, 5, 1}}));
    ItemObjTools::Sort(list, true);
    EXPECT_EQ(Triples(list), (T3{{103, 5, 1}, {103, 3, 1}, {101, weaponId, 1}, {1, 0, 10}}));
    // Material quality before id: 7 (quality 1) ahead of 3 (quality 2).
    ItemObjList materials{MakeItem(103, 3, 1), MakeItem(103, 7, 1)};
    ItemObjTools::Sort(materials, false);
    EXPECT_EQ(materials[0]->itemID, 7);
}

TEST_F(ItemsTest, PartSpreadsAmountsAndObjects) {
    // Objects go to a random share, so the generator is seeded to make the run repeatable.
    Seed(3);
    struct Case {
        int amount, num;
        std::map<int, int> shares;
    };
    // The remainder goes to the first shares, one each: 7 over 3 is 3, 2, 2. A share that would
    // get nothing has no entry, so 2 over 3 fills shares 0 and 1 alone.
    for (const Case &c :
         std::vector<Case>{{7, 3, {{0, 3}, {1, 2}, {2, 2}}}, {2, 3, {{0, 1}, {1, 1}}}, {6, 1, {{0, 6}}}}) {
        auto parts = ItemObjTools::Part({MakeItem(1, 0, c.amount)}, c.num);
        std::map<int, int> got;
        for (auto &[share, items] : parts) {
            ASSERT_EQ(items.size(), 1u);
            got[share] = items[0]->itemValue;
        }
        EXPECT_EQ(got, c.shares) << c.amount << " over " << c.num;
    }
    auto weapon = MakeItem(101, 9, 1);
    // With zero shares the amount is lost, but the weapon is kept in share 0, so objects survive a
    // bad share count.
    auto zero = ItemObjTools::Part({MakeItem(1, 0, 7), weapon}, 0);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0], (ItemObjList{weapon}));
    auto spread = ItemObjTools::Part({weapon}, 4);
    ASSERT_EQ(spread.size(), 1u);
    // An object can't be divided, so it goes whole into one of the shares 0 to 3, and the list
    // there holds the very same item.
    EXPECT_EQ(spread.begin()->second[0], weapon); // the same object
    EXPECT_LT(spread.begin()->first, 4);
}

TEST_F(ItemsTest, ScaleSplitAndPop) {
    ItemObjList list{MakeItem(1, 0, 3), MakeItem(11, 0, 3), MakeItem(0, 0, 2), MakeItem(14, 0, 1)};
    ItemObjTools::ScaleGoldDiamondTalentExpDrops(list, 1.5f);
    // Halves go up: 3 gold becomes 4.5 and then 5, and 1 talent experience becomes 1.5 and then 2.
    // Two diamonds give exactly 3, and dice, type 11, are left alone.
    EXPECT_EQ(Triples(list), (T3{{1, 0, 5}, {11, 0, 3}, {0, 0, 3}, {14, 0, 2}}));
    // The result lists the same objects in the order of the source, so changing an item through
    // one list changes it in the other. A null source gives an empty list.
    ItemObjList split = ItemObjTools::SplitItems(&list, {11, 14});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0], list[1]);
    EXPECT_TRUE(ItemObjTools::SplitItems(nullptr, {1}).empty());

    auto last = MakeItem(1, 0, 5);
    ItemObjList pop{MakeItem(1, 0, 2), MakeItem(11, 0, 1), last};
    // Sums the amounts of one type, 2 + 5 = 7, and takes those entries out of the list.
    ItemObjPtr total = ItemObjTools::PopType(pop, 1);
    EXPECT_NE(total, last) << "a new item, the listed ones stay as they were";
    EXPECT_EQ(total->itemValue, 7);
    EXPECT_EQ(last->itemValue, 5);
    EXPECT_EQ(Triples(pop), (T3{{11, 0, 1}}));
    // A type that is not in the list gives an item of value 0, not a null pointer, and leaves the
    // list as it was.
    ItemObjPtr none = ItemObjTools::PopType(pop, 0);
    EXPECT_EQ(*none, ItemObj(0, 0, 0));
    EXPECT_EQ(pop.size(), 1u);
}

TEST_F(ItemsTest, PoppingCountsAnItemListedTwiceAsOftenAsItIsListed) {
    // One boss drop recorded by two kills, around another kill's gold: 99 + 5 + 99 were received.
    auto shared = MakeItem(Item::Gold, 0, 99);
    // The same object stands in the list twice. Adding the sum up inside a listed item would alter
    // it before its second turn, so the total has to be kept in a new item, and the shared one
    // must still read 99 afterwards.
    ItemObjList pickups{shared, MakeItem(Item::Gold, 0, 5), shared, MakeItem(Item::Diamond, 0, 2)};
    EXPECT_EQ(ItemObjTools::PopType(pickups, Item::Gold)->itemValue, 203);
    EXPECT_EQ(shared->itemValue, 99);
    EXPECT_EQ(ItemObjTools::PopType(pickups, Item::Diamond)->itemValue, 2);
    EXPECT_TRUE(pickups.empty());
}

TEST_F(ItemsTest, TypesAndTexts) {
    for (int type : {101, 102, 103, 104})
        EXPECT_FALSE(Item::NormalType(type));
    // Everything apart from the four object types counts as an amount, including the unknown 55
    // and -1.
    for (int type : {0, 14, 27, 55, -1})
        EXPECT_TRUE(Item::NormalType(type));
    ItemObj dice(11, 0, 3);
    // The words icon, value and name are replaced by the item's data, and any other piece, such as
    // " x ", is copied as it stands.
    EXPECT_EQ(Item::Text(dice, {"icon", "value", " x ", "name"}), "<i11>3 x item11");
    EXPECT_EQ(Item::ItemTypeToStr(1), "<i1>");
}

TEST_F(ItemsTest, ObjectItemsDrawTheirOwnPictureAndName) {
    auto *image = host::Object::Create("icon")->AddComponent<host::Image>();
    auto *text = host::Object::Create("label")->AddComponent<host::Text>();
    struct Case {
        ItemObj item;
        std::string picture, name;
    };
    // A material's amount is added to its name when it is above 1: three of 501 read "m501x3", one
    // of 500 reads "m500". The equipment picture comes from the icon row for slot 2 and quality 3.
    for (const Case &c : std::vector<Case>{
             {ItemObj(Item::Weapon, 5001, 1), Tools::GetWeaponSmallIconName(3, 1), "Q1 Bow of tables"},
             {ItemObj(Item::Material, 501, 3), "icon/m501", "m501x3"},
             {ItemObj(Item::Material, 500, 1), "icon/m500", "m500"},
             {ItemObj(Item::Equip, 4001, 0), "icon/equip-slot2-quality3", "equip4001"},
             {ItemObj(Item::Scroll, 3001, 1), "icon/scroll3001", "scroll3001"},
         }) {
        // Amount types have two pictures to choose from, but for objects both slots must give the
        // same one.
        for (int slot : {0, 1}) {
            // Emptied before each call, so that a picture or text left by the previous round can't
            // satisfy the checks.
            image->SetSprite("");
            text->SetText("");
            Item::IconUI(c.item, image, text, slot);
            EXPECT_EQ(image->SpritePath(), c.picture) << c.item.itemType << " slot " << slot;
            EXPECT_EQ(text->GetText(), c.name) << c.item.itemType << " slot " << slot;
        }
    }
    // Without a text only the picture changes; a weapon nobody has draws nothing.
    Item::IconUI(ItemObj(Item::Scroll, 3001, 2), image, nullptr, 0);
    EXPECT_EQ(image->SpritePath(), "icon/scroll3001");
    // No weapon 42 exists, so the image keeps the scroll picture set just before; it is neither
    // cleared nor given a substitute.
    Item::IconUI(ItemObj(Item::Weapon, 42, 1), image, text, 0);
    EXPECT_EQ(image->SpritePath(), "icon/scroll3001");
}

TEST_F(ItemsTest, SavedItemListRoundTrips) {
    ItemObjList list{MakeItem(1, 0, 5), MakeItem(101, 2100000, 1), MakeItem(103, 7, 3)};
    // The store holds the items by value, while the game's lists hold pointers, so the two helpers
    // convert on the way out and back. Comparing through Triples is needed because loading creates
    // new objects. The weapon entry shows that a large id comes back unchanged.
    ASSERT_TRUE(StorageModule::SaveStruct(StorageKey::RoguelikePickup, ToStoredItems(list)));
    auto stored = StorageModule::LoadStruct<host::nrbf::List<ItemObj>>(StorageKey::RoguelikePickup);
    EXPECT_EQ(Triples(FromStoredItems(stored)), Triples(list));
}
