/*
 * Asks one dispatcher, FightValueModule, for a creature's fight numbers and checks both the total
 * from Calculate and the attribute ids from GetAttrList. Each query pairs a BaseInfo snapshot with
 * a kind, a source and a species; the tests take single sources first, then FFrom::All, which has
 * to agree with them. The modules live under the shared RootModule registry. The base fixture
 * fills the profile before this fixture adds gear and a talent, and destroys the registry after
 * each test, so changes such as a destroyed module don't reach the next one.
 */
#include "SoftdataFixture.h"

#include "gear/equipment/EquipModule.h"
#include "gear/equipment/SuitModule.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/talents/TalentModule.h"
#include "gear/weapons/WeaponModule.h"

#include <string>

using namespace softfix;

namespace {

// The dispatcher over the real gear modules on the shared content: a hero with the strong weapon, the two
// suit pieces and its talent at level 1 gets attack from all six sources.
class FightValueModuleTest : public SoftdataTest {
protected:
    FightValueModuleTest() {
        Wear({SuitPieceA, SuitPieceB, 0, 0});
        // The talent adds nothing until the profile holds a level for it. Level 1 selects fight
        // row 31 * 100 + 1 = 3101, which carries TalentAtk and TalentBuff.
        TalentModule::Get(Hero)->SingleTalentLevelUp(HeroTalent);
    }
    // The snapshot names StrongWeapon while the profile still holds weapon 900, so the expected 25
    // attack can only come from the weapon id passed in here. The slots repeat what the
    // constructor wears; keep the two in step.
    static BaseInfo HeroInfo() {
        BaseInfo info;
        info.creatureID = Hero;
        info.physicsIndex = 2;
        info.level = 9;
        info.practicelv = 3;
        info.weaponID = StrongWeapon;
        info.equipslots = std::vector<int>{SuitPieceA, SuitPieceB, 0, 0};
        info.ishero = true;
        return info;
    }
    // Leaves ishero and the equipment slots at their defaults. Practice level 1 is set on purpose:
    // with this weapon it would add 1 * 0.01 * 25 = 0.25 attack if practice counted for an enemy.
    static BaseInfo EnemyInfo() {
        BaseInfo info;
        info.creatureID = Enemy;
        info.physicsIndex = 2;
        info.level = 3;
        info.practicelv = 1;
        info.weaponID = StrongWeapon;
        return info;
    }
    // The registry's children after a name, in the order they were made.
    static std::vector<std::string> ModulesMade() {
        std::vector<std::string> names;
        host::Object *root = RootModule::Instance()->GetObject();
        for (size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->Child(i)->Name());
        return names;
    }
};

TEST_F(FightValueModuleTest, CreatesTheSixSourcesInSourceOrder) {
    ASSERT_NE(FightValueModule::Instance(), nullptr);
    std::vector<std::string> made = ModulesMade();
    // The hero module makes the talent module itself while it starts, so that one comes early.
    EXPECT_NE(std::find(made.begin(), made.end(), "TalentFightModule"), made.end());
    // Only the relative order matters, so other modules may sit between these.
    const char *order[] = {"HerosModule", "WeaponModule", "EquipModule", "SuitModule", "PlayerModule"};
    size_t last = 0;
    for (const char *name : order) {
        SCOPED_TRACE(name);
        auto it = std::find(made.begin(), made.end(), name);
        ASSERT_NE(it, made.end());
        const auto at = static_cast<size_t>(it - made.begin());
        EXPECT_GE(at, last);
        last = at;
    }
}

TEST_F(FightValueModuleTest, EverySourceAnswersItsOwnPart) {
    FightValueModule &values = *FightValueModule::Instance();
    const BaseInfo info = HeroInfo();
    struct Case {
        FFrom from;
        FType kind;
        float expected;
    };
    // Equip attack 6 is 3 from each of the two pieces, and their two suit marks earn the separate
    // 4. Practice is 1 % of the weapon's attack per level, 3 * 0.01 * 25 = 0.75, and gives no HP
    // although the weapon has 40.
    const Case cases[] = {
        {FFrom::Hero, FType::ATK, 10},      {FFrom::Hero, FType::HP, 100},
        {FFrom::Hero, FType::MSPEED, 300},  {FFrom::Hero, FType::BIGP, 0},
        {FFrom::Weapon, FType::ATK, 25},    {FFrom::Weapon, FType::HP, 40},
        {FFrom::Weapon, FType::Range, 150}, {FFrom::Equip, FType::ATK, 6},
        {FFrom::Suit, FType::ATK, 4},       {FFrom::Practice, FType::ATK, 3 * 0.01f * 25},
        {FFrom::Practice, FType::HP, 0},    {FFrom::Talent, FType::ATK, 6},
        {FFrom::Talent, FType::HP, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " kind " + std::to_string(static_cast<int>(c.kind)));
        EXPECT_FLOAT_EQ(values.Calculate(info, c.kind, c.from, 0), c.expected);
    }
    // Attribute rows match on the species too.
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::Equip, 1), 0.0f);
}

