/*
 * Walks a binary object stream once from front to back, storing values straight into typed
 * targets. Run registers the root as awaited, then takes records until the end record: one whose
 * id is awaited goes to its stored Sink, others are skipped but still checked. The slot table,
 * indexed by object id, joins the two sides: Refer enters what waits for an id, while Claim and
 * StringRecord mark it defined. awaited_ counts the open entries and must be back at zero at the
 * end. Names and texts are views, so the stream's bytes must outlive the reader.
 */
#include "host/codec/nrbf/DirectReader.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace host::nrbf {

using namespace direct;
using wire::MinSize;
using wire::ValidPrimitive;

namespace {

// The three types excluded here vary in length on the wire, so their end is found only by reading
// them.
bool FixedSize(PrimitiveType t) {
    return t != PrimitiveType::Char && t != PrimitiveType::Decimal && t != PrimitiveType::String;
}

} // namespace

bool direct::IsDictionaryName(std::string_view name) {
    return name.starts_with("System.Collections.Generic.Dictionary`2");
}

// The address of the static owner marks the cached plan as this function's, so a layout shared by
// many pairs is searched by name once. If a name occurs twice, the first member wins.
const std::vector<int32_t> &direct::PairPlan(DirectClass &pair) {
    static const char owner = 0;
    return pair.Plan(&owner, [](const DirectLayout &l, std::vector<int32_t> &p) {
        int32_t key = -1, value = -1;
        for (size_t m = 0; m < l.memberNames.size(); ++m) {
            if (key < 0 && l.memberNames[m] == "key")
                key = static_cast<int32_t>(m);
            if (value < 0 && l.memberNames[m] == "value")
                value = static_cast<int32_t>(m);
        }
        p = {key, value};
    });
}

DirectReader::DirectReader(std::string_view bytes)
    : begin_(reinterpret_cast<const uint8_t *>(bytes.data())), p_(begin_), end_(begin_ + bytes.size()),
      slotBudget_(bytes.size() * kSlotsPerByte + 1024) {
    // A table stream holds about one object per dozen bytes.
    capacity_ = std::min(bytes.size() / 12 + 16, bytes.size() + 1);
    // Zeroed memory already reads as unused slots, since kUnknown is 0. A stream of 1,200 bytes
    // starts with 1200 / 12 + 16 = 116 slots; Grow adds more if an id needs them.
    slots_ = static_cast<Slot *>(std::calloc(capacity_, sizeof(Slot)));
    if (!slots_)
        throw std::bad_alloc();
}

DirectReader::~DirectReader() {
    std::free(slots_);
}

void DirectReader::Run(void *root, Sink sink) {
    if (Left() == 0 || U8() != kHeader)
        GiveUp();
    int32_t rootId = I32();
    I32(); // header id
    int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0)
        GiveUp();
    // From here the root is an awaited object like any other, so the loop below needs no special
    // case for it.
    Refer(rootId, root, sink);
    for (;;) {
        uint8_t type = U8();
        if (type == kMessageEnd)
            break;
        if (type == kLibrary) {
            ReadLibrary();
            continue;
        }
        if (!IsObjectRecord(type))
            GiveUp();
        Nest nest(*this);
        // Every object record starts with its id: an object something waits for is read into it.
        Need(4);
        // Copied without moving p_, because the record's own reader takes the id again. An id
        // outside the table cannot be awaited: Refer would have grown the table to hold it.
        int32_t id;
        std::memcpy(&id, p_, 4);
        if (id > 0 && static_cast<size_t>(id) < capacity_) {
            Slot &s = slots_[static_cast<size_t>(id)];
            if (AwaitsRead(s.word)) {
                Sink read = reinterpret_cast<Sink>(s.word);
                void *target = s.target;
                // The slot must be empty before the read, because Claim and StringRecord refuse an
                // id that still holds a Sink. The Sink and target are copied out first, and s is
                // not used after the call, which may move the table.
                s = Slot{};
                --awaited_;
                read(*this, type, target);
                continue;
            }
        }
        SkipObject(type);
    }
    // A reference to an object the stream never defines.
    if (awaited_ != 0)
        GiveUp();
}

// Lengths come seven bits to a byte, lowest bits first, with the top bit set while more follow:
// 0xAC 0x02 gives 44 + (2 << 7) = 300. A sixth byte is refused.
uint32_t DirectReader::LongLength() {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28)
            GiveUp();
        uint8_t b = U8();
        len |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    if (len > 0x7FFFFFFF)
        GiveUp();
    return len;
}

