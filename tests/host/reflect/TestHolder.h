/*
 * Keeps a whole number as Base64 text and plugs it into two trait templates. ValueTraits goes
 * through plain int: text and JSON are parsed by the int traits and re-encoded by the constructor,
 * and Value() decodes on the way out. NrbfTraits never looks at the number and moves the stored
 * string as it is, as the one member of a class record.
 */
#pragma once
#include "host/codec/Base64.h"
#include "host/reflect/Reflect.h"

#include <string>

// A value holder as the game's are: one member InternalData, the Base64 of the value's text. It proves
// that a type outside host can be a field of reflected records, in streams and in JSON, through its own
// trait specialisations.
namespace testrows {

inline constexpr const char *kLibrary = "TestRows, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct TestInt {
    // TestInt(42) stores the text "42", which is "NDI=".
    std::string InternalData;

    TestInt() = default;
    explicit TestInt(int v) : InternalData(host::Base64::Encode(std::to_string(v))) {}
    // Text that does not decode, or does not parse as an int, reads as 0 rather than failing.
    int Value() const {
        auto text = host::Base64::Decode(InternalData);
        int v = 0;
        return text && host::reflect::ValueTraits<int>::FromText(*text, v) ? v : 0;
    }
    // Compares the stored text, not the number: a default holder is empty and so differs from
    // TestInt(0), which holds "MA==".
    bool operator==(const TestInt &other) const { return InternalData == other.InternalData; }
};

} // namespace testrows

template <> struct host::reflect::ValueTraits<testrows::TestInt> {
    static const TypeInfo &Type() {
        static const TypeInfo info{"TestInt", TypeKind::Value};
        return info;
    }
    static std::string ToText(const testrows::TestInt &v) { return std::to_string(v.Value()); }
    static bool FromText(std::string_view text, testrows::TestInt &out) {
        int v = 0;
        // On failure out keeps its old value.
        if (!ValueTraits<int>::FromText(text, v))
            return false;
        out = testrows::TestInt(v);
        return true;
    }
    // A table cell is a plain number; the holder turns it into its stored form.
    static void FromJson(const Json &json, testrows::TestInt &out) {
        int v = 0;
        ValueTraits<int>::FromJson(json, v);
        out = testrows::TestInt(v);
    }
    static Json ToJson(const testrows::TestInt &v) { return v.Value(); }
};

template <> struct host::nrbf::NrbfTraits<testrows::TestInt> {
    static std::shared_ptr<const ClassInfo> Layout() {
        static const auto layout = [] {
            auto info = std::make_shared<ClassInfo>();
            info->name = "TestRows.TestInt";
            info->library = testrows::kLibrary;
            info->memberNames = {"InternalData"};
            info->memberTypes = {TypeRef::String()};
            return std::shared_ptr<const ClassInfo>(info);
        }();
        return layout;
    }
    static TypeRef Type() { return TypeRef::Class("TestRows.TestInt", testrows::kLibrary); }
    static Value Write(Graph &g, const testrows::TestInt &v) {
        ClassObject *c = g.NewClass(Layout());
        // Index 0 is the place of InternalData in Layout()'s memberNames; the two must stay in
        // step.
        c->values[0] = g.NewString(v.InternalData);
        return c;
    }
    static void Read(const Value &value, testrows::TestInt &out) {
        ClassObject *c = value.AsClass();
        if (!c || c->Name() != "TestRows.TestInt")
            ThrowMismatch("TestRows.TestInt", value);
        // Found by name, so its position is free; if absent, out ends up empty.
        const Value *data = c->Member("InternalData");
        out.InternalData.clear();
        if (data)
            NrbfTraits<std::string>::Read(*data, out.InternalData);
    }
    static void ReadDirect(DirectClass &c, testrows::TestInt &out) {
        static const char owner = 0;
        const int data = c.Plan(&owner, [](const DirectLayout &l, std::vector<int32_t> &p) {
            // The plan is one number: the member's index, -1 when the class lacks it, -2 when the
            // class is another one. Members {"A", "InternalData"} give 1.
            int at = -1;
            for (size_t i = 0; i < l.memberNames.size() && at < 0; ++i)
                if (l.memberNames[i] == "InternalData")
                    at = static_cast<int>(i);
            p = {l.name == "TestRows.TestInt" ? at : -2};
        })[0];
        if (data == -2)
            c.GiveUp();
        out.InternalData.clear();
        // Each member is either read or skipped, in order; with -1 no index matches and all are
        // skipped.
        for (size_t i = 0; i < c.Count(); ++i) {
            if (static_cast<int>(i) == data)
                c.Read(i, out.InternalData);
            else
                c.Skip(i);
        }
    }
};
