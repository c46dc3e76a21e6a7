// The attribute work of one fixed step for 100 creatures, each with three running buffs and a cooldown
// or two: the buff step, the cooldown step and the reads the movement and hit code make (speed, HP
// bounds, invincibility). Also what a buff change costs: emptying the fighting layer and reading back.
#include "combat/attributes/AttributeTools.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/attributes/FightValueModule.h"
#include "combat/buffs/BuffStep.h"
#include "core/registry/RootModule.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace NuroGame;

namespace {

constexpr int kCreatures = 100;

void Write(const std::filesystem::path &root, const std::string &name, const std::string &bytes) {
    std::ofstream(root / "data" / name, std::ios::binary) << bytes;
}

std::filesystem::path WriteAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuro-bench-XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "data");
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
        row.ActiveTime = 1000000;
        row.ActiveInterval = 0.5f;
        row.UnsafeChangeHp = -0.001f;
        row.AIPath = true;
        row.BodyColor = "FFFFFFFF";
        row.SpeciesArray = {Xint(1), Xint(2)};
        for (int a = 0; a < 6; ++a)
            row.AttrArray.push_back(Xint(100 + (id * 7 + a) % 40));
        buffs.push_back(row);
    }
    Write(root, "BuffData", BuffData::Encode(buffs));
    CreatureData creature;
    creature.creatureID = 1001;
    creature.Lv = 1;
    Write(root, "CreatureData", CreatureData::Encode({creature}));
    Write(root, "HeroIndexCreatureID", HeroIndexCreatureID::Encode({}));
    Write(root, "ModifyExcelData", ModifyExcelData::Encode({}));
    return root;
}

// A source as costly as the equipment one: a scan of eight attribute rows per question.
class ScanSource : public FightValueInterface {
public:
    std::vector<int> ids{100, 101, 102, 103, 104, 105, 106, 107};
    float Calculate(const BaseInfo &, FType kind, int species) override {
        return (kind == FType::HP ? 500.0f : 0.0f) + AttributeTools::GetAttrValues(ids, kind, species);
    }
    std::vector<int> GetAttrlist(const BaseInfo &, FType kind, int species) override {
        return AttributeTools::GetAttrList(ids, kind, species);
    }
};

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

struct Fight {
    std::filesystem::path root = WriteAssets();
    std::unique_ptr<host::World> world = std::make_unique<host::World>();
    ScanSource source;
    std::vector<std::unique_ptr<Creature>> creatures;
    Fight() {
        host::Resources::SetRoots({root});
        for (int i = 0; i < FFromSourceCount; ++i)
            FightValueModule::ReplaceSource(static_cast<FFrom>(i), [this] { return &source; });
        SoftdataRecord record;
        record.creatureID = 1001;
        for (int i = 0; i < kCreatures; ++i) {
            auto creature = std::make_unique<Creature>();
            Creature *c = creature.get();
            c->soft.InitDefault(record, [c](const int &id, const int &) { BuffStep::ShowBuff(*c, id); });
            for (int id = 1; id <= 3; ++id)
                c->soft.AddRunningBuff((i + id) % 4 + 1);
            c->soft.UpdateFightInfo();
            (*c->soft.GetSkillCD())[2001] = 1e9f;
            (*c->soft.GetOtherCD())[CreatureSoftdata::FIRE_Start] = 1e9f;
            creatures.push_back(std::move(creature));
        }
    }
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
            BuffStep::UpdateBuffs(*c, 0.02f);
            c->soft.UpdateSoftdata(0.02f);
            sum += c->soft.MSpeed() + c->soft.HP() + c->soft.MaxHP() + (c->soft.Invincible() ? 1.0f : 0.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCreatures);
}
BENCHMARK(BM_AttributeStep)->Unit(benchmark::kMicrosecond);

void BM_BuffChangeRefill(benchmark::State &state) {
    Fight fight;
    for (auto _ : state) {
        float sum = 0;
        for (auto &c : fight.creatures) {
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
