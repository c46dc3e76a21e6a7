/*
 * Turns the bytes of a stream into a Graph in one forward pass. Run checks the header and reads
 * top-level records until the message end; ReadRecord dispatches on the type byte, and classes and
 * arrays come back to it through ReadItem for their members and elements. Classes and arrays are
 * registered under their id before their contents are read, so a reference from inside resolves at
 * once. A reference to an id not met yet is noted as a fixup and filled in after the last record.
 * Counts that size memory are first checked against the bytes left or a slot budget.
 */
#include "host/codec/nrbf/NrbfReader.h"

#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/Wire.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/format.h>
#include <unordered_map>

namespace host::nrbf {
namespace {

using namespace wire;

// What reading one member or element record gave.
struct Item {
    // Stays null for a forward reference and for a run of nulls; the other two fields tell these
    // cases apart from a plain null.
    Value value;
    int32_t forwardId = 0; // a reference to an object not read yet
    uint32_t nulls = 0;    // a run of nulls (arrays only)
};

// Serves a single stream: Run moves the graph out at the end, so a Parser cannot be used twice. It
// keeps pointers into the caller's bytes, which must outlive it.
class Parser {
public:
    explicit Parser(std::string_view bytes)
        : begin_(reinterpret_cast<const uint8_t *>(bytes.data())), p_(begin_), end_(begin_ + bytes.size()),
          slotBudget_(bytes.size() * NrbfReader::kSlotsPerByte + 1024), denseLimit_(bytes.size()) {
        // A table stream holds about one object per dozen bytes; growing the id index by doubling from
        // nothing moved every object several times.
        dense_.reserve(bytes.size() / 12 + 16);
    }

    // Bytes after the message end record are not looked at. A stream that stops without that
    // record is an error, even if all its objects were complete.
    Graph Run() {
        if (Left() == 0)
            Fail("empty stream");
        if (U8() != kHeader)
            Fail("the stream does not start with a serialization header");
        int32_t rootId = I32();
        I32(); // header id: the runtime writes -1 and nothing reads it
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0)
            Fail(fmt::format("unsupported format version {}.{}", major, minor));
        for (;;) {
            if (Left() == 0)
                Fail("truncated stream: no message end");
            size_t at = Offset();
            uint8_t type = U8();
            if (type == kMessageEnd)
                break;
            if (type == kLibrary) {
                ReadLibrary();
                continue;
            }
            // These records only make sense as a member or an element, where ReadItem handles
            // them. Here there is no slot to put their value in.
            if (type == kMemberPrimitiveTyped || type == kMemberReference || type == kObjectNull ||
                type == kObjectNullMultiple || type == kObjectNullMultiple256 || type == kHeader)
                Fail(fmt::format("record type {} at offset {} cannot stand at the top level", type, at));
            ReadRecord(type, at);
        }
        // Runs only after all records are read, because a reference may point to an object defined
        // anywhere later. An id still unknown now was never defined.
        for (const Fixup &f : fixups_) {
            const Value *v = Object(f.id);
            if (!v)
                Fail(fmt::format("reference to object {} that the stream never defines", f.id));
            *f.slot = *v;
        }
        const Value *root = Object(rootId);
        if (!root)
            Fail(fmt::format("root object {} is not in the stream", rootId));
        graph_.root = *root;
        // The fixups hold pointers to slots in the graph's objects, so they have to be applied
        // before the graph is moved out.
        return std::move(graph_);
    }

private:
    struct Fixup {
        Value *slot;
        int32_t id;
    };

    [[noreturn]] void Fail(const std::string &what) const { throw NrbfError("NRBF: " + what); }

    size_t Left() const { return static_cast<size_t>(end_ - p_); }
    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }

    // Comparing with the bytes left, and not advancing the pointer first, means a huge n cannot
    // carry p_ past the end.
    void Need(size_t n) const {
        if (Left() < n)
            Fail(fmt::format("truncated stream: {} bytes needed at offset {}, {} left", n, Offset(), Left()));
    }

