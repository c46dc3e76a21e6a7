#pragma once
// The reader's definitions; included only by the row sources (through NURO_TABLE), which instantiate it.
#include <charconv>
#include <mutex>

#include "host/log/Log.h"
#include "host/scene/Resources.h"
#include "tables/framework/ModifyExcelModule.h"
#include "host/reflect/Reflect.h"
#include "tables/framework/TableCodec.h"
#include "tables/framework/TableRegistry.h"
#include "tables/framework/TableRow.h"
#include "tables/framework/TableText.h"

namespace NuroGame {

namespace tabledetail {

// Given by NURO_TABLE in the row's source, before the reader is instantiated there.
template <class Row> std::string_view RowName();

template <class T> struct Element {
    using type = void;
};
template <class T> struct Element<std::vector<T>> {
    using type = T;
};

template <class T> constexpr TableFieldKind KindOf() {
    if constexpr (std::is_same_v<T, std::string>) return TableFieldKind::Text;
    else if constexpr (std::is_same_v<T, Xint>) return TableFieldKind::Xint;
    else if constexpr (std::is_same_v<T, Xfloat>) return TableFieldKind::Xfloat;
    else if constexpr (std::is_same_v<T, Xbool>) return TableFieldKind::Xbool;
    else if constexpr (std::is_enum_v<T>) return TableFieldKind::Enum;
    else return TableFieldKind::Key;
}

// An empty value (or one of another kind, which the override layer never hands in) clears the target.
template <class T> void Assign(T& target, const TableFieldValue& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Xint> || std::is_same_v<T, Xfloat> ||
                  std::is_same_v<T, Xbool>) {
        if (auto* v = std::get_if<T>(&value)) {
            target = *v;
            return;
        }
    }
    target = T{};
}

template <class Row, class Key> TableInfo Describe() {
    TableInfo info;
    info.name = std::string(RowName<Row>());
    info.keyKind = std::is_same_v<Key, int>           ? TableKeyKind::Int
                   : std::is_same_v<Key, std::string> ? TableKeyKind::Text
                                                      : TableKeyKind::Float;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& field) {
                using T = typename std::decay_t<decltype(field)>::ValueType;
                using E = typename Element<T>::type;
                TableFieldInfo fi;
                fi.name = std::string(field.name);
                if constexpr (std::is_void_v<E>) {
                    fi.kind = KindOf<T>();
                } else {
                    fi.kind = KindOf<E>();
                    fi.array = true;
                }
                if (info.fields.empty()) fi.kind = TableFieldKind::Key;
                info.fields.push_back(std::move(fi));
            };
            (one(f), ...);
        },
        TableFields<Row>::List());
    info.count = [] { return Row::GetNum(); };
    if constexpr (std::is_same_v<Key, int>)
        info.getByInt = [](int key) -> std::shared_ptr<const void> { return Row::GetData(key); };
    info.copyRow = [](const void* row) -> std::shared_ptr<void> {
        return std::make_shared<Row>(*static_cast<const Row*>(row));
    };
    info.setField = [](void* rowPtr, size_t index, const TableFieldValue& value) {
        Row& row = *static_cast<Row*>(rowPtr);
        size_t i = 0;
        std::apply([&](const auto&... f) { ((i++ == index ? Assign(row.*(f.member), value) : void()), ...); },
                   TableFields<Row>::List());
    };
    info.setElement = [](void* rowPtr, size_t index, int element, const TableFieldValue& value) {
        Row& row = *static_cast<Row*>(rowPtr);
        size_t i = 0;
        auto one = [&](const auto& field) {
            if (i++ != index) return;
            using T = typename std::decay_t<decltype(field)>::ValueType;
            if constexpr (!std::is_void_v<typename Element<T>::type>) {
                auto& values = row.*(field.member);
                if (element < 0 || element >= static_cast<int>(values.size()))
                    throw std::out_of_range(std::string(field.name) + " has no element " + std::to_string(element));
                Assign(values[element], value);
            } else {
                throw std::invalid_argument(std::string(field.name) + " is no array");
            }
        };
        std::apply([&](const auto&... f) { (one(f), ...); }, TableFields<Row>::List());
    };
    return info;
}

} // namespace tabledetail

