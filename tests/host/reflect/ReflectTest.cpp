/*
 * Checks the reflection layer that lets code handle a record's fields by name, as typed values,
 * text, JSON or stream members. GenusRow has fields of many kinds, and Sample() gives it one known
 * content that the text, JSON and stream cases share. Tests fetch a RecordInfo with RecordOf or
 * through the Registry, look up a FieldInfo, and pass it the address of a row to read or change.
 * The last part adds a type with its own ValueTraits, declared before the record that uses it.
 */
#include "TestHolder.h"

#include "host/codec/nrbf/Nrbf.h"
#include "host/log/Log.h"

#include <gtest/gtest.h>

namespace testrows {

// The gap before 7 makes the value differ from the position, so reading the text "7" has to go by
// value.
enum class Style { Value = 0, Scale = 1, SuitID = 7 };
NURO_REFLECT_ENUM(Style, "TestRows.Genus+Style", kLibrary, Value, Scale, SuitID)

struct Part {
    int slot = 0;
    std::string label;
    bool operator==(const Part &) const = default;
};
NURO_REFLECT(Part, "TestRows.Part", kLibrary, slot, label)

struct GenusRow {
    // The defaults matter too: a record made through Create() is compared with a plain GenusRow{}.
    int GenusID = 0;
    std::string Desc;
    TestInt Weight;
    std::vector<TestInt> Values;
    std::vector<std::string> Names;
    float Scale = 0;
    bool Enabled = false;
    int64_t Stamp = 0;
    Style Kind = Style::Value;
    host::DateTime When;
    std::vector<Part> Parts;
    bool operator==(const GenusRow &) const = default;
};
// The order of this list is the order the tests expect from Fields(), and GenusID must be the
// first key in the JSON.
NURO_REFLECT(GenusRow, "TestRows.GenusRow", kLibrary, GenusID, Desc, Weight, Values, Names, Scale, Enabled, Stamp, Kind,
             When, Parts)

struct Impostor {
    int x = 0;
};
// Claims the serial name of GenusRow on purpose, to give the registry a conflict to refuse.
NURO_REFLECT(Impostor, "TestRows.GenusRow", kLibrary, x)

} // namespace testrows

using namespace host::reflect;
using testrows::GenusRow;
using testrows::TestInt;

namespace {

// These values are repeated as text and as JSON in the tests below, so a change here has to be
// made there too. They include a negative holder, an empty string inside an array, and a Stamp of
// 2^40, which needs more than 32 bits.
GenusRow Sample() {
    GenusRow r;
    r.GenusID = 4;
    r.Desc = "攻击";
    r.Weight = TestInt(2);
    r.Values = {TestInt(1), TestInt(-6)};
    r.Names = {"a", ""};
    r.Scale = 0.1f;
    r.Enabled = true;
    r.Stamp = 1LL << 40;
    r.Kind = testrows::Style::SuitID;
    r.When = host::DateTime(638000000000000000, host::DateTimeKind::Utc);
    r.Parts = {{1, "head"}, {2, "hand"}};
    return r;
}

} // namespace

TEST(Reflect, FieldsComeInDeclaredOrderWithTheirTypes) {
    const RecordInfo &info = RecordOf<GenusRow>();
    EXPECT_EQ(info.Name(), "GenusRow");
    EXPECT_EQ(info.SerialName(), "TestRows.GenusRow");
    std::vector<std::string> names;
    for (const FieldInfo *f : info.Fields())
        names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"GenusID", "Desc", "Weight", "Values", "Names", "Scale", "Enabled",
                                               "Stamp", "Kind", "When", "Parts"}));
    EXPECT_EQ(info.Find("Weight")->Type().name, "TestInt");
    EXPECT_EQ(info.Find("Values")->Type().kind, TypeKind::Array);
    EXPECT_EQ(info.Find("Values")->Type().element->name, "TestInt");
    EXPECT_EQ(info.Find("Kind")->Type().kind, TypeKind::Enum);
    EXPECT_EQ(info.Find("Parts")->Type().element->kind, TypeKind::Record);
    EXPECT_EQ(info.Find("weight"), nullptr); // names are exact
}