PrimitiveType DirectReader::PrimitiveTypeByte() {
    uint8_t t = U8();
    if (!ValidPrimitive(t))
        GiveUp();
    return static_cast<PrimitiveType>(t);
}

Primitive DirectReader::ReadPrimitive(PrimitiveType t) {
    return wire::Primitives::Read(*this, t);
}

// Types of fixed width are jumped over by their size; the others are read and the value dropped.
void DirectReader::SkipPrimitive(PrimitiveType t) {
    if (FixedSize(t) && t != PrimitiveType::Null) {
        size_t n = MinSize(t);
        Need(n);
        p_ += n;
        return;
    }
    ReadPrimitive(t);
}

// The short form holds its count in one byte, the other in a non-negative 32-bit integer. A run of
// zero would fill no element and is refused.
uint32_t DirectReader::NullRun(uint8_t type) {
    uint32_t n = type == kObjectNullMultiple256 ? U8() : static_cast<uint32_t>(Count());
    if (n == 0)
        GiveUp();
    return n;
}

// Only the id is kept, for Library to check class records against; the name is read just to get
// past it. The same id twice gives up.
void DirectReader::ReadLibrary() {
    int32_t id = I32();
    Text();
    for (int32_t known : libraries_)
        if (known == id)
            GiveUp();
    libraries_.push_back(id);
}

// A class may name only a library whose record has already been read.
void DirectReader::Library(int32_t id) const {
    for (int32_t known : libraries_)
        if (known == id)
            return;
    GiveUp();
}

BinaryType DirectReader::BinaryTypeByte() {
    uint8_t b = U8();
    if (b > 7)
        GiveUp();
    return static_cast<BinaryType>(b);
}

// Reads what follows a type byte for the kinds that carry more: a primitive's type, or a class
// name, with its library id for BinaryType::Class. The other kinds take no bytes here.
DeclaredType DirectReader::ReadAdditional(BinaryType binary) {
    DeclaredType t;
    t.binary = binary;
    switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        t.primitive = PrimitiveTypeByte();
        break;
    case BinaryType::SystemClass:
        t.name = Text();
        break;
    case BinaryType::Class:
        t.name = Text();
        Library(I32());
        break;
    default:
        break;
    }
    return t;
}

// One budget covers the members and elements of the whole stream, so many small claims add up just
// as one large claim does. Comparing before subtracting keeps the unsigned budget from wrapping.
void DirectReader::Spend(size_t slots) {
    if (slots > slotBudget_)
        GiveUp();
    slotBudget_ -= slots;
}

// Enlarges the table to hold id, at least doubling it up to one slot per stream byte plus slot 0.
// With 116 slots and a stream of 1,200 bytes, id 150 gives max(151, 232) = 232 slots.
DirectReader::Slot &DirectReader::Grow(int32_t id) {
    // Writers number objects densely from 1; other ids (the runtime's for value types) are the graph's.
    const size_t limit = static_cast<size_t>(end_ - begin_);
    if (id <= 0 || static_cast<size_t>(id) > limit)
        GiveUp();
    size_t i = static_cast<size_t>(id);
    size_t capacity = std::min(std::max(i + 1, capacity_ * 2), limit + 1);
    // realloc may move the table, so no Slot reference may be kept across a call that can reach
    // Grow. slots_ changes only after the null check, so on failure the destructor still frees the
    // old block.
    auto *grown = static_cast<Slot *>(std::realloc(slots_, capacity * sizeof(Slot)));
    if (!grown)
        throw std::bad_alloc();
    // realloc leaves the added part uninitialised; zeroing makes those slots kUnknown.
    std::memset(static_cast<void *>(grown + capacity_), 0, (capacity - capacity_) * sizeof(Slot));
    slots_ = grown;
    capacity_ = capacity;
    return slots_[i];
}

// Marks an id as defined. The layout is null for everything but a class record that spells out its
// members, which is how ClassRecord tells the ids it can borrow a layout from.
void DirectReader::Claim(int32_t id, const DirectLayout *layout) {
    Slot &s = SlotOf(id);
    if (s.word == kChecked) // awaited only to be checked: defined now
        --awaited_;
    else if (s.word != kUnknown)
        GiveUp(); // defined twice, or an object that something else waits to read
    s.target = const_cast<DirectLayout *>(layout);
    s.word = kDefined;
}

