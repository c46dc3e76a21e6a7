/*
 * Pins down the byte layout of NRBF streams and the reader's handling of valid, unusual and
 * damaged input. StreamBytes spells out a stream record by record; the layout tests compare it
 * with what NrbfWriter or Serialize produces and then read it back. The reader tests start from
 * such bytes, or write a Graph and read it again, and look at object identity, shapes and values.
 * ErrorOf turns a failed read into its text, which is searched for the expected words. The last
 * test replays stored files through reading, writing and dumping.
 */
#include "StreamBytes.h"

#include "host/codec/nrbf/Nrbf.h"
#include "host/codec/nrbf/NrbfDump.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace host::nrbf;

namespace {

const std::string kInt32Name = std::string("System.Int32, ") + std::string(kMscorlib);

std::shared_ptr<ClassInfo> Sample() {
    auto info = std::make_shared<ClassInfo>();
    info->name = "Ns.Sample";
    info->library = "TestLib";
    info->memberNames = {"Id", "Name"};
    info->memberTypes = {TypeRef::Primitive(PrimitiveType::Int32), TypeRef::String()};
    return info;
}

// An accepted stream gives an empty text. The callers look for a non-empty piece of the message,
// so a bad stream that reads without error makes them fail.
std::string ErrorOf(std::string_view bytes) {
    try {
        NrbfReader::Read(bytes);
    } catch (const NrbfError &e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(NrbfLayout, ClassWithMembersAndTypesIsWrittenAsTheLayoutSays) {
    Graph g;
    ClassObject *c = g.NewClass(Sample());
    c->values[0] = Primitive::Int32(7);
    c->values[1] = g.NewString("hi");
    g.root = c;

    // Ids come from one sequence shared by objects and the library: the class is 1, the library 2,
    // the string 3. The Int32 member is stored bare, while the string is a record of its own in
    // the member's place.
    StreamBytes expected;
    expected.Header().Library(2, "TestLib");
    expected.U8(5).I32(1).Str("Ns.Sample").I32(2).Str("Id").Str("Name"); // ClassInfo
    expected.U8(0).U8(1).U8(8);                                          // MemberTypeInfo: Primitive(Int32), String
    expected.I32(2);                                                     // library id
    expected.I32(7).String(3, "hi").End();
    EXPECT_EQ(NrbfWriter::Write(g), expected.bytes);

    Graph back = NrbfReader::Read(expected.bytes);
    ClassObject *r = back.root.AsClass();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name(), "Ns.Sample");
    EXPECT_EQ(r->info->library, "TestLib");
    EXPECT_EQ(r->Member("Id")->AsPrimitive()->AsInt64(), 7);
    EXPECT_EQ(r->Member("Name")->AsString()->value, "hi");
}

TEST(NrbfLayout, StringAndBoxedIntRootsAreWrittenAsTheLayoutSays) {
    StreamBytes text;
    text.Header().String(1, "h\xC3\xA9llo").End();
    EXPECT_EQ(Serialize(std::string("h\xC3\xA9llo")), text.bytes);
    EXPECT_EQ(Deserialize<std::string>(text.bytes), "h\xC3\xA9llo");

    StreamBytes boxed;
    // The boxed int is a class record with a single member, m_value; type byte 0 says primitive
    // and 8 says Int32. No library id stands between the types and the value, as the class belongs
    // to the system.
    boxed.Header().U8(4).I32(1).Str("System.Int32").I32(1).Str("m_value").U8(0).U8(8).I32(-5).End();
    EXPECT_EQ(Serialize(-5), boxed.bytes);
    EXPECT_EQ(Deserialize<int>(boxed.bytes), -5);
}

TEST(NrbfLayout, ListOfIntIsWrittenAsTheLayoutSays) {
    StreamBytes expected;
    expected.Header();
    expected.U8(4).I32(1).Str("System.Collections.Generic.List`1[[" + kInt32Name + "]]").I32(3);
    expected.Str("_items").Str("_size").Str("_version");
    expected.U8(7).U8(0).U8(0).U8(8).U8(8).U8(8); // PrimitiveArray(Int32), Primitive(Int32) x2
    expected.Reference(2).I32(2).I32(0);
    expected.U8(15).I32(2).I32(2).U8(8).I32(10).I32(20); // ArraySinglePrimitive
    expected.End();
    EXPECT_EQ(Serialize(List<int>{10, 20}), expected.bytes);
    EXPECT_EQ(Deserialize<List<int>>(expected.bytes), (List<int>{10, 20}));
    // The runtime's lists carry spare capacity; only _size items count.
    StreamBytes spare = expected;
    spare.bytes.clear();
    spare.Header();
    spare.U8(4).I32(1).Str("System.Collections.Generic.List`1[[" + kInt32Name + "]]").I32(3);
    spare.Str("_items").Str("_size").Str("_version").U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
    // Here _size is 1 while the array has 4 slots, so the three zeros behind the 10 are dropped. A
    // vector reads from the same List record.
    spare.Reference(2).I32(1).I32(5).U8(15).I32(2).I32(4).U8(8).I32(10).I32(0).I32(0).I32(0).End();
    EXPECT_EQ(Deserialize<std::vector<int>>(spare.bytes), (std::vector<int>{10}));
}

TEST(NrbfReader, SharedAndForwardReferencesReadAsOneObject) {
    // An object array whose two slots refer to a string defined after the array, plus a third
    // slot holding the array itself.
    StreamBytes s;
    s.Header();
    s.U8(16).I32(1).I32(3).Reference(5).Reference(5).Reference(1);
    s.String(5, "shared").End();
    Graph g = NrbfReader::Read(s.bytes);
    ArrayObject *a = g.root.AsArray();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->values.size(), 3u);
    // Compares pointers, not text: both slots must lead to the same string object, although it is
    // defined only after them.
    EXPECT_EQ(a->values[0].AsString(), a->values[1].AsString());
    EXPECT_EQ(a->values[0].AsString()->value, "shared");
    EXPECT_EQ(a->values[2].AsArray(), a);
    // Cycles print once.
    EXPECT_EQ(NrbfDump::ToJson(g)["items"][2]["$ref"], 1);
}

TEST(NrbfReader, ClassWithIdReusesTheLayoutAndNullRunsFillArrays) {
    StreamBytes s;
    s.Header().Library(2, "TestLib");
    s.U8(16).I32(1).I32(300);
    s.U8(5).I32(3).Str("Ns.Sample").I32(2).Str("Id").Str("Name").U8(0).U8(1).U8(8).I32(2).I32(1).U8(10);
    s.U8(1).I32(4).I32(3).I32(2).String(6, "two");
    // Three kinds of null records fill the rest: a run with a one-byte count of 200, a run with a
    // four-byte count of 97, and a single null. With the two objects that makes 2 + 200 + 97 + 1 =
    // 300. A count of 200 also needs the byte to be read as unsigned.
    s.U8(13).U8(200).U8(14).I32(97).U8(10).End();
    Graph g = NrbfReader::Read(s.bytes);
    ArrayObject *a = g.root.AsArray();
    ASSERT_EQ(a->values.size(), 300u);
    ClassObject *first = a->values[0].AsClass();
    ClassObject *second = a->values[1].AsClass();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->info, second->info);
    EXPECT_EQ(second->Member("Id")->AsPrimitive()->AsInt64(), 2);
    EXPECT_EQ(second->Member("Name")->AsString()->value, "two");
    EXPECT_TRUE(first->Member("Name")->IsNull());
    for (size_t i = 2; i < 300; ++i)
        EXPECT_TRUE(a->values[i].IsNull()) << i;
}