TEST(Reflect, RegistryFindsRecordsByEitherNameAndRefusesASecondOwner) {
    // Comparing addresses shows that both names lead to the one shared RecordInfo, not to an equal
    // copy.
    EXPECT_EQ(Registry::Find("GenusRow"), &RecordOf<GenusRow>());
    EXPECT_EQ(Registry::Find("TestRows.GenusRow"), &RecordOf<GenusRow>());
    EXPECT_EQ(Registry::Find("Nothing"), nullptr);
    // The impostor claims a serial name already taken, so it stays out.
    EXPECT_EQ(Registry::Find("Impostor"), nullptr);
    // Adding the same record again counts as success; only a different record under a taken name
    // is refused.
    EXPECT_TRUE(Registry::Add(RecordOf<GenusRow>()));
    std::vector<std::string> logged;
    int sink = host::Log::AddSink([&](host::LogLevel, std::string_view t) { logged.emplace_back(t); });
    EXPECT_FALSE(Registry::Add(RecordOf<testrows::Impostor>()));
    // The sink writes to the local vector by reference, so it is removed before the ASSERT below,
    // which can leave the function early.
    host::Log::RemoveSink(sink);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("TestRows.GenusRow"), std::string::npos);
}

TEST(Reflect, GetSetAndTextFormsGoThroughTheFieldType) {
    const RecordInfo &info = RecordOf<GenusRow>();
    GenusRow r = Sample();
    struct Case {
        const char *field;
        std::string text;
    };
    const std::vector<Case> texts = {{"GenusID", "4"},          {"Desc", "攻击"},
                                     {"Weight", "2"},           {"Values", "[1,-6]"},
                                     {"Names", "[\"a\",\"\"]"}, {"Scale", "0.1"},
                                     {"Enabled", "True"},       {"Stamp", "1099511627776"},
                                     {"Kind", "SuitID"},        {"When", r.When.ToString("o")}};
    for (const Case &c : texts) {
        EXPECT_EQ(info.Find(c.field)->ToText(&r), c.text) << c.field;
    }

    // any_cast throws when the stored type is not exactly TestInt, so this line also checks the
    // type that Get returns.
    EXPECT_EQ(std::any_cast<TestInt>(info.Find("Weight")->Get(&r)).Value(), 2);
    EXPECT_TRUE(info.Find("Weight")->Set(&r, TestInt(9)));
    EXPECT_EQ(r.Weight.Value(), 9);
    EXPECT_FALSE(info.Find("Weight")->Set(&r, 9)); // an int is not a holder
    EXPECT_EQ(r.Weight.Value(), 9);

    struct Parse {
        const char *field;
        const char *text;
        bool ok;
    };
    // The text 2147483648 is one more than an int can hold. "1,5" shows that a comma is not taken
    // as a decimal point, and an enumeration accepts either a name or a number.
    const std::vector<Parse> parses = {
        {"GenusID", " 12 ", true},
        {"GenusID", "+3", true},
        {"GenusID", "12x", false},
        {"GenusID", "", false},
        {"GenusID", "2147483648", false},
        {"Enabled", "tRUE", true},
        {"Enabled", "yes", false},
        {"Scale", "1e-3", true},
        {"Scale", "1,5", false},
        {"Kind", "Scale", true},
        {"Kind", "7", true},
        {"Kind", "Bogus", false},
        {"Weight", "-4", true},
        {"Values", "[3]", true},
        {"Values", "[\"x\"]", false},
        {"When", "2024-05-06 07:08:09", true},
        {"When", "tomorrow", false},
    };
    for (const Parse &p : parses) {
        // Each case works on its own copy, so r stays as the reference for showing that a failed
        // parse changed nothing.
        GenusRow copy = r;
        EXPECT_EQ(info.Find(p.field)->FromText(&copy, p.text), p.ok) << p.field << " <- " << p.text;
        if (!p.ok) {
            EXPECT_EQ(copy, r) << "a failed parse changed " << p.field;
        }
    }
    GenusRow copy = r;
    info.Find("Kind")->FromText(&copy, "7");
    EXPECT_EQ(copy.Kind, testrows::Style::SuitID);
    info.Find("Values")->FromText(&copy, "[3]");
    // The sample had two elements, so a single 3 shows that parsing replaces the array and does
    // not append to it.
    EXPECT_EQ(copy.Values, std::vector<TestInt>{TestInt(3)});
}