    uint8_t U8() {
        Need(1);
        return *p_++;
    }
    template <class T> T Fixed() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, p_, sizeof(T)); // the format is little-endian, as every machine we build for
        p_ += sizeof(T);
        return v;
    }
    int32_t I32() { return Fixed<int32_t>(); }

    int32_t Count(const char *what) {
        size_t at = Offset();
        int32_t n = I32();
        if (n < 0)
            Fail(fmt::format("negative {} {} at offset {}", what, n, at));
        return n;
    }

    // The length comes 7 bits per byte, lowest first, with the high bit set while more follow. The
    // bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Shifts run from 0 to 28, so a sixth
    // length byte is refused.
    std::string Text() {
        size_t at = Offset();
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                Fail(fmt::format("bad string length at offset {}", at));
            uint8_t b = U8();
            len |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        if (len > 0x7FFFFFFF)
            Fail(fmt::format("bad string length at offset {}", at));
        // Checked before the string is built, so a false length cannot cause a large allocation.
        Need(len);
        std::string s(reinterpret_cast<const char *>(p_), len);
        p_ += len;
        return s;
    }

    PrimitiveType PrimitiveTypeByte(const char *where) {
        size_t at = Offset();
        uint8_t t = U8();
        if (!ValidPrimitive(t))
            Fail(fmt::format("bad primitive type {} in {} at offset {}", t, where, at));
        return static_cast<PrimitiveType>(t);
    }

    // The offset is noted first because BadChar is called from inside Primitives::Read, when part
    // of the character may already be consumed. That reader works on this Parser directly, hence
    // the friend declaration.
    Primitive ReadPrimitive(PrimitiveType t) {
        charAt_ = Offset();
        return Primitives::Read(*this, t);
    }

    // How the primitives' reader fails here.
    friend struct wire::Primitives;
    [[noreturn]] void BadChar() { Fail(fmt::format("bad UTF-8 character at offset {}", charAt_)); }
    [[noreturn]] void NullPrimitive() { Fail("a Null primitive carries no value"); }
    size_t charAt_ = 0;

    void ReadLibrary() {
        int32_t id = I32();
        std::string name = Text();
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail(fmt::format("library id {} defined twice", id));
    }

    // A library has to be defined before the class or type that uses it; unlike object references,
    // library ids are not resolved later.
    const std::string &Library(int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            Fail(fmt::format("unknown library id {} at offset {}", id, Offset()));
        return it->second;
    }

    // Writers number objects densely from 1, so most ids index a vector; the rest (the runtime gives
    // value types negative ids) go to a map. Every record takes bytes, so the vector never outgrows the stream.
    bool Dense(int32_t id) const { return id > 0 && static_cast<size_t>(id) <= denseLimit_; }

    // Gives null for an id not registered yet. A null Value marks a free dense slot, which works
    // because registered values are always objects. The pointer goes into the table, and Register
    // may grow the table, so copy the value before reading on.
    const Value *Object(int32_t id) const {
        if (Dense(id)) {
            size_t i = static_cast<size_t>(id);
            return i < dense_.size() && !dense_[i].IsNull() ? &dense_[i] : nullptr;
        }
        auto it = sparse_.find(id);
        return it == sparse_.end() ? nullptr : &it->second;
    }

    void Register(int32_t id, const Value &v, size_t at) {
        if (Dense(id)) {
            size_t i = static_cast<size_t>(id);
            // Growing to at least double keeps the number of moves low, and i + 1 covers an id
            // that jumps ahead. Slot 0 stays unused, since id 0 is not dense.
            if (i >= dense_.size())
                dense_.resize(std::max(i + 1, dense_.size() * 2));
            if (!dense_[i].IsNull())
                Fail(fmt::format("object id {} defined twice (offset {})", id, at));
            dense_[i] = v;
            return;
        }
        if (!sparse_.emplace(id, v).second)
            Fail(fmt::format("object id {} defined twice (offset {})", id, at));
    }

    // Charges slots that are about to be allocated against a budget set by the stream's size. The
    // budget is never refilled, so many modest arrays or classes are limited together just as one
    // large one is.
    void Spend(size_t slots, size_t at) {
        if (slots > slotBudget_)
            Fail(fmt::format("array at offset {} has more elements ({}) than the stream can describe", at, slots));
        slotBudget_ -= slots;
    }

    // Counts nested ReadRecord calls for as long as the guard lives, so that deep nesting ends in
    // an NrbfError before it can exhaust the stack.
    struct Depth {
        explicit Depth(Parser &p) : parser(p) {
            if (++parser.depth_ > NrbfReader::kMaxDepth)
                parser.Fail(
                    fmt::format("records nested deeper than {} at offset {}", NrbfReader::kMaxDepth, parser.Offset()));
        }
        ~Depth() { --parser.depth_; }
        Parser &parser;
    };

    // One object record whose type byte was just read; returns the object.
    Value ReadRecord(uint8_t type, size_t at) {
        Depth depth(*this);
        switch (type) {
        case kClassWithId:
        case kSystemClassWithMembers:
        case kClassWithMembers:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
            // The guard above has already counted this record, so a top-level class sees depth 1
            // and one nested in a class or an array sees 2 or more, which makes it inlined.
            return ReadClass(type, at, depth_ > 1);
        case kObjectString: {
            int32_t id = I32();
            // A string cannot refer to anything, so it may be registered after its text is read.
            StringObject *s = graph_.NewString(Text());
            s->id = id;
            Register(id, s, at);
            return s;
        }
        case kBinaryArray:
            return ReadBinaryArray(at);
        case kArraySinglePrimitive:
            return ReadArraySinglePrimitive(at);
        case kArraySingleObject:
            return ReadArraySingle(at, TypeRef::Object());
        case kArraySingleString:
            return ReadArraySingle(at, TypeRef::String());
        default:
            Fail(fmt::format("unexpected record type {} at offset {}", type, at));
        }
    }

    // Reads the part that class records with their own layout share: id, name and member names.
    // The caller then reads types and library, whose presence depends on the record type.
    std::shared_ptr<ClassInfo> ReadClassInfo(int32_t &id) {
        auto info = std::make_shared<ClassInfo>();
        id = I32();
        info->name = Text();
        int32_t count = Count("member count");
        // Each member name takes at least its length byte, so a count above the bytes left must be
        // false. This bounds the reserve below.
        if (static_cast<size_t>(count) > Left())
            Fail(fmt::format("member count {} exceeds the stream", count));
        info->memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            info->memberNames.push_back(Text());
        return info;
    }

    TypeRef ReadAdditional(BinaryType bt) {
        switch (bt) {
        case BinaryType::Primitive:
            return TypeRef::Primitive(PrimitiveTypeByte("member type"));
        case BinaryType::PrimitiveArray:
            return TypeRef::PrimitiveArray(PrimitiveTypeByte("member type"));
        case BinaryType::SystemClass:
            return TypeRef::SystemClass(Text());
        case BinaryType::Class: {
            // The name is read in its own statement because it comes before the library id in the
            // stream, and the order in which call arguments are evaluated is not fixed.
            std::string name = Text();
            return TypeRef::Class(std::move(name), Library(I32()));
        }
        case BinaryType::String:
            return TypeRef::String();
        case BinaryType::Object:
            return TypeRef::Object();
        case BinaryType::ObjectArray:
            return TypeRef::ObjectArray();
        case BinaryType::StringArray:
            return TypeRef::StringArray();
        }
        Fail("bad binary type");
    }

    BinaryType BinaryTypeByte() {
        size_t at = Offset();
        uint8_t b = U8();
        if (b > 7)
            Fail(fmt::format("bad binary type {} at offset {}", b, at));
        return static_cast<BinaryType>(b);
    }

    // Two passes, because the stream holds the kind bytes of all members first and the extra
    // details after them. For an Int32 member followed by a string member that is two kind bytes,
    // then one primitive type byte for the first.
    void ReadMemberTypes(ClassInfo &info) {
        std::vector<BinaryType> kinds(info.memberNames.size());
        for (auto &k : kinds)
            k = BinaryTypeByte();
        info.memberTypes.reserve(kinds.size());
        for (BinaryType k : kinds)
            info.memberTypes.push_back(ReadAdditional(k));
    }

    // A kClassWithId record brings only its own id and the id of an earlier object whose layout it
    // reuses; the other types bring a full layout and store it for later records.
    Value ReadClass(uint8_t type, size_t at, bool inlined) {
        int32_t id = 0;
        std::shared_ptr<const ClassInfo> info;
        if (type == kClassWithId) {
            id = I32();
            int32_t metadataId = I32();
            auto it = layouts_.find(metadataId);
            if (it == layouts_.end())
                Fail(fmt::format("class record at offset {} refers to unknown class metadata {}", at, metadataId));
            info = it->second;
        } else {
            auto fresh = ReadClassInfo(id);
            fresh->hasTypes = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
            if (fresh->hasTypes)
                ReadMemberTypes(*fresh);
            // The library id follows the member types, so it cannot be read together with the
            // name.
            if (type == kClassWithMembers || type == kClassWithMembersAndTypes)
                fresh->library = Library(I32());
            info = fresh;
            // Stored before the members are read, since an object nested in them may already reuse
            // this layout.
            layouts_[id] = info;
        }
        // A short record can reuse a layout with many members, so the slots are charged before
        // NewClass allocates them.
        Spend(info->memberNames.size(), at);
        // Only value types are written inline where they are used; keep that, so that a graph read
        // and written again comes out the same.
        ClassObject *obj = graph_.NewClass(info, inlined);
        obj->id = id;
        // Comes before the members so that one of them can refer back to this object.
        Register(id, obj, at);
        for (size_t i = 0; i < info->memberNames.size(); ++i) {
            // A member declared as primitive is stored as bare bytes without a record type. All
            // others, and every member of a layout without types, start with a record byte.
            if (info->hasTypes && info->memberTypes[i].binary == BinaryType::Primitive)
                obj->values[i] = ReadPrimitive(info->memberTypes[i].primitive);
            else
                Place(obj->values[i], ReadItem(false));
        }
        return obj;
    }

    // A fixup keeps the address of the slot, so the values vector of a class or array must not be
    // resized once its reading has begun.
    void Place(Value &slot, Item item) {
        if (item.forwardId != 0)
            fixups_.push_back({&slot, item.forwardId});
        else
            slot = std::move(item.value);
    }

    // A member or element record: an inline object, a reference, a null (or null run), a boxed primitive.
    Item ReadItem(bool allowNullRuns) {
        for (;;) {
            size_t at = Offset();
            uint8_t type = U8();
            switch (type) {
            case kLibrary:
                // A library record may stand just before the item that needs it. It gives no value
                // itself, so reading goes on with the next record.
                ReadLibrary();
                continue;
            case kMemberPrimitiveTyped: {
                PrimitiveType t = PrimitiveTypeByte("a typed primitive");
                return {ReadPrimitive(t)};
            }
            case kMemberReference: {
                int32_t id = I32();
                if (const Value *known = Object(id))
                    return {*known};
                // Id 0 cannot be deferred, because a forwardId of 0 means no forward reference and
                // the slot would silently stay null.
                if (id == 0)
                    Fail(fmt::format("reference to object id 0 at offset {}", at));
                return {Value(), id};
            }
            case kObjectNull:
                return {};
            case kObjectNullMultiple256:
            case kObjectNullMultiple: {
                if (!allowNullRuns)
                    Fail(fmt::format("a run of nulls outside an array at offset {}", at));
                uint32_t n = type == kObjectNullMultiple256 ? U8() : static_cast<uint32_t>(Count("null count"));
                // A count of 0 would look like a single null to ReadElements and use up a slot.
                if (n == 0)
                    Fail(fmt::format("an empty run of nulls at offset {}", at));
                return {Value(), 0, n};
            }
            default:
                return {ReadRecord(type, at)};
            }
        }
    }

    // The values must already have their final size and be null, since runs of nulls are skipped
    // and not written. In an array of 5, one object, a run of 3 and another object move i from 0
    // to 1, 4 and 5.
    void ReadElements(ArrayObject &a, size_t at) {
        size_t n = a.values.size();
        if (a.element.binary == BinaryType::Primitive) {
            if (n > Left() / MinSize(a.element.primitive))
                Fail(fmt::format("array at offset {} is longer than the stream", at));
            for (size_t i = 0; i < n; ++i)
                a.values[i] = ReadPrimitive(a.element.primitive);
            return;
        }
        for (size_t i = 0; i < n;) {
            Item item = ReadItem(true);
            if (item.nulls > 0) {
                // Since i is below n here, the subtraction cannot wrap.
                if (item.nulls > n - i)
                    Fail(fmt::format("a run of {} nulls overruns the array at offset {}", item.nulls, at));
                i += item.nulls;
                continue;
            }
            Place(a.values[i], std::move(item));
            ++i;
        }
    }

    Value ReadArraySinglePrimitive(size_t at) {
        int32_t id = I32();
        int32_t length = Count("array length");
        PrimitiveType t = PrimitiveTypeByte("an array");
        // Tested before the allocation. The slot budget is not charged, because each element has
        // to be backed by bytes of its own in the stream.
        if (static_cast<size_t>(length) > Left() / MinSize(t))
            Fail(fmt::format("array at offset {} is longer than the stream", at));
        ArrayObject *a = graph_.NewArray(TypeRef::Primitive(t), length);
        a->id = id;
        Register(id, a, at);
        ReadElements(*a, at);
        return a;
    }

    Value ReadArraySingle(size_t at, TypeRef element) {
        int32_t id = I32();
        int32_t length = Count("array length");
        // One short null record can stand for many elements, so the bytes left are no limit here
        // and the budget is used instead.
        Spend(length, at);
        ArrayObject *a = graph_.NewArray(std::move(element), length);
        a->id = id;
        Register(id, a, at);
        ReadElements(*a, at);
        return a;
    }

    Value ReadBinaryArray(size_t at) {
        int32_t id = I32();
        uint8_t shapeByte = U8();
        if (shapeByte > 5)
            Fail(fmt::format("bad array shape {} at offset {}", shapeByte, at));
        auto shape = static_cast<ArrayShape>(shapeByte);
        int32_t rank = I32();
        bool single = shape == ArrayShape::Single || shape == ArrayShape::SingleOffset;
        // Rank sizes the two vectors below, so it is bounded first. The single shapes must have
        // exactly one dimension.
        if (rank < 1 || rank > 32 || (single && rank != 1))
            Fail(fmt::format("bad array rank {} at offset {}", rank, at));
        std::vector<int32_t> lengths(rank), lowerBounds(rank, 0);
        uint64_t total = 1;
        for (auto &l : lengths) {
            l = Count("array length");
            total *= static_cast<uint64_t>(l);
            // Tested after each factor, so a product that grows too large stops at once. Spend is
            // sure to throw here; the actual charge is made once, after the element type is known.
            if (total > slotBudget_)
                Spend(total, at);
        }
        if (shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
            shape == ArrayShape::RectangularOffset)
            for (auto &b : lowerBounds)
                b = I32();
        // The kind byte and its details follow each other directly here, unlike the member types
        // of a class.
        TypeRef element = ReadAdditional(BinaryTypeByte());
        Spend(total, at);
        ArrayObject *a = graph_.NewArray();
        a->id = id;
        a->shape = shape;
        a->lengths = std::move(lengths);
        a->lowerBounds = std::move(lowerBounds);
        a->element = std::move(element);
        if (a->element.binary == BinaryType::Primitive && total > Left() / MinSize(a->element.primitive))
            Fail(fmt::format("array at offset {} is longer than the stream", at));
        // For a rectangular array this is the product of all lengths: 2 by 3 gives 6 values in one
        // flat vector.
        a->values.resize(total);
        Register(id, a, at);
        ReadElements(*a, at);
        return a;
    }

    // Must stay declared before p_ and end_: the constructor derives both from it, and members are
    // initialized in declaration order.
    const uint8_t *begin_;
    const uint8_t *p_;
    const uint8_t *end_;
    size_t slotBudget_;
    int depth_ = 0;
    Graph graph_;
    std::unordered_map<int32_t, std::string> libraries_;
    size_t denseLimit_;
    std::vector<Value> dense_;
    std::unordered_map<int32_t, Value> sparse_;
    // Keyed by the id of the object that brought the layout, which is the id later kClassWithId
    // records name.
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> layouts_;
    std::vector<Fixup> fixups_;
};

} // namespace

Graph NrbfReader::Read(std::string_view bytes) {
    return Parser(bytes).Run();
}

} // namespace host::nrbf
