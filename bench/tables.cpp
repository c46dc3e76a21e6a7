/*
 * Compares ways of turning the same rows into memory: the packed reader in full, its graph stage
 * alone, a bare JSON parse, and a JSON parse that also fills rows. Make builds both source texts
 * once from identical values, and the benchmarks share them. The last benchmark times both readers
 * inside one loop and reports their ratio.
 */
#include "LiveBytes.h"
#include "tests/host/reflect/TestHolder.h"

#include "host/codec/nrbf/Nrbf.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>

// Loading a table: the packed asset against parsing its JSON source, 10,000 rows of 20 holders each.
namespace benchrows {

using testrows::TestInt;

struct BenchData {
    int ID = 0;
    TestInt F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19;
};
// ID is listed first, and the loop in Make depends on that: it fills fields from index 1 on and
// sets ID by itself.
NURO_REFLECT(BenchData, "TestRows.BenchData", testrows::kLibrary, ID, F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
             F12, F13, F14, F15, F16, F17, F18, F19)

} // namespace benchrows

namespace {

using Table = tsl::ordered_map<int, benchrows::BenchData>;
constexpr int kRows = 10000;

struct Sources {
    std::string json;
    std::string packed;
};

const Sources &Make() {
    // The static is built on the first call, which each benchmark makes before its timing loop, so
    // making the rows is not timed.
    static const Sources sources = [] {
        const auto &info = host::reflect::RecordOf<benchrows::BenchData>();
        nlohmann::json rows = nlohmann::json::array();
        Table table;
        for (int i = 0; i < kRows; ++i) {
            nlohmann::json row;
            row["ID"] = i;
            benchrows::BenchData data;
            data.ID = i;
            for (size_t f = 1; f < info.Fields().size(); ++f) {
                // Spreads values over -500 to 99499, so negative numbers occur too. Row 0, field 1
                // gives 101 - 500 = -399; row 9999, field 20 gives 371983 % 100000 - 500 = 71483.
                int v = (i * 37 + static_cast<int>(f) * 101) % 100000 - 500;
                row[info.Fields()[f]->Name()] = v;
                info.Fields()[f]->Set(&data, testrows::TestInt(v));
            }
            rows.push_back(std::move(row));
            table.emplace(i, std::move(data));
        }
        return Sources{rows.dump(), host::nrbf::Serialize(table)};
    }();
    return sources;
}

void BM_ReadPackedTable(benchmark::State &state) {
    const Sources &s = Make();
    int64_t kept = 0;
    for (auto _ : state) {
        int64_t before = benchmem::Live();
        Table t = host::nrbf::Deserialize<Table>(s.packed);
        // Measured while the table is still alive, so the difference is what the rows hold. The
        // last iteration's figure is the one reported.
        kept = benchmem::Live() - before;
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.packed.size()));
    state.counters["rows"] = kRows;
    // The heap the decoded rows keep, against the packed bytes they came from.
    state.counters["row_bytes_per_packed_byte"] = static_cast<double>(kept) / static_cast<double>(s.packed.size());
}
BENCHMARK(BM_ReadPackedTable)->Unit(benchmark::kMillisecond);

// Stops once the graph is read. The gap between this time and BM_ReadPackedTable is roughly the
// price of building the typed table.
void BM_ReadPackedGraphOnly(benchmark::State &state) {
    const Sources &s = Make();
    for (auto _ : state) {
        host::nrbf::Graph g = host::nrbf::NrbfReader::Read(s.packed);
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.packed.size()));
}
BENCHMARK(BM_ReadPackedGraphOnly)->Unit(benchmark::kMillisecond);

void BM_ParseJsonSource(benchmark::State &state) {
    const Sources &s = Make();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(s.json);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.json.size()));
}
BENCHMARK(BM_ParseJsonSource)->Unit(benchmark::kMillisecond);

// What a loader reading the JSON directly would do: parse, then fill the rows through the field list.
void BM_ParseJsonSourceToRows(benchmark::State &state) {
    const Sources &s = Make();
    const auto &info = host::reflect::RecordOf<benchrows::BenchData>();
    for (auto _ : state) {
        host::reflect::Json j = host::reflect::Json::parse(s.json);
        Table t;
        for (const auto &row : j) {
            benchrows::BenchData data;
            // Fills the row by way of the reflected field list, the same list that named the JSON
            // keys in Make.
            info.FromJson(&data, row);
            t.emplace(data.ID, std::move(data));
        }
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.json.size()));
}
BENCHMARK(BM_ParseJsonSourceToRows)->Unit(benchmark::kMillisecond);

// Both readers in one loop, alternating, so a busy machine slows them alike: the ratio is what to read.
void BM_PackedAgainstJson(benchmark::State &state) {
    const Sources &s = Make();
    using Clock = std::chrono::steady_clock;
    // The braces start both sums at zero; a plain declaration would leave them unset.
    Clock::duration packed{}, json{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        Table t = host::nrbf::Deserialize<Table>(s.packed);
        benchmark::DoNotOptimize(t);
        auto t1 = Clock::now();
        nlohmann::json j = nlohmann::json::parse(s.json);
        benchmark::DoNotOptimize(j);
        // Both results live until the end of the loop body, after this reading, so freeing them
        // falls in neither sum. The benchmark's own time per iteration does include it.
        auto t2 = Clock::now();
        packed += t1 - t0;
        json += t2 - t1;
    }
    auto ms = [&](Clock::duration d) {
        // Mean time per iteration: 60 ms summed over 3 iterations gives 20.
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["packed_ms"] = ms(packed);
    state.counters["json_ms"] = ms(json);
    // Above 1 the packed reader is the faster one: 30 ms for JSON against 10 ms packed gives 3.
    state.counters["json_over_packed"] = ms(json) / ms(packed);
}
BENCHMARK(BM_PackedAgainstJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
