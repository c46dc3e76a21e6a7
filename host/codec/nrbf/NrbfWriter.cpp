/*
 * Serialises an object graph into bytes held in one growing string. Run writes the header and the
 * root, then drains a queue that Item fills while the members and elements of earlier objects are
 * being written. WriteClass and WriteArray write a record's head and hand their contents to
 * TypedPrimitive when the declared type is primitive, otherwise to Item, which may recurse into
 * WriteClass for value types. Objects and libraries draw ids from one shared counter, so the order
 * of calls decides the numbering. Bytes are appended as the walk proceeds, so whatever a record
 * refers to by library or layout must already have been emitted.
 */
#include "host/codec/nrbf/NrbfWriter.h"

#include "host/codec/nrbf/NrbfError.h"

#include <bit>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <unordered_map>

namespace host::nrbf {
namespace {

// The same figure as NrbfReader::kMaxDepth; raising it here alone could yield streams that the
// reader refuses.
constexpr int kMaxDepth = 64;

class Emitter {
public:
    explicit Emitter(Graph &scratch) : scratch_(scratch) {}

    std::string Run(const Value &root) {
        Value top = root;
        if (const nrbf::Primitive *p = root.AsPrimitive())
            top = BoxPrimitive(scratch_, *p);
        // Null is refused here because the header promises an object with id 1.
        if (top.IsNull() || (!top.AsString() && !top.AsClass() && !top.AsArray()))
            throw NrbfError("NRBF: the root of a stream must be an object");
        U8(0);
        I32(1); // root id: the root is the first object we number
        I32(-1);
        I32(1);
        I32(0);
        if (StringObject *s = top.AsString()) {
            WriteString(*s);
        } else {
            if (ClassObject *c = top.AsClass()) {
                IdOf(c);
                WriteClass(*c);
            } else {
                ArrayObject *a = top.AsArray();
                IdOf(a);
                WriteArray(*a);
            }
        }
        // Writing an object may push more entries, so the loop runs until nothing new turns up.
        // Item queues class objects and arrays but no strings, which is why whatever is not a
        // class can be taken as an array.
        while (!queue_.empty()) {
            Value next = queue_.front();
            queue_.pop_front();
            if (ClassObject *c = next.AsClass())
                WriteClass(*c);
            else
                WriteArray(*next.AsArray());
        }
        // Record 11 ends the message. The buffer is moved out afterwards, so an Emitter serves for
        // a single Run.
        U8(11);
        return std::move(out_);
    }

private:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    // Copies the value in the host's byte order. The format is little-endian, so this relies on a
    // little-endian machine.
    template <class T> void Fixed(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out_.append(b, sizeof(T));
    }
    void I32(int32_t v) { Fixed(v); }
    // The prefix counts bytes, not characters, in groups of seven bits, lowest first, with the top
    // bit set while more follow. A length of 300 becomes AC 02; an empty text still gets one zero
    // byte, hence do-while.
    void Text(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        out_.append(s);
    }

    // Identity is the object's address, so the graph's objects must stay in place during Run. The
    // first call for an object assigns its number, and later calls return the same one.
    int32_t IdOf(const void *object) {
        auto [it, fresh] = ids_.emplace(object, next_);
        if (fresh)
            ++next_;
        return it->second;
    }
    bool Known(const void *object) const { return ids_.count(object) != 0; }

    // The first call for a library emits a whole library record (12) as a side effect. It must
    // therefore happen before the leading byte of the record that needs the id, never halfway
    // through that record's head.
    int32_t LibraryId(const std::string &library) {
        auto it = libraries_.find(library);
        if (it != libraries_.end())
            return it->second;
        int32_t id = next_++;
        libraries_.emplace(library, id);
        U8(12);
        I32(id);
        Text(library);
        return id;
    }

