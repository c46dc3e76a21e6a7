// The gear modules started the way the game starts them, with nothing installed by hand: a drop reaches the
// heroes, the equipment and practice; a hero's weapon reaches the hero window; practice keeps its working copy
// apart from the profile while a run is on.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/attributes/FightValueModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/heroes/PracticeFrame.h"
#include "gear/heroes/PracticeNewFrame.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/store/KeyValueStore.h"
#include "modes/logic/LogicModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "support/GearStartTables.h"
#include "support/HeroRows.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

using nurotest::Ints;

// Writes a small set of tables once for a suite, then lets each test request the real modules and
// follow a grant through them to heroes, equipment, weapons, practice and the profile. A fixture
// opens an in-memory store before a test and destroys the modules after it, so tests share tables
// but not progress. The practice fixtures build on that one: the first adds the mode and
// analytics, the second adds the practice window and a record of the frames requested. Amounts in
// the tables are small, so each result can be worked out by hand.
DropGroupNormalData Normal(int id, std::vector<std::pair<int, int>> amounts) {
    DropGroupNormalData row;
    row.dropGroupID = id;
    row.NormalArray.assign(Item::HeroMax + 1, Xint(0));
    for (auto [type, value] : amounts)
        row.NormalArray[static_cast<size_t>(type)] = Xint(value);
    return row;
}

// The equipment group decides the count: with 300 the row draws one piece from pool 300, and with
// the default 0 it draws none.
DropGroupSpecialData Special(int id, int equipGroup = 0) {
    DropGroupSpecialData row;
    row.dropGroupID = id;
    row.EquipDropGroupID0 = Xint(equipGroup);
    row.EquipNum0 = Xint(equipGroup > 0 ? 1 : 0);
    return row;
}

// Only the fields the tests read are filled. A range of 0 on one side makes the weapon purely
// short or purely long ranged.
WeaponData TableWeapon(int id, int atk, int hp, int shortRange, int longRange) {
    WeaponData w;
    w.ID = id;
    w.Special = Xbool(true);
    w.Atk = Xint(atk);
    w.HP = Xint(hp);
    w.ShortRangeMax = Xint(shortRange);
    w.LongRangeMax = Xint(longRange);
    w.Name = "weapon_" + std::to_string(id);
    return w;
}

constexpr int Knight = 6001; // the starting hero, weapon 1001
constexpr int Ranger = 6002; // hero index 1, so item type Hero0 + 1, weapon 1002
// These four IDs each name a row in both the normal and the special drop table, so a group added
// here needs both rows.
constexpr int HeroDropGroup = 1;
constexpr int EquipDropGroup = 2;
constexpr int RepeatDropGroup = 3;
constexpr int GrowthDropGroup = 4;
// The only piece in its pool, with a probability of 1, so the equipment drop has one possible
// outcome.
constexpr int Helmet = 501;

class GearWiringTest : public nurotest::HostTest {
protected:
    // Runs once for a suite, and again for the suites of the derived fixtures, so nothing a single
    // test changes may be kept in what it builds.
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        nurotest::WriteHeroRows(assets, {{Knight, 1001}, {Ranger, 1002}});
        std::vector<PhysiqueLevelData> levels;
        // Levels cost 10, 20 and 30 experience and give 5 attack and 50 HP for each level, so
        // level 1 has 5 and 50.
        for (int lv = 1; lv <= 3; ++lv) {
            PhysiqueLevelData l;
            l.Lv = lv;
            l.Exp = Xint(10 * lv);
            l.Atk = Ints({5 * lv});
            l.Hp = Ints({50 * lv});
            l.Speed = Ints({3});
            l.KillExp = Ints({1});
            l.KillTalentExp = Ints({1});
            levels.push_back(l);
        }
        assets.Write(levels);
        // The two weapons differ in attack, HP and range, so a mix-up between the heroes' weapons
        // shows in the numbers.
        assets.Write(std::vector<WeaponData>{TableWeapon(1001, 40, 100, 150, 0), TableWeapon(1002, 25, 60, 0, 600)});
        WeaponStyleData sword;
        sword.StyleName = "SWORD";
        assets.Write(std::vector<WeaponStyleData>{sword});
        std::vector<PracticeData> practice;
        // Five rows make 5 the last practice level. Each row needs 10 experience, so gains can be
        // counted in tens.
        for (int lv = 1; lv <= 5; ++lv) {
            PracticeData p;
            p.PracticeLv = lv;
            p.NeexPracticeExp = Xint(10);
            practice.push_back(p);
        }
        assets.Write(practice);

