/*
 * Converts whole records to and from JSON and NRBF streams by walking a list of type-erased
 * fields, each of which handles its own value. Records are passed as untyped pointers, so the
 * caller must pass an object of the type described here. Streams are read either from a finished
 * object graph or directly, and the direct way gives up when the layout does not suit it.
 */
#include "host/reflect/RecordInfo.h"

#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfError.h"

#include <algorithm>
#include <fmt/format.h>

namespace host::reflect {

RecordInfo::RecordInfo(std::string name, std::string serialName, std::string library, std::type_index type,
                       std::vector<std::unique_ptr<FieldInfo>> fields)
    : name_(std::move(name)), serialName_(std::move(serialName)), library_(std::move(library)), type_(type),
      fields_(std::move(fields)) {
    // The view holds plain pointers in the same order as the owning list; WriteNrbf and the read
    // plan use positions in it.
    for (const auto &f : fields_)
        view_.push_back(f.get());
}

const FieldInfo *RecordInfo::Find(std::string_view field) const {
    for (const FieldInfo *f : view_)
        if (f->Name() == field)
            return f;
    return nullptr;
}

// Fields missing from the object keep their values. An error partway leaves the fields already
// read changed.
void RecordInfo::FromJson(void *record, const Json &value) const {
    if (!value.is_object())
        throw ReflectError(fmt::format("{}: expected an object, found {}", name_, DescribeJson(value)));
    for (const auto &[key, item] : value.items()) {
        const FieldInfo *f = Find(key);
        if (!f)
            throw ReflectError(fmt::format("{} has no field {}", name_, key));
        try {
            f->FromJson(record, item);
        } catch (const ReflectError &e) {
            // Each nested record adds its own prefix, so the message spells out the path to the
            // bad value.
            throw ReflectError(fmt::format("field {}: {}", key, e.what()));
        }
    }
}

Json RecordInfo::ToJson(const void *record) const {
    Json out = Json::object();
    for (const FieldInfo *f : view_)
        out[f->Name()] = f->ToJson(record);
    return out;
}

nrbf::TypeRef RecordInfo::NrbfType() const {
    return library_.empty() ? nrbf::TypeRef::SystemClass(serialName_) : nrbf::TypeRef::Class(serialName_, library_);
}

nrbf::Value RecordInfo::WriteNrbf(nrbf::Graph &graph, const void *record) const {
    // The layout is built on the first write and reused by later ones, with members in field
    // order.
    if (!layout_) {
        auto info = std::make_shared<nrbf::ClassInfo>();
        info->name = serialName_;
        info->library = library_;
        for (const FieldInfo *f : view_) {
            info->memberNames.push_back(f->Name());
            info->memberTypes.push_back(f->NrbfType());
        }
        layout_ = info;
    }
    nrbf::ClassObject *obj = graph.NewClass(layout_);
    // Value i belongs to member i of the layout, which came from the same view.
    for (size_t i = 0; i < view_.size(); ++i)
        obj->values[i] = view_[i]->WriteNrbf(graph, record);
    return obj;
}

void RecordInfo::ReadNrbf(const nrbf::Value &value, void *record) const {
    nrbf::ClassObject *obj = value.AsClass();
    if (!obj || obj->Name() != serialName_)
        throw nrbf::NrbfError(
            fmt::format("NRBF: expected class {}, found {}", serialName_, nrbf::NrbfCollections::Describe(value)));
    for (size_t i = 0; i < obj->values.size(); ++i) {
        const std::string &member = obj->info->memberNames[i];
        // Streams we wrote list the members in field order.
        const FieldInfo *f = i < view_.size() && view_[i]->Name() == member ? view_[i] : Find(member);
        // A member without a matching field is ignored, and a field the stream lacks keeps its
        // value.
        if (!f)
            continue;
        try {
            f->ReadNrbf(obj->values[i], record);
        } catch (const nrbf::NrbfError &e) {
            throw nrbf::NrbfError(fmt::format("{}.{}: {}", serialName_, f->Name(), e.what()));
        }
    }
}

void RecordInfo::ReadDirect(nrbf::DirectClass &c, void *record, bool complete) const {
    if (c.Name() != serialName_)
        c.GiveUp();
    // Per member the field it fills (-1: none), then whether the layout is usable and covers every field.
    enum : int32_t { kUsable = 1, kComplete = 2 };
    // The plan has one entry per stream member plus the flags at the end. With fields A and B and
    // members B and X it is 1, -1, 1: B fills field 1, X is skipped, and the layout is usable but
    // not complete because A was not met.
    const std::vector<int32_t> &plan = c.Plan(this, [this](const nrbf::DirectLayout &l, std::vector<int32_t> &p) {
        std::vector<bool> met(view_.size());
        int32_t flags = kUsable;
        for (std::string_view member : l.memberNames) {
            int32_t field = -1;
            for (size_t f = 0; f < view_.size(); ++f)
                if (view_[f]->Name() == member)
                    field = static_cast<int32_t>(f);
            // A member met twice would fill its field twice; the graph's reading of that is the one to keep.
            if (field >= 0 && met[static_cast<size_t>(field)])
                flags = 0;
            if (field >= 0)
                met[static_cast<size_t>(field)] = true;
            p.push_back(field);
        }
        // A repeated member has cleared the flags, and they must stay zero, so completeness is not
        // added then.
        if (flags && std::find(met.begin(), met.end(), false) == met.end())
            flags |= kComplete;
        p.push_back(flags);
    });
    const int32_t flags = plan.back();
    // Decided before the first member is read. An incomplete layout is refused only if the caller
    // asked for every field.
    if (!(flags & kUsable) || (complete && !(flags & kComplete)))
        c.GiveUp();
    // Goes through the members in stream order, and the unmatched ones are skipped explicitly. The
    // flags at the end of the plan lie beyond the member count.
    for (size_t i = 0, n = c.Count(); i < n; ++i) {
        if (plan[i] >= 0)
            view_[static_cast<size_t>(plan[i])]->ReadDirect(c, i, record);
        else
            c.Skip(i);
    }
}

} // namespace host::reflect
