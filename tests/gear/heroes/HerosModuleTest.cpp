/*
 * Exercises the hero module against small tables written to a temporary directory: who is owned,
 * how experience turns into levels, what a purchase takes and what a restart keeps. The tables are
 * written once for the suite, while each test gets an empty in-memory store and a registry that is
 * torn down behind it. The fixture listens on the notice bus and reads the recorded analytics
 * calls, so a test can check state, notices and events together. The hero module loads its state
 * on its first use, so saves and profiles must be in place before a test first calls Heros().
 */
#include "gear/heroes/HerosModule.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/store/KeyValueStore.h"
#include "online/account/ChannelSDK.h"
#include "online/live/StoreModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

using nurotest::Ints;

// Value and BanAdValue are separate prices, and the cost type decides which one counts. Hero 6004
// is built with Value 999 and BanAdValue 30, so a purchase that charged the wrong field would show
// at once.
HeroData Hero(int id, int physique, HeroCostType cost, int value, int banAd = 0) {
    HeroData h;
    h.CreatureID = id;
    h.PhysiqueIndex = Xint(physique);
    h.CostType = Xint(static_cast<int>(cost));
    h.Value = Xint(value);
    h.BanAdValue = Xint(banAd);
    return h;
}

// Records what the analytics and the bus carry.
class HeroTest : public nurotest::HostTest {
protected:
    // Runs once, before the first test. The directory hangs on the static root pointer because
    // every test in the suite reads its tables from there.
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        std::vector<Configuration> config(1);
        config[0].ConfigureID = 2;
        // FirstHero is the hero a fresh profile owns and has selected, which is why 6001 turns up
        // in the tests without ever being bought.
        config[0].FirstHero = Xint(6001);
        assets.Write(config);
        assets.Write(std::vector<HeroData>{
            Hero(6001, 0, HeroCostType::None, 0), Hero(6002, 1, HeroCostType::Gold, 100),
            Hero(6003, 0, HeroCostType::Diamond, 50), Hero(6004, 0, HeroCostType::AD, 999, 30),
            Hero(6005, 0, HeroCostType::Checkin, 3), Hero(6006, 0, HeroCostType::BuyImmediately, 39),
            Hero(6007, 0, HeroCostType::BuyinStore, 1), Hero(6009, 0, HeroCostType::NextVersion, 1)});
        std::vector<CreatureData> creatures;
        // Creature 500 has creature and weapon rows but no hero row, so it stands for a creature
        // that never gets a hero record.
        for (int id : {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6009, 500}) {
            CreatureData c;
            c.creatureID = id;
            c.DefaultWeaponID = Xint(id + 10000);
            // Level 7 for creature 500 differs from the level 1 of a fresh record, so an answer of
            // 7 can only have come from the creature row.
            c.Lv = Xint(id == 500 ? 7 : 1);
            c.SkillArray = Ints({11, 12, 13});
            c.SkillLvArray = Ints({1, 5, 9});
            creatures.push_back(c);
        }
        assets.Write(creatures);
        // Each hero's default weapon, id + 10000; the starting hero's is a sword whose main skill takes 0.5 s.
        std::vector<WeaponData> weapons;
        for (int id : {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6009, 500}) {
            WeaponData w;
            w.ID = id + 10000;
            w.Style = Xint(1);
            w.Special = Xbool(true);
            // Attack 50 and health 70 belong to the starting hero's weapon alone. Reading 50 from
            // a generated weapon therefore proves that it was copied from 16001.
            w.Atk = Xint(id == 6001 ? 50 : 1);
            w.HP = Xint(id == 6001 ? 70 : 1);
            w.ShortRangeMax = Xint(3);
            w.LongRangeMax = Xint(8);
            w.ShortSkillID = Xint(21);
            w.LongSkillID = Xint(22);
            weapons.push_back(w);
        }
        assets.Write(weapons);
        WeaponStyleData sword;
        sword.StyleName = "SWORD";
        assets.Write(std::vector<WeaponStyleData>{sword});
        SkillData mainSkill, otherSkill;
        mainSkill.ID = 21;
        // The fight summary turns this time into attacks per second: 1 / 0.5 = 2. The second skill
        // takes 2.0 s and would give 0.5, so mixing up the two skills is visible.
        mainSkill.CD = Xfloat(0.5f);
        otherSkill.ID = 22;
        otherSkill.CD = Xfloat(2.0f);
        assets.Write(std::vector<SkillData>{mainSkill, otherSkill});
        std::vector<PhysiqueLevelData> levels;
        // Experience needed to leave each level, so level 3 needs 100 and level 4 needs 120. The
        // entry for level 5 is never spent, because no sixth row exists to rise to.
        int needs[] = {50, 80, 100, 120, 200};
        for (int lv = 1; lv <= 5; ++lv) {
            PhysiqueLevelData l;
            l.Lv = lv;
            l.Exp = Xint(needs[lv - 1]);
            // Each array is indexed by the creature's physique. At level 3, physique 0 has attack
            // 30 and physique 1 has 300, so a wrong index is off by a factor of ten.
            l.Atk = Ints({10 * lv, 100 * lv});
            l.Hp = Ints({20 * lv, 200 * lv});
            l.Speed = Ints({3, 4});
            l.KillExp = Ints({1, 1});
            l.KillTalentExp = Ints({1, 1});
            levels.push_back(l);
        }
        assets.Write(levels);
        // Just two heroes are indexed. 6003 has a hero row but no index row, which lets a test
        // tell the two lookups apart.
        std::vector<HeroIndexCreatureID> index(2);
        index[0].HeroIndex = 0;
        index[0].CreatureID = Xint(6001);
        index[1].HeroIndex = 1;
        index[1].CreatureID = Xint(6002);
        assets.Write(index);
        // Tables the hero module touches through the talents; empty here.
        // Heroes sold in the store are bought through it; its rows are read when it is made.
        assets.Write(std::vector<StoreData>{});
        assets.Write(std::vector<TalentData>{});
        assets.Write(std::vector<TalentFightData>{});
        assets.Write(std::vector<TalentLvData>{});
        assets.Write(std::vector<A_AttributeData>{});
        assets.Write(std::vector<ModifyExcelData>{});
        assets.Write(std::vector<PracticeData>{});
        assets.Use();
    }
    static void TearDownTestSuite() {
        // The roots are reset while the directory still exists, so no resource root is left
        // pointing at a deleted path.
        host::Resources::ResetRoots();
        delete root;
    }

    // The store is emptied before any module is asked for saved data. AnalyticsModule is created
    // ahead of Clear(), so calls made by its creation don't count towards a test's events.
    HeroTest() {
        host::KeyValueStore::Default().OpenInMemory();
        ChannelSDK::Instance().Reset();
        AnalyticsModule::Instance();
        AnalyticsFacade::Clear();
        for (NoticeID id : {NoticeID::VALUE_LV, NoticeID::VALUE_EXP, NoticeID::UPDATE_HEROS, NoticeID::ADD_FRAME})
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&HeroTest::OnNotice>(this));
    }
    // The bus holds a callback bound to this object, so it is taken off before anything else goes.
    // The modules are destroyed before the store is reopened; anything they might write on the way
    // out is then thrown away with the old contents.
    ~HeroTest() override {
        for (NoticeID id : {NoticeID::VALUE_LV, NoticeID::VALUE_EXP, NoticeID::UPDATE_HEROS, NoticeID::ADD_FRAME})
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&HeroTest::OnNotice>(this));
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        AnalyticsFacade::Clear();
        ChannelSDK::Instance().Reset();
    }
    // Keeps the order of arrival, which some tests compare exactly. For ADD_FRAME the third
    // argument is read as the tip's text; any_cast throws if that argument holds another type.
    void OnNotice(NoticeID id, Args *args) {
        notices.push_back(id);
        if (id == NoticeID::ADD_FRAME && args && args->size() >= 3)
            tips.push_back(std::any_cast<std::string>((*args)[2]));
    }

    DataModule &Data() { return *DataModule::Instance(); }
    HerosModule &Heros() { return *HerosModule::Instance(); }
    // The analytics events sent since the last clear, with their values.
    static std::vector<std::pair<std::string, int>> Events() {
        std::vector<std::pair<std::string, int>> out;
        for (const AnalyticsFacade::Call &call : AnalyticsFacade::Calls()) {
            // Calls to other analytics methods are skipped. An event without a "value" parameter
            // is listed with 0.
            if (call.method == "OnEvent")
                out.emplace_back(call.text, call.params.value("value", 0));
        }
        return out;
    }

    static inline nurotest::TempDir *root = nullptr;
    std::vector<NoticeID> notices;
    std::vector<std::string> tips;
};

