#pragma once
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>

#include "host/reflect/Reflect.h"

namespace NuroGame {

// A record file that cannot be read: missing, not gzip, cut short, a key met twice, a field type with no
// encoding. The message is logged before it is thrown.
class DataReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gzip record files ("<DataPath>/<name>.data"): records one after another, each the public fields of a
// reflected record in declared order, little-endian, nothing between them. Texts are a 16-bit byte count
// and UTF-16 code units, arrays a one-byte count and their elements. The tables do not use this (their
// rows hold value holders); it reads plain records of bytes, bools, chars, shorts, ints, floats, doubles,
// texts and arrays of these.
class DataReader {
public:
    // Every record of the file by its first field, in file order; at most 10,000 records.
    template <class K, host::reflect::ReflectedRecord T>
    static tsl::ordered_map<K, T> ReadFileGetData(const std::string &fileName) {
        const host::reflect::RecordInfo &record = host::reflect::RecordOf<T>();
        std::string bytes = Gunzip(ReadFile(fileName));
        tsl::ordered_map<K, T> result;
        size_t pos = 0;
        int count = 0;
        // The first record is read even from an empty buffer, as the format always holds one.
        do {
            T item{};
            std::any key = SetTemplate(record, &item, bytes, pos);
            const K *k = std::any_cast<K>(&key);
            if (!k)
                Fail(fileName + ": the first field of " + record.Name() + " is not of the key type");
            if (result.count(*k))
                Fail(fileName + ": the key " + record.Fields().front()->ToText(&item) + " is met twice");
            result.emplace(*k, std::move(item));
            ++count;
        } while (pos < bytes.size() && count < kMaxRecords);
        return result;
    }

    static constexpr int kMaxRecords = 10000;

    // The whole file "<DataPath>/<fileName>.data".
    static std::string ReadFile(const std::string &fileName);
    // Gzip data inflated in pieces of 4096 bytes into one buffer.
    static std::string Gunzip(std::string_view compressed);
    // Fills every field of one record from `pos` on and answers the first field's value.
    static std::any SetTemplate(const host::reflect::RecordInfo &record, void *target, std::string_view buffer,
                                size_t &pos);
    // Reads one value of the field's type at `pos` into the record.
    static void SetField(const host::reflect::FieldInfo &field, void *target, std::string_view buffer, size_t &pos);

private:
    [[noreturn]] static void Fail(const std::string &message);
};

} // namespace NuroGame
