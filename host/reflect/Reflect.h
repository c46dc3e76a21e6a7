#pragma once
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/reflect/EnumInfo.h"
#include "host/reflect/FieldInfo.h"
#include "host/reflect/RecordInfo.h"
#include "host/reflect/Registry.h"
#include "host/reflect/ValueTraits.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

// Declares a record's fields once, in declared order, after the struct and in its namespace:
//
//   struct LootRow { std::string Key; Holder Min; std::vector<Holder> Weights; };
//   NURO_REFLECT(LootRow, "Game.LootRow", kGameLibrary, Key, Min, Weights)
//
// The second and third arguments are the serialiser's class name and the library (assembly display
// name, such as "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") its class records carry; an
// empty library makes it a system class. The record is registered with host::reflect::Registry, mapped to and from
// streams, read from JSON and printed as text.
#define NURO_REFLECT(Type, SerialName, Library, ...)                                                                   \
    [[maybe_unused]] inline const ::host::reflect::RecordInfo &NuroReflectRecord(const Type *) {                       \
        static const ::host::reflect::TypedRecord<Type> info(                                                          \
            #Type, SerialName, Library,                                                                                \
            ::host::reflect::MakeFields(NURO_REFLECT_FOR_EACH(NURO_REFLECT_FIELD_, Type, __VA_ARGS__)));               \
        return info;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool NURO_REFLECT_CAT_(nuroReflectRegistered, __COUNTER__) =                         \
        ::host::reflect::Registry::Add(NuroReflectRecord(static_cast<const Type *>(nullptr)));

// Declares an enumeration's serialiser names and its enumerators, after the enum and in its namespace
// (for an enum nested in a class, in the class's namespace, naming it Outer::Inner):
//   NURO_REFLECT_ENUM(Panel::Style, "Game.Panel+Style", kGameLibrary, Left, Right)
// A field of the enum is stored as its underlying number; the enum standing alone (a saved value) is
// boxed as its class with the one member value__, as the runtime boxes enumerations.
#define NURO_REFLECT_ENUM(Type, SerialName, Library, ...)                                                              \
    [[maybe_unused]] inline const ::host::reflect::EnumInfo &NuroReflectEnum(const Type *) {                           \
        static const ::host::reflect::EnumInfo info{                                                                   \
            #Type, SerialName, Library, {NURO_REFLECT_FOR_EACH(NURO_REFLECT_ENUMERATOR_, Type, __VA_ARGS__)}};         \
        return info;                                                                                                   \
    }

#define NURO_REFLECT_FIELD_(Type, field) ::host::reflect::MakeField<Type>(#field, &Type::field)
#define NURO_REFLECT_ENUMERATOR_(Type, e)                                                                              \
    ::host::reflect::EnumInfo::Entry {                                                                                 \
#e, static_cast < int64_t>(Type::e)                                                                            \
    }
#define NURO_REFLECT_CAT2_(a, b) a##b
#define NURO_REFLECT_CAT_(a, b) NURO_REFLECT_CAT2_(a, b)

// A comma-separated macro(arg, x) for every x, up to 256 of them.
#define NURO_REFLECT_PARENS_ ()
#define NURO_REFLECT_EXPAND_(...)                                                                                      \
    NURO_REFLECT_EXPAND3_(NURO_REFLECT_EXPAND3_(NURO_REFLECT_EXPAND3_(NURO_REFLECT_EXPAND3_(__VA_ARGS__))))
#define NURO_REFLECT_EXPAND3_(...)                                                                                     \
    NURO_REFLECT_EXPAND2_(NURO_REFLECT_EXPAND2_(NURO_REFLECT_EXPAND2_(NURO_REFLECT_EXPAND2_(__VA_ARGS__))))
#define NURO_REFLECT_EXPAND2_(...)                                                                                     \
    NURO_REFLECT_EXPAND1_(NURO_REFLECT_EXPAND1_(NURO_REFLECT_EXPAND1_(NURO_REFLECT_EXPAND1_(__VA_ARGS__))))
#define NURO_REFLECT_EXPAND1_(...) __VA_ARGS__
#define NURO_REFLECT_FOR_EACH(macro, arg, ...)                                                                         \
    __VA_OPT__(NURO_REFLECT_EXPAND_(NURO_REFLECT_FOR_EACH_HELPER_(macro, arg, __VA_ARGS__)))
#define NURO_REFLECT_FOR_EACH_HELPER_(macro, arg, a1, ...)                                                             \
    macro(arg, a1) __VA_OPT__(, NURO_REFLECT_FOR_EACH_AGAIN_ NURO_REFLECT_PARENS_(macro, arg, __VA_ARGS__))
#define NURO_REFLECT_FOR_EACH_AGAIN_() NURO_REFLECT_FOR_EACH_HELPER_

namespace host::reflect {

// R is the record; the member may be declared in a base class of it (a holder's InternalData).
template <class R, class M, class B> std::unique_ptr<FieldInfo> MakeField(const char *name, M B::*member) {
    static_assert(Reflectable<M>, "a reflected field's type needs host::reflect::ValueTraits");
    M R::*own = member;
    return std::make_unique<TypedField<R, M>>(name, own);
}

template <class... F> std::vector<std::unique_ptr<FieldInfo>> MakeFields(F &&...fields) {
    std::vector<std::unique_ptr<FieldInfo>> out;
    out.reserve(sizeof...(F));
    (out.push_back(std::forward<F>(fields)), ...);
    return out;
}

// Found by argument-dependent lookup next to the record or enum.
void NuroReflectRecord() = delete;
void NuroReflectEnum() = delete;

template <class T>
concept ReflectedRecord = std::is_class_v<T> && requires(const T *p) {
    { NuroReflectRecord(p) } -> std::convertible_to<const RecordInfo &>;
};
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(const T *p) {
    { NuroReflectEnum(p) } -> std::convertible_to<const EnumInfo &>;
};

template <ReflectedRecord T> const RecordInfo &RecordOf() {
    return NuroReflectRecord(static_cast<const T *>(nullptr));
}
template <ReflectedEnum T> const EnumInfo &EnumOf() {
    return NuroReflectEnum(static_cast<const T *>(nullptr));
}

// A record held in a field of another: its JSON is an object of its fields, its text that JSON.
template <class T> struct ValueTraits<T, std::enable_if_t<ReflectedRecord<T>>> {
    static const TypeInfo &Type() {
        static const TypeInfo info{RecordOf<T>().Name(), TypeKind::Record};
        return info;
    }
    static std::string ToText(const T &v) { return ToJson(v).dump(); }
    static bool FromText(std::string_view text, T &out) {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded())
            return false;
        T v{};
        try {
            RecordOf<T>().FromJson(&v, json);
        } catch (const ReflectError &) {
            return false;
        }
        out = std::move(v);
        return true;
    }
    static void FromJson(const Json &json, T &out) { RecordOf<T>().FromJson(&out, json); }
    static Json ToJson(const T &v) { return RecordOf<T>().ToJson(&v); }
};

// An enumerator prints as its name; it reads from its name or its number (text and JSON alike).
template <class T> struct ValueTraits<T, std::enable_if_t<ReflectedEnum<T>>> {
    using U = std::underlying_type_t<T>;
    static const TypeInfo &Type() {
        static const TypeInfo info{EnumOf<T>().name, TypeKind::Enum};
        return info;
    }
    static std::string ToText(const T &v) {
        const EnumInfo::Entry *e = EnumOf<T>().Find(static_cast<int64_t>(v));
        return e ? e->name : std::to_string(static_cast<int64_t>(v));
    }
    static bool FromText(std::string_view text, T &out) {
        text = TrimText(text);
        if (const EnumInfo::Entry *e = EnumOf<T>().Find(text)) {
            out = static_cast<T>(e->value);
            return true;
        }
        U n{};
        if (!ValueTraits<U>::FromText(text, n))
            return false;
        out = static_cast<T>(n);
        return true;
    }
    static void FromJson(const Json &json, T &out) {
        if (json.is_string()) {
            if (!FromText(json.get<std::string>(), out))
                ThrowJsonMismatch("an enumerator of " + EnumOf<T>().name, json);
            return;
        }
        U n{};
        ValueTraits<U>::FromJson(json, n);
        out = static_cast<T>(n);
    }
    static Json ToJson(const T &v) { return ToText(v); }
};

} // namespace host::reflect

namespace host::nrbf {

template <class T> struct NrbfTraits<T, std::enable_if_t<reflect::ReflectedRecord<T>>> {
    static TypeRef Type() { return reflect::RecordOf<T>().NrbfType(); }
    static Value Write(Graph &g, const T &v) { return reflect::RecordOf<T>().WriteNrbf(g, &v); }
    static void Read(const Value &value, T &out) { reflect::RecordOf<T>().ReadNrbf(value, &out); }
    static void ReadDirect(DirectClass &c, T &out) { reflect::RecordOf<T>().ReadDirect(c, &out, false); }
};

template <class T> struct NrbfTraits<T, std::enable_if_t<reflect::ReflectedEnum<T>>> {
    using U = std::underlying_type_t<T>;
    static TypeRef Type() {
        // Declared as its underlying primitive, named as itself where generic arguments name it.
        TypeRef t = NrbfTraits<U>::Type();
        t.name = reflect::EnumOf<T>().serialName;
        t.library = reflect::EnumOf<T>().library;
        return t;
    }
    static Value Write(Graph &g, const T &v) { return NrbfTraits<U>::Write(g, static_cast<U>(v)); }
    static Value Box(Graph &g, const T &v) {
        static const auto layout = [] {
            auto info = std::make_shared<ClassInfo>();
            info->name = reflect::EnumOf<T>().serialName;
            info->library = reflect::EnumOf<T>().library;
            info->memberNames = {"value__"};
            info->memberTypes = {NrbfTraits<U>::Type()};
            return std::shared_ptr<const ClassInfo>(info);
        }();
        ClassObject *box = g.NewClass(layout, true);
        box->values[0] = Write(g, v);
        return box;
    }
    static void Read(const Value &value, T &out) {
        U n{};
        NrbfTraits<U>::Read(value, n);
        out = static_cast<T>(n);
    }
};

} // namespace host::nrbf