    // Values of a declared primitive type carry no type byte of their own. A value of another type
    // could have another width, and everything after it would be misread, so a mismatch throws.
    void TypedPrimitive(const nrbf::Primitive &v, PrimitiveType declared) {
        if (v.type != declared)
            throw NrbfError(fmt::format("NRBF: a {} value where a {} is declared", PrimitiveTypeName(v.type),
                                        PrimitiveTypeName(declared)));
        RawPrimitive(v);
    }

    void RawPrimitive(const nrbf::Primitive &v) {
        switch (v.type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            U8(static_cast<uint8_t>(v.bits));
            break;
        case PrimitiveType::Char:
            Char(static_cast<char32_t>(v.bits));
            break;
        case PrimitiveType::Decimal:
        case PrimitiveType::String:
            Text(v.text);
            break;
        case PrimitiveType::Single:
            // Reals are kept as the bits of a double even when the type is Single, so the value is
            // narrowed here rather than its low four bytes copied.
            Fixed(static_cast<float>(std::bit_cast<double>(v.bits)));
            break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            // Whole numbers are held in 64 bits, and truncation keeps the two's complement form:
            // an Int16 of -1 is written as FF FF.
            Fixed(static_cast<uint16_t>(v.bits));
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
            Fixed(static_cast<uint32_t>(v.bits));
            break;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            Fixed(v.bits);
            break;
        case PrimitiveType::Null:
            throw NrbfError("NRBF: a Null primitive carries no value");
        }
    }

