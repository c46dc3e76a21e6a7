#pragma once
// The content and the stand-in sources the attribute and buff tests share. Tables load once per test
// program, so every suite of both programs sees this one set.
#include "combat/attributes/AttributeTools.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/attributes/FightValueModule.h"
#include "core/profile/DataModule.h"
#include "core/registry/RootModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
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

#include <fstream>
#include <map>
#include <memory>

namespace softfix {

using namespace NuroGame;

constexpr int Enemy = 1001; // level from its record, no weapon
constexpr int Hero = 1;     // in the hero index; weapon 900
constexpr int Weapon = 900;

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

inline void WriteTable(const std::filesystem::path &root, const std::string &name, const std::string &bytes) {
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / name, std::ios::binary) << bytes;
}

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
    // The hero module's talents read these at its start; none of their rows matter here.
    WriteTable(root, "TalentData", TalentData::Encode({}));
    WriteTable(root, "TalentFightData", TalentFightData::Encode({}));
    TalentLvData firstTalentLevel;
    firstTalentLevel.ID = 10001;
    WriteTable(root, "TalentLvData", TalentLvData::Encode({firstTalentLevel}));
    WriteTable(root, "PracticeData", PracticeData::Encode({}));
    WriteTable(root, "A_SuitData", A_SuitData::Encode({}));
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
    WriteTable(root, "WeaponData", WeaponData::Encode({weapon}));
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

    PhysiqueLevelData level3;
    level3.Lv = 3;
    for (auto *column : {&level3.Atk, &level3.Hp, &level3.Speed})
        column->assign(3, Xint(0));
    level3.KillExp = {Xint(0), Xint(0), Xint(40)};
    level3.KillTalentExp = {Xint(0), Xint(0), Xint(4)};
    WriteTable(root, "PhysiqueLevelData", PhysiqueLevelData::Encode({level3}));
    WriteTable(root, "ModifyExcelData", ModifyExcelData::Encode({}));
}

// A stand-in for one gear source: fixed answers by (kind, species), and for Equip the real rule (the
// attribute rows of the equipped items) so equipment reaches the store the way it will in the game.
class StandInSource : public FightValueInterface {
public:
    float Calculate(const BaseInfo &info, FType kind, int species) override {
        ++calls;
        float value = 0;
        if (auto it = values.find({static_cast<int>(kind), species}); it != values.end())
            value += it->second;
        return value + AttributeTools::GetAttrValues(ItemAttrs(info), kind, species);
    }
    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override {
        ++calls;
        return AttributeTools::GetAttrList(ItemAttrs(info), kind, species);
    }
    std::vector<int> ItemAttrs(const BaseInfo &info) const {
        std::vector<int> ids;
        if (!info.equipslots)
            return ids;
        for (int item : *info.equipslots)
            if (auto it = items.find(item); it != items.end())
                ids.insert(ids.end(), it->second.begin(), it->second.end());
        return ids;
    }
    std::map<std::pair<int, int>, float> values;
    std::map<int, std::vector<int>> items; // item id -> attribute ids
    int calls = 0;
};

// The fixture: shared content, stand-in sources in every attribute slot, and the player's profile and hero
// modules, which own hero 1 at level 9 with weapon 900 and practice level 3; a test changes them through
// the modules themselves.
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
        for (int i = 0; i < FFromSourceCount; ++i) {
            StandInSource *source = &sources[i];
            previous[i] = FightValueModule::ReplaceSource(static_cast<FFrom>(i), [source] { return source; });
        }
        HeroSource().values[{static_cast<int>(FType::HP), 0}] = 100;
        HeroSource().values[{static_cast<int>(FType::ATK), 0}] = 10;
        HeroSource().values[{static_cast<int>(FType::MSPEED), 0}] = 300;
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
        for (int i = 0; i < FFromSourceCount; ++i)
            FightValueModule::ReplaceSource(static_cast<FFrom>(i), std::move(previous[i]));
        host::Resources::ResetRoots();
    }
    StandInSource &HeroSource() { return sources[static_cast<int>(FFrom::Hero)]; }
    StandInSource &Equip() { return sources[static_cast<int>(FFrom::Equip)]; }
    int SourceCalls() const {
        int total = 0;
        for (const StandInSource &s : sources)
            total += s.calls;
        return total;
    }
    static SoftdataRecord Record(int id, int lv = 3, int physique = 2) {
        SoftdataRecord record;
        record.creatureID = id;
        record.lv = lv;
        record.physiqueIndex = physique;
        return record;
    }

    // The player wears these four equipment ids (0: an empty slot).
    static void Wear(const std::array<int, 4> &equipped) {
        for (int slot = 0; slot < 4; ++slot)
            DataModule::Instance()->SetEquipSlot(slot, equipped[static_cast<size_t>(slot)]);
    }

    static inline std::unique_ptr<nurotest::TempDir> root;
    StandInSource sources[FFromSourceCount];
    FightValueModule::SourceAccessor previous[FFromSourceCount];
    std::vector<int> shown; // buff ids the display rank announced
};

} // namespace softfix