TEST(Reflect, ArrayElementsAreReadAndSetByIndex) {
    const FieldInfo *values = RecordOf<GenusRow>().Find("Values");
    const FieldInfo *desc = RecordOf<GenusRow>().Find("Desc");
    GenusRow r = Sample();
    EXPECT_EQ(values->Count(&r), 2u);
    EXPECT_EQ(values->ElementToText(&r, 1), "-6");
    EXPECT_TRUE(values->SetElementFromText(&r, 1, "15"));
    EXPECT_EQ(r.Values[1].Value(), 15);
    EXPECT_TRUE(values->SetElement(&r, 0, TestInt(8)));
    EXPECT_EQ(std::any_cast<TestInt>(values->GetElement(&r, 0)).Value(), 8);
    // Out of range, wrong element type, unparsable text, not an array: nothing changes.
    EXPECT_FALSE(values->SetElementFromText(&r, 2, "1"));
    // The index is valid and the number equals the one already stored, so the refusal can only
    // come from the type: a plain int is not a TestInt.
    EXPECT_FALSE(values->SetElement(&r, 0, 8));
    EXPECT_FALSE(values->SetElementFromText(&r, 0, "x"));
    // An index past the end gives an empty any and does not throw.
    EXPECT_FALSE(values->GetElement(&r, 5).has_value());
    // A string is not treated as an array of characters, so it counts no elements.
    EXPECT_EQ(desc->Count(&r), 0u);
    EXPECT_FALSE(desc->SetElementFromText(&r, 0, "x"));
    EXPECT_EQ(r.Values.size(), 2u);
    EXPECT_EQ(r.Values[0].Value(), 8);
}

TEST(Reflect, JsonReadsPlainCellsAndNamesTheFieldThatDoesNotFit) {
    const RecordInfo &info = RecordOf<GenusRow>();
    GenusRow r;
    // The date is spliced in from Sample() because its text form is produced by ToString; the raw
    // string stops just after the opening quote of the value and resumes with the closing one.
    info.FromJson(&r, Json::parse(R"({"GenusID": 4, "Desc": "攻击", "Weight": 2, "Values": [1, -6],
        "Names": ["a", ""], "Scale": 0.1, "Enabled": true, "Stamp": 1099511627776, "Kind": "SuitID",
        "When": ")" + Sample().When.ToString("o") +
                                  R"(", "Parts": [{"slot": 1, "label": "head"}, {"slot": 2, "label": "hand"}]})"));
    EXPECT_EQ(r, Sample());
    EXPECT_EQ(info.ToJson(&r)["Values"], Json::parse("[1,-6]"));
    // Keys in alphabetical order would begin with Desc, so this shows that the JSON keeps the
    // declared order.
    EXPECT_EQ(info.ToJson(&r).begin().key(), "GenusID");

    struct Bad {
        const char *json;
        const char *message;
    };
    // Messages build a path from the outside in: the field, then the element index, then the inner
    // complaint, as in "field Values: element 1: expected a whole number". 3000000000 is whole but
    // too large for an int, and gets the same message as 4.5.
    const std::vector<Bad> bad = {
        {R"({"GenusID": "4"})", "field GenusID: expected a whole number (int), found a text \"4\""},
        {R"({"GenusID": 4.5})", "field GenusID: expected a whole number"},
        {R"({"GenusID": 3000000000})", "field GenusID: expected a whole number"},
        {R"({"Weight": true})", "field Weight: expected a whole number"},
        {R"({"Values": [1, "x"]})", "field Values: element 1: expected a whole number"},
        {R"({"Values": 3})", "field Values: expected an array of TestInt"},
        {R"({"Enabled": 1})", "field Enabled: expected a boolean, found a number 1"},
        {R"({"Desc": 5})", "field Desc: expected a text"},
        {R"({"Kind": "Nope"})", "field Kind: expected an enumerator"},
        {R"({"Parts": [{"slot": 1, "size": 2}]})", "field Parts: element 0: Part has no field size"},
        {R"({"Bogus": 1})", "GenusRow has no field Bogus"},
        {R"([1])", "GenusRow: expected an object"},
    };
    for (const Bad &b : bad) {
        GenusRow row;
        try {
            info.FromJson(&row, Json::parse(b.json));
            ADD_FAILURE() << b.json << " was accepted";
        } catch (const ReflectError &e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << b.json << ": " << e.what();
        }
    }
    // A text or array field may hold nothing.
    GenusRow empty = Sample();
    // Starting from a filled row shows that null clears a field; on a fresh row it would look the
    // same as leaving it alone.
    info.FromJson(&empty, Json::parse(R"({"Desc": null, "Values": null})"));
    EXPECT_EQ(empty.Desc, "");
    EXPECT_TRUE(empty.Values.empty());
}

