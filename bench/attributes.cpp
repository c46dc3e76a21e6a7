// The attribute work of one fixed step for 100 creatures (the hero and 99 enemies), each with three running
// buffs and a cooldown or two: the buff step, the cooldown step and the reads the movement and hit code make
// (speed, HP bounds, invincibility). Also what a buff change costs: emptying the fighting layer and reading
// back. The numbers come from the real gear modules: physique rows for all, four worn pieces for the hero.
#include "base/registry/RootModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/buffs/BuffStep.h"
#include "core/profile/DataModule.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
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
#include "tables/rows/weapons/WeaponStyleData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace NuroGame;

namespace {

// Index 0 in the fight is the one hero and the other 99 creatures share the enemy's row, so two
// creature rows are enough for the whole crowd.
constexpr int kCreatures = 100;
constexpr int kEnemy = 1001;
constexpr int kHero = 1;

void Write(const std::filesystem::path &root, const std::string &name, const std::string &bytes) {
    std::ofstream(root / "data" / name, std::ios::binary) << bytes;
}

// Builds the data folder that the tables are read from and returns its root. The ids here are tied
// to the ones in Fight: buffs 1 to 4, pieces 11 to 14, weapon 901 and skill 2001, so changing one
// means changing its partner too.
std::filesystem::path WriteAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuro-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why the pattern has to be a writable
    // string. It makes a new folder on each call, so the two benchmarks, and the repeated runs the
    // library makes to settle its iteration count, don't share files.
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "data");
    // Ids 0 to 3, the values that i % 4 gives the attribute rows below.
    std::vector<A_SpeciesData> species(4);
    for (int i = 0; i < 4; ++i)
        species[static_cast<size_t>(i)].SpeciesID = i;
    Write(root, "A_SpeciesData", A_SpeciesData::Encode(species));
    // Forty attribute rows over the kinds a step reads, spread over the species.
    std::vector<A_AttributeData> attrs;
    const FType kinds[] = {FType::HP,
                           FType::MSPEED_WEAK_P,
                           FType::ATK_SPEED_UP_P,
                           FType::FIRE_SPEED_UP_P,
                           FType::ATK_STRONG_SP,
                           FType::DEF_STRONG_SP,
                           FType::INVINCIBLE,
                           FType::HP_P};
    // Each of the eight kinds comes up five times. As 4 divides 8, a kind stays within one
    // species: rows 100, 108 and 116 are all HP in species 0, while row 109 is MSPEED_WEAK_P in
    // species 1 with a value of 0.09.
    for (int i = 0; i < 40; ++i) {
        A_AttributeData row;
        row.AttributeID = 100 + i;
        row.Genus = static_cast<int>(kinds[i % 8]);
        row.Species = i % 4;
        row.Value = 0.01f * static_cast<float>(i);
        attrs.push_back(row);
    }
    Write(root, "A_AttributeData", A_AttributeData::Encode(attrs));
    std::vector<BuffData> buffs;
    for (int id = 0; id <= 4; ++id) {
        BuffData row;
        row.buffID = id;
        row.ShowPriority = id % 5;
        // Both benchmarks advance buffs, if at all, by 0.02 at a time, so this span is far out of
        // reach and the number of running buffs holds while the timing goes on. The interval below
        // is short by comparison: 0.5 is 25 such steps.
        row.ActiveTime = 1000000;
        row.ActiveInterval = 0.5f;
        row.UnsafeChangeHp = -0.001f;
        row.AIPath = true;
        row.BodyColor = "FFFFFFFF";
        row.SpeciesArray = {Xint(1), Xint(2)};
        // Six neighbouring rows for each buff, so six different kinds. Buff 1 takes rows 107 to
        // 112 and buff 2 takes 114 to 119; the stride of 7 keeps two buffs from sharing a row. The
        // highest offset is 4 * 7 + 5 = 33, so the modulo only matters if more buffs are added.
        for (int a = 0; a < 6; ++a)
            row.AttrArray.push_back(Xint(100 + (id * 7 + a) % 40));
        buffs.push_back(row);
    }
    Write(root, "BuffData", BuffData::Encode(buffs));
    CreatureData enemy;
    enemy.creatureID = kEnemy;
    enemy.Lv = 1;
    // Copied from the enemy after Lv is set, so both start from the same level and differ in id
    // and default weapon.
    CreatureData hero = enemy;
    hero.creatureID = kHero;
    hero.DefaultWeaponID = 901;
    Write(root, "CreatureData", CreatureData::Encode({enemy, hero}));
    HeroIndexCreatureID index;
    index.CreatureID = kHero;
    Write(root, "HeroIndexCreatureID", HeroIndexCreatureID::Encode({index}));
    HeroData heroRow;
    heroRow.CreatureID = kHero;
    Write(root, "HeroData", HeroData::Encode({heroRow}));
    Configuration config;
    config.ConfigureID = 2;
    config.FirstHero = kHero;
    Write(root, "Configuration", Configuration::Encode({config}));
    // The only level row, matching the lv of 1 that every record in Fight carries. A creature
    // given another level would have no row here.
    PhysiqueLevelData level;
    level.Lv = 1;
    level.Exp = 1000000;
    level.Atk = {Xint(10)};
    level.Hp = {Xint(500)};
    level.Speed = {Xint(300)};
    level.KillExp = {Xint(0)};
    level.KillTalentExp = {Xint(0)};
    Write(root, "PhysiqueLevelData", PhysiqueLevelData::Encode({level}));
    // The hero's four pieces carry all forty rows between them.
    std::vector<A_EquipData> pieces;
    // Piece 13, for example, has p = 2 and takes rows 120 to 129. Ten rows in a run cover all
    // eight kinds, so each piece feeds every kind the step reads.
    for (int p = 0; p < 4; ++p) {
        A_EquipData piece;
        piece.EquipID = 11 + p;
        for (int a = 0; a < 10; ++a)
            piece.AttrArray.push_back(Xint(100 + p * 10 + a));
        pieces.push_back(piece);
    }
    Write(root, "A_EquipData", A_EquipData::Encode(pieces));
    std::vector<A_GenusData> genera;
    // One row for each kind used above, so every Genus in the attribute rows finds its entry here.
    // A kind added to the list gets its row by the same loop.
    for (FType kind : kinds) {
        A_GenusData genus;
        genus.GenusID = static_cast<int>(kind);
        genus.Style = A_GenusData::StyleEnum::Value;
        genera.push_back(genus);
    }
    Write(root, "A_GenusData", A_GenusData::Encode(genera));
    // Tables with no rows are still encoded and written, so a file by that name exists in the data
    // folder.
    Write(root, "A_SuitData", A_SuitData::Encode({}));
    Write(root, "A_ModifyData", A_ModifyData::Encode({}));
    Write(root, "TalentData", TalentData::Encode({}));
    Write(root, "TalentFightData", TalentFightData::Encode({}));
    TalentLvData firstTalentLevel;
    firstTalentLevel.ID = 10001;
    Write(root, "TalentLvData", TalentLvData::Encode({firstTalentLevel}));
    Write(root, "PracticeData", PracticeData::Encode({}));
    WeaponData weapon;
    weapon.ID = 901;
    weapon.Special = true;
    weapon.Atk = 20;
    // Both skill fields name the one SkillData row written below, and the same id keys the skill
    // cooldown set in Fight.
    weapon.ShortSkillID = 2001;
    weapon.LongSkillID = 2001;
    Write(root, "WeaponData", WeaponData::Encode({weapon}));
    Write(root, "WeaponStyleData", WeaponStyleData::Encode({}));
    SkillData attack;
    attack.ID = 2001;
    Write(root, "SkillData", SkillData::Encode({attack}));
    Write(root, "ModifyExcelData", ModifyExcelData::Encode({}));
    return root;
}