template <class Row, class Key> std::string_view TableRow<Row, Key>::TableName() {
    return tabledetail::RowName<Row>();
}

template <class Row, class Key> std::string TableRow<Row, Key>::Encode(const std::vector<Row>& rows) {
    return TableCodec<Row, Key>::Encode(rows);
}

template <class Row, class Key>
tsl::ordered_map<std::string, std::string> TableCodec<Row, Key>::Fields(const Row& row) {
    tsl::ordered_map<std::string, std::string> fields;
    std::apply([&](const auto&... f) { (fields.emplace(std::string(f.name), TableText::Of(row.*(f.member))), ...); },
               TableFields<Row>::List());
    return fields;
}

template <class Row, class Key> class TableRow<Row, Key>::Reader {
public:
    static inline std::unique_ptr<Reader> instance;
    static inline std::mutex syncRoot;

    tsl::ordered_map<Key, std::shared_ptr<const Row>> root;

    void Load() {
        const std::string path = "data/" + std::string(TableName());
        auto bytes = host::Resources::LoadBytes(path, {""});
        if (!bytes) Fail("没有找到表格资源 " + path);
        try {
            root = TableCodec<Row, Key>::Decode(*bytes);
        } catch (const std::exception& e) {
            root.clear();
            Fail("表格资源 " + path + " 读取失败: " + e.what());
        }
    }

    [[noreturn]] static void Fail(const std::string& message) {
        host::Log::Error(message);
        throw TableLoadError(message);
    }
};

template <class Row, class Key> typename TableRow<Row, Key>::Reader& TableRow<Row, Key>::Instance() {
    if (Reader::instance) return *Reader::instance;
    std::lock_guard lock(Reader::syncRoot);
    if (!Reader::instance) {
        // The reader is in place before it loads, so a failed load is never tried again.
        Reader::instance = std::make_unique<Reader>();
        Reader::instance->Load();
    }
    return *Reader::instance;
}

template <class Row, class Key> std::shared_ptr<const Row> TableRow<Row, Key>::GetData(const Key& key) {
    Reader& reader = Instance();
    // The talents' patched copies stand in front of the loaded rows; only int-keyed tables can have them.
    if (ModifyExcelModule* overrides = ModifyExcelModule::Instance())
        if (auto patched = overrides->GetModifyedData(TableName(), key)) return std::static_pointer_cast<const Row>(patched);
    auto it = reader.root.find(key);
    if (it != reader.root.end()) return it->second;
    host::Log::Error("在表格 " + std::string(TableName()) + "中没有找到ID" + TableText::Of(key));
    return nullptr;
}

template <class Row, class Key> std::vector<Key> TableRow<Row, Key>::GetKeys() {
    Reader& reader = Instance();
    std::vector<Key> keys;
    keys.reserve(reader.root.size());
    for (const auto& [key, row] : reader.root) keys.push_back(key);
    return keys;
}

template <class Row, class Key> int TableRow<Row, Key>::GetNum() {
    return static_cast<int>(Instance().root.size());
}

template <class Row, class Key>
tsl::ordered_map<std::string, std::string> TableRow<Row, Key>::GetDictionary(const Key& key) {
    auto row = GetData(key);
    if (!row) return {};
    return TableCodec<Row, Key>::Fields(*row);
}

template <class Row, class Key> void TableRow<Row, Key>::SaveToFile(const std::string&) { Instance(); }

} // namespace NuroGame

// Declares a table: its fields in declared order (the key first), its name, its reader and its registry
// entry. Used once per row class, in the row's source file.
#define NURO_TABLE(Class, ...)                                                                                    \
    NURO_REFLECT(Class, "NuroGame." #Class, "Assembly-CSharp", __VA_ARGS__)                                        \
    template <> struct TableFields<Class> {                                                                        \
        static constexpr auto List() { return std::make_tuple(NURO_TABLE_FIELD_LIST(Class, __VA_ARGS__)); }        \
    };                                                                                                             \
    template <> std::string_view tabledetail::RowName<Class>() { return #Class; }                                  \
    template class TableRow<Class, Class::KeyType>;                                                                \
    namespace {                                                                                                    \
    const bool registered##Class = TableRegistry::Add(tabledetail::Describe<Class, Class::KeyType>());             \
    }