TEST_F(HeroTest, TheStartingHeroIsOwnedCurrentUsedAndHoldsItsOwnWeaponCopy) {
    HerosModule &heros = Heros();
    EXPECT_EQ(heros.GetCurrentHero(), 6001);
    EXPECT_TRUE(heros.HasHero(6001));
    EXPECT_FALSE(heros.HasHero(6002));
    EXPECT_TRUE(heros.HasUsed(6001));
    EXPECT_EQ(heros.GetHeroIDs(), std::vector<int>{6001});
    EXPECT_EQ(heros.GetHeroLv(6001), 1);
    EXPECT_EQ(heros.GetHeroExp(6001), 0);
    // A generated copy of weapon 16001, not the table weapon itself.
    int held = heros.GetHeroWeaponID(6001);
    // Generated weapons are numbered from NoneSheetID_start upwards.
    EXPECT_GE(held, WeaponModule::NoneSheetID_start);
    ASSERT_TRUE(WeaponModule::Instance()->HasWeapon(held));
    EXPECT_EQ(WeaponModule::Instance()->GetWeapon(held)->atk, 50);
    // A hero without a record answers from its creature row.
    EXPECT_EQ(heros.GetHeroLv(500), 7);
    EXPECT_EQ(heros.GetHeroWeaponID(500), 10500);
    EXPECT_EQ(heros.GetHeroExp(500), 0);
    // Writes to a creature without a record are ignored instead of creating one: the gain returns
    // false, and after setting level 3 and weapon 1 the answers are still 7 and 10500.
    EXPECT_FALSE(heros.GainExp(500, 10));
    heros.SetHeroLv(500, 3);
    heros.SetHeroAWeaponID(500, 1);
    EXPECT_EQ(heros.GetHeroLv(500), 7);
    EXPECT_EQ(heros.GetHeroWeaponID(500), 10500);
    // The profile asks this module whether a hero's store row counts as bought.
    DataModule &data = *DataModule::Instance();
    EXPECT_FALSE(data.HaveBought(20));
    data.SetHeroState(6005, 1);
    EXPECT_TRUE(data.HaveBought(20));
}

