#pragma once
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"
#include "host/codec/nrbf/DirectReader.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/reflect/ValueTraits.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// How the value holders travel: in streams as class records with the one member InternalData (the stored
// text, not the value, so a damaged holder stays damaged rather than turning into something else), and in
// reflected records (tables, developer panels) by their plain value.
namespace NuroGame {

// The library the game's own classes are recorded in.
inline constexpr const char *kGameLibrary = "Assembly-CSharp";

template <class H> struct HolderSerialName;
template <> struct HolderSerialName<Xint> { static constexpr const char *value = "NuroGame.Xint"; };
template <> struct HolderSerialName<Xfloat> { static constexpr const char *value = "NuroGame.Xfloat"; };
template <> struct HolderSerialName<Xbool> { static constexpr const char *value = "NuroGame.Xbool"; };

template <class H> struct HolderNrbf {
    static std::shared_ptr<const host::nrbf::ClassInfo> Layout() {
        static const auto layout = [] {
            auto info = std::make_shared<host::nrbf::ClassInfo>();
            info->name = HolderSerialName<H>::value;
            info->library = kGameLibrary;
            info->memberNames = {"InternalData"};
            info->memberTypes = {host::nrbf::TypeRef::String()};
            return std::shared_ptr<const host::nrbf::ClassInfo>(info);
        }();
        return layout;
    }
    static host::nrbf::TypeRef Type() { return host::nrbf::TypeRef::Class(HolderSerialName<H>::value, kGameLibrary); }
    static host::nrbf::Value Write(host::nrbf::Graph &g, const H &v) {
        host::nrbf::ClassObject *c = g.NewClass(Layout());
        c->values[0] = g.NewString(v.InternalData);
        return c;
    }
    static void Read(const host::nrbf::Value &value, H &out) {
        host::nrbf::ClassObject *c = value.AsClass();
        if (!c || !SameClass(c->Name()))
            host::nrbf::ThrowMismatch(HolderSerialName<H>::value, value);
        out.InternalData.clear();
        if (const host::nrbf::Value *data = FindData(*c))
            host::nrbf::NrbfTraits<std::string>::Read(*data, out.InternalData);
    }

private:
    // Streams written by the original runtime name the class with or without its namespace, and the member
    // inherited from the generic base as "Xvalue`1+InternalData".
    static bool SameClass(std::string_view name) {
        std::string_view full = HolderSerialName<H>::value;
        return name == full || name == full.substr(full.find('.') + 1);
    }
    template <class Names> static int DataIndex(const Names &names) {
        for (size_t i = 0; i < names.size(); ++i)
            if (std::string_view(names[i]) == "InternalData")
                return static_cast<int>(i);
        for (size_t i = 0; i < names.size(); ++i) {
            std::string_view n = names[i];
            if (n.size() > 13 && n.substr(n.size() - 13) == "+InternalData")
                return static_cast<int>(i);
        }
        return -1;
    }
    static const host::nrbf::Value *FindData(const host::nrbf::ClassObject &c) {
        int i = DataIndex(c.info->memberNames);
        return i >= 0 && static_cast<size_t>(i) < c.values.size() ? &c.values[static_cast<size_t>(i)] : nullptr;
    }

public:
    // The same, read straight from a stream: which member holds the text is worked out once per layout.
    static void ReadDirect(host::nrbf::DirectClass &c, H &out) {
        const int data =
            c.Plan(&HolderSerialName<H>::value, [](const host::nrbf::DirectLayout &l, std::vector<int32_t> &p) {
                p = {SameClass(l.name) ? DataIndex(l.memberNames) : -2};
            })[0];
        if (data == -2)
            c.GiveUp();
        out.InternalData.clear();
        for (size_t i = 0; i < c.Count(); ++i) {
            if (static_cast<int>(i) == data)
                c.Read(i, out.InternalData);
            else
                c.Skip(i);
        }
    }
};

template <class H, class T> struct HolderReflect {
    static const host::reflect::TypeInfo &Type() {
        static const host::reflect::TypeInfo info{std::string(HolderSerialName<H>::value).substr(9),
                                                  host::reflect::TypeKind::Value};
        return info;
    }
    static std::string ToText(const H &v) { return v.ToString(); }
    static bool FromText(std::string_view text, H &out) {
        auto parsed = H().ConvertFromString(text);
        if (!parsed)
            return false;
        out = H(*parsed);
        return true;
    }
    // A table cell is the plain value: a JSON number or boolean, or its text, which is stored as it stands
    // (a cell that is no number then reads as the default, as in the packed tables).
    static void FromJson(const host::reflect::Json &json, H &out) {
        if (json.is_string()) {
            out = H(Xvalue<T>::TableToEncrypt(json.template get<std::string>()));
            return;
        }
        T v{};
        host::reflect::ValueTraits<T>::FromJson(json, v);
        out = H(v);
    }
    static host::reflect::Json ToJson(const H &v) { return v.Value(); }
};

} // namespace NuroGame

template <> struct host::nrbf::NrbfTraits<NuroGame::Xint> : NuroGame::HolderNrbf<NuroGame::Xint> {};
template <> struct host::nrbf::NrbfTraits<NuroGame::Xfloat> : NuroGame::HolderNrbf<NuroGame::Xfloat> {};
template <> struct host::nrbf::NrbfTraits<NuroGame::Xbool> : NuroGame::HolderNrbf<NuroGame::Xbool> {};
template <> struct host::reflect::ValueTraits<NuroGame::Xint> : NuroGame::HolderReflect<NuroGame::Xint, int> {};
template <> struct host::reflect::ValueTraits<NuroGame::Xfloat> : NuroGame::HolderReflect<NuroGame::Xfloat, float> {};
template <> struct host::reflect::ValueTraits<NuroGame::Xbool> : NuroGame::HolderReflect<NuroGame::Xbool, bool> {};
