#pragma once
#include "host/codec/nrbf/DirectReader.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/reflect/ValueTraits.h"

#include <any>
#include <string>
#include <string_view>

namespace host::reflect {

// One declared field of a record, type-erased: records are passed as pointers to the object.
// Values go in and out as std::any holding the field's own C++ type.
class FieldInfo {
public:
    FieldInfo(std::string name, const TypeInfo &type) : name_(std::move(name)), type_(&type) {}
    virtual ~FieldInfo() = default;

    const std::string &Name() const { return name_; }
    const TypeInfo &Type() const { return *type_; }
    bool IsArray() const { return type_->kind == TypeKind::Array; }

    virtual std::any Get(const void *record) const = 0;
    // False (and nothing changed) when the value is not of the field's type.
    virtual bool Set(void *record, const std::any &value) const = 0;
    virtual std::string ToText(const void *record) const = 0;
    // False (and nothing changed) when the text does not read as the field's type.
    virtual bool FromText(void *record, std::string_view text) const = 0;
    // Throws ReflectError saying what was expected.
    virtual void FromJson(void *record, const Json &value) const = 0;
    virtual Json ToJson(const void *record) const = 0;

    // Array fields: element count and one element by index. Other fields have no elements; an index
    // outside the array changes nothing and answers false (or an empty any).
    virtual size_t Count(const void *record) const = 0;
    virtual std::any GetElement(const void *record, size_t index) const = 0;
    virtual bool SetElement(void *record, size_t index, const std::any &value) const = 0;
    virtual std::string ElementToText(const void *record, size_t index) const = 0;
    virtual bool SetElementFromText(void *record, size_t index, std::string_view text) const = 0;

    // The field in a stream; a field whose type has no stream mapping throws NrbfError.
    virtual nrbf::TypeRef NrbfType() const = 0;
    virtual nrbf::Value WriteNrbf(nrbf::Graph &graph, const void *record) const = 0;
    virtual void ReadNrbf(const nrbf::Value &value, void *record) const = 0;
    // The field from member `member` of the class record being read straight from a stream; a type the
    // direct reader does not know leaves the stream to the graph.
    virtual void ReadDirect(nrbf::DirectClass &record, size_t member, void *target) const = 0;

private:
    std::string name_;
    const TypeInfo *type_;
};

template <class R, class M> class TypedField final : public FieldInfo {
public:
    TypedField(std::string name, M R::*member) : FieldInfo(std::move(name), ValueTraits<M>::Type()), member_(member) {}

    std::any Get(const void *record) const override { return Ref(record); }
    bool Set(void *record, const std::any &value) const override {
        const M *v = std::any_cast<M>(&value);
        if (!v)
            return false;
        Ref(record) = *v;
        return true;
    }
    std::string ToText(const void *record) const override { return ValueTraits<M>::ToText(Ref(record)); }
    bool FromText(void *record, std::string_view text) const override {
        M v{};
        if (!ValueTraits<M>::FromText(text, v))
            return false;
        Ref(record) = std::move(v);
        return true;
    }
    void FromJson(void *record, const Json &value) const override {
        M v{};
        ValueTraits<M>::FromJson(value, v);
        Ref(record) = std::move(v);
    }
    Json ToJson(const void *record) const override { return ValueTraits<M>::ToJson(Ref(record)); }

    size_t Count(const void *record) const override {
        if constexpr (IsSequence<M>::value)
            return Ref(record).size();
        return 0;
    }
    std::any GetElement(const void *record, size_t index) const override {
        if constexpr (IsSequence<M>::value) {
            const M &v = Ref(record);
            if (index < v.size())
                return v[index];
        }
        return {};
    }
    bool SetElement(void *record, size_t index, const std::any &value) const override {
        if constexpr (IsSequence<M>::value) {
            M &v = Ref(record);
            const auto *e = std::any_cast<typename M::value_type>(&value);
            if (!e || index >= v.size())
                return false;
            v[index] = *e;
            return true;
        }
        return false;
    }
    std::string ElementToText(const void *record, size_t index) const override {
        if constexpr (IsSequence<M>::value) {
            const M &v = Ref(record);
            if (index < v.size())
                return ValueTraits<typename M::value_type>::ToText(v[index]);
        }
        return {};
    }
    bool SetElementFromText(void *record, size_t index, std::string_view text) const override {
        if constexpr (IsSequence<M>::value) {
            M &v = Ref(record);
            typename M::value_type e{};
            if (index >= v.size() || !ValueTraits<typename M::value_type>::FromText(text, e))
                return false;
            v[index] = std::move(e);
            return true;
        }
        return false;
    }

    nrbf::TypeRef NrbfType() const override {
        if constexpr (nrbf::Mappable<M>)
            return nrbf::NrbfTraits<M>::Type();
        NoMapping();
    }
    nrbf::Value WriteNrbf(nrbf::Graph &graph, const void *record) const override {
        if constexpr (nrbf::Mappable<M>)
            return nrbf::NrbfTraits<M>::Write(graph, Ref(record));
        NoMapping();
    }
    void ReadNrbf(const nrbf::Value &value, void *record) const override {
        if constexpr (nrbf::Mappable<M>) {
            M v{};
            nrbf::NrbfTraits<M>::Read(value, v);
            Ref(record) = std::move(v);
        } else {
            NoMapping();
        }
    }
    void ReadDirect(nrbf::DirectClass &c, size_t member, void *record) const override {
        if constexpr (nrbf::DirectReadable<M>)
            c.Read(member, Ref(record));
        else
            c.GiveUp();
    }

private:
    M &Ref(void *record) const { return static_cast<R *>(record)->*member_; }
    const M &Ref(const void *record) const { return static_cast<const R *>(record)->*member_; }
    [[noreturn]] void NoMapping() const {
        throw nrbf::NrbfError("NRBF: field " + Name() + " of type " + Type().name + " has no stream mapping");
    }

    M R::*member_;
};

} // namespace host::reflect
