/*
 * Checks that DirectReader, which fills a value straight from the bytes, gives the same result as
 * building a Graph and reading the value out of that. MakeRow and MakeTable supply values to
 * serialize, while PairStream and NamesStream lay out streams by hand where the references matter.
 * ThroughGraph and ThroughDeserialize reduce a reading to an Outcome, a value or an error text, so
 * two readings compare with ==, and Straight tells whether the direct path took the stream at all.
 * Record tables get the same comparison, and they are stricter about missing fields than a map.
 */
#include "../reflect/TestHolder.h"
#include "StreamBytes.h"

#include "host/codec/nrbf/Nrbf.h"
#include "host/reflect/RecordTable.h"

#include <gtest/gtest.h>
#include <optional>

// Streams read straight into values must read exactly as through the graph: the same values, and for
// damaged streams the same errors.
namespace directrows {

enum class Kind { None = 0, Fire = 2 };
NURO_REFLECT_ENUM(Kind, "Test.Kind", "TestLib", None, Fire)

struct Row {
    int ID = 0;
    std::string Name;
    testrows::TestInt Level;
    std::vector<testrows::TestInt> Skills;
    float Scale = 0;
    bool Flag = false;
    Kind kind = Kind::None;
    std::vector<std::string> Tags;
    std::vector<int> Counts;
    int64_t Big = 0;
    std::vector<std::vector<float>> Curves;
    bool operator==(const Row &) const = default;
};
NURO_REFLECT(Row, "Test.DirectRow", testrows::kLibrary, ID, Name, Level, Skills, Scale, Flag, kind, Tags, Counts, Big,
             Curves)

struct Pair {
    int id = 0;
    testrows::TestInt a;
    testrows::TestInt b;
    bool operator==(const Pair &) const = default;
};
NURO_REFLECT(Pair, "Test.Pair", testrows::kLibrary, id, a, b)

struct Names {
    std::string first;
    std::string second;
    bool operator==(const Names &) const = default;
};
NURO_REFLECT(Names, "Test.Names", testrows::kLibrary, first, second)

} // namespace directrows

using namespace host::nrbf;
using directrows::Row;
using testrows::TestInt;