TEST_F(FightValueModuleTest, AllSumsAndConcatenatesInSourceOrder) {
    FightValueModule &values = *FightValueModule::Instance();
    const BaseInfo info = HeroInfo();
    float expected = 0.0f;
    // The cast relies on the sources being numbered from 0 without gaps, with All outside that
    // range.
    for (int i = 0; i < FFromSourceCount; ++i)
        expected += values.Calculate(info, FType::ATK, static_cast<FFrom>(i), 0);
    // The literal total, 51.75, keeps the next check from passing merely because both sides are
    // wrong in the same way.
    EXPECT_FLOAT_EQ(expected, 10 + 25 + 6 + 4 + 0.75f + 6);
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::All, 0), expected);

    // Equipment, then the suit, then the talent; the buff id of piece A and of the talent both stay.
    EXPECT_EQ(values.GetAttrList(info, FType::ATK, FFrom::All, 0),
              (std::vector<int>{SuitPieceAtk, SuitPieceAtk, SuitBonusAtk, TalentAtk}));
    // The list holds attribute ids, here 103 and 194, so both remain even though each carries buff
    // 501.
    EXPECT_EQ(values.GetAttrList(info, FType::BUFF, FFrom::All, 0), (std::vector<int>{EquipBuff, TalentBuff}));

    // A kind no source handles.
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::HP2ATK, FFrom::All, 0), 0.0f);
    EXPECT_TRUE(values.GetAttrList(info, FType::HP2ATK, FFrom::All, 0).empty());
}

TEST_F(FightValueModuleTest, AnEnemyGetsItsPhysiqueAndWeaponOnly) {
    FightValueModule &values = *FightValueModule::Instance();
    const BaseInfo info = EnemyInfo();
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::All, 0), 10 + 25);
    for (FFrom from : {FFrom::Equip, FFrom::Suit, FFrom::Practice, FFrom::Talent})
        EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, from, 0), 0.0f) << static_cast<int>(from);
    EXPECT_TRUE(values.GetAttrList(info, FType::BUFF, FFrom::All, 0).empty());

    // Values outside the enumeration have no source.
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::HP, static_cast<FFrom>(9), 0), 0.0f);
    EXPECT_TRUE(values.GetAttrList(info, FType::HP, static_cast<FFrom>(-1), 0).empty());
    EXPECT_TRUE(log.HasError("no source"));
}

TEST_F(FightValueModuleTest, ASourceGoneWithItsModuleAnswersNothing) {
    FightValueModule &values = *FightValueModule::Instance();
    const BaseInfo info = HeroInfo();
    // Destroyed at once, so the next queries already run without it. Total HP falls from 100 + 40
    // to the physique's 100.
    host::Object::DestroyImmediate(WeaponModule::Instance()->GetObject());
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::ATK, FFrom::Weapon, 0), 0.0f);
    EXPECT_FLOAT_EQ(values.Calculate(info, FType::HP, FFrom::All, 0), 100.0f);
}

} // namespace
