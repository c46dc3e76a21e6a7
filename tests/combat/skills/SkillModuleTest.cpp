/*
 * Exercises the skill module from id lookup to saving, with table skills as the templates and
 * generated copies as the skills that may change. Generated skills live in the module instance,
 * which the fixture destroys after each test, so ids start again at NoneSheetID_start. The table
 * rows stay loaded for the whole program and are shared by all the suites, so several tests check
 * that work on a copy leaves its source row as it was.
 */
#include "SkillFixture.h"

#include "combat/attributes/SoftdataEnvironment.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponStruct.h"
#include "host/store/KeyValueStore.h"

using namespace NuroGame;
using namespace skillfix;

namespace {

// Unwraps each Xint into a plain int, so whole arrays can be compared with literal lists.
std::vector<int> Ints(const std::vector<Xint> &values) {
    std::vector<int> out;
    for (const Xint &v : values)
        out.push_back(v);
    return out;
}

class SkillModuleTest : public SkillTest {
protected:
    // Borrowed from the singleton: RootModule::DestroyInstance leaves it dangling, so a test that
    // restarts the modules must fetch it again.
    SkillModule *skills = nullptr;
    void SetUp() override { skills = SkillModule::Instance(); }

    // A generated copy of a table skill with the given fires, registered.
    int Generated(std::vector<int> fires, std::vector<int> pos) {
        SkillData skill = SkillModule::CopySkill(*SkillData::GetData(Plain), skills->GetNewID());
        // The copy arrives with Plain's own three fires and positions. Without clearing, the new
        // entries would land behind them and 501 would stay the main fire. The cooldown, name and
        // permanent buff are kept from Plain.
        skill.FireArray.clear();
        skill.PosArray.clear();
        for (int f : fires)
            skill.FireArray.emplace_back(f);
        for (int p : pos)
            skill.PosArray.emplace_back(p);
        int id = skill.ID;
        skills->AddGenerated(skill);
        return id;
    }
};

TEST_F(SkillModuleTest, LooksUpTableAndGeneratedIds) {
    auto table = skills->GetSkill(Plain);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ID, Plain);

    // A position is the 1-based place of the parent fire, and 0 means no parent. Here 601 hangs
    // below 501, and the third place, fire 0, is empty and must not show up among the extra fires.
    int id = Generated({501, 601, 0}, {0, 1, 0});
    EXPECT_EQ(id, SkillModule::NoneSheetID_start);
    ASSERT_TRUE(skills->GetSkill(id));
    EXPECT_EQ(skills->GetMainFireID(id), 501);
    EXPECT_EQ(skills->GetExtraFireList(id), (std::vector<int>{601}));

    // Outside the table range and not generated: looked up among the generated skills and missed.
    log.Clear();
    EXPECT_FALSE(skills->GetSkill(100005));
    EXPECT_TRUE(log.HasError("Error GetSkill ID:100005"));
    // Inside the generated range, but nothing was registered under this id.
    EXPECT_FALSE(skills->GetSkill(SkillModule::NoneSheetID_start + 7));
}

TEST_F(SkillModuleTest, BaseSkillsFromTheStyleTable) {
    // The SWORD row lists Plain, 0 and 9999 as short skills; the 0 is an empty entry and is
    // dropped too.
    EXPECT_EQ(skills->GetBaseSkillIDList(WeaponStyle::SWORD, SkillModule::SKILLTYPE::SHORT), (std::vector<int>{Plain}));
    EXPECT_EQ(skills->GetBaseSkillIDList(WeaponStyle::SWORD, SkillModule::SKILLTYPE::LONG), (std::vector<int>{Chain}));
    EXPECT_EQ(skills->GetBaseSkillIDList(WeaponStyle::BOW, SkillModule::SKILLTYPE::LONG), (std::vector<int>{Chain}));
    // A missing skill is logged and left out; the unknown style name ends the loading, so LIGHT after it has none.
    EXPECT_TRUE(log.HasError("WeaponStyleData表中ShortID9999在Skill中没有找到"));
    EXPECT_TRUE(skills->GetBaseSkillIDList(WeaponStyle::LIGHT, SkillModule::SKILLTYPE::SHORT).empty());
}

