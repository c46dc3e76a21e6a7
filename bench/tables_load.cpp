/*
 * Builds one packed file per registered table in a temporary folder, then times the first count of
 * each table with the resource roots pointed there. Make generates rows from the tables' own field
 * descriptions, so a newly registered table is covered without a change here. The totals it
 * gathers serve twice: the row sum checks that the load was complete, and the byte sum is the base
 * of the heap ratio.
 */
#include "LiveBytes.h"
#include "host/reflect/RecordInfo.h"
#include "host/scene/Resources.h"
#include "tables/framework/TableRegistry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <unistd.h>

// Loading every table cold, as a player's first session does over its course: a full content set of rows
// for all 110 tables, packed as the build packs them, loaded once each through the tables' own readers.
// Tables load once per process, so the cold load is measured once; run the program again for another
// sample. It also says how much heap the loaded rows keep against the packed bytes they came from.
namespace {

using host::reflect::Json;
using NuroGame::TableFieldKind;
using NuroGame::TableInfo;
using NuroGame::TableKeyKind;
using NuroGame::TableRegistry;

// Rows per table in a full game: the texts, enemies, fire patterns and drops are the big ones.
int RowsOf(const std::string &table) {
    static const std::map<std::string, int> rows = {
        {"LanguageData", 4000},
        {"ZZZ_EnimyData", 2000},
        {"FireData", 900},
        {"ModifyExcelData", 1000},
        {"SkillData", 600},
        {"DropGroupNormalData", 700},
        {"DropGroupSpecialData", 700},
        {"BulletData", 500},
        {"TalentFightData", 500},
        {"CreatureData", 300},
        {"BuffData", 300},
        {"ZZZ_RoomData", 300},
        {"SoundData", 300},
        {"RoomData", 200},
        {"StageData", 200},
        {"ZZZ_StageNewData", 200},
        {"SubtitleData", 200},
        {"Subtitle2Data", 200},
        {"DropData", 300},
        {"A_EquipData", 200},
        {"A_EquipDropGroupData", 200},
        {"ZZZ_StageTower", 200},
        {"TowerDayData", 100},
        {"Roguelike_RoomGroupData", 150},
        {"NPCData", 150},
        {"FrameTolvekData", 150},
        {"WeaponStyleLevelData", 300},
        {"PhysiqueLevelData", 200},
        {"ItemData", 150},
        {"MaterialData", 100},
    };
    auto it = rows.find(table);
    // A table that is not listed gets 40 rows, so a new or renamed one still takes part.
    return it == rows.end() ? 40 : it->second;
}

// Makes a repeatable value from row and field, with v between 0 and 4999. Row 3, field 2 gives v =
// 111 + 202 = 313, which becomes "Text/2/313", 39.125, false, 3 for an enum, or 313 itself.
Json Cell(TableFieldKind kind, int row, size_t field) {
    int v = (row * 37 + static_cast<int>(field) * 101) % 5000;
    switch (kind) {
    case TableFieldKind::Text:
        return fmt::format("Text/{}/{}", field, v);
    case TableFieldKind::Xfloat:
        return v / 8.0;
    case TableFieldKind::Xbool:
        return v % 2 == 0;
    case TableFieldKind::Enum:
        return v % 10;
    default:
        return v;
    }
}

// What Make leaves on disk: the root to load from, with the packed size and row count summed over
// the tables.
struct ContentSet {
    std::filesystem::path root;
    size_t bytes = 0;
    size_t rows = 0;
};

const ContentSet &Make() {
    static const ContentSet set = [] {
        ContentSet s;
        s.root = std::filesystem::temp_directory_path() / fmt::format("nuro_tables_load_{}", getpid());
        std::filesystem::create_directories(s.root / "data");
        for (const TableInfo *table : TableRegistry::All()) {
            std::vector<std::shared_ptr<void>> records;
            int n = RowsOf(table->name);
            for (int i = 0; i < n; ++i) {
                Json row = Json::object();
                const auto &fields = table->fields;
                // The first field is the key and gets a different value in each row, since
                // repeated keys could make a table count fewer rows than were written. Integer
                // keys start at 1; float keys step by 0.25, which binary floats hold exactly.
                switch (table->keyKind) {
                case TableKeyKind::Int:
                    row[fields[0].name] = i + 1;
                    break;
                case TableKeyKind::Text:
                    row[fields[0].name] = fmt::format("key_{}", i);
                    break;
                case TableKeyKind::Float:
                    row[fields[0].name] = i * 0.25;
                    break;
                }
                // Starts at 1 because the key is already set.
                for (size_t f = 1; f < fields.size(); ++f) {
                    if (!fields[f].array) {
                        row[fields[f].name] = Cell(fields[f].kind, i, f);
                        continue;
                    }
                    Json items = Json::array();
                    // Arrays get six items, each computed as if it stood one row further down, so
                    // neighbours differ.
                    for (int e = 0; e < 6; ++e)
                        items.push_back(Cell(fields[f].kind, i + e, f));
                    row[fields[f].name] = std::move(items);
                }
                // Records are made and filled through the table's record description, because
                // their C++ type is not known here. The shared pointer to void still destroys them
                // as the right type.
                auto record = table->record->Create();
                table->record->FromJson(record.get(), row);
                records.push_back(std::move(record));
            }
            std::string bytes = table->encode(records);
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the next table starts.
            std::ofstream(s.root / "data" / table->name, std::ios::binary) << bytes;
            s.bytes += bytes.size();
            s.rows += records.size();
        }
        return s;
    }();
    return set;
}

void BM_LoadAllTablesCold(benchmark::State &state) {
    // Runs before the timing loop, so generating and writing the files is not part of the measured
    // load.
    const ContentSet &set = Make();
    host::Resources::SetRoots({set.root});
    int64_t kept = 0;
    for (auto _ : state) {
        int64_t before = benchmem::Live();
        int rows = 0;
        // Asking for the count is what makes a table load.
        for (const TableInfo *table : TableRegistry::All())
            rows += table->count();
        benchmark::DoNotOptimize(rows);
        kept = benchmem::Live() - before;
        // Without this check, a table that failed to load would pass for a quick one.
        if (static_cast<size_t>(rows) != set.rows)
            state.SkipWithError("not every row loaded");
    }
    state.counters["tables"] = static_cast<double>(TableRegistry::All().size());
    state.counters["rows"] = static_cast<double>(set.rows);
    state.counters["asset_bytes"] = static_cast<double>(set.bytes);
    state.counters["row_bytes"] = static_cast<double>(kept);
    state.counters["row_bytes_per_asset_byte"] = static_cast<double>(kept) / static_cast<double>(set.bytes);
    // The roots are put back before the folder they point to is deleted.
    host::Resources::ResetRoots();
    std::filesystem::remove_all(set.root);
}
// One iteration: a second would find every table loaded.
BENCHMARK(BM_LoadAllTablesCold)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
