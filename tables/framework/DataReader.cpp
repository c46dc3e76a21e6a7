/*
 * Reads gzip record files into reflected C++ records. ReadFile and Gunzip produce one flat buffer,
 * and SetTemplate walks a record's fields in order, letting SetField decode each through a table
 * of readers keyed by type name. The position in the buffer is shared by reference through all of
 * these, so every value must consume exactly its encoded size or everything after it is misread.
 */
#include "tables/framework/DataReader.h"

#include "host/log/Log.h"
#include "host/loop/Application.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utf8.h>
#include <zlib.h>

namespace NuroGame {

namespace {

using host::reflect::FieldInfo;

// Reading fixed-size little-endian values off the buffer; running off its end is an error.
struct Cursor {
    std::string_view buffer;
    // A reference to the caller's position: each read moves it on for the next field and the next
    // record.
    size_t &pos;

    const char *Take(size_t n) {
        // Subtracting avoids the overflow that pos + n could have. Should pos lie past the end,
        // the subtraction wraps to a huge number, which the second test catches. The position has
        // not moved when this throws.
        if (buffer.size() - pos < n || pos > buffer.size())
            throw DataReadError("the record file ends inside a record, at byte " + std::to_string(pos));
        const char *at = buffer.data() + pos;
        pos += n;
        return at;
    }
    template <class T> T Read() {
        T v;
        // Copied rather than read through a cast pointer, since a value may start at any byte and
        // need not be aligned for T.
        std::memcpy(&v, Take(sizeof(T)), sizeof(T)); // the host is little-endian, as the files are
        return v;
    }
    // The count is in bytes, not characters: "Hi" is stored as the count 4 and then two 2-byte
    // units, six bytes in all. An odd count is consumed whole, but its last byte is left out of
    // the text.
    std::string Text() {
        uint16_t bytes = Read<uint16_t>();
        const char *at = Take(bytes);
        std::u16string units(bytes / 2, u'\0');
        std::memcpy(units.data(), at, units.size() * 2);
        std::string text;
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
        return text;
    }
};

template <class T> T ReadOne(Cursor &c) {
    if constexpr (std::is_same_v<T, std::string>)
        return c.Text();
    else if constexpr (std::is_same_v<T, bool>)
        return c.Read<uint8_t>() != 0;
    else
        return c.Read<T>();
}

// The one-byte count limits an array to 255 elements; a count of 0 gives an empty vector.
template <class T> std::vector<T> ReadArray(Cursor &c) {
    uint8_t n = c.Read<uint8_t>();
    std::vector<T> items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.push_back(ReadOne<T>(c));
    return items;
}

using Reader = std::function<std::any(Cursor &)>;

// By the reflection's type name. A 2-byte unsigned field is a ushort or a char (one UTF-16 unit); both
// read the same, and the field takes whichever C++ type it has.
const std::map<std::string, std::vector<Reader>, std::less<>> &Readers() {
    static const std::map<std::string, std::vector<Reader>, std::less<>> readers = [] {
        std::map<std::string, std::vector<Reader>, std::less<>> r;
        // The tag only carries the type. One call registers the reader for the single value and
        // the one for its array, "int" and "vector<int>" for example.
        auto add = [&](const std::string &name, auto tag) {
            using T = decltype(tag);
            r[name].push_back([](Cursor &c) { return std::any(ReadOne<T>(c)); });
            r["vector<" + name + ">"].push_back([](Cursor &c) { return std::any(ReadArray<T>(c)); });
        };
        add("byte", uint8_t{});
        add("bool", bool{});
        add("short", int16_t{});
        add("ushort", uint16_t{});
        add("ushort", char16_t{});
        add("int", int32_t{});
        add("uint", uint32_t{});
        add("float", float{});
        add("double", double{});
        add("string", std::string{});
        return r;
    }();
    return readers;
}

} // namespace

void DataReader::Fail(const std::string &message) {
    host::Log::Error(message);
    throw DataReadError(message);
}

std::string DataReader::ReadFile(const std::string &fileName) {
    std::filesystem::path path = std::filesystem::path(host::Application::DataPath()) / (fileName + ".data");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("没有找到数据文件 " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string DataReader::Gunzip(std::string_view compressed) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        Fail("gzip: cannot start inflating");
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char piece[4096];
    int rc = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef *>(piece);
        z.avail_out = sizeof piece;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        // Only the part that inflate filled is kept: 10000 bytes of output arrive as 4096, 4096
        // and 1808.
        out.append(piece, sizeof piece - z.avail_out);
    } while (rc != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    // Input that is cut short can leave the loop with Z_OK, so only Z_STREAM_END proves that the
    // data was complete. The inflate state is released first, because Fail throws.
    if (rc != Z_STREAM_END)
        Fail("gzip: the data is not a complete gzip stream");
    return out;
}

void DataReader::SetField(const FieldInfo &field, void *target, std::string_view buffer, size_t &pos) {
    auto it = Readers().find(field.Type().name);
    if (it == Readers().end())
        Fail("method null To" + field.Type().name);
    Cursor c{buffer, pos};
    const size_t start = pos;
    for (const Reader &read : it->second) {
        // Each candidate reader starts again at the field's first byte, since the one before it
        // has already moved the position. A ushort name is tried as uint16_t first, and if the
        // field refuses that type, as char16_t.
        pos = start;
        std::any value;
        try {
            value = read(c);
        } catch (const DataReadError &e) {
            // Cursor throws without logging; passing its message through Fail adds the field's
            // name and writes it to the log.
            Fail(field.Name() + ": " + e.what());
        }
        if (field.Set(target, value))
            return;
    }
    pos = start;
    Fail("method null To" + field.Type().name);
}

std::any DataReader::SetTemplate(const host::reflect::RecordInfo &record, void *target, std::string_view buffer,
                                 size_t &pos) {
    for (const FieldInfo *f : record.Fields())
        SetField(*f, target, buffer, pos);
    // A record without fields has no first value to answer and would never move the position
    // forward.
    if (record.Fields().empty())
        Fail(record.Name() + " has no fields to read");
    return record.Fields().front()->Get(target);
}

} // namespace NuroGame