namespace {

template <class T> struct Outcome {
    // One side carries the result: a value with an empty error, or nullopt with the exception's
    // text. Equality therefore demands the same value on success and the same wording on failure.
    std::optional<T> value;
    std::string error;
    bool operator==(const Outcome &) const = default;
};

template <class T> Outcome<T> ThroughGraph(std::string_view bytes) {
    try {
        Graph graph = NrbfReader::Read(bytes);
        T out{};
        NrbfTraits<T>::Read(graph.root, out);
        return {std::move(out), {}};
    } catch (const NrbfError &e) {
        return {std::nullopt, e.what()};
    }
}

template <class T> Outcome<T> ThroughDeserialize(std::string_view bytes) {
    try {
        return {Deserialize<T>(bytes), {}};
    } catch (const NrbfError &e) {
        return {std::nullopt, e.what()};
    }
}

// The value is thrown away and only the verdict kept. Nothing is caught here, and damaged streams
// come through as well, so TryRead has to answer false for them; an exception would fail the test.
template <class T> bool Straight(std::string_view bytes) {
    T out{};
    return DirectReader::TryRead(bytes, out);
}

// Fills the fields from i alone, so equal i give equal rows, and neighbouring rows differ in which
// vectors are empty. For i = 7 the Name is "row 7", Level 29, Skills {7, 107, 207}, Flag false,
// kind Fire, Tags {"", "tag7"} and Counts {7, -7, 0}.
Row MakeRow(int i) {
    Row r;
    r.ID = i;
    r.Name = i % 3 ? "row " + std::to_string(i) : "第" + std::to_string(i) + "行, a longer text than fits in place";
    r.Level = TestInt(i * 7 - 20);
    for (int k = 0; k < i % 4; ++k)
        r.Skills.push_back(TestInt(k * 100 + i));
    r.Scale = 0.1f * static_cast<float>(i);
    r.Flag = i % 2 == 0;
    r.kind = i % 2 ? directrows::Kind::Fire : directrows::Kind::None;
    if (i % 2)
        r.Tags = {"", "tag" + std::to_string(i)};
    if (i % 3 == 1)
        r.Counts = {i, -i, 0};
    r.Big = int64_t{i} << 40;
    r.Curves = {{1.5f, static_cast<float>(i)}, {}};
    return r;
}

using Table = tsl::ordered_map<int, Row>;

// Keys run 1, 4, 7 and so on, so a key never equals its row's position or ID, and the map keeps
// them in insertion order.
Table MakeTable(int n) {
    Table t;
    for (int i = 0; i < n; ++i)
        t.emplace(i * 3 + 1, MakeRow(i));
    return t;
}

// A stream with two class records that share their layout, the second one by its metadata id.
std::string PairStream(bool sharedHolder) {
    StreamBytes s;
    s.Header(1).Library(2, testrows::kLibrary);
    s.U8(5).I32(1).Str("Test.Pair").I32(3).Str("id").Str("a").Str("b");
    s.U8(0).U8(4).U8(4).U8(8).Str("TestRows.TestInt").I32(2).Str("TestRows.TestInt").I32(2).I32(2);
    // The field values: id is 7, a refers to object 3, and b refers to 3 again or to 4. Both
    // objects are defined only after this record, so the references point forward.
    s.I32(7).Reference(3).Reference(sharedHolder ? 3 : 4);
    s.U8(5).I32(3).Str("TestRows.TestInt").I32(1).Str("InternalData").U8(1).I32(2).String(5, "Nw==");
    // Object 4 takes its layout from object 3 by id and so carries only its value. When the holder
    // is shared nothing refers to 4, and the record is left out.
    if (!sharedHolder)
        s.U8(1).I32(4).I32(3).String(6, "LTE=");
    return s.End().bytes;
}

// Two texts: the second refers to the first, or to one defined after the record.
std::string NamesStream(bool later) {
    StreamBytes s;
    s.Header(1).Library(2, testrows::kLibrary);
    s.U8(5).I32(1).Str("Test.Names").I32(2).Str("first").Str("second").U8(1).U8(1).I32(2);
    // With later unset the reference points back to text 3, so both fields read "x"; with it set,
    // 4 is not yet known here and follows the record.
    s.String(3, "x").Reference(later ? 4 : 3);
    if (later)
        s.String(4, "late");
    return s.End().bytes;
}

} // namespace

TEST(NrbfDirect, ReadsWhatWeWriteStraightAndAlike) {
    auto check = [](const auto &value) {
        using T = std::decay_t<decltype(value)>;
        std::string bytes = Serialize(value);
        EXPECT_TRUE(Straight<T>(bytes));
        EXPECT_EQ(Deserialize<T>(bytes), value);
        EXPECT_EQ(ThroughGraph<T>(bytes).value, value);
    };
    check(MakeTable(40));
    check(Table{});
    check(std::map<std::string, std::vector<TestInt>>{{"a", {TestInt(1), TestInt(2)}}, {"b", {}}});
    check(std::vector<std::string>{"a", "", "中文"});
    check(std::vector<std::vector<float>>{{1.5f}, {}, {2, 3}});
    check(std::vector<bool>{true, false, true});
    check(MakeRow(5));
    check(directrows::Pair{3, TestInt(4), TestInt(-5)});
}

