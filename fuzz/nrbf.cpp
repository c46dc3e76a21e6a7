#include "host/codec/nrbf/Nrbf.h"
#include "host/codec/nrbf/NrbfDump.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/codec/nrbf/NrbfWriter.h"
#include "host/reflect/RecordTable.h"
#include "tests/host/reflect/TestHolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Rows of the shape the tables have: texts, holders, arrays of both, numbers, flags.
namespace fuzzrows {

struct Row {
    int ID = 0;
    std::string Name;
    testrows::TestInt Level;
    std::vector<testrows::TestInt> Skills;
    float Scale = 0;
    bool Flag = false;
    std::vector<std::string> Tags;
    std::vector<int> Ints;
    int64_t Big = 0;
    std::vector<std::vector<float>> Curves;
};
NURO_REFLECT(Row, "Fuzz.Row", testrows::kLibrary, ID, Name, Level, Skills, Scale, Flag, Tags, Ints, Big, Curves)

} // namespace fuzzrows

namespace {

using namespace host::nrbf;

// Values compare by their streams, so that a NaN equals itself.
template <class T> std::string Bytes(const T &value) {
    return Serialize(value);
}

// What the direct reader reads must read the same through the graph; what it leaves is the graph's anyway.
template <class T> void Agree(std::string_view bytes) {
    T direct{};
    if (!DirectReader::TryRead(bytes, direct))
        return;
    T graph{};
    try {
        NrbfTraits<T>::Read(NrbfReader::Read(bytes).root, graph);
    } catch (const NrbfError &) {
        __builtin_trap(); // read straight a stream the graph refuses
    }
    if (Bytes(direct) != Bytes(graph))
        __builtin_trap();
}

// A table read straight or through the graph: the same rows in the same order, or the same error.
template <class K> void AgreeTable(std::string_view bytes) {
    auto outcome = [&](auto read) -> std::pair<std::string, std::string> {
        try {
            auto table = read(bytes);
            tsl::ordered_map<K, fuzzrows::Row> rows;
            for (const auto &[key, i] : table.index)
                rows.emplace(key, table.rows[i]);
            return {"", Bytes(rows)};
        } catch (const NrbfError &e) {
            return {e.what(), ""};
        }
    };
    auto direct = outcome([](std::string_view b) { return host::reflect::ReadRecordTable<K, fuzzrows::Row>(b, "t"); });
    auto graph =
        outcome([](std::string_view b) { return host::reflect::ReadRecordTableFromGraph<K, fuzzrows::Row>(b, "t"); });
    if (direct != graph)
        __builtin_trap();
}

} // namespace

// Any input either reads or fails with NrbfError; what reads must also write and read back. The direct
// reader agrees with the graph on every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        host::nrbf::Graph graph = host::nrbf::NrbfReader::Read(bytes);
        host::nrbf::NrbfDump::ToJson(graph);
        host::nrbf::Graph again = host::nrbf::NrbfReader::Read(host::nrbf::NrbfWriter::Write(graph));
        (void)again;
    } catch (const host::nrbf::NrbfError &) {
    }
    Agree<tsl::ordered_map<int, fuzzrows::Row>>(bytes);
    Agree<tsl::ordered_map<std::string, fuzzrows::Row>>(bytes);
    Agree<fuzzrows::Row>(bytes);
    Agree<std::map<std::string, std::vector<testrows::TestInt>>>(bytes);
    Agree<std::vector<std::string>>(bytes);
    Agree<std::vector<std::vector<float>>>(bytes);
    AgreeTable<int>(bytes);
    AgreeTable<float>(bytes);
    return 0;
}