        assets.Write(
            std::vector<DropGroupNormalData>{Normal(HeroDropGroup, {{Item::Gold, 10}, {Item::Hero0 + 1, 1}}),
                                             Normal(EquipDropGroup, {}), Normal(RepeatDropGroup, {{Item::Gold, 7}}),
                                             Normal(GrowthDropGroup, {{Item::Exp, 12}, {Item::WeaponExp, 25}})});
        assets.Write(std::vector<DropGroupSpecialData>{Special(HeroDropGroup), Special(EquipDropGroup, 300),
                                                       Special(RepeatDropGroup), Special(GrowthDropGroup)});
        A_EquipDropGroupData pool;
        pool.EquipDropGroupData = 300;
        pool.EquipArray = Ints({Helmet});
        pool.ProbobilityArray = {Xfloat(1.0f)};
        assets.Write(std::vector<A_EquipDropGroupData>{pool});
        A_EquipData helmet;
        helmet.EquipID = Helmet;
        helmet.Localation = Xint(0);
        helmet.MaxLevel = Xint(1);
        helmet.MaxStar = Xint(1);
        // A second helmet is paid out as the drop of this group, 7 gold, instead of another piece.
        helmet.RepeatDropGroupID = Xint(RepeatDropGroup);
        assets.Write(std::vector<A_EquipData>{helmet});
        // Tables the talents, equipment and suits read at their start; empty here.
        nurotest::WriteEmptyGearStartTables(assets);
        // Comes after the last write, so the modules find the full set of tables.
        assets.Use();
    }
    // The resource roots are reset before the directory is deleted, so that none of them still
    // points into it.
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root;
    }

    // Runs before each test, as the framework builds a new fixture object for each. The store is
    // opened here, before the first module is requested.
    GearWiringTest() {
        host::KeyValueStore::Default().OpenInMemory();
        NoticeUI::RegisterNotice(NoticeID::VALUE_PRACTICE, NoticeCall::Of<&GearWiringTest::OnPractice>(this));
    }
    // The notice call holds this object's pointer, so it is taken off first. A practice notice
    // sent later would otherwise reach a destroyed object.
    ~GearWiringTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::VALUE_PRACTICE, NoticeCall::Of<&GearWiringTest::OnPractice>(this));
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
    void OnPractice(NoticeID, Args *) { ++practiceNotices; }

    // The modules as the game reaches them: each on its first request.
    void StartGear() {
        // A fatal check inside a helper ends only the helper, so after a failure here the calling
        // test still runs on.
        ASSERT_NE(HeroUpgradeModule::Instance(), nullptr);
        ASSERT_NE(HerosModule::Instance(), nullptr);
        ASSERT_NE(ItemModule::Instance(), nullptr);
        ASSERT_NE(EquipModule::Instance(), nullptr);
        ASSERT_NE(PlayerModule::Instance(), nullptr);
    }
    // Draws the group and hands it over in one go. Tests that look at the drawn items before they
    // are granted call the two steps themselves.
    void Grant(int group) { ItemModule::GetDropItems(ItemModule::GetDrops(group, -1), CostReason::Dr); }
    // The mode switch's current mode, as the home city or a stage run sets it.
    static void Mode(ProcessType type) { LogicModule::Instance()->EnterNext(type, type == ProcessType::Level ? 1 : 0); }

    // Owned by the running suite: its set-up assigns a new directory and its tear-down deletes it.
    // Derived fixtures use this same pointer, which works because suites run one after another.
    static inline nurotest::TempDir *root = nullptr;
    // Counts all practice notices since the fixture was built, so a test sets it to 0 before the
    // action it wants to measure.
    int practiceNotices = 0;
};

