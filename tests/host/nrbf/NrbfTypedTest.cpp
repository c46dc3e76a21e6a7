/*
 * Writes C++ values to binary streams with Serialize, reads them back with Deserialize, and holds
 * both to fixed expectations. The round-trip cases need only the two calls to agree with each
 * other, while the layout cases build the expected bytes by hand with StreamBytes, so a mistake
 * shared by writer and reader still shows. Other cases read a stream as the wrong type, or fill a
 * Graph by hand to stand for an older class. The reflected types Row, ViewStyle and Item supply
 * the class, member and library names that end up in the streams.
 */
#include "../reflect/TestHolder.h"
#include "StreamBytes.h"

#include "host/codec/nrbf/Nrbf.h"

#include <gtest/gtest.h>

namespace typedrows {

struct Row {
    int id = 0;
    std::string name;
    bool operator==(const Row &) const = default;
};
NURO_REFLECT(Row, "Test.Row", "TestLib", id, name)

enum class ViewStyle { Left = 0, DynamicRight = 3 };
// The numbers matter as well as the names: DynamicRight is expected in the stream as the integer
// 3, not as its position in this list.
NURO_REFLECT_ENUM(ViewStyle, "Test.Control+ViewStyle", "TestLib", Left, DynamicRight)

struct Item {
    int type = 0;
    int64_t count = 0;
    testrows::TestInt level;
    bool operator==(const Item &) const = default;
};
NURO_REFLECT(Item, "Test.Item", "TestLib", type, count, level)

} // namespace typedrows

using namespace host::nrbf;
using typedrows::Row;

namespace {

const std::string kMs(kMscorlib);
const std::string kInt = "System.Int32, " + kMs;

// Comparing values alone would miss a change in object ids or record order, so the bytes are also
// read into a Graph and written again. T needs operator== for the first check.
template <class T> void ExpectRoundTrip(const T &value) {
    std::string bytes = Serialize(value);
    EXPECT_EQ(Deserialize<T>(bytes), value);
    // What we wrote reads as a graph and writes back to the very same bytes.
    EXPECT_EQ(NrbfWriter::Write(NrbfReader::Read(bytes)), bytes);
}

} // namespace

TEST(NrbfTyped, EveryMappedTypeRoundTrips) {
    ExpectRoundTrip(0);
    // The smallest int is spelled as a subtraction because 2147483648 does not fit in an int;
    // negating that literal would give T a wider type.
    ExpectRoundTrip(-2147483647 - 1);
    ExpectRoundTrip(true);
    ExpectRoundTrip(int64_t{-1} << 50);
    ExpectRoundTrip(uint16_t{65535});
    ExpectRoundTrip(0.1f);
    ExpectRoundTrip(-1e300);
    ExpectRoundTrip(std::string());
    ExpectRoundTrip(std::string("中文 text"));
    ExpectRoundTrip(host::DateTime(637000000000000000, host::DateTimeKind::Local));
    ExpectRoundTrip(host::DateTime(637000000000000000, host::DateTimeKind::Utc));
    ExpectRoundTrip(typedrows::ViewStyle::DynamicRight);
    ExpectRoundTrip(std::vector<int>{1, 2, 3});
    ExpectRoundTrip(std::vector<std::string>{"a", "", "c"});
    ExpectRoundTrip(std::vector<std::vector<float>>{{1.5f}, {}, {2, 3}});
    ExpectRoundTrip(List<int>{});
    ExpectRoundTrip(List<int>{4, 5});
    ExpectRoundTrip(List<std::string>{"x"});
    ExpectRoundTrip(List<typedrows::Item>{{1, 2, testrows::TestInt(3)}, {4, 5, testrows::TestInt(-6)}});
    ExpectRoundTrip(std::map<int, std::string>{});
    ExpectRoundTrip(std::map<int, std::string>{{1, "a"}, {2, "b"}});
    ExpectRoundTrip(tsl::ordered_map<std::string, int>{{"z", 1}, {"a", 2}});
    ExpectRoundTrip(tsl::ordered_map<int, List<typedrows::Item>>{{7, {{1, 1, testrows::TestInt(1)}}}, {3, {}}});
    ExpectRoundTrip(std::set<std::string>{"o1", "o2"});
    ExpectRoundTrip(std::unordered_set<int>{});
    ExpectRoundTrip(Row{3, "r"});
}

