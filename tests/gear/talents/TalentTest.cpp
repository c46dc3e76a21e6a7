/*
 * Runs one hero's talent tree through its whole life against small tables written to a temporary
 * directory. Points come from the hero's level, raising a talent adds to named counters, and those
 * counters decide which further steps open. The profile in DataModule holds levels and experience,
 * the tree builds its counters from it, and TalentFightModule turns talent levels into attribute
 * sums and table overrides. The tree reads the profile at its first request, so a test that needs
 * another starting level must set it before calling Hero().
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/talents/TalentModule.h"
#include "gear/talents/TalentTool.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/WeaponData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

namespace {

using nurotest::Ints;

using Names = std::vector<std::string>;
using Values = std::vector<int>;

// Names and values are parallel arrays: needNames {"fresh", "atk"} with needValues {0, 2} asks for
// "fresh" at 0 and "atk" at 2. The change arrays pair up in the same way and hold what is added to
// the counters.
TalentLvData LvRow(int id, Names needNames, Values needValues, Names changeNames, Values changeValues,
                   std::string format = "", std::vector<std::string> values = {}) {
    TalentLvData row;
    row.ID = id;
    row.NeedLogicGroupNameArray = std::move(needNames);
    row.NeedLogicGroupValueArray = Ints(needValues);
    row.ChangeLogicGroupNameArray = std::move(changeNames);
    row.ChangeLogicGroupValueArray = Ints(changeValues);
    row.ConditionFormat = std::move(format);
    row.ValueArray = std::move(values);
    return row;
}

// The modify argument lists ModifyExcelData ids and attribs lists A_AttributeData ids. A 0 among
// the modify ids is a filler that is dropped: {2, 0} comes back from GetHeroModifylist as {2}.
TalentFightData Effect(int id, std::initializer_list<int> modify, std::initializer_list<int> attribs,
                       std::string format = "", std::vector<std::string> values = {}) {
    TalentFightData row;
    row.ID = id;
    row.ModifyExcelIDArray = Ints(modify);
    row.AttribArray = Ints(attribs);
    row.DescFormat = std::move(format);
    row.ValueArray = std::move(values);
    return row;
}

// Genus and species are the two numbers Calculate is asked with, so Attr(14, 1, 2, 7) does not
// answer a query for genus 1 and species 0.
A_AttributeData Attr(int id, int genus, int species, float value) {
    A_AttributeData a;
    a.AttributeID = id;
    a.Genus = Xint(genus);
    a.Species = Xint(species);
    a.Value = Xfloat(value);
    return a;
}

// Hero 6001 has talents 1 (three counted steps: top level 2), 2 (needs group "atk" at 2) and 3 (one step:
// never rises). Hero talent level k adds row 10000+k: "base" +1 each, "atk" +1 from level 2.
class TalentTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        std::vector<Configuration> config(1);
        config[0].ConfigureID = 2;
        // This makes 6001 the current hero from the start. The override test relies on it, since
        // it raises talents of 6001 and expects patched tables before it has chosen a hero.
        config[0].FirstHero = Xint(6001);
        assets.Write(config);
        std::vector<HeroData> heroes(2);
        heroes[0].CreatureID = 6001;
        heroes[1].CreatureID = 6002;
        assets.Write(heroes);

        std::vector<TalentData> talents(4);
        talents[0].ID = 1;
        talents[0].Name = "talent_one";
        talents[0].HeroID = Xint(6001);
        // The trailing 0 is not counted. A step holds the need for leaving its level, and its
        // effect counts from the level after: 101 is checked at level 0 and works at level 1, 102
        // is checked at level 1 and works at level 2.
        talents[0].ConditionArray = Ints({101, 102, 103, 0});
        talents[1].ID = 2;
        talents[1].HeroID = Xint(6001);
        talents[1].ConditionArray = Ints({201, 202});
        talents[2].ID = 3;
        talents[2].HeroID = Xint(6001);
        talents[2].ConditionArray = Ints({301});
        talents[3].ID = 4;
        talents[3].HeroID = Xint(6002);
        // Talent 4 shares steps 101 and 102 with talent 1, and row 101 needs nothing. When hero
        // 6001 is refused this talent, the owner must be the reason and not a requirement.
        talents[3].ConditionArray = Ints({101, 102});
        assets.Write(talents);

        assets.Write(std::vector<TalentLvData>{
            LvRow(101, Names{}, Values{}, Names{"atk"}, Values{1}, "need_{0}", Names{"a"}),
            LvRow(102, Names{"base"}, Values{2}, Names{"atk"}, Values{1}, "need_{0}", Names{"b"}),
            LvRow(103, Names{}, Values{}, Names{}, Values{}, "need_{0}", Names{"c"}),
            LvRow(201, Names{"fresh", "atk"}, Values{0, 2}, Names{}, Values{}),
            LvRow(202, Names{}, Values{}, Names{}, Values{}),
            LvRow(301, Names{}, Values{}, Names{}, Values{}),
            LvRow(10001, Names{}, Values{}, Names{"base"}, Values{1}),
            LvRow(10002, Names{}, Values{}, Names{"base", "atk"}, Values{1, 1}),
            LvRow(10003, Names{}, Values{}, Names{"base"}, Values{1}),
        });
        // These rows share their ids with the TalentLvData rows, so one step id finds both the
        // requirement and the effect. Step 103 needs no effect row, because talent 1 ends at level
        // 2, which uses 102.
        assets.Write(std::vector<TalentFightData>{
            Effect(101, {1}, {11, 12, 11}, "eff_{0}", {"5"}),
            Effect(102, {2, 0}, {13}, "eff_{0}", {"9"}),
            Effect(201, {}, {14}),
            Effect(202, {}, {14}),
        });
        // One effect text has a translation, so the description shows where it is looked up before formatting.
        LanguageData effect;
        // The key holds the placeholder itself. "eff_{0}" is found and becomes "Effect {0}", then
        // "Effect 5"; filling in the value first would search for "eff_5", which has no row.
        effect.key = "eff_{0}";
        effect.english = "Effect {0}";
        assets.Write(std::vector<LanguageData>{effect});
        assets.Write(std::vector<A_AttributeData>{Attr(11, 1, 0, 10), Attr(12, 17, 0, 100), Attr(13, 1, 0, 35),
                                                  Attr(14, 1, 2, 7)});

        // The number of rows sets the highest hero level, here 2. The row of the present level
        // gives the price of leaving it: 30 experience and cost 5 to go from level 1 to 2.
        std::vector<RoleLvData> roles(2);
        roles[0].ID = 1;
        roles[0].Exp = Xint(30);
        roles[0].CostID = Xint(5);
        roles[1].ID = 2;
        roles[1].Exp = Xint(60);
        roles[1].CostID = Xint(5);
        assets.Write(roles);
        std::vector<A_CostData> costs(1);
        costs[0].CostID = 5;
        costs[0].CostArray = Ints({0, 40}); // 40 gold
        assets.Write(costs);

        // Both overrides aim at the same cell, Exp of RoleLvData row 2, which is 60 in the table.
        // The values 61 and 62 differ from it and from each other, so a test can tell which
        // override is in force.
        std::vector<ModifyExcelData> overrides(2);
        for (int i = 0; i < 2; ++i) {
            overrides[i].ID = i + 1;
            overrides[i].Data = "RoleLvData";
            overrides[i].Key = Xint(2);
            overrides[i].Name = "Exp";
            overrides[i].Value = i == 0 ? "61" : "62";
        }
        assets.Write(overrides);
        assets.Write(std::vector<CreatureData>{});
        assets.Write(std::vector<PhysiqueLevelData>{});
        assets.Write(std::vector<WeaponData>{}); // heroes' records ask the weapon module for copies
        assets.Use();
    }
    static void TearDownTestSuite() {
        // The roots are reset before the directory object goes, so that resource lookups no longer
        // point at it.
        host::Resources::ResetRoots();
        delete root;
    }

    // The store is opened in memory before the first module is made, so that each test starts from
    // an empty profile. HerosModule is created here so that a current hero exists before a test
    // raises talents.
    TalentTest() {
        host::KeyValueStore::Default().OpenInMemory();
        HerosModule::Instance();
        for (NoticeID id : {NoticeID::TALENT_LEVELUP, NoticeID::TALENT_HERO_LVUP, NoticeID::TALENT_RESET})
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&TalentTest::OnNotice>(this));
    }
    // The order matters: the listeners go first so the notice bus keeps no call into a dead
    // fixture, then the modules, and the store is replaced last so nothing the modules wrote
    // reaches the next test.
    ~TalentTest() override {
        for (NoticeID id : {NoticeID::TALENT_LEVELUP, NoticeID::TALENT_HERO_LVUP, NoticeID::TALENT_RESET})
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&TalentTest::OnNotice>(this));
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
    // Records notices in order of arrival. The first argument of TALENT_LEVELUP must hold exactly
    // an int, since any_cast throws on another type.
    void OnNotice(NoticeID id, Args *args) {
        notices.push_back(id);
        if (id == NoticeID::TALENT_LEVELUP && args && !args->empty())
            raised.push_back(std::any_cast<int>((*args)[0]));
    }

    // The first call in a test builds the tree from the profile as it stands then; later calls
    // give the same tree.
    SingleHeroTalent &Hero() { return *TalentModule::Get(6001); }
    FightQuery HeroQuery() const {
        FightQuery q;
        q.creatureID = 6001;
        q.ishero = true;
        return q;
    }

    // Static because the tables are written once for the suite, while a new fixture object is made
    // for each test.
    static inline nurotest::TempDir *root = nullptr;
    std::vector<NoticeID> notices;
    std::vector<int> raised;
};

// Free points are the hero level minus the sum of the talent levels, here 1 - 0 = 1. Counter
// "base" is already 1 because level 1 adds row 10001.
TEST_F(TalentTest, ANewHeroHasLevelOneAndOnePoint) {
    SingleHeroTalent &hero = Hero();
    EXPECT_EQ(hero.HeroLevel(), 1);
    EXPECT_EQ(hero.GetLeftPoint(), 1);
    EXPECT_EQ(hero.TalentLevelDic.size(), 3u);
    for (const auto &entry : hero.TalentLevelDic)
        EXPECT_EQ(entry.second, 0);
    EXPECT_EQ(hero.needLogicGroupDic.at("base"), 1);
    EXPECT_EQ(TalentFightModule::Instance()->GetTalentListByHerroID(6001), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TalentFightModule::Instance()->GetTalentListByHerroID(7777).empty());
}

// The first three refusals happen while one point is still free, so a lack of points cannot be
// their cause.
TEST_F(TalentTest, PointsRequirementsAndMaxima) {
    SingleHeroTalent &hero = Hero();
    // Talent 2 needs "atk" at 2; "fresh" was never raised and reads 0 (and stays known at 0).
    EXPECT_FALSE(hero.CheckLevelUp(2));
    EXPECT_EQ(hero.needLogicGroupDic.at("fresh"), 0);
    EXPECT_FALSE(hero.CheckLevelUp(3)); // one counted step: level 0 is its top
    EXPECT_FALSE(hero.CheckLevelUp(4)); // another hero's
    ASSERT_TRUE(hero.CheckLevelUp(1));
    // Raising from level 0 adds the changes of row 101, so "atk" goes from 0 to 1. The new level
    // is written to the profile in the same call.
    hero.SingleTalentLevelUp(1);
    EXPECT_EQ(hero.TalentLevelDic.at(1), 1);
    EXPECT_EQ(DataModule::Instance()->GetPlayerSingleTalentLv(1), 1);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(hero.needLogicGroupDic.at("atk"), 1);
    // No point left: even a met requirement does not allow it.
    EXPECT_EQ(hero.GetLeftPoint(), 0);
    EXPECT_FALSE(hero.CheckLevelUp(1));

    // Writing the level straight to the profile changes the points at once, 3 - 1 = 2, but adds no
    // hero row to the counters as HeroLevelUp does.
    DataModule::Instance()->SetPlayerTalentLv(6001, 3);
    EXPECT_EQ(hero.GetLeftPoint(), 2);
    EXPECT_FALSE(hero.CheckLevelUp(1)); // counters still from level 1: "base" 1 < 2
}

TEST_F(TalentTest, HeroLevelUpConsumesExperiencePaysAndAddsItsCounterRow) {
    DataModule &data = *DataModule::Instance();
    // With 45 experience and 100 gold, one level costs 30 and 40, which leaves 15 and 60. Row
    // 10002 then adds 1 to "base" and 1 to "atk".
    data.SetPlayerTalentExp(6001, 45);
    data.ChangeGold(100, CostReason::GM);
    SingleHeroTalent &hero = Hero();
    EXPECT_TRUE(hero.CheckExpEnough());
    EXPECT_FALSE(TalentTool::HeroMaxLv(6001));
    hero.HeroLevelUp();
    EXPECT_EQ(hero.HeroLevel(), 2);
    EXPECT_EQ(data.GetPlayerTalentLv(6001), 2);
    EXPECT_EQ(data.GetPlayerTalentExp(6001), 15);
    EXPECT_EQ(data.Gold(), 60);
    EXPECT_EQ(hero.GetLeftPoint(), 2);
    EXPECT_EQ(hero.needLogicGroupDic.at("base"), 2);
    EXPECT_EQ(hero.needLogicGroupDic.at("atk"), 1);
    EXPECT_EQ(notices, std::vector<NoticeID>{NoticeID::TALENT_HERO_LVUP});
    EXPECT_FALSE(hero.CheckExpEnough());      // 15 < 60
    EXPECT_TRUE(TalentTool::HeroMaxLv(6001)); // two RoleLvData rows

    // Now both steps of talent 1 and then talent 2 open up.
    hero.SingleTalentLevelUp(1);
    // One point is left, 2 - 1, and "base" at 2 meets the need of row 102. The second rise brings
    // "atk" to 3: one from the hero row and one from each step.
    ASSERT_TRUE(hero.CheckLevelUp(1));
    hero.SingleTalentLevelUp(1);
    EXPECT_EQ(hero.TalentLevelDic.at(1), 2);
    EXPECT_TRUE(TalentTool::MaxLv(1, 2));
    EXPECT_EQ(hero.needLogicGroupDic.at("atk"), 3);
    EXPECT_EQ(hero.GetLeftPoint(), 0);
}

TEST_F(TalentTest, ResetGivesThePointsBackAndNothingElse) {
    DataModule &data = *DataModule::Instance();
    data.SetPlayerTalentLv(6001, 2);
    data.SetPlayerTalentExp(6001, 4);
    SingleHeroTalent &hero = Hero();
    hero.SingleTalentLevelUp(1);
    hero.SingleTalentLevelUp(1);
    ASSERT_EQ(hero.GetLeftPoint(), 0);
    ASSERT_FALSE(TalentFightModule::Instance()->GetHeroModifylist(6001).empty());
    // Drops the two level-up notices, so the exact comparison at the end sees just what Reset
    // raises.
    notices.clear();
    hero.Reset();
    EXPECT_EQ(hero.GetLeftPoint(), 2);
    EXPECT_EQ(hero.TalentLevelDic.at(1), 0);
    EXPECT_EQ(data.GetPlayerSingleTalentLv(1), 0);
    // The counters fall back to what hero rows 10001 and 10002 give. "atk" was 3 before the reset,
    // and the two added by talent 1 are gone.
    EXPECT_EQ(hero.needLogicGroupDic.at("base"), 2);
    EXPECT_EQ(hero.needLogicGroupDic.at("atk"), 1); // only the hero-level rows
    EXPECT_EQ(data.GetPlayerTalentExp(6001), 4);
    EXPECT_EQ(data.GetPlayerTalentLv(6001), 2);
    EXPECT_TRUE(TalentFightModule::Instance()->GetHeroModifylist(6001).empty());
    EXPECT_EQ(notices, std::vector<NoticeID>{NoticeID::TALENT_RESET});
}

TEST_F(TalentTest, EffectsAreThoseOfTheCurrentLevelRowOnly) {
    DataModule::Instance()->SetPlayerTalentLv(6001, 2);
    SingleHeroTalent &hero = Hero();
    TalentFightModule &fight = *TalentFightModule::Instance();
    FightQuery q = HeroQuery();
    EXPECT_FLOAT_EQ(fight.Calculate(q, 1, 0), 0);
    hero.SingleTalentLevelUp(1);
    // Level 1: attribute 11 twice counts twice.
    EXPECT_FLOAT_EQ(fight.Calculate(q, 1, 0), 20);
    EXPECT_FLOAT_EQ(fight.Calculate(q, 17, 0), 100);
    EXPECT_EQ(fight.GetAttrlist(q, 1, 0), (std::vector<int>{11, 11}));
    EXPECT_EQ(fight.GetHeroModifylist(6001), std::vector<int>{1});
    // Row 102 replaces row 101 instead of adding to it: the sum is 35, not 20 + 35, and genus 17
    // falls back to 0 because only row 101 had it.
    hero.SingleTalentLevelUp(1);
    EXPECT_FLOAT_EQ(fight.Calculate(q, 1, 0), 35);
    EXPECT_FLOAT_EQ(fight.Calculate(q, 17, 0), 0);
    EXPECT_EQ(fight.GetHeroModifylist(6001), std::vector<int>{2});
    // Species must match exactly; enemies get nothing.
    EXPECT_FLOAT_EQ(fight.Calculate(q, 1, 2), 0);
    FightQuery enemy = q;
    enemy.ishero = false;
    EXPECT_FLOAT_EQ(fight.Calculate(enemy, 1, 0), 0);
    EXPECT_TRUE(fight.GetAttrlist(enemy, 1, 0).empty());
}

TEST_F(TalentTest, TheCurrentHerosOverridesPatchTheTables) {
    DataModule::Instance()->SetPlayerTalentLv(6001, 2);
    // The untouched value is asserted first, so the later numbers can be put down to the overrides
    // alone.
    ASSERT_EQ(RoleLvData::GetData(2)->Exp.Value(), 60);
    Hero().SingleTalentLevelUp(1);
    EXPECT_EQ(RoleLvData::GetData(2)->Exp.Value(), 61);
    Hero().SingleTalentLevelUp(1);
    EXPECT_EQ(RoleLvData::GetData(2)->Exp.Value(), 62);
    // Another hero's effects do not patch the tables while 6001 is current; switching does.
    HerosModule::Instance()->SetSaveCurrentHero(6002);
    // Talent 4 of hero 6002 is at level 0 and brings no override, so the cell must return to its
    // table value of 60 and not keep the last patch.
    EXPECT_EQ(RoleLvData::GetData(2)->Exp.Value(), 60);
    HerosModule::Instance()->SetSaveCurrentHero(6001);
    EXPECT_EQ(RoleLvData::GetData(2)->Exp.Value(), 62);
}

TEST_F(TalentTest, LevelsComeBackFromTheProfile) {
    DataModule &data = *DataModule::Instance();
    data.SetPlayerTalentLv(6001, 2);
    data.SetPlayerSingleTalentLv(1, 2);
    // A tree reads the profile once, at its first request: start again as a login would.
    nlohmann::json profile = nlohmann::json::object();
    // The values are copied out before the modules are destroyed, because the reference data must
    // not be used after that. The module is then fetched anew to receive them.
    for (const auto &entry : data.Values())
        profile[entry.first] = entry.second;
    RootModule::DestroyInstance();
    DataModule::Instance()->SetAllData(profile);
    SingleHeroTalent &hero = Hero();
    EXPECT_EQ(hero.TalentLevelDic.at(1), 2);
    EXPECT_EQ(hero.GetLeftPoint(), 0);
    // Hero rows (base 2, atk 1) and talent 1's first two steps (atk +1 +1).
    EXPECT_EQ(hero.needLogicGroupDic.at("base"), 2);
    EXPECT_EQ(hero.needLogicGroupDic.at("atk"), 3);
}

// The level is passed in and not read from the profile, where talent 1 stays at 0 throughout. The
// last argument adds the parts about the next need and the next level; at level 0 a fixed text
// stands in for the missing effect.
TEST_F(TalentTest, DescriptionsShowThisLevelTheNextNeedAndTheNextLevel) {
    // Only the effect text has a translation: every other key shows itself.
    EXPECT_EQ(TalentTool::GetCurLvDesc(1, 0, true), "talent_one talent_desc_lv_Color\n"
                                                    "talent_desc_this_leveltalent_desc_not_levelup\n"
                                                    "talent_desc_next_needneed_a\n"
                                                    "talent_desc_next_levelEffect 5");
    EXPECT_EQ(TalentTool::GetCurLvDesc(1, 1, false), "talent_one talent_desc_lv_Color\n"
                                                     "talent_desc_this_levelEffect 5");
    // At the top level the requirement of row 103 still shows, and no next level.
    EXPECT_EQ(TalentTool::GetCurLvDesc(1, 2, true), "talent_one talent_desc_lv_Color\n"
                                                    "talent_desc_this_levelEffect 9\n"
                                                    "talent_desc_next_needneed_c\n");
    // An unknown talent gives an empty text, and so does asking a hero's tree for a talent of
    // another hero.
    EXPECT_EQ(TalentTool::GetCurLvDesc(99, 0, true), "");
    EXPECT_EQ(Hero().GetCurLvDesc(4), "");
}

} // namespace