TEST_F(GearWiringTest, AHeroItemInADropMakesTheHeroOwnedWithItsOwnWeaponCopy) {
    StartGear();
    HerosModule &heros = *HerosModule::Instance();
    // A precondition: were the hero already owned, the checks after the grant would prove nothing.
    ASSERT_FALSE(heros.HasHero(Ranger));
    int gold = DataModule::Instance()->Gold();
    Grant(HeroDropGroup);
    EXPECT_TRUE(heros.HasHero(Ranger));
    EXPECT_EQ(heros.GetHeroIDs(), (std::vector<int>{Knight, Ranger}));
    EXPECT_EQ(DataModule::Instance()->Gold(), gold + 10);
    // The fresh record holds a generated copy of the table weapon, not the table weapon itself.
    int weapon = heros.GetHeroWeaponID(Ranger);
    // Generated weapon IDs start at this bound, so an ID below it would be the table weapon 1002
    // itself.
    EXPECT_GE(weapon, WeaponModule::NoneSheetID_start);
    auto copy = WeaponModule::Instance()->GetWeapon(weapon);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->atk, 25);
    EXPECT_EQ(copy->range_long, 600);
    // A second hero item changes nothing.
    Grant(HeroDropGroup);
    // The same weapon ID shows that the repeat neither rebuilt the record nor generated another
    // copy.
    EXPECT_EQ(heros.GetHeroWeaponID(Ranger), weapon);
}

TEST_F(GearWiringTest, AHerosWeaponGivesTheHeroWindowItsStatsAndPracticeItsShare) {
    StartGear();
    HerosModule &heros = *HerosModule::Instance();
    PlayerModule &player = *PlayerModule::Instance();
    // From level 1, 30 experience at 10 for each level gives three levels and leaves nothing over.
    player.AddPractice(30); // levels 2, 3 and 4
    ASSERT_EQ(player.Practice(), 4);
    HeroFightDataUI ui = heros.GetHeroFightDataUI(Knight);
    EXPECT_FLOAT_EQ(ui.WeaponAtk, 40);
    EXPECT_FLOAT_EQ(ui.WeaponHp, 100);
    EXPECT_FLOAT_EQ(ui.AtkRange, 150);
    // Practice adds 1 % of the weapon's attack for each level: 4 × 0.01 × 40 = 1.6.
    EXPECT_FLOAT_EQ(ui.PracticeAtk, 4 * 0.01f * 40);
    EXPECT_FLOAT_EQ(ui.CreatureAtk, 5);

    // Combat asks the same: the weapon source and practice's share of it, for heroes only.
    BaseInfo info;
    // Filled from the same hero, weapon and practice level as the window's data above, so both
    // ways of asking must agree.
    info.creatureID = Knight;
    info.weaponID = heros.GetHeroWeaponID(Knight);
    info.practicelv = player.Practice();
    info.ishero = true;
    FightValueModule &values = *FightValueModule::Instance();
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::Weapon, 0), 40);
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::Practice, 0), 1.6f);
    // Practice raises attack only, so the HP asked from the same source is 0.
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::HP, FFrom::Practice, 0), 0);
    // Nothing else in the info changes, so the 0 that follows comes from this flag alone.
    info.ishero = false;
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::Practice, 0), 0);
}

TEST_F(GearWiringTest, EquipmentFromADropIsOwnedAndARepeatPaysItsRepeatGroup) {
    StartGear();
    EquipModule &equip = *EquipModule::Instance();
    ASSERT_FALSE(equip.Have(Helmet));
    ItemObjList drops = ItemModule::GetDrops(EquipDropGroup, -1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->itemType, Item::Equip);
    EXPECT_EQ(drops[0]->itemValue, 0); // shown as new
    ItemModule::GetDropItems(drops, CostReason::Dr);
    EXPECT_TRUE(equip.Have(Helmet));

    // Taken after the first helmet was granted, so the difference of 7 belongs to the repeat
    // alone.
    int gold = DataModule::Instance()->Gold();
    // Drawn again and not reused: whether a piece counts as owned is read from the drawn item, and
    // the first draw was made before the helmet was owned.
    drops = ItemModule::GetDrops(EquipDropGroup, -1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->itemValue, 1); // shown as owned
    ItemModule::GetDropItems(drops, CostReason::Dr);
    EXPECT_EQ(DataModule::Instance()->Gold(), gold + 7);
}