    // Writes the character as UTF-8 without a length prefix, since the first byte tells how many
    // follow. U+20AC gives E2 82 AC.
    void Char(char32_t c) {
        if (c < 0x80) {
            U8(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            U8(0xC0 | (c >> 6));
            U8(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            U8(0xE0 | (c >> 12));
            U8(0x80 | ((c >> 6) & 0x3F));
            U8(0x80 | (c & 0x3F));
        } else {
            U8(0xF0 | ((c >> 18) & 0x07));
            U8(0x80 | ((c >> 12) & 0x3F));
            U8(0x80 | ((c >> 6) & 0x3F));
            U8(0x80 | (c & 0x3F));
        }
    }

    // Assigns the id as it writes, so Item checks Known first. Two StringObjects with equal text
    // are still two objects, and both are written in full.
    void WriteString(const StringObject &s) {
        U8(6);
        I32(IdOf(&s));
        Text(s.value);
    }

    // Writes the detail that some type tags need: the primitive's code, or a class name with, for
    // non-system classes, a library id. The library must have been announced already, or at()
    // throws.
    void Additional(const TypeRef &t) {
        switch (t.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(static_cast<uint8_t>(t.primitive));
            break;
        case BinaryType::SystemClass:
            Text(t.name);
            break;
        case BinaryType::Class:
            Text(t.name);
            I32(libraries_.at(t.library));
            break;
        default:
            break;
        }
    }

    void AnnounceLibraries(const ClassInfo &info) {
        if (!info.library.empty())
            LibraryId(info.library);
        if (info.hasTypes)
            for (const TypeRef &t : info.memberTypes)
                if (t.binary == BinaryType::Class)
                    LibraryId(t.library);
    }

    // Depth grows when Item writes a value type inside its holder. Queued objects start again from
    // depth 0, so a long chain of references does not reach the limit.
    void WriteClass(const ClassObject &c) {
        if (++depth_ > kMaxDepth)
            throw NrbfError("NRBF: value types nested too deep to write");
        const ClassInfo &info = *c.info;
        // Both counts are checked before anything of this record is written, because the loop over
        // the values indexes memberNames and memberTypes by the same position.
        if (info.hasTypes && info.memberTypes.size() != info.memberNames.size())
            throw NrbfError(fmt::format("NRBF: class {} has {} member names but {} member types", info.name,
                                        info.memberNames.size(), info.memberTypes.size()));
        if (c.values.size() != info.memberNames.size())
            throw NrbfError(fmt::format("NRBF: class {} has {} members but {} values", info.name,
                                        info.memberNames.size(), c.values.size()));
        int32_t id = IdOf(&c);
        // Layouts are found by the address of the ClassInfo, not by class name, and the stored
        // number is the id of the object that carried the layout. If object 1 wrote it, a later
        // object 3 of that class starts with 1, 3, 1: record type, own id, layout id.
        auto layout = layouts_.find(&info);
        if (layout != layouts_.end()) {
            U8(1);
            I32(id);
            I32(layout->second);
        } else {
            AnnounceLibraries(info);
            // Registered before the values are written, so a value type of the same class nested
            // among them can already refer to this layout.
            layouts_.emplace(&info, id);
            bool system = info.IsSystem();
            // 5 and 4 carry member types, 3 and 2 do not; 4 and 2 are the system forms, which have
            // no library id at the end.
            U8(info.hasTypes ? (system ? 4 : 5) : (system ? 2 : 3));
            I32(id);
            Text(info.name);
            I32(static_cast<int32_t>(info.memberNames.size()));
            for (const auto &n : info.memberNames)
                Text(n);
            if (info.hasTypes) {
                // The format wants the type tags of all members first and their details after
                // them, so the two loops cannot be merged.
                for (const TypeRef &t : info.memberTypes)
                    U8(static_cast<uint8_t>(t.binary));
                for (const TypeRef &t : info.memberTypes)
                    Additional(t);
            }
            // AnnounceLibraries has already registered a named library, so this yields its id
            // without putting a library record inside the class record.
            if (!system)
                I32(LibraryId(info.library));
        }
        for (size_t i = 0; i < c.values.size(); ++i) {
            // Without declared types, primitives also go through Item, which writes their type in
            // front of the value.
            if (info.hasTypes && info.memberTypes[i].binary == BinaryType::Primitive) {
                const nrbf::Primitive *p = c.values[i].AsPrimitive();
                if (!p)
                    throw NrbfError(fmt::format("NRBF: member {}.{} is declared primitive but holds no primitive",
                                                info.name, info.memberNames[i]));
                TypedPrimitive(*p, info.memberTypes[i].primitive);
            } else {
                Item(c.values[i]);
            }
        }
        --depth_;
    }

    // A member or element written as a record.
    void Item(const Value &v) {
        if (v.IsNull()) {
            U8(10);
        } else if (const nrbf::Primitive *p = v.AsPrimitive()) {
            U8(8);
            U8(static_cast<uint8_t>(p->type));
            RawPrimitive(*p);
        } else if (StringObject *s = v.AsString()) {
            if (Known(s)) {
                U8(9);
                I32(IdOf(s));
            } else {
                WriteString(*s);
            }
        } else if (ClassObject *c = v.AsClass(); c && c->valueType && !Known(c)) {
            // Written in place the first time it is met. A value type that already has an id falls
            // through to the last branch and becomes a reference.
            WriteClass(*c);
        } else {
            const void *object = c ? static_cast<const void *>(c) : static_cast<const void *>(v.AsArray());
            // Must be read before IdOf, which registers the object; afterwards it would always
            // look known and its record would never be queued. The reference may thus precede the
            // object it names, and cycles end here because a known object is not queued again.
            bool fresh = !Known(object);
            U8(9);
            I32(IdOf(object));
            if (fresh)
                queue_.push_back(v);
        }
    }

    // Picks the shortest record for a run of at least one null: 1 takes record 10, 2 to 255 take
    // 13 with a byte count, and 256 upwards take 14 with a 32-bit count.
    void Nulls(uint32_t n) {
        if (n == 1) {
            U8(10);
        } else if (n < 256) {
            U8(13);
            U8(static_cast<uint8_t>(n));
        } else {
            U8(14);
            I32(static_cast<int32_t>(n));
        }
    }

    void WriteArray(const ArrayObject &a) {
        int32_t id = IdOf(&a);
        // The values are stored flat, so their number must equal the product of the lengths: 2 by
        // 3 needs 6, and a zero length needs none. An array without dimensions is refused.
        size_t expected = 1;
        for (int32_t l : a.lengths)
            expected *= static_cast<size_t>(l);
        if (a.lengths.empty() || expected != a.values.size())
            throw NrbfError(fmt::format("NRBF: array {} holds {} values for its lengths", id, a.values.size()));
        bool zeroBased = true;
        for (int32_t b : a.lowerBounds)
            zeroBased = zeroBased && b == 0;
        // The compact records 15, 16 and 17 have no room for a shape or lower bounds. A
        // SingleOffset array whose bounds are all 0 still qualifies, as nothing is lost.
        bool single = a.lengths.size() == 1 && zeroBased &&
                      (a.shape == ArrayShape::Single || a.shape == ArrayShape::SingleOffset);
        const TypeRef &e = a.element;
        if (single && e.binary == BinaryType::Primitive) {
            U8(15);
            I32(id);
            I32(a.lengths[0]);
            U8(static_cast<uint8_t>(e.primitive));
        } else if (single && (e.binary == BinaryType::String || e.binary == BinaryType::Object)) {
            U8(e.binary == BinaryType::String ? 17 : 16);
            I32(id);
            I32(a.lengths[0]);
        } else {
            // Has to come before the array's leading byte, as the first use of a library emits a
            // record of its own.
            if (e.binary == BinaryType::Class)
                LibraryId(e.library);
            U8(7);
            I32(id);
            // The shape tells a reader whether lower bounds follow the lengths, so both must
            // agree. A Single array with lower bound 1 is therefore written as SingleOffset.
            bool offset = !zeroBased || a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
                          a.shape == ArrayShape::RectangularOffset;
            ArrayShape shape = a.shape;
            if (offset && shape == ArrayShape::Single)
                shape = ArrayShape::SingleOffset;
            if (offset && shape == ArrayShape::Jagged)
                shape = ArrayShape::JaggedOffset;
            if (offset && shape == ArrayShape::Rectangular)
                shape = ArrayShape::RectangularOffset;
            U8(static_cast<uint8_t>(shape));
            I32(static_cast<int32_t>(a.lengths.size()));
            for (int32_t l : a.lengths)
                I32(l);
            // Dimensions without a stored lower bound are written as 0, giving one bound per
            // length.
            if (offset)
                for (size_t i = 0; i < a.lengths.size(); ++i)
                    I32(i < a.lowerBounds.size() ? a.lowerBounds[i] : 0);
            U8(static_cast<uint8_t>(e.binary));
            Additional(e);
        }
        // Primitive elements follow one another bare, so null runs do not apply and a null element
        // throws.
        if (e.binary == BinaryType::Primitive) {
            for (const Value &v : a.values) {
                const nrbf::Primitive *p = v.AsPrimitive();
                if (!p)
                    throw NrbfError(fmt::format("NRBF: array {} of primitives holds a non-primitive", id));
                TypedPrimitive(*p, e.primitive);
            }
            return;
        }
        // Neighbouring nulls collapse into one record: a, null, null, null, b becomes a, a run of
        // 3, b. The index advances inside the body, since a run consumes several slots.
        for (size_t i = 0; i < a.values.size();) {
            if (a.values[i].IsNull()) {
                uint32_t run = 0;
                while (i < a.values.size() && a.values[i].IsNull())
                    ++run, ++i;
                Nulls(run);
            } else {
                Item(a.values[i++]);
            }
        }
    }

    Graph &scratch_;
    std::string out_;
    int32_t next_ = 1;
    int depth_ = 0;
    std::unordered_map<const void *, int32_t> ids_;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<const ClassInfo *, int32_t> layouts_;
    // Objects that have an id and have been referred to, but whose records are still to be
    // written.
    std::deque<Value> queue_;
};

} // namespace

// A fresh Emitter starts numbering at 1 for each call. The source graph is const, so a boxed root
// lives in the scratch graph, which has to outlast Run.
std::string NrbfWriter::Write(const Graph &graph) {
    Graph scratch; // for boxing a primitive root
    return Emitter(scratch).Run(graph.root);
}

} // namespace host::nrbf