TEST_F(SkillModuleTest, NewIdsFillTheFirstGap) {
    // Ids +0 and +2 are taken, so the next one is +1 and not +3: a new id need not be the highest.
    skills->AddGenerated(SkillModule::CopySkill(*SkillData::GetData(Plain), SkillModule::NoneSheetID_start));
    skills->AddGenerated(SkillModule::CopySkill(*SkillData::GetData(Plain), SkillModule::NoneSheetID_start + 2));
    EXPECT_EQ(skills->GetNewID(), SkillModule::NoneSheetID_start + 1);
}

TEST_F(SkillModuleTest, GeneratedWeaponsGetIndependentCopies) {
    SkillModule::ConnectEnvironments();
    // The SWORD lists hold one usable skill each, so the result is certain: a copy of Plain for
    // short and a copy of Chain for long.
    auto [shortId, longId] = skills->GainBaseSkills(WeaponStyle::SWORD, 0);
    EXPECT_EQ(shortId, SkillModule::NoneSheetID_start);
    EXPECT_EQ(longId, SkillModule::NoneSheetID_start + 1);
    EXPECT_EQ(Ints(skills->GetSkill(longId)->FireArray), Ints(SkillData::GetData(Chain)->FireArray));
    EXPECT_FLOAT_EQ(skills->GetSkill(shortId)->CD, 0.5f);
    EXPECT_EQ(SoftdataEnvironment::Current().skillBuffLong(shortId), 77); // the copied permanent buff

    WeaponStruct weapon;
    weapon.style = WeaponStyle::BOW; // the long skill is the main one
    // The ids are crossed on purpose: the main slot gets the copy of Plain, which has two free
    // places, while the copy of Chain is already full.
    weapon.short_skillID = longId;
    weapon.long_skillID = shortId;
    auto [copyShort, copyLong] = skills->CopySkills(weapon);
    EXPECT_EQ(copyShort, SkillModule::NoneSheetID_start + 2);
    EXPECT_EQ(copyLong, SkillModule::NoneSheetID_start + 3);
    // AppendExtra finds its target through the weapon's ids, so the weapon must point to the new
    // copy first; otherwise the source skill would take the fire.
    weapon.long_skillID = copyLong;
    skills->AppendExtra(weapon, 601);
    EXPECT_EQ(skills->GetExtraFireList(copyLong), (std::vector<int>{601}));
    // The copy changed; its source and the table row did not.
    EXPECT_TRUE(skills->GetExtraFireList(shortId).empty());
    EXPECT_TRUE(skills->GetExtraFireList(Plain).empty());
}

TEST_F(SkillModuleTest, ExtraFiresChainBelowTheMainFireAndSplitIntoMaterials) {
    int mainSkill = Generated({501, 0, 0}, {0, 0, 0});
    WeaponStruct weapon;
    weapon.style = WeaponStyle::SWORD; // the short skill is the main one
    weapon.short_skillID = mainSkill;
    weapon.long_skillID = Chain;
    // Each new fire takes the first free place and names the one before it as parent: 601 gets
    // position 1, then 602 gets position 2. The result is a chain 501, 601, 602, not two fires
    // side by side below 501.
    skills->AppendExtra(weapon, 601);
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->FireArray), (std::vector<int>{501, 601, 0}));
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->PosArray), (std::vector<int>{0, 1, 0}));
    skills->AppendExtra(weapon, 602);
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->FireArray), (std::vector<int>{501, 601, 602}));
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->PosArray), (std::vector<int>{0, 1, 2}));
    skills->AppendExtra(weapon, 603); // full: nothing changes
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->FireArray), (std::vector<int>{501, 601, 602}));

    // Only the main fire stays. Each removed fire becomes one piece of the material that the
    // FireToMaterial table pairs with it.
    skills->SplitExtra(mainSkill);
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->FireArray), (std::vector<int>{501, 0, 0}));
    EXPECT_EQ(Ints(skills->GetSkill(mainSkill)->PosArray), (std::vector<int>{0, 0, 0}));
    BagModule *bag = BagModule::Instance();
    EXPECT_EQ(bag->GetMaterialNum(31), 1); // fire 601
    EXPECT_EQ(bag->GetMaterialNum(32), 1); // fire 602
}

