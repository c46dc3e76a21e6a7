#pragma once
#include "host/codec/nrbf/Graph.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/codec/nrbf/Wire.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host::nrbf {

// Reads a stream straight into typed values, without the object graph: the table assets and saves are
// tens of thousands of small objects, and building, walking and dropping a graph of them cost more than
// the values. It reads the common shape of a stream (every object defined once, after or where it is
// first used) and gives up on anything else (an object shared by two places, an object other than a
// string defined before its first reference, ids the runtime gives value types, damage of any kind); the
// caller then reads the stream through the graph, which accepts every stream it should and words every
// error. So this reader needs no error messages of its own, but it makes every check the graph reader
// makes, so that it never accepts a stream the graph reader refuses.
class DirectReader;

// How a member or an array element is declared; names are views into the stream's bytes.
struct DeclaredType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string_view name;
};

// A class layout as a class record with members states it, shared by the records that refer to it.
struct DirectLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<DeclaredType> memberTypes; // one per member; Object where the record carries no types
    // What one kind of value made of this layout (which field each member fills), worked out once.
    mutable const void *planOwner = nullptr;
    mutable std::vector<int32_t> plan;
};

// Thrown inside the reader when it leaves the stream to the graph reader.
struct DirectGiveUp {};

namespace direct {
using namespace wire;
inline bool IsObjectRecord(uint8_t type) {
    return (type >= kClassWithId && type <= kBinaryArray) ||
           (type >= kArraySinglePrimitive && type <= kArraySingleString);
}
inline bool IsClassRecord(uint8_t type) {
    return type >= kClassWithId && type <= kClassWithMembersAndTypes;
}
} // namespace direct

// How a value of one type reads itself. Specialised below for primitives, texts, arrays and maps; a type
// stored as a class record joins by giving its NrbfTraits a
//   static void ReadDirect(DirectClass &, T &);
// Each specialisation has
//   kDeferrable                              whether an object of it may be read later, where it is defined
//   Null(r, out), Primitive(r, type, out)    a null, or a primitive of that type, in its place
//   Text(r, text, out)                       a reference to a string read before
//   Object(r, recordType, out)               an object record, its type byte read
template <class T, class Enable = void> struct DirectValue;

template <class T>
concept DirectReadable = requires {
    DirectValue<T>::kDeferrable;
};

class DirectReader {
public:
    // The whole stream with its root as a T; false when this reader leaves the stream to the graph reader
    // (`out` is then unspecified).
    template <class T> static bool TryRead(std::string_view bytes, T &out);
    // The same with the root read by the value reader VR.
    template <class VR, class T> static bool TryReadWith(std::string_view bytes, T &out);

    [[noreturn]] static void GiveUp() { throw DirectGiveUp{}; }
    // How the primitives' reader fails here.
    [[noreturn]] static void BadChar() { GiveUp(); }
    [[noreturn]] static void NullPrimitive() { GiveUp(); }

    // Bytes as the format lays them out.
    void Need(size_t n) const {
        if (static_cast<size_t>(end_ - p_) < n)
            GiveUp();
    }
    size_t Left() const { return static_cast<size_t>(end_ - p_); }
    uint8_t U8() {
        Need(1);
        return *p_++;
    }
    template <class V> V Fixed() {
        Need(sizeof(V));
        V v;
        std::memcpy(&v, p_, sizeof(V));
        p_ += sizeof(V);
        return v;
    }
    int32_t I32() { return Fixed<int32_t>(); }
    int32_t Count() {
        int32_t n = I32();
        if (n < 0)
            GiveUp();
        return n;
    }
    std::string_view Text() {
        uint32_t len = p_ < end_ && *p_ < 0x80 ? *p_++ : LongLength();
        Need(len);
        std::string_view s(reinterpret_cast<const char *>(p_), len);
        p_ += len;
        return s;
    }
    PrimitiveType PrimitiveTypeByte();
    Primitive ReadPrimitive(PrimitiveType type);
    void SkipPrimitive(PrimitiveType type);