TEST(NrbfReader, ReadsRectangularAndJaggedBinaryArrays) {
    StreamBytes s;
    s.Header();
    // int[2,3] with lower bounds 0
    s.U8(7).I32(1).U8(2).I32(2).I32(2).I32(3).U8(0).U8(8);
    for (int i = 0; i < 6; ++i)
        s.I32(i * 10);
    s.End();
    Graph g = NrbfReader::Read(s.bytes);
    ArrayObject *a = g.root.AsArray();
    EXPECT_EQ(a->shape, ArrayShape::Rectangular);
    EXPECT_EQ(a->lengths, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(a->values[4].AsPrimitive()->AsInt64(), 40);

    StreamBytes j;
    j.Header();
    // int[][] { {1}, null }
    j.U8(7).I32(1).U8(1).I32(1).I32(2).U8(7).U8(8).Reference(2).U8(10);
    j.U8(15).I32(2).I32(1).U8(8).I32(1).End();
    Graph jg = NrbfReader::Read(j.bytes);
    ArrayObject *outer = jg.root.AsArray();
    EXPECT_EQ(outer->shape, ArrayShape::Jagged);
    EXPECT_EQ(outer->values[0].AsArray()->values[0].AsPrimitive()->AsInt64(), 1);
    EXPECT_TRUE(outer->values[1].IsNull());
    // And back: what we read we write, and it reads the same.
    Graph again = NrbfReader::Read(NrbfWriter::Write(jg));
    EXPECT_EQ(NrbfDump::ToJson(again), NrbfDump::ToJson(jg));
    Graph rect = NrbfReader::Read(NrbfWriter::Write(g));
    EXPECT_EQ(rect.root.AsArray()->lengths, (std::vector<int32_t>{2, 3}));
}

TEST(NrbfReader, EveryPrimitiveTypeRoundTrips) {
    // Includes range limits such as -32768 and 65535, a character outside the basic plane, and a
    // Decimal given as text with its trailing zero. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int.
    const std::vector<Primitive> cases = {
        Primitive::Boolean(true),
        Primitive::Byte(250),
        Primitive::SByte(-100),
        Primitive::Char(U'\u4E2D'),
        Primitive::Char(U'\U0001F600'),
        Primitive::Decimal("-12.50"),
        Primitive::Double(-0.1),
        Primitive::Single(3.25f),
        Primitive::Int16(-32768),
        Primitive::UInt16(65535),
        Primitive::Int32(-2147483647 - 1),
        Primitive::UInt32(4294967295u),
        Primitive::Int64(-9000000000000000000),
        Primitive::UInt64(18000000000000000000u),
        Primitive::TimeSpan(-36000000000),
        Primitive::DateTime(638000000000000000, 1),
        Primitive::DateTime(3155378975999999999, 2),
    };
    for (const Primitive &p : cases) {
        SCOPED_TRACE(std::string(PrimitiveTypeName(p.type)));
        // As a typed member, inside an object slot, and as an array element.
        auto info = std::make_shared<ClassInfo>();
        info->name = "Ns.Holder";
        info->memberNames = {"typed", "boxed"};
        // The same value goes through two encodings: the typed member is stored bare, as the
        // layout already names its type, while the object slot has to carry the type along with
        // the value.
        info->memberTypes = {TypeRef::Primitive(p.type), TypeRef::Object()};
        Graph g;
        ClassObject *c = g.NewClass(info);
        c->values[0] = p;
        c->values[1] = p;
        ArrayObject *a = g.NewArray(TypeRef::Primitive(p.type), 1);
        a->values[0] = p;
        ArrayObject *both = g.NewArray(TypeRef::Object(), 2);
        both->values[0] = c;
        both->values[1] = a;
        g.root = both;
        Graph back = NrbfReader::Read(NrbfWriter::Write(g));
        ArrayObject *root = back.root.AsArray();
        ClassObject *rc = root->values[0].AsClass();
        EXPECT_EQ(*rc->values[0].AsPrimitive(), p);
        EXPECT_EQ(*rc->values[1].AsPrimitive(), p);
        EXPECT_EQ(*root->values[1].AsArray()->values[0].AsPrimitive(), p);
    }
    EXPECT_EQ(Primitive::DateTime(638000000000000000, 1).DateTicks(), 638000000000000000);
    EXPECT_EQ(Primitive::DateTime(638000000000000000, 2).DateKind(), 2);
}

TEST(NrbfReader, BadStreamsGiveClearErrors) {
    StreamBytes lib;
    lib.Header().Library(2, "L");
    struct Case {
        const char *name;
        std::string bytes;
        const char *message;
    };
    auto withHeader = [](auto build) {
        StreamBytes s;
        // A valid header comes first, so that the error stems from the record behind it.
        s.Header();
        build(s);
        return s.bytes;
    };
    // Several streams stop right after the damage, so the reader has to notice it there. The huge
    // lengths must be refused before storage is set aside for them: three lengths of 60000
    // multiply to 2.16e14, more than 32 bits hold. The run of 3 nulls overruns an array of 2, and
    // a string length of 0x7F promises 127 bytes where two follow.
    const std::vector<Case> cases = {
        {"empty", "", "empty stream"},
        {"no header", StreamBytes().String(1, "x").End().bytes, "serialization header"},
        {"version", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).bytes, "version 2.0"},
        {"no end", withHeader([](StreamBytes &s) { s.String(1, "x"); }), "no message end"},
        {"unknown record", withHeader([](StreamBytes &s) { s.U8(42); }), "unexpected record type 42"},
        {"method call", withHeader([](StreamBytes &s) { s.U8(21); }), "unexpected record type 21"},
        {"missing root", withHeader([](StreamBytes &s) { s.String(2, "x").End(); }), "root object 1"},
        {"dangling reference", withHeader([](StreamBytes &s) { s.U8(16).I32(1).I32(1).Reference(9).End(); }),
         "never defines"},
        {"duplicate id", withHeader([](StreamBytes &s) { s.String(1, "a").String(1, "b").End(); }), "defined twice"},
        {"string past end", withHeader([](StreamBytes &s) { s.U8(6).I32(1).U8(0x7F).Raw("ab", 2); }),
         "truncated stream"},
        {"huge object array", withHeader([](StreamBytes &s) { s.U8(16).I32(1).I32(0x7FFFFFFF).End(); }),
         "more elements"},
        {"huge primitive array", withHeader([](StreamBytes &s) { s.U8(15).I32(1).I32(0x10000000).U8(8); }),
         "longer than the stream"},
        {"huge rectangular array",
         withHeader([](StreamBytes &s) { s.U8(7).I32(1).U8(2).I32(3).I32(60000).I32(60000).I32(60000).U8(2); }),
         "more elements"},
        {"negative length", withHeader([](StreamBytes &s) { s.U8(16).I32(1).I32(-1); }), "negative array length"},
        {"unknown library", withHeader([](StreamBytes &s) { s.U8(5).I32(1).Str("C").I32(0).I32(7); }),
         "unknown library id 7"},
        {"unknown metadata", withHeader([](StreamBytes &s) { s.U8(1).I32(1).I32(5); }), "unknown class metadata"},
        {"null run outside array",
         withHeader([](StreamBytes &s) { s.U8(2).I32(1).Str("C").I32(1).Str("m").U8(13).U8(2); }), "outside an array"},
        {"null run overruns", withHeader([](StreamBytes &s) { s.U8(16).I32(1).I32(2).U8(13).U8(3); }),
         "overruns the array"},
        {"bad primitive type", withHeader([](StreamBytes &s) { s.U8(16).I32(1).I32(1).U8(8).U8(4); }),
         "bad primitive type 4"},
        {"bad member type", withHeader([](StreamBytes &s) { s.U8(4).I32(1).Str("C").I32(1).Str("m").U8(9); }),
         "bad binary type 9"},
        {"reference at top level", withHeader([](StreamBytes &s) { s.Reference(1); }), "top level"},
    };
    for (const Case &c : cases) {
        std::string error = ErrorOf(c.bytes);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(NrbfReader, NestingDepthIsBounded) {
    StreamBytes s;
    s.Header();
    // Each array is the single element of the one before it, and the innermost holds null. Apart
    // from the depth the stream is well formed, so no other error can come first.
    for (int i = 0; i < NrbfReader::kMaxDepth + 10; ++i)
        s.U8(16).I32(i + 1).I32(1);
    s.U8(10).End();
    EXPECT_NE(ErrorOf(s.bytes).find("nested deeper"), std::string::npos);
}

TEST(NrbfReader, EveryTruncationOfAValidStreamIsAnError) {
    tsl::ordered_map<std::string, List<double>> value{{"a", {1.5, 2}}, {"b", {}}};
    std::string bytes = Serialize(value);
    // The whole stream must read first; otherwise the loop would prove nothing, as a broken stream
    // could throw at any length.
    EXPECT_EQ((Deserialize<decltype(value)>(bytes)), value);
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(NrbfReader::Read(bytes.substr(0, n)), NrbfError) << n;
}

TEST(NrbfReader, SeedCorpusReadsWithoutCrashing) {
    // The fuzzer's seeds, replayed: each is either a stream or a clean error.
    namespace fs = std::filesystem;
    fs::path corpus = fs::path(NURO_SOURCE_DIR) / "fuzz" / "corpus" / "nrbf";
    size_t seen = 0;
    for (const auto &entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An NrbfError at any of the three steps is accepted; any other exception escapes and
        // fails the test.
        try {
            Graph g = NrbfReader::Read(bytes);
            NrbfReader::Read(NrbfWriter::Write(g));
            NrbfDump::ToJson(g);
        } catch (const NrbfError &) {
        }
        ++seen;
    }
    // An empty directory would otherwise pass without having tested anything.
    EXPECT_GT(seen, 0u);
}