TEST_F(HeroTest, TheChannelHearsOnceThatTheHeroEnteredTheGameWhenTheModuleStarts) {
    // The count is checked before the first Heros() call, which ties the notification to the
    // creation of the module. The purchase attempt below uses the existing instance and must not
    // add a second one.
    ASSERT_EQ(ChannelSDK::Instance().calls.enterGame, 0);
    Heros();
    EXPECT_EQ(ChannelSDK::Instance().calls.enterGame, 1);
    EXPECT_FALSE(ChannelSDK::Instance().calls.lastRole.empty());
    Heros().BuyHero(6002);
    EXPECT_EQ(ChannelSDK::Instance().calls.enterGame, 1);
}

TEST_F(HeroTest, ExperienceRaisesAtMostOneLevelAndOnlyWhenAboveTheNeed) {
    HerosModule &heros = Heros();
    heros.SetHeroLv(6001, 3);
    ASSERT_EQ(heros.GetUpgradeExp(6001), 100);
    EXPECT_FALSE(heros.GainExp(6001, 40));
    // Dropped here so that the comparison below sees the notices of a single GainExp call.
    notices.clear();
    EXPECT_FALSE(heros.GainExp(6001, 60)); // exactly the need does not rise
    EXPECT_EQ(heros.GetHeroLv(6001), 3);
    EXPECT_EQ(heros.GetHeroExp(6001), 100);
    EXPECT_EQ(notices, std::vector<NoticeID>{NoticeID::VALUE_EXP});
    notices.clear();
    // 100 + 1 = 101 is above the need of 100, so the level rises and 101 - 100 = 1 is carried
    // over. The level notice goes out before the experience notice.
    EXPECT_TRUE(heros.GainExp(6001, 1));
    EXPECT_EQ(heros.GetHeroLv(6001), 4);
    EXPECT_EQ(heros.GetHeroExp(6001), 1);
    EXPECT_EQ(notices, (std::vector<NoticeID>{NoticeID::VALUE_LV, NoticeID::VALUE_EXP}));

    // A large gain leaves its remainder, and the next gain of any size takes the next level.
    heros.SetHeroLv(6001, 3);
    // A negative amount is accepted and takes experience away. SetHeroLv leaves the experience
    // alone, so this is how the test gets back to 0.
    heros.GainExp(6001, -heros.GetHeroExp(6001));
    // 250 - 100 leaves 150. That is already above level 4's need of 120, yet one call rises one
    // level and no further.
    EXPECT_TRUE(heros.GainExp(6001, 250));
    EXPECT_EQ(heros.GetHeroLv(6001), 4);
    EXPECT_EQ(heros.GetHeroExp(6001), 150);
    // A gain of 0 still runs the level check: 150 > 120 gives level 5 with 30 left.
    EXPECT_TRUE(heros.GainExp(6001, 0));
    EXPECT_EQ(heros.GetHeroLv(6001), 5);
    EXPECT_EQ(heros.GetHeroExp(6001), 30);
    EXPECT_EQ(heros.TopHeroLv(), 5);
    // Level 5 is the last the table describes: experience gathers there.
    EXPECT_FALSE(heros.GainExp(6001, 1000));
    EXPECT_EQ(heros.GetHeroLv(6001), 5);
    EXPECT_EQ(heros.GetHeroExp(6001), 1030);
}

