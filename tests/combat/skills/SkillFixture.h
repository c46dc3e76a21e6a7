#pragma once
// The content the skill tests share: tables load once per test program, so every suite here sees this set.
#include "base/registry/RootModule.h"
#include "combat/fire/FightFixture.h"
#include "core/profile/DataModule.h"
#include "gear/attributes/FType.h"
#include "gear/skills/SkillModule.h"
#include "host/codec/Base64.h"
#include "host/codec/Random.h"
#include "host/physics/Physics.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skillfix {

using namespace NuroGame;

constexpr int Plain = 2030; // fires 501; cooldown 0.5 s, permanent buff 77
constexpr int Chain = 2031; // fires 701 with 702 and 703 below it

// The fighting hero: weapon 900 (a sword: its short skill is the main one), buttons Quick, Long, ThreeRoots.
constexpr int HeroId = 1;
constexpr int WeaponId = 900;
constexpr int MainSkill = 2040;  // slot 0: fire 101 with extra fires 102 (cooldown 1 s) and 103 (2 s) below it
constexpr int Normal2 = 2041;    // slot 1: cooldown 2 s
constexpr int Long = 2042;       // slot 3: cooldown 4 s, busy 0.3 s, attaches buffs to its shooter and bullets
constexpr int Quick = 2043;      // slot 2: cooldown 0.5 s
constexpr int ThreeRoots = 2044; // slot 4: three fires side by side
constexpr int NoBullet = 2045;   // a fire that only animates
constexpr int Delayed = 2046;    // a fire 0.5 s late
constexpr int ZeroCd = 2047;     // checks a cooldown of 0
constexpr int BusyCheck = 2048;  // waits for the busy time
constexpr int Birth = 2049, Relive = 2050, LevelUp = 2051;

// Attach buffs (all certain) and buffs.
constexpr int AttachNormal = 7001, AttachSelf = 7002, AttachEnemyOwn = 7003, AttachSkill = 7004;
constexpr int SelfBuff = 801; // ATK_UNDEF +5
constexpr int BanBuff = 802;  // FORBID_ATK
constexpr int PlainBuff = 803;
// Buffs that give an enemy what gear gives the hero: a defence for species 0, a weakness for species 1,
// invincibility, and damage turned into healing.
constexpr int DefBuff = 805, WeakBuff = 806, ShieldBuff = 807, ConvertBuff = 808;
// Attribute rows, and the equipment pieces that carry them to the hero.
constexpr int AttachNormalAttr = 120, AttachSkillAttr = 121, AttachSelfAttr = 122, UndefAttr = 123, BanAttr = 124,
              AttackedAttr = 125, VampireAttr = 126, CdShortAttr = 127, DefStrongAttr = 128, DefWeakAttr = 129,
              InvincibleAttr = 130, ConvertAttr = 131;
constexpr int AttachPiece = 51;   // the three attach kinds and a quarter of life steal; worn in every test
constexpr int CdPiece = 52;       // skill cooldowns 90 % shorter
constexpr int AttackedPiece = 53; // fires Quick after each hit the hero takes

using nurotest::WriteRows;

inline SkillData SkillRow(int id, std::vector<int> fires, std::vector<int> pos) {
    SkillData s;
    s.ID = id;
    for (int f : fires)
        s.FireArray.emplace_back(f);
    for (int p : pos)
        s.PosArray.emplace_back(p);
    return s;
}

inline std::vector<SkillData> SkillRows() {
    std::vector<SkillData> rows;
    SkillData plain = SkillRow(Plain, {501, 0, 0}, {0, 0, 0});
    plain.Name = "plain";
    plain.CD = 0.5f;
    plain.BuffIDLong = 77;
    rows.push_back(plain);
    rows.push_back(SkillRow(Chain, {701, 702, 703}, {0, 1, 1}));
    return rows;
}