TEST(NrbfDirect, StreamsOfOtherShapesReadThroughTheGraph) {
    struct Case {
        const char *name;
        std::string bytes;
        bool straight;
    };
    const Case cases[] = {
        {"holders apart", PairStream(false), true},
        {"one holder in two fields", PairStream(true), false},
        {"a text referred to again", NamesStream(false), true},
        {"a text defined after its reference", NamesStream(true), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The name picks the type: a case with "holder" in its name is read as Pair, the others as
        // Names. A new case must be named accordingly.
        if (std::string_view(c.name).find("holder") != std::string_view::npos) {
            // The direct reader refuses the shared holder, yet Deserialize still returns the
            // value, so it must fall back to the graph.
            EXPECT_EQ(Straight<directrows::Pair>(c.bytes), c.straight);
            auto direct = ThroughDeserialize<directrows::Pair>(c.bytes);
            EXPECT_EQ(direct, ThroughGraph<directrows::Pair>(c.bytes));
            ASSERT_TRUE(direct.value);
            EXPECT_EQ(direct.value->a.Value(), 7);
        } else {
            EXPECT_EQ(Straight<directrows::Names>(c.bytes), c.straight);
            auto direct = ThroughDeserialize<directrows::Names>(c.bytes);
            EXPECT_EQ(direct, ThroughGraph<directrows::Names>(c.bytes));
            ASSERT_TRUE(direct.value);
            EXPECT_EQ(direct.value->first, "x");
        }
    }
    // Lists and boxed roots are the graph's.
    std::string list = Serialize(List<int>{4, 5});
    EXPECT_FALSE(Straight<List<int>>(list));
    EXPECT_EQ(Deserialize<List<int>>(list), (List<int>{4, 5}));
    EXPECT_EQ(Deserialize<int>(Serialize(12)), 12);
}

TEST(NrbfDirect, MembersMatchByNameAsTheGraphMatchesThem) {
    // The row as an older writer stored it: members in another order, one missing, one unknown.
    StreamBytes s;
    s.Header(1).Library(2, testrows::kLibrary);
    // Members b, gone and id, in that order; the type bytes, the type details and the values below
    // keep to it. The string type of gone has no detail, so b's class and library id are followed
    // directly by the 8 for id.
    s.U8(5).I32(1).Str("Test.Pair").I32(3).Str("b").Str("gone").Str("id");
    s.U8(4).U8(1).U8(0).Str("TestRows.TestInt").I32(2).U8(8).I32(2);
    s.Reference(3).String(4, "old").I32(9);
    s.U8(5).I32(3).Str("TestRows.TestInt").I32(1).Str("InternalData").U8(1).I32(2).String(5, "Mg==");
    s.End();
    EXPECT_TRUE(Straight<directrows::Pair>(s.bytes));
    auto direct = ThroughDeserialize<directrows::Pair>(s.bytes);
    EXPECT_EQ(direct, ThroughGraph<directrows::Pair>(s.bytes));
    ASSERT_TRUE(direct.value);
    EXPECT_EQ(direct.value->id, 9);
    EXPECT_EQ(direct.value->b.Value(), 2);
    EXPECT_EQ(direct.value->a, TestInt());
}

// Every cut and many single-byte changes of a real table stream: what reads straight reads as through
// the graph, and what the graph refuses is refused with the graph's words.
TEST(NrbfDirect, DamagedStreamsFailAsThroughTheGraph) {
    const std::string bytes = Serialize(MakeTable(6));
    size_t cases = 0, straight = 0, mismatches = 0;
    // Compares both pairs of readers on one damaged stream. Mismatches are all counted, but at
    // most five are printed, so a broken reader does not flood the log.
    auto check = [&](const std::string &damaged) {
        ++cases;
        straight += Straight<Table>(damaged);
        auto direct = ThroughDeserialize<Table>(damaged);
        auto graph = ThroughGraph<Table>(damaged);
        if (direct != graph && ++mismatches <= 5)
            ADD_FAILURE() << "differs from the graph's reading: " << direct.error << " | " << graph.error;
        auto table = [&](auto read) -> std::pair<std::string, std::vector<Row>> {
            try {
                auto t = read(damaged);
                std::vector<Row> ordered;
                for (const auto &[key, i] : t.index)
                    ordered.push_back(t.rows[i]);
                return {"", ordered};
            } catch (const NrbfError &e) {
                return {e.what(), {}};
            }
        };
        auto asRows = table([](std::string_view b) { return host::reflect::ReadRecordTable<int, Row>(b, "table"); });
        auto asGraph =
            table([](std::string_view b) { return host::reflect::ReadRecordTableFromGraph<int, Row>(b, "table"); });
        if (asRows != asGraph && ++mismatches <= 5)
            ADD_FAILURE() << "table differs from the graph's reading: " << asRows.first << " | " << asGraph.first;
    };
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        check(bytes.substr(0, cut));
    for (size_t at = 0; at < bytes.size(); ++at)
        for (uint8_t delta : {1, 0x7F, 0x80, 0xFF}) {
            std::string damaged = bytes;
            // The sum is cut back to one byte, so it wraps: 0x05 + 0xFF gives 0x04, one less, and
            // adding 0x80 flips just the top bit.
            damaged[at] = static_cast<char>(static_cast<uint8_t>(damaged[at]) + delta);
            check(damaged);
        }
    EXPECT_EQ(mismatches, 0u);
    // Most changes land in a text or a number and still read straight.
    EXPECT_GT(straight, cases / 4);
}

TEST(NrbfDirect, TablesKeepStoredOrderAndRefuseOtherRows) {
    Table t = MakeTable(5);
    // The serialized text is a temporary that ends with this statement, so the table must not
    // point into it.
    auto read = host::reflect::ReadRecordTable<int, Row>(Serialize(t), "table");
    std::vector<int> keys;
    for (const auto &[key, i] : read.index) {
        keys.push_back(key);
        EXPECT_EQ(read.rows[i], t.at(key));
    }
    EXPECT_EQ(keys, (std::vector<int>{1, 4, 7, 10, 13}));

    // Rows of another class, rows missing a field, a key of another type, a key stored twice.
    auto error = [](const std::string &bytes) {
        try {
            host::reflect::ReadRecordTable<int, Row>(bytes, "table");
        } catch (const NrbfError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(error(Serialize(tsl::ordered_map<int, directrows::Pair>{{1, {}}})),
              "NRBF: expected class Test.DirectRow, found class Test.Pair");
    EXPECT_EQ(error(Serialize(tsl::ordered_map<std::string, Row>{{"a", {}}})), "NRBF: expected Int32, found a string");
    EXPECT_EQ(error(Serialize(std::vector<int>{1})), "NRBF: table: expected a dictionary, found an array");

    Graph g;
    // A map can't hold a key twice, so the dictionary is put together by hand from two entries
    // with key 4 and the same row.
    std::vector<std::pair<Value, Value>> entries;
    for (int i = 0; i < 2; ++i)
        entries.emplace_back(Primitive::Int32(4), host::reflect::RecordOf<Row>().WriteNrbf(g, &t.at(1)));
    g.root = NrbfCollections::MakeDictionary(g, NrbfTraits<int>::Type(), NrbfTraits<Row>::Type(), std::move(entries));
    EXPECT_EQ(error(NrbfWriter::Write(g)), "Test.DirectRow: one key stored twice");

    // A row of the right class that lacks a field (written by a writer that knew fewer of them).
    Graph old;
    auto layout = std::make_shared<ClassInfo>();
    layout->name = "Test.DirectRow";
    layout->library = testrows::kLibrary;
    layout->memberNames = {"ID"};
    layout->memberTypes = {NrbfTraits<int>::Type()};
    ClassObject *row = old.NewClass(layout);
    row->values[0] = Primitive::Int32(1);
    old.root = NrbfCollections::MakeDictionary(old, NrbfTraits<int>::Type(), NrbfTraits<Row>::Type(),
                                               {{Primitive::Int32(1), row}});
    std::string bytes = NrbfWriter::Write(old);
    // Name is the first field after ID in the registered order, hence the one reported. A record
    // table needs the field; the map read below does not.
    EXPECT_EQ(error(bytes), "Test.DirectRow record lacks the field Name");
    // Where a lone record may lack fields, it reads straight, its missing fields at their defaults.
    EXPECT_TRUE(Straight<Table>(bytes));
    Row only;
    only.ID = 1;
    EXPECT_EQ(Deserialize<Table>(bytes).at(1), only);
}
