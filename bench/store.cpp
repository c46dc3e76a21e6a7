/*
 * Times a thousand string writes, string reads and integer writes against a store on disk. Each
 * benchmark makes its own TempStore and key list before its timing loop, so opening the store and
 * building the names stay out of the result. Items are iterations times 1000, which makes the
 * reported rate one per key.
 */
#include "host/log/Log.h"
#include "host/store/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A real store file in a fresh temporary folder, removed afterwards.
struct TempStore {
    TempStore() {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "nuro-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store.Open(folder);
    }
    ~TempStore() {
        // The store is closed before its folder is deleted under it.
        store.Close();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    host::KeyValueStore store;
};

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back("StorageKey_" + std::to_string(i));
    return keys;
}

// A thousand committed writes of save-sized values (Base64 text of a small record).
void BM_Store1000Writes(benchmark::State &state) {
    TempStore temp;
    auto keys = MakeKeys();
    std::string value(160, 'Q');
    int round = 0;
    for (auto _ : state) {
        // The first letter moves on each round, so a write does not repeat the value already
        // stored: round 0 writes A, round 25 Z, round 26 A again.
        value[0] = static_cast<char>('A' + round++ % 26);
        for (const auto &key : keys)
            temp.store.SetString(key, value);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Store1000Writes)->Unit(benchmark::kMillisecond);

void BM_Store1000Reads(benchmark::State &state) {
    TempStore temp;
    auto keys = MakeKeys();
    for (const auto &key : keys)
        temp.store.SetString(key, std::string(160, 'Q'));
    size_t total = 0;
    for (auto _ : state) {
        for (const auto &key : keys)
            total += temp.store.GetString(key).size();
    }
    // Using the total keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Store1000Reads)->Unit(benchmark::kMillisecond);

void BM_Store1000IntWrites(benchmark::State &state) {
    TempStore temp;
    auto keys = MakeKeys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto &key : keys)
            temp.store.SetInt(key, round);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Store1000IntWrites)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