inline void WriteSkillContent(const std::filesystem::path &root) {
    std::vector<SkillData> skills = SkillRows();
    auto skill = [&](int id, std::vector<int> fires, std::vector<int> pos, float cd, bool checkCd) -> SkillData & {
        skills.push_back(SkillRow(id, std::move(fires), std::move(pos)));
        skills.back().CD = cd;
        skills.back().CheckCD = checkCd;
        return skills.back();
    };
    skill(MainSkill, {101, 102, 103}, {0, 1, 1}, 0, false);
    skill(Normal2, {104, 0, 0}, {0, 0, 0}, 2, true);
    SkillData &longSkill = skill(Long, {104, 0, 0}, {0, 0, 0}, 4, true);
    longSkill.Busy = 0.3f;
    longSkill.AttachSelf = AttachSelf;
    longSkill.AttachEnimy = AttachEnemyOwn;
    skill(Quick, {104, 0, 0}, {0, 0, 0}, 0.5f, true);
    skill(ThreeRoots, {105, 106, 107}, {0, 0, 0}, 1, true);
    skill(NoBullet, {108, 0, 0}, {0, 0, 0}, 1, true);
    skill(Delayed, {109, 0, 0}, {0, 0, 0}, 1, true);
    skill(ZeroCd, {104, 0, 0}, {0, 0, 0}, 0, true);
    skill(BusyCheck, {104, 0, 0}, {0, 0, 0}, 0, false).CheckBusy = true;
    for (int id : {Birth, Relive, LevelUp})
        skill(id, {104, 0, 0}, {0, 0, 0}, 1, true);
    WriteRows<SkillData>(root, skills);

    std::vector<A_SpeciesData> species(2);
    species[1].SpeciesID = 1;
    WriteRows<A_SpeciesData>(root, species);
    auto attr = [](int id, FType kind, float value, int species = 0) {
        A_AttributeData row;
        row.AttributeID = id;
        row.Genus = static_cast<int>(kind);
        row.Species = species;
        row.Value = value;
        return row;
    };
    WriteRows<A_AttributeData>(
        root, {attr(AttachNormalAttr, FType::ATTACH_NORMAL, AttachNormal),
               attr(AttachSkillAttr, FType::ATTACH_SKILL, AttachSkill),
               attr(AttachSelfAttr, FType::ATTACH_SELF, AttachSelf), attr(UndefAttr, FType::ATK_UNDEF, 5),
               attr(BanAttr, FType::FORBID_ATK, 1), attr(AttackedAttr, FType::ATTACKED_SKILL, Quick),
               attr(VampireAttr, FType::VAMPIRE_P, 0.25f), attr(CdShortAttr, FType::CD_SHORT, 0.9f),
               attr(DefStrongAttr, FType::DEF_STRONG_SP, 0.5f), attr(DefWeakAttr, FType::DEF_WEAK_SP, 1.0f, 1),
               attr(InvincibleAttr, FType::INVINCIBLE, 1), attr(ConvertAttr, FType::CONVERT_P, 0.5f)});
    auto piece = [](int id, std::vector<int> attrs) {
        A_EquipData row;
        row.EquipID = id;
        for (int a : attrs)
            row.AttrArray.emplace_back(a);
        return row;
    };
    WriteRows<A_EquipData>(root, {piece(AttachPiece, {AttachNormalAttr, AttachSkillAttr, AttachSelfAttr, VampireAttr}),
                                  piece(CdPiece, {CdShortAttr}), piece(AttackedPiece, {AttackedAttr})});
    // Every level of every physique: 100 HP and 10 attack.
    std::vector<PhysiqueLevelData> levels;
    for (int lv = 1; lv <= 30; ++lv) {
        PhysiqueLevelData level;
        level.Lv = lv;
        level.Exp = 1000000;
        level.Atk.assign(5, Xint(10));
        level.Hp.assign(5, Xint(100));
        level.Speed.assign(5, Xint(0));
        level.KillExp.assign(5, Xint(0));
        level.KillTalentExp.assign(5, Xint(0));
        levels.push_back(level);
    }
    WriteRows<PhysiqueLevelData>(root, levels);
    auto buff = [](int id, std::vector<int> attrs) {
        BuffData row;
        row.buffID = id;
        row.ActiveTime = 3;
        row.ActiveInterval = 1.0f;
        row.BodyColor = "FFFFFFFF";
        for (int a : attrs)
            row.AttrArray.emplace_back(a);
        return row;
    };
    WriteRows<BuffData>(root, {buff(0, {}), buff(SelfBuff, {UndefAttr}), buff(BanBuff, {BanAttr}), buff(PlainBuff, {}),
                               buff(DefBuff, {DefStrongAttr}), buff(WeakBuff, {DefWeakAttr}),
                               buff(ShieldBuff, {InvincibleAttr}), buff(ConvertBuff, {ConvertAttr})});
    std::vector<A_AttachBuffData> attaches;
    for (int id : {AttachNormal, AttachSelf, AttachEnemyOwn, AttachSkill}) {
        A_AttachBuffData row;
        row.AttachBuffID = id;
        row.Percent = 1.0f;
        row.BuffID = id == AttachSelf ? SelfBuff : PlainBuff;
        attaches.push_back(row);
    }
    WriteRows<A_AttachBuffData>(root, attaches);

    CreatureData hero;
    hero.creatureID = HeroId;
    hero.DefaultWeaponID = WeaponId;
    hero.SkillArray = {Xint(Quick), Xint(Long), Xint(ThreeRoots)};
    hero.SkillLvArray = {Xint(0), Xint(0), Xint(0)};
    hero.BirthSkillID = Birth;
    hero.ReliveSkillID = Relive;
    hero.UpdateSkillID = LevelUp;
    hero.Lv = 1;
    WriteRows<CreatureData>(root, {hero});
    HeroIndexCreatureID index;
    index.CreatureID = HeroId;
    WriteRows<HeroIndexCreatureID>(root, {index});
    WeaponData weapon;
    weapon.ID = WeaponId;
    weapon.Style = static_cast<int>(WeaponStyle::SWORD);
    weapon.ShortSkillID = MainSkill;
    weapon.LongSkillID = Normal2;
    WriteRows<WeaponData>(root, {weapon});

    std::vector<nurotest::FireRow> fireRows;
    for (int id : {101, 102, 103, 104, 105, 106, 107, 109})
        fireRows.push_back({id, 1, {1, 500, 0, 0, 0, 0}});
    fireRows.push_back({108, 1, {1, 500, 0, 0, 0, 0}, 0});
    fireRows.back().fireDelay = 0;
    fireRows[7].fireDelay = 0.5f; // 109
    std::vector<FireData> fires;
    for (const auto &row : fireRows)
        fires.push_back(nurotest::MakeFire(row));
    fires[1].CD = 1.0f; // 102
    fires[2].CD = 2.0f; // 103
    fires.back().BodyAction = "swing";
    fires.back().WeaponAction = "slash";
    fires.back().WeaponActionCount = 2;
    // Hit fires: 201 plain (ratio 1, critical 2, species 1), 202 lifesteal, 203 knock-back away from the bullet,
    // 204 knock-back along the bullet's flight.
    for (int id : {201, 202, 203, 204}) {
        FireData f = nurotest::MakeFire({id, 0, {}});
        f.Atkr = 1.0f;
        f.BigAtkr = 2.0f;
        f.SpeciesArray = {Xint(0), Xint(1)};
        f.IsSuckBlood = id == 202;
        f.AtkBackType = id == 203 ? 2 : id == 204 ? 1 : 0;
        f.AtkBack = 50.0f;
        fires.push_back(f);
    }
    WriteRows<FireData>(root, fires);
    WriteRows<BulletData>(root, {nurotest::MakeBullet(1, "bolt", true)});
    std::filesystem::create_directories(root / "Armatures");
    std::ofstream(root / "Armatures" / "bolt_Data.json") << nurotest::BulletArt();
    std::vector<WeaponStyleData> styles;
    auto style = [&](const char *name, std::vector<int> shorts, std::vector<int> longs, int main) {
        WeaponStyleData s;
        s.StyleName = name;
        for (int id : shorts)
            s.ShortSkillIs.emplace_back(id);
        for (int id : longs)
            s.LongSkills.emplace_back(id);
        s.Main = main;
        styles.push_back(s);
    };
    style("SWORD", {Plain, 0, 9999}, {Chain}, 0);
    style("BOW", {Plain}, {Chain}, 1);
    style("AXE", {Plain}, {Chain}, 0); // not a style: the loading stops here
    style("LIGHT", {Plain}, {Chain}, 0);
    WriteRows<WeaponStyleData>(root, styles);
    std::vector<FireToMaterial> materials;
    std::vector<MaterialData> materialRows;
    for (auto [fire, material] : std::vector<std::pair<int, int>>{{601, 31}, {602, 32}}) {
        FireToMaterial m;
        m.FireID = fire;
        m.MaterialID = material;
        materials.push_back(m);
        MaterialData row;
        row.MaterialID = material;
        row.FireID = fire;
        materialRows.push_back(row);
    }
    WriteRows<FireToMaterial>(root, materials);
    WriteRows<MaterialData>(root, materialRows);
    Configuration config;
    config.ConfigureID = 2;
    WriteRows<Configuration>(root, {config});
    WriteRows<ModifyExcelData>(root, {});
}

class SkillTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        if (!root) {
            root = std::make_unique<nurotest::TempDir>(); // to the end of the program: tables keep their rows
            WriteSkillContent(root->Path());
        }
    }
    SkillTest() {
        std::vector<std::filesystem::path> roots{root->Path()};
        host::Resources::ResetRoots();
        for (const auto &p : host::Resources::Roots())
            roots.push_back(p);
        host::Resources::SetRoots(roots);
        host::KeyValueStore::OpenDefault(dataDir.Str());
        host::Random::InitState(5);
        host::Physics::SetLayers({"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall"});
        host::Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"}, {"enimy_hitbox", "hero_bullet"}});
        // The hero fights with 100 HP and 10 attack from its physique and wears the attach piece.
        Wear(AttachPiece, 0);
    }
    // Puts a piece into one of the player's four equipment slots; a store sees it at its next rebuild.
    static void Wear(int piece, int slot) { DataModule::Instance()->SetEquipSlot(slot, piece); }
    ~SkillTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    static inline std::unique_ptr<nurotest::TempDir> root;
};

} // namespace skillfix