std::optional<std::string_view> DirectReader::Refer(int32_t id, void *target, Sink sink) {
    Slot &s = SlotOf(id);
    // The top bit marks a string and the rest is its length, so a five-byte text has the word
    // kString | 5.
    if (s.word & kString)
        return std::string_view(static_cast<const char *>(s.target), s.word & ~kString);
    // One reader per object; a reference that only checks the object gives way to one that reads it.
    if (!target || (s.word != kUnknown && s.word != kChecked))
        GiveUp(); // a value that cannot wait, an object read before into something else, or one read twice
    // A kChecked slot was counted when SkipItem set it; counting it again would leave awaited_
    // above zero at the end.
    if (s.word == kUnknown)
        ++awaited_;
    s.target = target;
    // The Sink's address is itself the state: AwaitsRead knows it by being above kChecked with the
    // top bit clear.
    s.word = reinterpret_cast<uintptr_t>(sink);
    return std::nullopt;
}

// Reads a class record up to its first member value and claims its id. kClassWithId repeats the
// layout of an earlier record, named by metadataId; the other forms spell out their own.
const DirectLayout &DirectReader::ClassRecord(uint8_t type) {
    if (type == kClassWithId) {
        int32_t id = I32();
        int32_t metadataId = I32();
        const DirectLayout *layout = nullptr;
        if (metadataId > 0 && static_cast<size_t>(metadataId) < capacity_ &&
            slots_[static_cast<size_t>(metadataId)].word == kDefined)
            layout = static_cast<const DirectLayout *>(slots_[static_cast<size_t>(metadataId)].target);
        if (!layout)
            GiveUp();
        // Charged for each repeat too, since a short record can stand for many members.
        Spend(layout->memberNames.size());
        Claim(id, nullptr);
        return *layout;
    }
    if (!IsClassRecord(type))
        GiveUp();
    // A deque keeps its elements in place as it grows, so slot targets and returned references
    // stay valid while nested records add layouts.
    DirectLayout &layout = layouts_.emplace_back();
    int32_t id = I32();
    layout.name = Text();
    int32_t count = Count();
    // Each name takes at least its length byte, so a larger count is damage; checking first keeps
    // reserve from acting on it.
    if (static_cast<size_t>(count) > Left())
        GiveUp();
    layout.memberNames.reserve(count);
    for (int32_t i = 0; i < count; ++i)
        layout.memberNames.push_back(Text());
    if (type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes) {
        // All the type bytes come first and their details afterwards, hence two passes.
        std::vector<BinaryType> kinds(static_cast<size_t>(count));
        for (auto &k : kinds)
            k = BinaryTypeByte();
        layout.memberTypes.reserve(kinds.size());
        for (BinaryType k : kinds)
            layout.memberTypes.push_back(ReadAdditional(k));
    } else {
        // Without types every member is a record of its own.
        layout.memberTypes.assign(static_cast<size_t>(count), DeclaredType{});
    }
    if (type == kClassWithMembers || type == kClassWithMembersAndTypes)
        Library(I32());
    Spend(static_cast<size_t>(count));
    Claim(id, &layout);
    return layout;
}

// Does for strings what Claim does for other objects, but keeps the text in the slot so that later
// references are answered at once by Refer.
std::string_view DirectReader::StringRecord() {
    int32_t id = I32();
    std::string_view text = Text();
    Slot &s = SlotOf(id);
    if (s.word == kChecked)
        --awaited_;
    else if (s.word != kUnknown)
        GiveUp();
    s.target = const_cast<char *>(text.data());
    s.word = kString | static_cast<uintptr_t>(text.size());
    return text;
}