TEST(NrbfTyped, StoredOrderOfDictionariesIsKept) {
    // Sorted keys would come back as a, m, z, so this order survives only if the pairs are both
    // written and read as stored.
    tsl::ordered_map<std::string, int> value{{"z", 1}, {"a", 2}, {"m", 3}};
    auto back = Deserialize<tsl::ordered_map<std::string, int>>(Serialize(value));
    std::vector<std::string> keys;
    for (const auto &[k, v] : back)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
}

TEST(NrbfTyped, EnumerationsAndDatesAreBoxedAsTheRuntimeBoxesThem) {
    StreamBytes e;
    e.Header().Library(2, "TestLib");
    // Object id 1 is the root id that Header() writes by default, and the later 2 points back to
    // the library record above. The last number is the value of DynamicRight.
    e.U8(5).I32(1).Str("Test.Control+ViewStyle").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(3).End();
    EXPECT_EQ(Serialize(typedrows::ViewStyle::DynamicRight), e.bytes);

    StreamBytes d;
    int64_t ticks = 638000000000000000;
    d.Header().U8(4).I32(1).Str("System.DateTime").I32(2).Str("ticks").Str("dateData");
    // The top two bits of dateData hold the kind, and UTC is 1 there, hence 1 << 62. The ticks are
    // below 2^62 (about 4.6e18), so the OR does not disturb them; the first member keeps the plain
    // ticks.
    d.U8(0).U8(0).U8(9).U8(16).I64(ticks).I64(static_cast<int64_t>(static_cast<uint64_t>(ticks) | (1ull << 62))).End();
    EXPECT_EQ(Serialize(host::DateTime(ticks, host::DateTimeKind::Utc)), d.bytes);
    // Reading the hand-built bytes tests the reader without relying on what the writer produced.
    host::DateTime back = Deserialize<host::DateTime>(d.bytes);
    EXPECT_EQ(back.Ticks(), ticks);
    EXPECT_EQ(back.Kind(), host::DateTimeKind::Utc);
}

TEST(NrbfTyped, DictionaryOfIntToRecordIsWrittenAsTheLayoutSays) {
    const std::string row = "Test.Row, TestLib";
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + kInt + "],[" + row + "]]";
    const std::string comparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt + "]]";
    StreamBytes s;
    s.Header();
    // The dictionary: a system class with its four members.
    s.U8(4).I32(1).Str("System.Collections.Generic.Dictionary`2[[" + kInt + "],[" + row + "]]").I32(4);
    s.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs");
    s.U8(0).U8(3).U8(0).U8(3);
    s.U8(8).Str(comparer).U8(8).Str(pair + "[]");
    // The primitive members sit inline, while the comparer and the pairs are references to objects
    // 2 and 3, which follow. The hash size of 3 is the one expected for a single entry.
    s.I32(1).Reference(2).I32(3).Reference(3);
    // The comparer: a system class without members.
    s.U8(4).I32(2).Str(comparer).I32(0);
    // The pairs: a single-dimension BinaryArray of the pair struct, each pair written inline.
    s.U8(7).I32(3).U8(0).I32(1).I32(1).U8(3).Str(pair);
    // Libraries and objects draw on one id sequence: dictionary 1, comparer 2, pair array 3, pair
    // 4, library 5, row 6, string 7. An extra object anywhere shifts all later ids.
    s.Library(5, "TestLib");
    s.U8(4).I32(4).Str(pair).I32(2).Str("key").Str("value").U8(0).U8(4).U8(8).Str("Test.Row").I32(5);
    // This 5 is the key, stored inline; the 5 that ends the line above is the library id. The row
    // itself is only referenced here.
    s.I32(5).Reference(6);
    // The row, after the object that first named it.
    s.U8(5).I32(6).Str("Test.Row").I32(2).Str("id").Str("name").U8(0).U8(1).U8(8).I32(5);
    s.I32(5).String(7, "a").End();

    tsl::ordered_map<int, Row> table{{5, {5, "a"}}};
    EXPECT_EQ(Serialize(table), s.bytes);
    auto back = Deserialize<tsl::ordered_map<int, Row>>(s.bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.at(5), (Row{5, "a"}));
}