    template <class T> static constexpr bool IsInt32Enum() {
        if constexpr (std::is_enum_v<T>)
            return std::is_same_v<std::underlying_type_t<T>, int32_t>;
        return false;
    }
    // A primitive of the stream's type into a value, converted as the typed mapping converts it.
    template <class T> void PrimitiveInto(PrimitiveType type, T &out) {
        if constexpr (std::is_same_v<T, int32_t>) {
            if (type == PrimitiveType::Int32) {
                out = Fixed<int32_t>();
                return;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            if (type == PrimitiveType::Single) {
                // Through double, as the graph keeps a Single.
                out = static_cast<float>(static_cast<double>(Fixed<float>()));
                return;
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (type == PrimitiveType::Boolean) {
                out = U8() != 0;
                return;
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (type == PrimitiveType::String) {
                out.assign(Text());
                return;
            }
        } else if constexpr (IsInt32Enum<T>()) {
            if (type == PrimitiveType::Int32) {
                out = static_cast<T>(Fixed<int32_t>());
                return;
            }
        }
        NrbfTraits<T>::Read(Value(ReadPrimitive(type)), out);
    }

    // The next member or element record's type byte; library records on the way are read.
    uint8_t ItemType() {
        for (;;) {
            uint8_t type = U8();
            if (type != direct::kLibrary)
                return type;
            ReadLibrary();
        }
    }
    // The count of a run of nulls whose type byte was just read.
    uint32_t NullRun(uint8_t type);

    // A class record after its type byte: its layout (the record's id is taken).
    const DirectLayout &ClassRecord(uint8_t type);
    // An ObjectString after its type byte: its text.
    std::string_view StringRecord();
    struct ArrayHeader {
        size_t length = 0; // all dimensions together, row-major
        DeclaredType element;
    };
    // Any array record after its type byte.
    ArrayHeader ArrayRecord(uint8_t type);

    // What reads an object found later in the stream into its target.
    using Sink = void (*)(DirectReader &, uint8_t type, void *target);
    // A reference from a member or element. A string read before answers its text; an object not read
    // yet is read into `target` by `sink` when it comes; anything else gives up (a null target: the
    // value cannot wait).
    std::optional<std::string_view> Refer(int32_t id, void *target, Sink sink);

    // A member or element read and dropped (checked all the same, and its objects too).
    void Skip(const DeclaredType &declared);
    void SkipItem(uint8_t type);
    void SkipObject(uint8_t type);
    void SkipElements(const ArrayHeader &array);

    // Inline records count towards the graph reader's nesting limit.
    class Nest {
    public:
        explicit Nest(DirectReader &r) : r_(r) {
            if (++r_.depth_ > kMaxDepth)
                GiveUp();
        }
        ~Nest() { --r_.depth_; }
        Nest(const Nest &) = delete;
        Nest &operator=(const Nest &) = delete;

    private:
        DirectReader &r_;
    };

private:
    explicit DirectReader(std::string_view bytes);
    ~DirectReader();
    DirectReader(const DirectReader &) = delete;
    DirectReader &operator=(const DirectReader &) = delete;
    void Run(void *root, Sink sink);

    static constexpr int kMaxDepth = 64;
    static constexpr size_t kSlotsPerByte = 16;

    // What the reader knows of one object id.
    struct Slot {
        void *target = nullptr;
        // kUnknown, kDefined (target: its layout, if it is a class record with members), kChecked (awaited,
        // only to be checked), kString | length (target: its bytes), or else the Sink that awaits it.
        uintptr_t word = 0;
    };
    static constexpr uintptr_t kUnknown = 0, kDefined = 1, kChecked = 2, kString = uintptr_t{1} << 63;
    static bool AwaitsRead(uintptr_t word) { return word > kChecked && !(word & kString); }

    Slot &SlotOf(int32_t id) {
        if (id > 0 && static_cast<size_t>(id) < capacity_)
            return slots_[static_cast<size_t>(id)];
        return Grow(id);
    }
    Slot &Grow(int32_t id);
    uint32_t LongLength();
    void ReadLibrary();
    void Library(int32_t id) const;
    DeclaredType ReadAdditional(BinaryType binary);
    BinaryType BinaryTypeByte();
    void Spend(size_t slots);
    void Claim(int32_t id, const DirectLayout *layout);

    const uint8_t *begin_;
    const uint8_t *p_;
    const uint8_t *end_;
    size_t slotBudget_;
    int depth_ = 0;
    size_t awaited_ = 0;
    // Zeroed memory straight from the system: only the pages of ids the stream uses are ever touched.
    Slot *slots_ = nullptr;
    size_t capacity_ = 0;
    std::vector<int32_t> libraries_;
    std::deque<DirectLayout> layouts_;
};

// The members of one class record, handed to a type's ReadDirect: each member is read or skipped, in order.
class DirectClass {
public:
    DirectClass(DirectReader &reader, const DirectLayout &layout) : reader_(reader), layout_(layout) {}

    std::string_view Name() const { return layout_.name; }
    size_t Count() const { return layout_.memberNames.size(); }
    const DirectLayout &Layout() const { return layout_; }

    template <class T> void Read(size_t member, T &out);
    template <class VR, class T> void ReadWith(size_t member, T &out);
    void Skip(size_t member) {
        Next(member);
        reader_.Skip(layout_.memberTypes[member]);
    }
    // The plan `owner` keeps for this layout, made by build(layout, plan) the first time.
    template <class F> const std::vector<int32_t> &Plan(const void *owner, F &&build) {
        if (layout_.planOwner != owner) {
            layout_.plan.clear();
            build(layout_, layout_.plan);
            layout_.planOwner = owner;
        }
        return layout_.plan;
    }
    [[noreturn]] void GiveUp() const { DirectReader::GiveUp(); }
    void Finish() const {
        if (next_ != Count())
            GiveUp();
    }

private:
    void Next(size_t member) {
        if (member != next_ || member >= Count())
            GiveUp();
        ++next_;
    }

    DirectReader &reader_;
    const DirectLayout &layout_;
    size_t next_ = 0;
};

namespace direct {

template <class VR, class T> void Deferred(DirectReader &r, uint8_t type, void *target) {
    VR::Object(r, type, *static_cast<T *>(target));
}

// One member or element record, its type byte read, through the value reader VR.
template <class VR, class T> void ItemWith(DirectReader &r, uint8_t type, T &out) {
    switch (type) {
    case kObjectNull:
        VR::Null(r, out);
        return;
    case kMemberPrimitiveTyped:
        VR::Primitive(r, r.PrimitiveTypeByte(), out);
        return;
    case kMemberReference: {
        int32_t id = r.I32();
        if (auto text = r.Refer(id, VR::kDeferrable ? &out : nullptr, &Deferred<VR, T>))
            VR::Text(r, *text, out);
        return;
    }
    default:
        if (!IsObjectRecord(type))
            DirectReader::GiveUp();
        DirectReader::Nest nest(r);
        VR::Object(r, type, out);
    }
}

template <class VR, class T> void MemberWith(DirectReader &r, const DeclaredType &declared, T &out) {
    if (declared.binary == BinaryType::Primitive)
        VR::Primitive(r, declared.primitive, out);
    else
        ItemWith<VR>(r, r.ItemType(), out);
}

// A null, a primitive or a string's text where a T stands, as the typed mapping reads them.
template <class T> struct Mapped {
    static void Null(DirectReader &, T &out) { NrbfTraits<T>::Read(Value(), out); }
    static void Primitive(DirectReader &r, PrimitiveType type, T &out) { r.PrimitiveInto(type, out); }
    static void Text(DirectReader &, std::string_view, T &) { DirectReader::GiveUp(); }
};

// The elements of an array record into a vector (any element type the value reader EV reads). The
// vector is reserved whole, so elements that wait for their objects keep their places, but each element is
// made only when it is read: a damaged length costs address space, not memory.
template <class EV, class V> void Elements(DirectReader &r, const DirectReader::ArrayHeader &array, V &out) {
    using E = typename V::value_type;
    const size_t n = array.length;
    const bool primitive = array.element.binary == BinaryType::Primitive;
    // Every element that is not a primitive takes a byte at least, bar runs of nulls, which our writer
    // never writes for the values we read straight.
    if (!primitive && n > r.Left())
        DirectReader::GiveUp();
    out.clear();
    out.reserve(n);
    auto next = [&out]() -> decltype(auto) { return out.emplace_back(); };
    if (primitive) {
        for (size_t i = 0; i < n; ++i) {
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                EV::Primitive(r, array.element.primitive, b);
                out.push_back(b);
            } else {
                EV::Primitive(r, array.element.primitive, next());
            }
        }
        return;
    }
    for (size_t i = 0; i < n;) {
        uint8_t type = r.ItemType();
        if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
            uint32_t run = r.NullRun(type);
            if (run > n - i)
                DirectReader::GiveUp();
            for (uint32_t k = 0; k < run; ++k, ++i) {
                if constexpr (std::is_same_v<E, bool>) {
                    bool b = false;
                    EV::Null(r, b);
                    out.push_back(b);
                } else {
                    EV::Null(r, next());
                }
            }
            continue;
        }
        if constexpr (std::is_same_v<E, bool>) {
            bool b = false;
            ItemWith<EV>(r, type, b); // bools never wait: a reference gives up
            out.push_back(b);
        } else {
            ItemWith<EV>(r, type, next());
        }
        ++i;
    }
}

bool IsDictionaryName(std::string_view name);

// A Dictionary`2's pairs, in stored order, as two lists of the same length.
template <class K, class V> struct Entries {
    std::vector<K> keys;
    std::vector<V> values;
};

// A Dictionary`2 record, its pairs member read by PV into `target`; its other members (version, comparer,
// bucket count) are skipped.
template <class PV, class Target> void Dictionary(DirectReader &r, uint8_t type, Target &target) {
    if (!IsClassRecord(type))
        DirectReader::GiveUp();
    DirectClass dict(r, r.ClassRecord(type));
    if (!IsDictionaryName(dict.Name()))
        DirectReader::GiveUp();
    static const char owner = 0;
    const int32_t pairs = dict.Plan(&owner, [](const DirectLayout &l, std::vector<int32_t> &p) {
        int32_t at = -1;
        for (size_t m = 0; m < l.memberNames.size() && at < 0; ++m)
            if (l.memberNames[m] == "KeyValuePairs")
                at = static_cast<int32_t>(m);
        p = {at};
    })[0];
    for (size_t m = 0; m < dict.Count(); ++m) {
        if (static_cast<int32_t>(m) == pairs)
            dict.ReadWith<PV>(m, target);
        else
            dict.Skip(m);
    }
    dict.Finish();
}

// The key and value members of a pair's layout, by name: {key, value}, -1 where absent.
const std::vector<int32_t> &PairPlan(DirectClass &pair);

// The array record of a dictionary's pairs: each element must be a pair record read in place.
template <class Each> void Pairs(DirectReader &r, uint8_t type, Each &&each) {
    if (type != kBinaryArray && type != kArraySingleObject)
        DirectReader::GiveUp(); // strings, or primitives, are no pairs
    DirectReader::ArrayHeader array = r.ArrayRecord(type);
    // A pair record takes bytes: a longer array is damaged, and is not reserved for.
    if (array.element.binary == BinaryType::Primitive || array.element.binary == BinaryType::String ||
        array.length > r.Left())
        DirectReader::GiveUp();
    each(array.length, nullptr, -1, -1);
    for (size_t i = 0; i < array.length; ++i) {
        uint8_t item = r.ItemType();
        if (!IsClassRecord(item))
            DirectReader::GiveUp();
        DirectReader::Nest nest(r);
        DirectClass pair(r, r.ClassRecord(item));
        const std::vector<int32_t> &plan = PairPlan(pair);
        if (plan[0] < 0 || plan[1] < 0)
            DirectReader::GiveUp();
        each(i, &pair, plan[0], plan[1]);
        pair.Finish();
    }
}

// Pairs into two lists of the same length, in stored order.
template <class KV, class VV, class K, class V> struct PairsValue {
    using Target = Entries<K, V>;
    static constexpr bool kDeferrable = true;
    static void Null(DirectReader &, Target &) {}
    static void Primitive(DirectReader &, PrimitiveType, Target &) { DirectReader::GiveUp(); }
    static void Text(DirectReader &, std::string_view, Target &) { DirectReader::GiveUp(); }
    static void Object(DirectReader &r, uint8_t type, Target &e) {
        Pairs(r, type, [&](size_t i, DirectClass *pair, int32_t key, int32_t value) {
            // Reserved whole, so keys and values that wait for their objects keep their places.
            if (!pair) {
                e.keys.reserve(i);
                e.values.reserve(i);
                return;
            }
            K &k = e.keys.emplace_back();
            V &v = e.values.emplace_back();
            for (size_t m = 0; m < pair->Count(); ++m) {
                if (static_cast<int32_t>(m) == key)
                    pair->ReadWith<KV>(m, k);
                else if (static_cast<int32_t>(m) == value)
                    pair->ReadWith<VV>(m, v);
                else
                    pair->Skip(m);
            }
        });
    }
};

// A value reader that never lets its value wait for an object defined later.
template <class VR> struct Now : VR { static constexpr bool kDeferrable = false; };

template <class T> struct IsVectorLike : std::false_type {};
template <class E> struct IsVectorLike<std::vector<E>> : std::true_type {};
template <class E> struct IsVectorLike<List<E>> : std::true_type {};

template <class T>
concept PrimitiveLike = (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, host::DateTime>)&&Mappable<T>;

template <class T>
concept ClassHooked = requires(DirectClass &c, T &out) {
    NrbfTraits<T>::ReadDirect(c, out);
};

template <class T> struct IsDeque : std::false_type {};
template <class E, class A> struct IsDeque<std::deque<E, A>> : std::true_type {};

// Maps whose values stay where they are while the map grows, so a value can wait for its object.
template <class T> struct StableMap : std::false_type {};
template <class K, class V, class... R> struct StableMap<std::map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R> struct StableMap<std::unordered_map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R>
struct StableMap<tsl::ordered_map<K, V, R...>> : IsDeque<typename tsl::ordered_map<K, V, R...>::values_container_type> {
};

} // namespace direct

// Numbers, flags, characters, enumerations and dates: in place, never waiting for a boxed object.
template <direct::PrimitiveLike T> struct DirectValue<T> : direct::Mapped<T> {
    static constexpr bool kDeferrable = false;
    static void Object(DirectReader &, uint8_t, T &) { DirectReader::GiveUp(); }
};

template <> struct DirectValue<std::string> : direct::Mapped<std::string> {
    static constexpr bool kDeferrable = true;
    static void Text(DirectReader &, std::string_view text, std::string &out) { out.assign(text); }
    static void Object(DirectReader &r, uint8_t type, std::string &out) {
        if (type != direct::kObjectString)
            DirectReader::GiveUp();
        out.assign(r.StringRecord());
    }
};

// Arrays of any shape, row-major. A List`1 is left to the graph.
template <class V>
requires(direct::IsVectorLike<V>::value &&DirectReadable<typename V::value_type>) struct DirectValue<V>
    : direct::Mapped<V> {
    static constexpr bool kDeferrable = true;
    static void Object(DirectReader &r, uint8_t type, V &out) {
        if (direct::IsClassRecord(type) || type == direct::kObjectString)
            DirectReader::GiveUp();
        direct::Elements<DirectValue<typename V::value_type>>(r, r.ArrayRecord(type), out);
    }
};

// Maps fill in place, pair by pair in stored order; a key must come before its value and be at hand.
template <class M>
requires(direct::StableMap<M>::value &&DirectReadable<typename M::key_type>
             &&DirectReadable<typename M::mapped_type>) struct DirectValue<M> : direct::Mapped<M> {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    struct PairsInto : direct::Mapped<M> {
        static constexpr bool kDeferrable = true;
        static void Null(DirectReader &, M &) {}
        static void Primitive(DirectReader &, PrimitiveType, M &) { DirectReader::GiveUp(); }
        static void Object(DirectReader &r, uint8_t type, M &out) {
            direct::Pairs(r, type, [&](size_t i, DirectClass *pair, int32_t key, int32_t value) {
                if (!pair) {
                    if constexpr (requires { out.reserve(i); })
                        out.reserve(i);
                    return;
                }
                if (key > value)
                    DirectReader::GiveUp();
                K k{};
                for (size_t m = 0; m < pair->Count(); ++m) {
                    if (static_cast<int32_t>(m) == key) {
                        pair->ReadWith<direct::Now<DirectValue<K>>>(m, k);
                    } else if (static_cast<int32_t>(m) == value) {
                        auto added = out.try_emplace(std::move(k));
                        auto at = added.first;
                        if (!added.second)
                            DirectReader::GiveUp(); // one key twice: the graph words it
                        // tsl's iterators give the value mutable only through value().
                        if constexpr (requires(typename M::iterator it) { it.value(); })
                            pair->ReadWith<DirectValue<V>>(m, at.value());
                        else
                            pair->ReadWith<DirectValue<V>>(m, at->second);
                    } else {
                        pair->Skip(m);
                    }
                }
            });
        }
    };
    static constexpr bool kDeferrable = true;
    static void Object(DirectReader &r, uint8_t type, M &out) {
        out.clear();
        direct::Dictionary<PairsInto>(r, type, out);
    }
};

// Types stored as class records read their members through their own hook.
template <direct::ClassHooked T> struct DirectValue<T> : direct::Mapped<T> {
    static constexpr bool kDeferrable = true;
    static void Object(DirectReader &r, uint8_t type, T &out) {
        if (!direct::IsClassRecord(type))
            DirectReader::GiveUp();
        DirectClass c(r, r.ClassRecord(type));
        NrbfTraits<T>::ReadDirect(c, out);
        c.Finish();
    }
};

template <class T> void DirectClass::Read(size_t member, T &out) {
    ReadWith<DirectValue<T>>(member, out);
}

template <class VR, class T> void DirectClass::ReadWith(size_t member, T &out) {
    Next(member);
    direct::MemberWith<VR>(reader_, layout_.memberTypes[member], out);
}

template <class VR, class T> bool DirectReader::TryReadWith(std::string_view bytes, T &out) {
    try {
        DirectReader r(bytes);
        r.Run(&out, &direct::Deferred<VR, T>);
        return true;
    } catch (const DirectGiveUp &) {
    } catch (const NrbfError &) {
        // a value that does not fit its type: the graph reader says so in its words
    }
    return false;
}

template <class T> bool DirectReader::TryRead(std::string_view bytes, T &out) {
    return TryReadWith<DirectValue<T>>(bytes, out);
}

} // namespace host::nrbf