TEST_F(HeroTest, BuyingByCostType) {
    HerosModule &heros = Heros();
    DataModule &data = Data();
    struct Case {
        int hero;
        int gold, diamonds;
        bool owned;
        int goldAfter, diamondsAfter;
        std::string tip;
    };
    // The rows run in order against one module, so heroes bought early stay owned. Each priced
    // hero is tried around its price: 99 gold is refused and 100 leaves 0, while 49 diamonds are
    // refused and 60 leave 10.
    const Case cases[] = {
        {6002, 99, 0, false, 99, 0, "no_gold"},
        {6002, 100, 0, true, 0, 0, ""},
        {6003, 0, 49, false, 0, 49, "no_diamond"},
        {6003, 0, 60, true, 0, 10, ""},
        {6004, 0, 30, true, 0, 0, ""}, // the AD price is BanAdValue, not Value
        {6005, 1000, 1000, false, 1000, 1000, ""},
        {6007, 1000, 1000, false, 1000, 1000, ""},
        {6009, 1000, 1000, false, 1000, 1000, ""},
        {6001, 1000, 1000, true, 1000, 1000, ""}, // not for sale, owned anyway
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hero);
        // ChangeGold and ChangeDiamond take a difference, so subtracting the present balance sets
        // the exact purse whatever the previous row left. The logs are cleared afterwards to keep
        // this setup out of the counts.
        data.ChangeGold(c.gold - data.Gold(), CostReason::GM);
        data.ChangeDiamond(c.diamonds - data.Diamond(), CostReason::GM);
        AnalyticsFacade::Clear();
        tips.clear();
        heros.BuyHero(c.hero);
        EXPECT_EQ(heros.HasHero(c.hero), c.owned);
        EXPECT_EQ(data.Gold(), c.goldAfter);
        EXPECT_EQ(data.Diamond(), c.diamondsAfter);
        EXPECT_EQ(tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        std::vector<std::pair<std::string, int>> events = Events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0], std::make_pair(std::string("trybuyhero"), c.hero));
        // Owning a hero is not proof of a purchase: 6001 is owned from the start, so it has the
        // attempt event but no second one.
        bool bought = c.owned && c.hero != 6001;
        EXPECT_EQ(events.size(), bought ? 2u : 1u);
        if (bought) {
            EXPECT_EQ(events[1], std::make_pair(std::string("boughthero"), c.hero));
        }
    }
    // A bought hero has a fresh record holding a new weapon copy.
    EXPECT_EQ(heros.GetHeroLv(6002), 1);
    EXPECT_NE(heros.GetHeroWeaponID(6002), heros.GetHeroWeaponID(6003));
    // The ids come back in the order the heroes were acquired, starting hero first.
    EXPECT_EQ(heros.GetHeroIDs(), (std::vector<int>{6001, 6002, 6003, 6004}));
}