TEST(NrbfTyped, HashSizeFollowsTheRuntimeGrowth) {
    // The sizes follow growth by doubling and then taking the next prime of the runtime's table:
    // 3, 7, 17, 37 and so on. That is why 8 entries give 17 and not 11, and why 3 entries still
    // fit in 3.
    const std::vector<std::pair<size_t, int32_t>> cases = {{0, 0},  {1, 3},   {3, 3},        {4, 7},
                                                           {8, 17}, {18, 37}, {10000, 17519}};
    for (auto [count, size] : cases)
        EXPECT_EQ(NrbfCollections::HashSize(count), size) << count;
}

TEST(NrbfTyped, AValueOfAnotherTypeIsACastError) {
    struct Case {
        std::string bytes;
        // The target type is a template argument, so each case wraps its own Deserialize call to
        // let one loop run them all.
        std::function<void(const std::string &)> read;
        const char *message;
    };
    // Each message is only a fragment of the expected error text. The 300 case has a readable
    // integer that exceeds the 255 a uint8_t can hold, so it fails on range, not on type.
    const std::vector<Case> cases = {
        {Serialize(std::string("x")), [](const std::string &b) { Deserialize<int>(b); },
         "expected Int32, found a string"},
        {Serialize(300), [](const std::string &b) { Deserialize<uint8_t>(b); }, "out of range"},
        {Serialize(1), [](const std::string &b) { Deserialize<bool>(b); }, "expected Boolean"},
        {Serialize(List<int>{1}), [](const std::string &b) { Deserialize<std::map<int, int>>(b); },
         "expected a dictionary"},
        {Serialize(std::map<int, int>{{1, 2}}),
         [](const std::string &b) { Deserialize<std::map<std::string, int>>(b); }, "expected a string"},
        {Serialize(Row{1, "a"}), [](const std::string &b) { Deserialize<typedrows::Item>(b); },
         "expected class Test.Item"},
        {Serialize(List<std::string>{"a"}), [](const std::string &b) { Deserialize<std::vector<int>>(b); },
         "expected Int32"},
    };
    for (const Case &c : cases) {
        try {
            c.read(c.bytes);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const NrbfError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(NrbfTyped, ListsAndArraysReadAsEachOtherAndMissingMembersKeepDefaults) {
    EXPECT_EQ(Deserialize<std::vector<int>>(Serialize(List<int>{1, 2})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Deserialize<List<int>>(Serialize(std::vector<int>{3})), (List<int>{3}));
    // An older Item without "level" and with a member we no longer have.
    Graph g;
    auto info = std::make_shared<ClassInfo>();
    info->name = "Test.Item";
    info->library = "TestLib";
    // Names, types and the values filled in below are matched by index: slot 0 is "type", slot 1
    // is "retired".
    info->memberNames = {"type", "retired"};
    info->memberTypes = {TypeRef::Primitive(PrimitiveType::Int32), TypeRef::String()};
    ClassObject *old = g.NewClass(info);
    old->values[0] = Primitive::Int32(9);
    old->values[1] = g.NewString("gone");
    g.root = old;
    // Members are matched by name, so 9 reaches type, the unknown "retired" is skipped, and count
    // keeps the 0 from its initializer.
    auto item = Deserialize<typedrows::Item>(NrbfWriter::Write(g));
    EXPECT_EQ(item.type, 9);
    EXPECT_EQ(item.count, 0);
    EXPECT_EQ(item.level.InternalData, "");
}
