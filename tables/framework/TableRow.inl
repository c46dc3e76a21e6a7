#pragma once
// The reader's definitions; included only by the row sources (through NURO_TABLE), which instantiate it.
#include <charconv>
#include <mutex>

#include "base/values/XvalueTraits.h"
#include "host/codec/nrbf/Nrbf.h"
#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/log/Log.h"
#include "host/reflect/RecordTable.h"
#include "host/reflect/Reflect.h"
#include "tables/framework/ModifyExcelModule.h"
#include "tables/framework/TableAsset.h"
#include "tables/framework/TableRegistry.h"
#include "tables/framework/TableRow.h"
#include "tables/framework/TableText.h"

namespace NuroGame {

namespace tabledetail {

// Given by NURO_TABLE in the row's source, before the reader is instantiated there.
template <class Row> std::string_view RowName();

inline TableFieldKind KindOf(const host::reflect::TypeInfo &type) {
    const host::reflect::TypeInfo &t =
        type.kind == host::reflect::TypeKind::Array && type.element ? *type.element : type;
    switch (t.kind) {
    case host::reflect::TypeKind::Text:
        return TableFieldKind::Text;
    case host::reflect::TypeKind::Enum:
        return TableFieldKind::Enum;
    case host::reflect::TypeKind::Value:
        if (t.name == "Xint")
            return TableFieldKind::Xint;
        if (t.name == "Xfloat")
            return TableFieldKind::Xfloat;
        if (t.name == "Xbool")
            return TableFieldKind::Xbool;
        return TableFieldKind::Key;
    default:
        return TableFieldKind::Key;
    }
}

// Everything below reads the row's fields through its one reflected field list (NURO_REFLECT in NURO_TABLE).
template <class Row, class Key> TableInfo Describe() {
    TableInfo info;
    info.name = std::string(RowName<Row>());
    info.keyKind = std::is_same_v<Key, int>           ? TableKeyKind::Int
                   : std::is_same_v<Key, std::string> ? TableKeyKind::Text
                                                      : TableKeyKind::Float;
    info.record = &host::reflect::RecordOf<Row>();
    for (const host::reflect::FieldInfo *f : info.record->Fields()) {
        TableFieldInfo fi;
        fi.name = f->Name();
        fi.array = f->IsArray();
        fi.kind = info.fields.empty() ? TableFieldKind::Key : KindOf(f->Type());
        info.fields.push_back(std::move(fi));
    }
    info.count = [] { return Row::GetNum(); };
    info.readAhead = &Row::ReadAhead;
    if constexpr (std::is_same_v<Key, int>)
        info.getByInt = [](int key) -> std::shared_ptr<const void> { return Row::GetData(key); };
    info.encode = [](const std::vector<std::shared_ptr<void>> &records) {
        std::vector<Row> rows;
        rows.reserve(records.size());
        for (const auto &r : records)
            rows.push_back(*static_cast<const Row *>(r.get()));
        return Row::Encode(rows);
    };
    return info;
}

} // namespace tabledetail

template <class Row, class Key> std::string_view TableRow<Row, Key>::TableName() {
    return tabledetail::RowName<Row>();
}

template <class Row, class Key> std::string TableRow<Row, Key>::Encode(const std::vector<Row> &rows) {
    const host::reflect::RecordInfo &record = host::reflect::RecordOf<Row>();
    const host::reflect::FieldInfo *keyField = record.Fields().front();
    host::nrbf::Graph graph;
    std::vector<std::pair<host::nrbf::Value, host::nrbf::Value>> entries;
    entries.reserve(rows.size());
    for (const Row &row : rows)
        entries.emplace_back(keyField->WriteNrbf(graph, &row), record.WriteNrbf(graph, &row));
    graph.root =
        host::nrbf::NrbfCollections::MakeDictionary(graph, keyField->NrbfType(), record.NrbfType(), std::move(entries));
    return host::nrbf::NrbfWriter::Write(graph);
}

template <class Row, class Key> class TableRow<Row, Key>::Reader {
public:
    using RowType = Row;
    static inline std::unique_ptr<Reader> instance;
    static inline std::mutex syncRoot;

    // The rows in one block, in stored order; lookups hand out pointers that share the block.
    std::shared_ptr<const std::vector<Row>> rows;
    tsl::ordered_map<Key, uint32_t> index;

    std::shared_ptr<const RowType> At(uint32_t i) const { return std::shared_ptr<const RowType>(rows, &(*rows)[i]); }

    static std::string Path() { return "data/" + std::string(TableName()); }

    void Load() {
        const std::string path = Path();
        auto bytes = TableAsset::Load(path);
        if (!bytes)
            Fail("没有找到表格资源 " + path);
        try {
            Read(*bytes);
        } catch (const std::exception &e) {
            rows.reset();
            index.clear();
            Fail("表格资源 " + path + " 读取失败: " + e.what());
        }
    }

    // Anything but a dictionary from this table's key type to complete records of its row class throws, so a
    // table is never half filled from another table's stream.
    void Read(const std::string &bytes) {
        auto table = host::reflect::ReadRecordTable<Key, RowType>(bytes, "table dictionary");
        rows = std::make_shared<const std::vector<RowType>>(std::move(table.rows));
        index = std::move(table.index);
    }

    [[noreturn]] static void Fail(const std::string &message) {
        host::Log::Error(message);
        throw TableLoadError(message);
    }
};

template <class Row, class Key> typename TableRow<Row, Key>::Reader &TableRow<Row, Key>::Instance() {
    if (Reader::instance)
        return *Reader::instance;
    std::lock_guard lock(Reader::syncRoot);
    if (!Reader::instance) {
        // The reader is in place before it loads, so a failed load is never tried again.
        Reader::instance = std::make_unique<Reader>();
        Reader::instance->Load();
    }
    return *Reader::instance;
}

template <class Row, class Key> void TableRow<Row, Key>::ReadAhead() {
    if (Reader::instance)
        return;
    std::lock_guard lock(Reader::syncRoot);
    if (Reader::instance)
        return;
    auto bytes = TableAsset::Load(Reader::Path());
    if (!bytes)
        return;
    auto reader = std::make_unique<Reader>();
    try {
        reader->Read(*bytes);
    } catch (const std::exception &) {
        return;
    }
    Reader::instance = std::move(reader);
}

template <class Row, class Key> std::shared_ptr<const Row> TableRow<Row, Key>::GetData(const Key &key) {
    Reader &reader = Instance();
    // The talents' patched copies stand in front of the loaded rows; only int-keyed tables can have them.
    if (ModifyExcelModule *overrides = ModifyExcelModule::Instance())
        if (auto patched = overrides->GetModifyedData(TableName(), key))
            return std::static_pointer_cast<const Row>(patched);
    auto it = reader.index.find(key);
    if (it != reader.index.end())
        return reader.At(it->second);
    host::Log::Error("在表格 " + std::string(TableName()) + "中没有找到ID" + TableText::Of(key));
    return nullptr;
}

template <class Row, class Key> bool TableRow<Row, Key>::Contains(const Key &key) {
    return Instance().index.count(key) > 0;
}

template <class Row, class Key> std::vector<Key> TableRow<Row, Key>::GetKeys() {
    Reader &reader = Instance();
    std::vector<Key> keys;
    keys.reserve(reader.index.size());
    for (const auto &[key, row] : reader.index)
        keys.push_back(key);
    return keys;
}

template <class Row, class Key> int TableRow<Row, Key>::GetNum() {
    return static_cast<int>(Instance().index.size());
}

template <class Row, class Key>
tsl::ordered_map<std::string, std::string> TableRow<Row, Key>::GetDictionary(const Key &key) {
    auto row = GetData(key);
    if (!row)
        return {};
    // Arrays read as their elements joined by commas.
    tsl::ordered_map<std::string, std::string> fields;
    for (const host::reflect::FieldInfo *f : host::reflect::RecordOf<Row>().Fields()) {
        std::string text;
        if (f->IsArray()) {
            for (size_t i = 0, n = f->Count(row.get()); i < n; ++i)
                text += (i ? "," : "") + f->ElementToText(row.get(), i);
        } else {
            text = f->ToText(row.get());
        }
        fields.emplace(f->Name(), std::move(text));
    }
    return fields;
}

template <class Row, class Key> void TableRow<Row, Key>::SaveToFile(const std::string &) {
    Instance();
}

} // namespace NuroGame

// Declares a table: its fields in declared order (the key first), its name, its reader and its registry
// entry. Used once per row class, in the row's source file.
#define NURO_TABLE(Class, ...)                                                                                         \
    NURO_REFLECT(Class, "NuroGame." #Class, ::NuroGame::kGameLibrary, __VA_ARGS__)                                     \
    template <> std::string_view tabledetail::RowName<Class>() {                                                       \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    template class TableRow<Class, Class::KeyType>;                                                                    \
    namespace {                                                                                                        \
    const bool registered##Class = TableRegistry::Add(tabledetail::Describe<Class, Class::KeyType>());                 \
    }