TEST_F(HeroTest, StorePurchaseGoesThroughTheStoreAndOwnedHeroesAreNotGrantedTwice) {
    HerosModule &heros = Heros();
    // Creating the hero module must not have created the store, or the check after BuyHero would
    // prove nothing.
    ASSERT_FALSE(RootModule::Instance()->HasModule<StoreModule>());
    int gold = Data().Gold(), diamonds = Data().Diamond();
    heros.BuyHero(6006);
    EXPECT_TRUE(RootModule::Instance()->HasModule<StoreModule>());
    EXPECT_FALSE(heros.HasHero(6006));
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_EQ(Data().Diamond(), diamonds);
    notices.clear();
    // buy_hero grants the hero with no price check, unlike BuyHero. Other tests use it as a
    // shortcut to own a hero without gold.
    heros.buy_hero(6006); // the store's delivery
    EXPECT_TRUE(heros.HasHero(6006));
    EXPECT_EQ(notices, std::vector<NoticeID>{NoticeID::UPDATE_HEROS});
    // Level 4 is a marker: a second grant that replaced the record would bring the level back to
    // 1.
    heros.SetHeroLv(6006, 4);
    notices.clear();
    AnalyticsFacade::Clear();
    heros.buy_hero(6006);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(heros.GetHeroLv(6006), 4);
}

TEST_F(HeroTest, ChoosingAHeroStoresItAndMarksItUsed) {
    HerosModule &heros = Heros();
    heros.buy_hero(6002);
    EXPECT_FALSE(heros.HasUsed(6002));
    heros.SetSaveCurrentHero(6002);
    heros.UsedHero(6002);
    // The repeated call shows that the stored list takes an id once. 6001 comes first because the
    // starting hero counts as used from the beginning.
    heros.UsedHero(6002);
    EXPECT_EQ(Data().CurrentHero(), 6002);
    EXPECT_EQ(heros.GetCurrentHero(), 6002);
    EXPECT_EQ(StorageModule::LoadStruct<std::vector<int>>(StorageKey::HeroUsed), (std::vector<int>{6001, 6002}));
}

// Two things are kept apart here: ownership lives in the profile, while level, experience and held
// weapon live in the run's save. The first restart has both, the second has just the profile.
TEST_F(HeroTest, RunRecordsSurviveARestartOnlyWhileARunIsSaved) {
    Heros().buy_hero(6002);
    Heros().SetHeroLv(6001, 4);
    Heros().GainExp(6001, 20);
    Heros().SetHeroAWeaponID(6002, 777);
    Heros().SaveHeroData();
    HeroStruct saved = Heros().HeroData().at(6001);
    // The profile is the server's; keep it across the registry's teardown as a login would bring it back.
    auto values = Data().Values();
    RootModule::DestroyInstance();
    // The values were copied before the registry went down, since the profile module goes with it.
    // They have to be back before the next Heros() call, as 6002's ownership is known from there.
    nlohmann::json profile = nlohmann::json::object();
    for (const auto &entry : values)
        profile[entry.first] = entry.second;
    DataModule::Instance()->SetAllData(profile);

    EXPECT_EQ(Heros().HeroData().at(6001), saved);
    EXPECT_EQ(Heros().GetHeroLv(6001), 4);
    EXPECT_EQ(Heros().GetHeroExp(6001), 20);
    // The weapon id is restored exactly as stored, although 777 names no weapon in these tables.
    EXPECT_EQ(Heros().GetHeroWeaponID(6002), 777);

    // The run's end: fresh records with new weapon copies, and the save is gone.
    Heros().RemoveHeroData();
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::Heros));
    for (int id : {6001, 6002}) {
        EXPECT_EQ(Heros().GetHeroLv(id), 1);
        EXPECT_EQ(Heros().GetHeroExp(id), 0);
    }
    // The run's weapons went with it (the weapon module starts over here), so the copy may reuse an id.
    int fresh = Heros().GetHeroWeaponID(6001);
    ASSERT_TRUE(WeaponModule::Instance()->HasWeapon(fresh));
    EXPECT_EQ(WeaponModule::Instance()->GetWeapon(fresh)->atk, 50);
    EXPECT_NE(fresh, Heros().GetHeroWeaponID(6002));

    // Without a saved run a restart starts fresh.
    Heros().SetHeroLv(6001, 3);
    // The level 3 set just above was never saved with SaveHeroData(), so the restart has nothing
    // to restore and both heroes begin at level 1.
    RootModule::DestroyInstance();
    DataModule::Instance()->SetAllData(profile);
    EXPECT_EQ(Heros().GetHeroLv(6001), 1);
    EXPECT_EQ(Heros().GetHeroLv(6002), 1);
}