TEST(Reflect, RecordsRoundTripThroughStreamsAndCopies) {
    GenusRow r = Sample();
    std::string bytes = host::nrbf::Serialize(r);
    EXPECT_EQ(host::nrbf::Deserialize<GenusRow>(bytes), r);
    auto copy = RecordOf<GenusRow>().Copy(&r);
    // Copy returns an untyped pointer, so the cast has to name the same type as the RecordOf call.
    EXPECT_EQ(*static_cast<GenusRow *>(copy.get()), r);
    auto fresh = RecordOf<GenusRow>().Create();
    EXPECT_EQ(*static_cast<GenusRow *>(fresh.get()), GenusRow{});
    // Another class in the stream is a type error, not a silent default.
    EXPECT_THROW(host::nrbf::Deserialize<testrows::Part>(bytes), host::nrbf::NrbfError);
}

// The recipe for a holder whose state sits in a base class: the record mapping gives the stream form
// (one InternalData member), a full ValueTraits specialisation gives the plain-value JSON and text.
namespace testrows {

// The type parameter is not used inside; it only makes each instantiation a separate base class.
template <class T> struct HolderBase {
    std::string InternalData;
    virtual ~HolderBase() = default;
};
struct DerivedInt : HolderBase<int> {
    // Written out because a defaulted comparison would also compare the base, which has no
    // operator==, and would be deleted.
    bool operator==(const DerivedInt &o) const { return InternalData == o.InternalData; }
};
NURO_REFLECT(DerivedInt, "TestRows.DerivedInt", kLibrary, InternalData)

} // namespace testrows

// C++ requires a specialisation to be declared before anything uses the general template for this
// type, so it stands ahead of UsesDerived. It is written outside testrows because it belongs to
// host::reflect.
template <> struct host::reflect::ValueTraits<testrows::DerivedInt> {
    static const TypeInfo &Type() {
        // A function-level static is built once and lives until the program ends, so the returned
        // reference stays valid.
        static const TypeInfo info{"DerivedInt", TypeKind::Value};
        return info;
    }
    static std::string ToText(const testrows::DerivedInt &v) {
        // Data that is not valid Base64 reads as an empty text and raises no error.
        return host::Base64::Decode(v.InternalData).value_or("");
    }
    static bool FromText(std::string_view text, testrows::DerivedInt &out) {
        out.InternalData = host::Base64::Encode(text);
        return true;
    }
    static void FromJson(const Json &json, testrows::DerivedInt &out) {
        int v = 0;
        // Going through the int traits gives the same checks and errors as a plain int field. They
        // throw before out is written, so a bad cell leaves the holder as it was.
        ValueTraits<int>::FromJson(json, v);
        out.InternalData = host::Base64::Encode(std::to_string(v));
    }
    static Json ToJson(const testrows::DerivedInt &v) { return ToText(v); }
};

namespace testrows {
struct UsesDerived {
    int id = 0;
    std::vector<DerivedInt> values;
};
NURO_REFLECT(UsesDerived, "TestRows.UsesDerived", kLibrary, id, values)
} // namespace testrows

TEST(Reflect, AHolderWithItsStateInABaseClassMapsThroughTheRecordAndItsOwnTraits) {
    const RecordInfo &info = RecordOf<testrows::UsesDerived>();
    testrows::UsesDerived row;
    info.FromJson(&row, Json::parse(R"({"id": 1, "values": [2, 6]})"));
    ASSERT_EQ(row.values.size(), 2u);
    // The number becomes its decimal text before encoding: 2 is the single character "2", which is
    // "Mg==" in Base64.
    EXPECT_EQ(row.values[0].InternalData, "Mg==");
    EXPECT_EQ(info.Find("values")->ElementToText(&row, 1), "6");
    // Reading into a Graph shows the stream's actual shape, which a typed round trip would hide if
    // writer and reader shared a mistake. The graph is kept in a variable because the pointers
    // below lead into it.
    host::nrbf::Graph g = host::nrbf::NrbfReader::Read(host::nrbf::Serialize(row));
    host::nrbf::ArrayObject *values = g.root.AsClass()->Member("values")->AsArray();
    EXPECT_EQ(values->element.name, "TestRows.DerivedInt");
    // In the stream each element is an object with an InternalData member, not a bare number; 6 is
    // stored there as "Ng==".
    EXPECT_EQ(values->values[1].AsClass()->Member("InternalData")->AsString()->value, "Ng==");
    auto back = host::nrbf::Deserialize<testrows::UsesDerived>(host::nrbf::Serialize(row));
    // UsesDerived has no operator==, so only the values are compared.
    EXPECT_EQ(back.values, row.values);
}
