#pragma once
// The content the skill tests share: tables load once per test program, so every suite here sees this set.
#include "combat/attributes/SoftdataEnvironment.h"
#include "combat/skills/SkillModule.h"
#include "core/registry/RootModule.h"
#include "gear/weapons/WeaponEnvironment.h"
#include "host/codec/Base64.h"
#include "host/codec/Random.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace skillfix {

using namespace NuroGame;

constexpr int Plain = 2030; // fires 501; cooldown 0.5 s, permanent buff 77
constexpr int Chain = 2031; // fires 701 with 702 and 703 below it

template <class Row> void Write(const std::filesystem::path &root, const std::vector<Row> &rows) {
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / std::string(Row::TableName()), std::ios::binary) << Row::Encode(rows);
}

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
    Write<SkillData>(root, SkillRows());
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
    Write<WeaponStyleData>(root, styles);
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
    Write<FireToMaterial>(root, materials);
    Write<MaterialData>(root, materialRows);
    Configuration config;
    config.ConfigureID = 2;
    Write<Configuration>(root, {config});
    Write<ModifyExcelData>(root, {});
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
        host::Resources::SetRoots({root->Path()});
        host::KeyValueStore::OpenDefault(dataDir.Str());
        host::Random::InitState(5);
    }
    ~SkillTest() override {
        WeaponEnvironment::Reset();
        SoftdataEnvironment::Current() = SoftdataEnvironment::Defaults();
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
    }
    static inline std::unique_ptr<nurotest::TempDir> root;
};

} // namespace skillfix