TEST_F(SkillModuleTest, TableSkillsAreNeverChangedInPlace) {
    WeaponStruct weapon;
    weapon.style = WeaponStyle::SWORD;
    // Plain has two free places, so a full skill is not what stops the append; its table id is.
    weapon.short_skillID = Plain;
    std::vector<int> before = Ints(SkillData::GetData(Plain)->FireArray);
    skills->AppendExtra(weapon, 601);
    skills->SplitExtra(Chain);
    EXPECT_EQ(Ints(SkillData::GetData(Plain)->FireArray), before);
    EXPECT_EQ(Ints(SkillData::GetData(Chain)->FireArray), (std::vector<int>{701, 702, 703}));
    EXPECT_TRUE(log.HasError("AppendExtra"));
}

TEST_F(SkillModuleTest, GeneratedSkillsSurviveARestartOfTheRun) {
    int a = Generated({501, 601, 0}, {0, 1, 0});
    int b = Generated({701, 0, 0}, {0, 0, 0});
    // Must come before the restart, since the generated skills go away with the old module and
    // only the key-value store carries them over.
    skills->SaveSkillData();
    RootModule::DestroyInstance();
    skills = SkillModule::Instance();
    ASSERT_TRUE(skills->GeneratedSkills().empty());

    skills->LoadSkillData();
    ASSERT_EQ(skills->GeneratedSkills().size(), 2u);
    EXPECT_EQ(skills->GeneratedSkills().begin()->first, a); // stored in the order they were made
    EXPECT_EQ(Ints(skills->GetSkill(a)->FireArray), (std::vector<int>{501, 601, 0}));
    EXPECT_EQ(Ints(skills->GetSkill(a)->PosArray), (std::vector<int>{0, 1, 0}));
    EXPECT_FLOAT_EQ(static_cast<float>(skills->GetSkill(b)->CD), 0.5f);
    EXPECT_EQ(skills->GetSkill(b)->Name, "plain");

    // A second load keeps the first copies and names every id as a duplicate.
    log.Clear();
    skills->LoadSkillData();
    EXPECT_TRUE(log.HasError("读取存档时ID重复 skillID:" + std::to_string(a)));
    EXPECT_TRUE(log.HasError("读取存档时ID重复 skillID:" + std::to_string(b)));

    // Clears both the skills in memory and the stored key; with the key left behind, the next load
    // would bring them back.
    skills->RemoveSkillData();
    EXPECT_TRUE(skills->GeneratedSkills().empty());
    EXPECT_FALSE(host::KeyValueStore::Default().HasKey("Skills"));
}

TEST_F(SkillModuleTest, DamagedSaveIsReportedAndKept) {
    host::KeyValueStore::Default().SetString("Skills", "not base64 !!");
    skills->LoadSkillData();
    EXPECT_TRUE(skills->GeneratedSkills().empty());
    EXPECT_TRUE(log.HasError("Skills"));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("Skills"), "not base64 !!");
    // This text decodes as Base64, so loading gets past the first step and fails on the decoded
    // bytes instead. Neither kind of damage may leave partly read skills behind.
    host::KeyValueStore::Default().SetString("Skills", host::Base64::Encode("garbage stream"));
    skills->LoadSkillData();
    EXPECT_TRUE(skills->GeneratedSkills().empty());
}

} // namespace