TEST_F(GearWiringTest, ExperienceAndPracticeItemsReachTheCurrentHeroAndPractice) {
    StartGear();
    // Outside a run practice writes through to the profile, which the last check of this test
    // relies on.
    Mode(ProcessType::Normal);
    Grant(GrowthDropGroup);
    // 12 experience: level 1 needs 10, so the hero reaches level 2 with 2 left over.
    EXPECT_EQ(HerosModule::Instance()->GetHeroLv(Knight), 2);
    EXPECT_EQ(HerosModule::Instance()->GetHeroExp(Knight), 2);
    // 25 practice experience: two levels at 10 each lead from 1 to 3, and 5 remain.
    EXPECT_EQ(PlayerModule::Instance()->Practice(), 3);
    EXPECT_EQ(PlayerModule::Instance()->PracticeExp(), 5);
    EXPECT_EQ(DataModule::Instance()->Practice(), 3);
}

TEST_F(GearWiringTest, TheWeaponSaveKeepsTheHeroesWeaponCopies) {
    StartGear();
    int held = HerosModule::Instance()->GetHeroWeaponID(Knight);
    ASSERT_TRUE(WeaponModule::Instance()->HasWeapon(held));
    // Weapons and heroes are saved separately. Both are needed, because a hero's record holds only
    // the weapon's ID while the copy itself is in the weapon map.
    WeaponModule::Instance()->SaveWeaponData();
    HerosModule::Instance()->SaveHeroData();
    // A restart in the middle of a run: the heroes come back holding weapons the weapon map knows again.
    RootModule::DestroyInstance();
    // The modules are gone but the in-memory store is still open, so the saves can be read. The
    // weapon map is loaded before the test asks for the heroes.
    WeaponModule::Instance()->LoadWeaponData();
    ASSERT_EQ(HerosModule::Instance()->GetHeroWeaponID(Knight), held);
    EXPECT_TRUE(WeaponModule::Instance()->HasWeapon(held));
}

TEST_F(GearWiringTest, ReportsReachAnalyticsAndTheClientLogOnlyWhileTheyRun) {
    StartGear();
    // Cleared after the start, so only the calls made by the two actions below could appear. With
    // no analytics module requested yet, there must be none.
    AnalyticsFacade::Clear();
    PlayerModule::Instance()->AddPractice(10);
    EquipModule::Instance()->Light(Helmet);
    EXPECT_TRUE(AnalyticsFacade::Calls().empty());

    ServerLogModule *log = ServerLogModule::Instance();
    // From here on analytics and the client log both run, and the same kinds of action are
    // repeated to show that they are now reported.
    ASSERT_NE(AnalyticsModule::Instance(), nullptr);
    ASSERT_TRUE(log->Report());
    HerosModule::Instance()->buy_hero(Ranger);
    // The first gain already led to practice level 2, so this one reaches 3, the value looked for
    // in the calls.
    PlayerModule::Instance()->AddPractice(10);
    EquipModule::Instance()->Light(Helmet); // owned now: the repeat record
    bool bought = false, level = false;
    for (const AnalyticsFacade::Call &call : AnalyticsFacade::Calls()) {
        // The purchase is matched by its event name and the hero ID. An event without a value
        // reads as 0 and so does not match.
        bought |= call.method == "OnEvent" && call.text == "boughthero" && call.params.value("value", 0) == Ranger;
        level |= call.method == "UserLevel" && call.value == 3;
    }
    EXPECT_TRUE(bought);
    EXPECT_TRUE(level);
    ASSERT_FALSE(log->Queue().empty());
    // Lighting the helmet was the last action, so its record must be at the end of the queue.
    EXPECT_EQ(log->Queue().back(), "[8-1-" + std::to_string(Helmet) + "-2]");
    AnalyticsFacade::Clear();
}

