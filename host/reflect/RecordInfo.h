#pragma once
#include "host/codec/nrbf/Graph.h"
#include "host/reflect/FieldInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace host::reflect {

// A reflected record: its names and its fields in declared order. Made by NURO_REFLECT.
class RecordInfo {
public:
    RecordInfo(std::string name, std::string serialName, std::string library, std::type_index type,
               std::vector<std::unique_ptr<FieldInfo>> fields);
    virtual ~RecordInfo() = default;
    RecordInfo(const RecordInfo &) = delete;
    RecordInfo &operator=(const RecordInfo &) = delete;

    // The C++ class name ("LootRow"), the serialiser's class name ("Game.LootRow") and the
    // library its class records name (empty: a system class).
    const std::string &Name() const { return name_; }
    const std::string &SerialName() const { return serialName_; }
    const std::string &Library() const { return library_; }
    std::type_index Type() const { return type_; }

    const std::vector<const FieldInfo *> &Fields() const { return view_; }
    const FieldInfo *Find(std::string_view field) const;

    // A new record with every field at its default, and a copy of one (both as the record's own type).
    virtual std::shared_ptr<void> Create() const = 0;
    virtual std::shared_ptr<void> Copy(const void *record) const = 0;

    // Every field by name; a field the JSON object does not name keeps its value, a name the record
    // does not have throws ReflectError, as does a value that does not fit (the message names the field).
    void FromJson(void *record, const Json &value) const;
    Json ToJson(const void *record) const;

    // The record as the class record of its serialiser name, one member per field.
    nrbf::TypeRef NrbfType() const;
    nrbf::Value WriteNrbf(nrbf::Graph &graph, const void *record) const;
    // Members are matched by name: a member the stream lacks keeps the field's value (so a field
    // added later reads as its default from an older save), a member the record lacks is skipped.
    // A class record of another class throws NrbfError.
    void ReadNrbf(const nrbf::Value &value, void *record) const;
    // The same, for a class record read straight from a stream; `complete` also requires a member for
    // every field. Anything ReadNrbf would refuse gives the stream up to the graph.
    void ReadDirect(nrbf::DirectClass &c, void *record, bool complete) const;

private:
    std::string name_;
    std::string serialName_;
    std::string library_;
    std::type_index type_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<const FieldInfo *> view_;
    mutable std::shared_ptr<const nrbf::ClassInfo> layout_;
};

template <class T> class TypedRecord final : public RecordInfo {
public:
    TypedRecord(std::string name, std::string serialName, std::string library,
                std::vector<std::unique_ptr<FieldInfo>> fields)
        : RecordInfo(std::move(name), std::move(serialName), std::move(library), typeid(T), std::move(fields)) {}

    std::shared_ptr<void> Create() const override { return std::make_shared<T>(); }
    std::shared_ptr<void> Copy(const void *record) const override {
        return std::make_shared<T>(*static_cast<const T *>(record));
    }
};

} // namespace host::reflect