// The smallest owner the buff step can work on. It hands out its own soft data and passes HP
// changes to it, while the colour, action and skill callbacks do nothing, so no drawing or skill
// work gets into the timing.
class Creature : public BuffOwner {
public:
    CreatureSoftdata soft;
    CreatureSoftdata &Softdata() override { return soft; }
    void ChangeHp(float change, int) override { soft.ChangeHP(change); }
    void ActiveSkillByID(int) override {}
    void SetNodeBlendColor(const host::Color &, float, float) override {}
    void RecoverNodeBlendColor() override {}
    void PlayStateAction(const std::string &) override {}
    void PlayHitAction(const std::string &) override {}
};

// Sets up and takes down everything a benchmark needs. Members initialise in the order they are
// declared, so the files are on disk and the world exists before the constructor body points
// Resources at the root and touches the modules.
struct Fight {
    std::filesystem::path root = WriteAssets();
    std::unique_ptr<host::World> world = std::make_unique<host::World>();
    std::vector<std::unique_ptr<Creature>> creatures;
    Fight() {
        host::Resources::SetRoots({root});
        host::KeyValueStore::Default().OpenInMemory();
        // The slots are filled before any creature is initialised, so the hero's gear is in place
        // when its soft data is first set up.
        for (int slot = 0; slot < 4; ++slot)
            DataModule::Instance()->SetEquipSlot(slot, 11 + slot);
        for (int i = 0; i < kCreatures; ++i) {
            SoftdataRecord record;
            record.creatureID = i == 0 ? kHero : kEnemy;
            record.lv = 1;
            auto creature = std::make_unique<Creature>();
            // The callback keeps this raw pointer. It stays valid when the unique_ptr is moved
            // into the vector and when the vector grows, because the Creature itself stays where
            // it was allocated.
            Creature *c = creature.get();
            c->soft.InitDefault(record, [c](const int &id, const int &) { BuffStep::ShowBuff(*c, id); });
            // Three different buffs out of four, shifted by the creature's index: creature 0 gets
            // 2, 3 and 4, creature 1 gets 3, 4 and 1.
            for (int id = 1; id <= 3; ++id)
                c->soft.AddRunningBuff((i + id) % 4 + 1);
            // Comes after the buffs are added, so values read from here on are worked out with
            // them. The two cooldowns set next are so long that they can't run out: 1e9 at 0.02 a
            // step is fifty billion steps.
            c->soft.UpdateFightInfo();
            (*c->soft.GetSkillCD())[2001] = 1e9f;
            (*c->soft.GetOtherCD())[CreatureSoftdata::FIRE_Start] = 1e9f;
            creatures.push_back(std::move(creature));
        }
    }
    // The creatures go first, while the modules and the world are still there, and the files go
    // last, once Resources no longer points at them. The world itself is freed after this body, as
    // a member.
    ~Fight() {
        creatures.clear();
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
        std::filesystem::remove_all(root);
    }
};