TEST_F(HeroTest, ADamagedRunSaveIsReportedKeptAndReplacedByFreshRecords) {
    // The text goes in before the first Heros() call because the save is read when the module is
    // created. Loading must neither fail the start nor overwrite the stored text.
    host::KeyValueStore::Default().SetString("Heros", "not base64 at all!");
    EXPECT_EQ(Heros().GetHeroLv(6001), 1);
    EXPECT_TRUE(log.HasError("Heros"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("Heros"), "not base64 at all!");
}

TEST_F(HeroTest, PhysiqueSourceAnswersEveryCreature) {
    FightQuery enemy;
    enemy.creatureID = 500;
    enemy.physicsIndex = 1;
    enemy.level = 3;
    HerosModule &heros = Heros();
    // The answer depends on the query's own level and physique, not on the creature's row: level 3
    // and index 1 give attack 100 * 3 and health 200 * 3. Creature 500's own level 7 is not even
    // in the level table.
    EXPECT_FLOAT_EQ(heros.Calculate(enemy, GearFType::ATK, 0), 300);
    EXPECT_FLOAT_EQ(heros.Calculate(enemy, GearFType::HP, 0), 600);
    EXPECT_FLOAT_EQ(heros.Calculate(enemy, GearFType::MSPEED, 0), 4);
    EXPECT_FLOAT_EQ(heros.Calculate(enemy, GearFType::FSPEED, 0), 0);
    EXPECT_FLOAT_EQ(heros.Calculate(enemy, GearFType::BUFF, 0), 0);
    EXPECT_TRUE(heros.GetAttrlist(enemy, GearFType::ATK, 0).empty());
}

TEST_F(HeroTest, FightSummaryCombinesPhysiqueWeaponAndPractice) {
    PlayerModule::Instance()->SetPractice(10);
    Heros().SetHeroLv(6001, 2);
    // Physique 0 at level 2 gives attack 10 * 2 and health 20 * 2, next to the weapon's own 50 and
    // 70. The range is LongRangeMax, 8, not the short range of 3.
    HeroFightDataUI ui = Heros().GetHeroFightDataUI(6001);
    EXPECT_FLOAT_EQ(ui.CreatureAtk, 20);
    EXPECT_FLOAT_EQ(ui.WeaponAtk, 50);
    EXPECT_FLOAT_EQ(ui.PracticeAtk, 5);
    EXPECT_FLOAT_EQ(ui.CreatureHp, 40);
    EXPECT_FLOAT_EQ(ui.WeaponHp, 70);
    EXPECT_FLOAT_EQ(ui.AtkSpeed, 2);
    EXPECT_FLOAT_EQ(ui.MoveSpeed, 3);
    EXPECT_FLOAT_EQ(ui.AtkRange, 8);
}

TEST_F(HeroTest, HeroIndexTellsHeroesAndSkillsComeFromTheCreature) {
    HeroUpgradeModule &upgrade = *HeroUpgradeModule::Instance();
    EXPECT_TRUE(upgrade.IsHero(6001));
    EXPECT_TRUE(upgrade.IsHero(6002));
    // 6003 can be bought, yet it has no row in the index table, and that table alone decides here.
    EXPECT_FALSE(upgrade.IsHero(6003));
    EXPECT_FALSE(upgrade.IsHero(500));
    EXPECT_EQ(upgrade.GetSkills(6002), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(upgrade.GetSkillMinLevel(6002), (std::vector<int>{1, 5, 9}));
}

} // namespace