// Reads an array's header, claims its id and leaves p_ at the first element. The length is checked
// before it is returned, so callers can size by it.
DirectReader::ArrayHeader DirectReader::ArrayRecord(uint8_t type) {
    ArrayHeader a;
    switch (type) {
    case kArraySinglePrimitive: {
        int32_t id = I32();
        int32_t length = Count();
        a.element.binary = BinaryType::Primitive;
        a.element.primitive = PrimitiveTypeByte();
        // Dividing the bytes left avoids an overflowing product: 40 bytes left allow at most 10
        // elements of four bytes.
        if (static_cast<size_t>(length) > Left() / MinSize(a.element.primitive))
            GiveUp();
        Claim(id, nullptr);
        a.length = static_cast<size_t>(length);
        return a;
    }
    case kArraySingleObject:
    case kArraySingleString: {
        int32_t id = I32();
        int32_t length = Count();
        // A run of nulls can stand for many elements in a few bytes, so the length is held to the
        // budget and not to the bytes left.
        Spend(static_cast<size_t>(length));
        Claim(id, nullptr);
        a.element.binary = type == kArraySingleString ? BinaryType::String : BinaryType::Object;
        a.length = static_cast<size_t>(length);
        return a;
    }
    case kBinaryArray: {
        int32_t id = I32();
        uint8_t shape = U8();
        if (shape > 5)
            GiveUp();
        int32_t rank = I32();
        bool single = shape == static_cast<uint8_t>(ArrayShape::Single) ||
                      shape == static_cast<uint8_t>(ArrayShape::SingleOffset);
        if (rank < 1 || rank > 32 || (single && rank != 1))
            GiveUp();
        // The product is checked after each dimension, before the next can enlarge it. A 3 by 4
        // array gives 12; in a stream of 1,000 bytes, whose budget is at most 17,024, a dimension
        // of 100,000 gives up at once.
        uint64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            total *= static_cast<uint64_t>(Count());
            if (total > slotBudget_)
                GiveUp();
        }
        // Lower bounds are read to get past them and then dropped.
        if (shape == static_cast<uint8_t>(ArrayShape::SingleOffset) ||
            shape == static_cast<uint8_t>(ArrayShape::JaggedOffset) ||
            shape == static_cast<uint8_t>(ArrayShape::RectangularOffset))
            for (int32_t i = 0; i < rank; ++i)
                I32();
        a.element = ReadAdditional(BinaryTypeByte());
        Spend(total);
        // The element type comes after the dimensions here, so the check against the bytes left
        // has to wait until now.
        if (a.element.binary == BinaryType::Primitive && total > Left() / MinSize(a.element.primitive))
            GiveUp();
        Claim(id, nullptr);
        a.length = static_cast<size_t>(total);
        return a;
    }
    default:
        GiveUp();
    }
}

// A declared primitive stands in the stream without a type byte; anything else begins with one.
void DirectReader::Skip(const DeclaredType &declared) {
    if (declared.binary == BinaryType::Primitive)
        SkipPrimitive(declared.primitive);
    else
        SkipItem(ItemType());
}

void DirectReader::SkipItem(uint8_t type) {
    switch (type) {
    case kObjectNull:
        return;
    case kMemberPrimitiveTyped:
        SkipPrimitive(PrimitiveTypeByte());
        return;
    case kMemberReference: {
        // A slot in any other state is already defined or already awaited, so it needs no change.
        Slot &s = SlotOf(I32());
        if (s.word == kUnknown) {
            // Nothing reads it, but the stream must still define it.
            s.word = kChecked;
            ++awaited_;
        }
        return;
    }
    default:
        if (!IsObjectRecord(type))
            GiveUp();
        // Nest undoes its count in its destructor, so depth_ is restored even when GiveUp throws.
        Nest nest(*this);
        SkipObject(type);
    }
}

// Skipped objects still claim their ids and keep their layouts and texts, because later records
// may refer to them.
void DirectReader::SkipObject(uint8_t type) {
    if (IsClassRecord(type)) {
        const DirectLayout &layout = ClassRecord(type);
        for (const DeclaredType &t : layout.memberTypes)
            Skip(t);
        return;
    }
    if (type == kObjectString) {
        StringRecord();
        return;
    }
    SkipElements(ArrayRecord(type));
}

void DirectReader::SkipElements(const ArrayHeader &array) {
    const size_t n = array.length;
    if (array.element.binary == BinaryType::Primitive) {
        PrimitiveType t = array.element.primitive;
        if (FixedSize(t)) {
            Need(n * MinSize(t)); // the header checked n against the bytes left, so this cannot overflow
            p_ += n * MinSize(t);
        } else {
            for (size_t i = 0; i < n; ++i)
                ReadPrimitive(t);
        }
        return;
    }
    for (size_t i = 0; i < n;) {
        uint8_t type = ItemType();
        if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
            uint32_t run = NullRun(type);
            // A run may not pass the array's end: with n = 10 and i = 7, a run of 4 gives up.
            if (run > n - i)
                GiveUp();
            i += run;
            continue;
        }
        SkipItem(type);
        ++i;
    }
}

} // namespace host::nrbf