void BM_AttributeStep(benchmark::State &state) {
    Fight fight;
    for (auto _ : state) {
        float sum = 0;
        for (auto &c : fight.creatures) {
            // One creature's step in order: buffs, then cooldowns, then the reads, so the reads
            // see what this step changed.
            BuffStep::UpdateBuffs(*c, 0.02f);
            c->soft.UpdateSoftdata(0.02f);
            sum += c->soft.MSpeed() + c->soft.HP() + c->soft.MaxHP() + (c->soft.Invincible() ? 1.0f : 0.0f);
        }
        // The sum has no other use; handing it over here keeps the compiler from dropping the
        // reads that went into it.
        benchmark::DoNotOptimize(sum);
    }
    // One item is one creature's step, so the reported rate counts creatures, not whole rounds of
    // 100.
    state.SetItemsProcessed(state.iterations() * kCreatures);
}
BENCHMARK(BM_AttributeStep)->Unit(benchmark::kMicrosecond);

void BM_BuffChangeRefill(benchmark::State &state) {
    Fight fight;
    for (auto _ : state) {
        float sum = 0;
        for (auto &c : fight.creatures) {
            // Run for every creature on each pass, so the reads after it find nothing kept from
            // the pass before. Without this call the loop would time repeated reads of values
            // already worked out.
            c->soft.UpdateFightInfo();
            sum += c->soft.MSpeed() + c->soft.MaxHP() + c->soft.AttackSpeedFactor() + c->soft.FireSpeedFactor();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCreatures);
}
BENCHMARK(BM_BuffChangeRefill)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
