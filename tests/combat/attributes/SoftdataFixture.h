#pragma once
// The content the attribute and buff tests share, read by the real gear modules: physique rows give every
// creature 100 HP, 10 attack and speed 300; the hero's other numbers come from the equipment pieces it wears
// (and, for the dispatch tests, a weapon, a suit and a talent). Tables load once per test program, so every
// suite of these programs sees this one set.
#include "base/registry/RootModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "core/profile/DataModule.h"
#include "gear/attributes/FightValueModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

#include <array>
#include <fstream>
#include <map>
#include <memory>

namespace softfix {

using namespace NuroGame;

constexpr int Enemy = 1001; // level from its record, no weapon
constexpr int Hero = 1;     // in the hero index; weapon 900
constexpr int Weapon = 900;
constexpr int StrongWeapon = 901; // attack 25, 40 HP, range 150
constexpr int HeroTalent = 31;    // the hero's one talent: attack +6 from level 1
constexpr int SuitID = 1;         // two marked pieces give attack +4

// Attribute ids by what they carry.
enum Attr : int {
    EquipHp = 101,         // HP +50
    EquipHpP = 102,        // HP_P +0.5
    EquipBuff = 103,       // BUFF: buff 501
    AtkSpeedUp = 110,      // +0.5
    AtkSpeedDownAll = 111, // 2.0: below the 1 % floor
    FireSpeedUpAll = 112,  // 1.0: extra fires 100 x faster
    AttachNormal = 120,    // ATTACH_NORMAL: attach buff 7001
    AttackedSkill = 130,   // ATTACKED_SKILL: skill 3001
    MoveWeak = 140,        // 0.5
    MoveStrong = 141,      // 0.2
    ForbidMove = 142,
    Invincible = 143,
    AtkStrongSp1 = 150, // species 1: 0.2
    DefStrongSp1 = 151, // species 1: 0.5
    DefWeakSp1 = 152,   // species 1: 1.0
    FullWeak = 160,     // 0.1
    HalfWeak = 161,     // 0.2
    FullStrong = 162,   // 0.3
    HalfStrong = 163,   // 0.4
    Hp2Atk = 164,       // 0.01
    BigP = 165,         // 0.05
    LowBig = 166,       // 0.5
    AtkWeak = 167,      // 0.05
    RecoverFlat = 170,  // 5
    RecoverP = 171,     // 1.0
    AtkStrongSp0 = 153, // species 0: 0.02
    AtkPlus = 180,      // ATK +15
    AtkSp1 = 181,       // ATK, species 1: +7
    Speed100Off = 182,  // MSPEED -100
    Speed200Off = 183,  // MSPEED -200
    Speed300Off = 184,  // MSPEED -300
    Speed700On = 185,   // MSPEED +700
    SuitMark = 190,     // the piece belongs to suit 1
    SuitPieceAtk = 191, // ATK +3 on each suit piece
    SuitBonusAtk = 192, // ATK +4, suit 1 worn twice
    TalentAtk = 193,    // ATK +6
    TalentBuff = 194,   // BUFF: buff 501 (the attribute list keeps duplicates)
};

// Equipment pieces: what the hero wears decides its gear numbers.
enum Piece : int {
    HpPiece = 11,        // EquipHp, EquipBuff
    HpPPiece = 12,       // EquipHpP
    ThresholdPiece = 13, // the HP-dependent bonuses and the critical chance
    HealPiece = 14,      // RecoverFlat, RecoverP
    GuardPiece = 15,     // DefStrongSp1
    AtkPiece = 16,       // AtkPlus
    AtkSp1Piece = 17,    // AtkSp1
    Slow100 = 18,        // Speed100Off
    Slow200 = 19,
    Slow300 = 20,
    SuitPieceA = 21, // SuitMark, SuitPieceAtk, EquipBuff
    SuitPieceB = 22, // SuitMark, SuitPieceAtk
    Fast700 = 23,
};

// Buff ids.
enum BuffId : int {
    EquipGiven = 501, // permanent, from equipment: ATK_WEAK_P
    SkillLong = 502,  // permanent buff of skill 2103: ATTACKED_SKILL
    Haste = 601,      // stack, max 2, 3 x 1 s, AtkSpeedUp
    Poison = 602,     // restart wait, 3 x 1 s, -10 unsafe, species 1, fires 4001, stops steering
    Refresh = 603,    // refresh count, 2 x 0.5 s
    Shield = 604,     // forever, invincible, fires 4002 every 0.2 s
    Heal = 605,       // +20 once, at the next step
    Attacher = 606,   // grants the attach buff id while it runs
    FireHaste = 607,  // FireSpeedUpAll + AtkSpeedDownAll
    Slow = 608,       // MoveWeak + MoveStrong
    Root = 609,       // ForbidMove
};

inline A_AttributeData AttrRow(int id, FType kind, int species, float value) {
    A_AttributeData row;
    row.AttributeID = id;
    row.Genus = static_cast<int>(kind);
    row.Species = species;
    row.Value = value;
    return row;
}

inline BuffData BuffRow(int id, int priority, std::vector<int> attrs) {
    BuffData row;
    row.buffID = id;
    row.ShowPriority = priority;
    row.ActiveTime = 1;
    row.ActiveInterval = 1.0f;
    row.AIPath = true;
    row.BodyColor = "FFFFFFFF";
    for (int a : attrs)
        row.AttrArray.push_back(Xint(a));
    return row;
}

using nurotest::WriteTable;

inline void WriteContent(const std::filesystem::path &root) {
    std::vector<A_SpeciesData> species(3);
    for (int i = 0; i < 3; ++i)
        species[static_cast<size_t>(i)].SpeciesID = i;
    WriteTable(root, "A_SpeciesData", A_SpeciesData::Encode(species));

    WriteTable(root, "A_AttributeData",
               A_AttributeData::Encode({
                   AttrRow(EquipHp, FType::HP, 0, 50),
                   AttrRow(EquipHpP, FType::HP_P, 0, 0.5f),
                   AttrRow(EquipBuff, FType::BUFF, 0, 501.0f),
                   AttrRow(AtkSpeedUp, FType::ATK_SPEED_UP_P, 0, 0.5f),
                   AttrRow(AtkSpeedDownAll, FType::ATK_SPEED_DOWN_P, 0, 2.0f),
                   AttrRow(FireSpeedUpAll, FType::FIRE_SPEED_UP_P, 0, 1.0f),
                   AttrRow(AttachNormal, FType::ATTACH_NORMAL, 0, 7001.0f),
                   AttrRow(AttackedSkill, FType::ATTACKED_SKILL, 0, 3000.6f), // rounds to 3001
                   AttrRow(MoveWeak, FType::MSPEED_WEAK_P, 0, 0.5f),
                   AttrRow(MoveStrong, FType::MSPEED_STRONG_P, 0, 0.2f),
                   AttrRow(ForbidMove, FType::FORBID_MOVE, 0, 1),
                   AttrRow(Invincible, FType::INVINCIBLE, 0, 1),
                   AttrRow(AtkStrongSp1, FType::ATK_STRONG_SP, 1, 0.2f),
                   AttrRow(DefStrongSp1, FType::DEF_STRONG_SP, 1, 0.5f),
                   AttrRow(DefWeakSp1, FType::DEF_WEAK_SP, 1, 1.0f),
                   AttrRow(FullWeak, FType::HP_FULL_ADD_ATK_WEEK_P, 0, 0.1f),
                   AttrRow(HalfWeak, FType::HP_HELF_ADD_ATK_WEEK_P, 0, 0.2f),
                   AttrRow(FullStrong, FType::HP_FULL_ADD_ATK_STRONG_P, 0, 0.3f),
                   AttrRow(HalfStrong, FType::HP_HELF_ADD_ATK_STRONG_P, 0, 0.4f),
                   AttrRow(Hp2Atk, FType::HP2ATK, 0, 0.01f),
                   AttrRow(BigP, FType::BIGP, 0, 0.05f),
                   AttrRow(LowBig, FType::LEFT_30BLOOD_BIGATK, 0, 0.5f),
                   AttrRow(AtkWeak, FType::ATK_WEAK_P, 0, 0.05f),
                   AttrRow(RecoverFlat, FType::RECOVER_HP, 0, 5),
                   AttrRow(RecoverP, FType::RECOVER_HP_P, 0, 1.0f),
                   AttrRow(AtkStrongSp0, FType::ATK_STRONG_SP, 0, 0.02f),
                   AttrRow(AtkPlus, FType::ATK, 0, 15),
                   AttrRow(AtkSp1, FType::ATK, 1, 7),
                   AttrRow(Speed100Off, FType::MSPEED, 0, -100),
                   AttrRow(Speed200Off, FType::MSPEED, 0, -200),
                   AttrRow(Speed300Off, FType::MSPEED, 0, -300),
                   AttrRow(Speed700On, FType::MSPEED, 0, 700),
                   AttrRow(SuitMark, FType::SUIT, 0, static_cast<float>(SuitID)),
                   AttrRow(SuitPieceAtk, FType::ATK, 0, 3),
                   AttrRow(SuitBonusAtk, FType::ATK, 0, 4),
                   AttrRow(TalentAtk, FType::ATK, 0, 6),
                   AttrRow(TalentBuff, FType::BUFF, 0, 501.0f),
               }));
    // Every kind is described; the suit kind names the suit a piece belongs to.
    std::vector<A_GenusData> genera;
    for (int kind = 1; kind <= 46; ++kind) {
        A_GenusData genus;
        genus.GenusID = kind;
        genus.Style =
            kind == static_cast<int>(FType::SUIT) ? A_GenusData::StyleEnum::SuitID : A_GenusData::StyleEnum::Value;
        genera.push_back(genus);
    }
    WriteTable(root, "A_GenusData", A_GenusData::Encode(genera));
    auto piece = [](int id, std::vector<int> attrs) {
        A_EquipData row;
        row.EquipID = id;
        for (int a : attrs)
            row.AttrArray.emplace_back(a);
        return row;
    };
    WriteTable(root, "A_EquipData",
               A_EquipData::Encode({
                   piece(HpPiece, {EquipHp, EquipBuff}),
                   piece(HpPPiece, {EquipHpP}),
                   piece(ThresholdPiece, {AtkWeak, FullWeak, HalfWeak, FullStrong, HalfStrong, Hp2Atk, AtkStrongSp0,
                                          AtkStrongSp1, BigP, LowBig}),
                   piece(HealPiece, {RecoverFlat, RecoverP}),
                   piece(GuardPiece, {DefStrongSp1}),
                   piece(AtkPiece, {AtkPlus}),
                   piece(AtkSp1Piece, {AtkSp1}),
                   piece(Slow100, {Speed100Off}),
                   piece(Slow200, {Speed200Off}),
                   piece(Slow300, {Speed300Off}),
                   piece(SuitPieceA, {SuitMark, SuitPieceAtk, EquipBuff}),
                   piece(SuitPieceB, {SuitMark, SuitPieceAtk}),
                   piece(Fast700, {Speed700On}),
               }));

    std::vector<BuffData> buffs;
    BuffData none = BuffRow(0, 0, {});
    buffs.push_back(none);
    BuffData equip = BuffRow(EquipGiven, 1, {AtkWeak});
    equip.IsForever = true;
    equip.BodyColor = "FF0000FF";
    buffs.push_back(equip);
    BuffData skillLong = BuffRow(SkillLong, 0, {AttackedSkill});
    skillLong.IsForever = true;
    buffs.push_back(skillLong);
    BuffData haste = BuffRow(Haste, 2, {AtkSpeedUp});
    haste.MaxNum = 2;
    haste.ActiveTime = 3;
    haste.BodyColor = "FF00FF80"; // opaque green, half blue
    haste.ColorScale = 0.5f;
    haste.ColorType = 2;
    haste.StateAction = "fast";
    haste.StateActionCount = 1;
    haste.HitAction = "spark";
    haste.HitActionCount = 1;
    buffs.push_back(haste);
    BuffData poison = BuffRow(Poison, 3, {});
    poison.MultiType = 1;
    poison.ActiveTime = 3;
    poison.UnsafeChangeHp = -10;
    poison.FlyType = 9;
    poison.ActiveSkillId = 4001;
    poison.AIPath = false;
    poison.SpeciesArray = {Xint(0), Xint(1)};
    buffs.push_back(poison);
    BuffData refresh = BuffRow(Refresh, 1, {});
    refresh.MultiType = 2;
    refresh.ActiveTime = 2;
    refresh.ActiveInterval = 0.5f;
    buffs.push_back(refresh);
    BuffData shield = BuffRow(Shield, 4, {Invincible});
    shield.IsForever = true;
    shield.ActiveInterval = 0.2f;
    shield.ActiveSkillId = 4002;
    buffs.push_back(shield);
    BuffData heal = BuffRow(Heal, 0, {});
    heal.SafeChangeHp = 20;
    heal.UnsafeChangeHp = 20;
    heal.ActiveInterval = 0.0f;
    heal.FlyType = 10;
    buffs.push_back(heal);
    buffs.push_back(BuffRow(Attacher, 0, {AttachNormal}));
    buffs.push_back(BuffRow(FireHaste, 0, {FireSpeedUpAll, AtkSpeedDownAll}));
    buffs.push_back(BuffRow(Slow, 0, {MoveWeak, MoveStrong}));
    buffs.push_back(BuffRow(Root, 0, {ForbidMove}));
    WriteTable(root, "BuffData", BuffData::Encode(buffs));

    CreatureData enemy;
    enemy.creatureID = Enemy;
    enemy.SkillArray = {Xint(2101), Xint(2102)};
    enemy.SkillLvArray = {Xint(1), Xint(5)};
    enemy.BirthSkillID = 2201;
    enemy.ReliveSkillID = 2202;
    enemy.UpdateSkillID = 2203;
    enemy.Lv = 1;
    CreatureData hero;
    hero.creatureID = Hero;
    hero.DefaultWeaponID = Weapon;
    hero.SkillArray = {Xint(2101), Xint(2102), Xint(2103)};
    hero.SkillLvArray = {Xint(1), Xint(5), Xint(10)};
    hero.Lv = 1;
    WriteTable(root, "CreatureData", CreatureData::Encode({enemy, hero}));
    HeroIndexCreatureID index;
    index.HeroIndex = 0;
    index.CreatureID = Hero;
    WriteTable(root, "HeroIndexCreatureID", HeroIndexCreatureID::Encode({index}));
    HeroData owned;
    owned.CreatureID = Hero;
    WriteTable(root, "HeroData", HeroData::Encode({owned}));
    Configuration config; // the profile's first hero
    config.ConfigureID = 2;
    config.FirstHero = Hero;
    WriteTable(root, "Configuration", Configuration::Encode({config}));
    // One talent of the hero, which counts only once the profile gives it a level.
    TalentData talent;
    talent.ID = HeroTalent;
    talent.HeroID = Hero;
    talent.ConditionArray = {Xint(HeroTalent * 100)};
    WriteTable(root, "TalentData", TalentData::Encode({talent}));
    TalentFightData talentLevel1;
    talentLevel1.ID = HeroTalent * 100 + 1;
    talentLevel1.AttribArray = {Xint(TalentAtk), Xint(TalentBuff)};
    WriteTable(root, "TalentFightData", TalentFightData::Encode({talentLevel1}));
    TalentLvData firstTalentLevel;
    firstTalentLevel.ID = 10001;
    TalentLvData talentStep;
    talentStep.ID = HeroTalent * 100;
    WriteTable(root, "TalentLvData", TalentLvData::Encode({firstTalentLevel, talentStep}));
    WriteTable(root, "PracticeData", PracticeData::Encode({}));
    A_SuitData suit;
    suit.SuitID = SuitID;
    suit.E2AttrArray = {Xint(SuitBonusAtk)};
    suit.E3AttrArray = {Xint(0)};
    WriteTable(root, "A_SuitData", A_SuitData::Encode({suit}));
    WriteTable(root, "A_ModifyData", A_ModifyData::Encode({}));

    std::vector<SkillData> skills;
    for (int id : {2001, 2002, 2101, 2102, 2103}) {
        SkillData skill;
        skill.ID = id;
        skill.BuffIDLong = id == 2103 ? SkillLong : 0;
        skills.push_back(skill);
    }
    WriteTable(root, "SkillData", SkillData::Encode(skills));
    WeaponData weapon;
    weapon.ID = Weapon;
    weapon.ShortSkillID = 2001;
    weapon.LongSkillID = 2002;
    WeaponData strong = weapon;
    strong.ID = StrongWeapon;
    strong.Special = true;
    strong.Atk = 25;
    strong.HP = 40;
    strong.ShortRangeMax = 150;
    strong.LongRangeMax = 100;
    WriteTable(root, "WeaponData", WeaponData::Encode({weapon, strong}));
    // The weapon module reads these while it builds the table weapons and the heroes' copies of them; none
    // of their values matter here.
    WeaponStyleLevelData styleLevel;
    styleLevel.StyleID = "00";
    WriteTable(root, "WeaponStyleLevelData", WeaponStyleLevelData::Encode({styleLevel}));
    WriteTable(root, "WeaponStyleData", WeaponStyleData::Encode({}));
    WriteTable(root, "WeaponQuality", WeaponQuality::Encode({}));

    A_RandomBuffGroupData group;
    group.RandomBuffGroupID = 20001;
    group.BuffIDArray = {Xint(Haste), Xint(Refresh), Xint(0), Xint(Shield)}; // the 0 ends the pool
    A_RandomBuffGroupData empty;
    empty.RandomBuffGroupID = 20002;
    empty.BuffIDArray = {Xint(0)};
    WriteTable(root, "A_RandomBuffGroupData", A_RandomBuffGroupData::Encode({group, empty}));
    A_StarPhysicsData star;
    star.StarPhysicsBuffGroupID = 302;
    star.RandomBuffGroupIDArray = {Xint(0), Xint(20001), Xint(20002), Xint(20001)};
    WriteTable(root, "A_StarPhysicsData", A_StarPhysicsData::Encode({star}));

    // Every physique at every level a test reaches: 10 attack, 100 HP, speed 300, and so much experience to
    // the next level that kills never level the hero up. Only level 3 of physique 2 pays for a kill.
    std::vector<PhysiqueLevelData> levels;
    for (int lv = 1; lv <= 30; ++lv) {
        PhysiqueLevelData level;
        level.Lv = lv;
        level.Exp = 1000000;
        level.Atk.assign(5, Xint(10));
        level.Hp.assign(5, Xint(100));
        level.Speed.assign(5, Xint(300));
        level.KillExp.assign(5, Xint(0));
        level.KillTalentExp.assign(5, Xint(0));
        if (lv == 3) {
            level.KillExp[2] = 40;
            level.KillTalentExp[2] = 4;
        }
        levels.push_back(level);
    }
    WriteTable(root, "PhysiqueLevelData", PhysiqueLevelData::Encode(levels));
    WriteTable(root, "ModifyExcelData", ModifyExcelData::Encode({}));
}

// The fixture: shared content and the player's profile and hero modules, which own hero 1 at level 9 with
// weapon 900 and practice level 3; a test changes them, and what the hero wears, through the modules
// themselves.
class SoftdataTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        if (!root) {
            root = std::make_unique<nurotest::TempDir>(); // to the end of the program: tables keep their rows
            WriteContent(root->Path());
        }
    }
    SoftdataTest() {
        host::Resources::SetRoots({root->Path()});
        host::KeyValueStore::Default().OpenInMemory();
        DataModule &data = *DataModule::Instance();
        data.SetHeroState(Hero, 1);
        data.SetCurrentHero(Hero);
        data.SetPractice(3);
        HerosModule &heroes = *HerosModule::Instance();
        heroes.SetHeroAWeaponID(Hero, Weapon);
        heroes.SetHeroLv(Hero, 9);
    }
    ~SoftdataTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Resources::ResetRoots();
    }
    static SoftdataRecord Record(int id, int lv = 3, int physique = 2) {
        SoftdataRecord record;
        record.creatureID = id;
        record.lv = lv;
        record.physiqueIndex = physique;
        return record;
    }

    // The player wears these four equipment pieces (0: an empty slot); a store sees them at its next rebuild.
    static void Wear(const std::array<int, 4> &equipped) {
        for (int slot = 0; slot < 4; ++slot)
            DataModule::Instance()->SetEquipSlot(slot, equipped[static_cast<size_t>(slot)]);
    }

    static inline std::unique_ptr<nurotest::TempDir> root;
    std::vector<int> shown; // buff ids the display rank announced
};

} // namespace softfix