TEST_F(GearWiringTest, AGrantReachesTheModulesItNeedsWhenNothingStartedThemBefore) {
    // Only the item module runs: equipment is drawn and lit, the hero bought, practice raised all the same.
    ASSERT_NE(ItemModule::Instance(), nullptr);
    ItemObjList drops = ItemModule::GetDrops(EquipDropGroup, -1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->itemID, Helmet);
    ItemModule::GetDropItems(drops, CostReason::Dr);
    EXPECT_TRUE(EquipModule::Instance()->Have(Helmet));
    // Each part starts from no modules at all. Without this, a module started by the grant before
    // would hide a missing request in the next one.
    RootModule::DestroyInstance();
    Grant(HeroDropGroup);
    EXPECT_TRUE(HerosModule::Instance()->HasHero(Ranger));
    RootModule::DestroyInstance();
    Grant(GrowthDropGroup);
    EXPECT_EQ(PlayerModule::Instance()->Practice(), 3);
}

// ---- practice

// In the home city, with analytics running.
class PracticeTest : public GearWiringTest {
protected:
    PlayerModule &Player() { return *PlayerModule::Instance(); }
    // The practice levels reported to analytics as the player's level.
    static std::vector<int> UserLevels() {
        std::vector<int> out;
        for (const AnalyticsFacade::Call &call : AnalyticsFacade::Calls()) {
            if (call.method == "UserLevel")
                out.push_back(call.value);
        }
        return out;
    }
    // Analytics starts first and the record is cleared after it, so calls made during the start do
    // not count. The mode is the home one, where practice writes through.
    void SetUp() override {
        AnalyticsModule::Instance();
        AnalyticsFacade::Clear();
        Mode(ProcessType::Normal);
    }
    void TearDown() override { AnalyticsFacade::Clear(); }
};

TEST_F(PracticeTest, ExperienceRaisesAsManyLevelsAsItCoversAndReportsEach) {
    // The table above has five rows, and the later steps count on 5 being the last level.
    ASSERT_EQ(Player().MaxPracticeLevel(), 5);
    EXPECT_EQ(Player().Practice(), 1);
    EXPECT_EQ(Player().PracticeExpMax(), 10);
    // Reading the values above may already have sent notices, so the count starts again here.
    practiceNotices = 0;
    // 34 covers three levels at 10 each and leaves 4. The result is true because at least one
    // level was gained.
    EXPECT_TRUE(Player().AddPractice(34));
    EXPECT_EQ(Player().Practice(), 4);
    EXPECT_EQ(Player().PracticeExp(), 4);
    // One report for each level passed, in order, and not a single one for the level reached.
    EXPECT_EQ(UserLevels(), (std::vector<int>{2, 3, 4}));
    EXPECT_GT(practiceNotices, 0);
    // 4 + 5 = 9 stays below 10, so no level is gained and the result is false.
    EXPECT_FALSE(Player().AddPractice(5));
    // Exactly the need is enough.
    EXPECT_TRUE(Player().AddPractice(1));
    EXPECT_EQ(Player().Practice(), 5);
    EXPECT_EQ(Player().PracticeExp(), 0);
    // The last level: nothing more to reach, experience still gathers.
    EXPECT_EQ(Player().PracticeExpMax(), 0);
    EXPECT_FALSE(Player().AddPractice(500));
    EXPECT_EQ(Player().Practice(), 5);
    EXPECT_EQ(Player().PracticeExp(), 500);
    // Outside a run the profile holds the same level and experience as the module, gathered
    // surplus included.
    EXPECT_EQ(DataModule::Instance()->Practice(), 5);
    EXPECT_EQ(DataModule::Instance()->PracticeExp(), 500);
}

TEST_F(PracticeTest, InARunTheProfileWaitsForTheSavePoint) {
    Mode(ProcessType::Level);
    // 12 lifts the module to level 2 with 2 over, while the profile keeps 1 and 0 until the sync.
    EXPECT_TRUE(Player().AddPractice(12));
    EXPECT_EQ(Player().Practice(), 2);
    EXPECT_EQ(DataModule::Instance()->Practice(), 1);
    EXPECT_EQ(DataModule::Instance()->PracticeExp(), 0);
    Player().SyncPracticeAndExp();
    EXPECT_EQ(DataModule::Instance()->Practice(), 2);
    EXPECT_EQ(DataModule::Instance()->PracticeExp(), 2);
    // Back home, the next gain writes through.
    Mode(ProcessType::Normal);
    // 2 from the run plus 3 makes 5, so the gain adds to the synced value and reaches the profile
    // without another sync.
    Player().AddPractice(3);
    EXPECT_EQ(DataModule::Instance()->PracticeExp(), 5);
}

TEST_F(PracticeTest, AStoredLevelOfAHundredOrMoreReadsAsNinetyNine) {
    // Stored before the test asks the player module for anything, so the limit is applied when the
    // value is read.
    DataModule::Instance()->SetPractice(120);
    DataModule::Instance()->SetPracticeExp(3);
    EXPECT_EQ(Player().Practice(), 99);
    EXPECT_EQ(Player().PracticeExp(), 3);
    // The practice table here ends at 5, so level 99 has no next step to pay for.
    EXPECT_EQ(Player().PracticeExpMax(), 0);
    // The setter applies the same limit, so 100 cannot get in this way either.
    Player().SetPractice(100);
    EXPECT_EQ(Player().Practice(), 99);
}

TEST_F(PracticeTest, AGarbledProfileValueStartsFresh) {
    // A text that cannot be read as a level must count as no progress: level 1, with the 10
    // experience that level needs.
    DataModule::Instance()->SetValueStr("Practice", "not a number");
    EXPECT_EQ(Player().Practice(), 1);
    EXPECT_EQ(Player().PracticeExpMax(), 10);
}

// ---- the practice windows

class PracticeWindowTest : public PracticeTest {
protected:
    PracticeWindowTest() {
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&PracticeWindowTest::OnAddFrame>(this));
    }
    // Runs before the base destructor destroys the modules, so no frame notice can reach the list
    // while it is being torn down.
    ~PracticeWindowTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&PracticeWindowTest::OnAddFrame>(this));
    }
    // A run weapon of the given level in the bag.
    int BagWeapon(int level) {
        // The weapon enters the weapon map before its ID goes into the bag, so the bag never names
        // an unknown weapon. The level is what the practice window later turns into experience.
        WeaponModule &weapons = *WeaponModule::Instance();
        int id = weapons.GetNewID();
        auto weapon = std::make_shared<WeaponStruct>();
        weapon->weaponID = id;
        weapon->level = level;
        weapons.AddToList(id, weapon);
        BagModule::Instance()->AddWeaponToBag(id);
        return id;
    }
    // Builds the window straight on a new object, without a window manager. Frames it asks for are
    // therefore only recorded as notices in opened.
    PracticeFrame *Open() {
        host::Object *o = host::Object::Create("PracticeFrame");
        auto *frame = o->AddComponent<PracticeFrame>();
        frame->InitWithObjects(Tools::FRAME_ID_PRACTICE, nullptr);
        return frame;
    }

public:
    // Copies the arguments, because the pointer belongs to the sender and need not outlive the
    // broadcast.
    void OnAddFrame(NoticeID, Args *args) { opened.push_back(*args); }
    std::vector<Args> opened;
};

TEST_F(PracticeWindowTest, UpgradingTurnsTheSlottedWeaponsLevelsIntoPracticeAndTakesThemFromTheBag) {
    StartGear();
    // The three slotted levels add up to 3 + 5 + 2 = 10. The fourth weapon stays out of the slots,
    // to show that only slotted ones are taken.
    int a = BagWeapon(3), b = BagWeapon(5), c = BagWeapon(2), kept = BagWeapon(4);
    PracticeFrame *frame = Open();
    *frame->slots = {a, 0, b, c, 0};
    EXPECT_TRUE(frame->Upgrade()); // 10 experience: level 1 needs 10
    EXPECT_EQ(Player().Practice(), 2);
    EXPECT_EQ(Player().PracticeExp(), 0);
    EXPECT_EQ(BagModule::Instance()->WeaponBag(), std::vector<int>{kept});
    // The slots are emptied as well, so a second press cannot use the same weapons again.
    EXPECT_EQ(*frame->slots, std::vector<int>(5, 0));
    // Nothing slotted still asks practice, with nothing.
    EXPECT_FALSE(frame->Upgrade());
    EXPECT_EQ(Player().Practice(), 2);
}

TEST_F(PracticeWindowTest, AutoFillTakesUnlockedWeaponsFromTheBagsEndAndEmptiesTheRest) {
    StartGear();
    int first = BagWeapon(1), locked = BagWeapon(1), last = BagWeapon(1);
    // Locked in the middle of the three, so the filling has to step over it and go on to the older
    // one.
    WeaponLockModule::Instance()->LockWeapon(locked);
    PracticeFrame *frame = Open();
    *frame->slots = {9, 9, 9, 9, 9};
    frame->AutoFill();
    const std::vector<int> &bag = BagModule::Instance()->WeaponBag();
    std::vector<int> expected;
    // Worked out from the bag as it stands, not from the three IDs alone, so other weapons in the
    // bag do not break the test.
    for (auto it = bag.rbegin(); it != bag.rend(); ++it)
        if (*it != locked)
            expected.push_back(*it);
    // Brings the list to the five slots: missing places become 0 and anything beyond five is cut
    // off.
    expected.resize(5, 0);
    EXPECT_EQ(*frame->slots, expected);
    // Makes sure both unlocked weapons are in the expected list, as the comparison above would
    // also hold for two empty ones.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), first) + std::count(expected.begin(), expected.end(), last),
              2);
}

TEST_F(PracticeWindowTest, ThePickerFillsTheSlotItWasOpenedForAndTheSlotsLiveOnlyWhileShown) {
    StartGear();
    PracticeFrame *frame = Open();
    (*frame->slots)[0] = 77;
    frame->PickSlot(3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&opened[0], 0), Tools::FRAME_ID_SELECT_WEAPON);
    // The picker is told which weapons are already slotted, and empty slots are left out: 77 alone
    // and no zeros.
    EXPECT_EQ(std::any_cast<std::vector<int>>(opened[0][1]), std::vector<int>{77});
    EXPECT_EQ(std::any_cast<bool>(opened[0][2]), false);
    // The answer carries only the weapon, so the window must remember slot 3 from PickSlot. 77 in
    // slot 0 stays untouched.
    NoticeUI::Broadcast(NoticeID::SELECT_WEAPON, Args{88});
    EXPECT_EQ(*frame->slots, (std::vector<int>{77, 0, 0, 88, 0}));
    frame->RemoveSlot(0);
    EXPECT_EQ((*frame->slots)[0], 0);

    // Hiding the window drops the slots altogether, which is different from five empty ones. They
    // may not be read until it is shown again.
    frame->GetObject()->SetActive(false);
    EXPECT_FALSE(frame->slots);
    NoticeUI::Broadcast(NoticeID::SELECT_WEAPON, Args{99}); // not listening any more
    frame->GetObject()->SetActive(true);
    // Five fresh zeros: neither the old 88 nor the 99 sent while hidden comes back.
    EXPECT_EQ(*frame->slots, std::vector<int>(5, 0));
}

// The percentage equals the practice level, since each level adds 1 %, and the decimal is written
// even when it is 0.
TEST(PracticeTexts, TheAttackBonusShowsOneDecimal) {
    EXPECT_EQ(PracticeNewFrame::AtkPercentText(5), "5.0");
    EXPECT_EQ(PracticeNewFrame::AtkPercentText(99), "99.0");
}

} // namespace
