/*
 * Turns JSON arrays of rows into binary NRBF dictionaries keyed by each row class's first field,
 * and prints such binaries as JSON. Main picks a mode from the arguments; packing goes from
 * PackFile, which finds the row class by file name and parses the text, to Pack, which checks
 * every row before it builds the object graph. The reflection registry supplies the row classes,
 * so a table must be registered there first. The first error stops the run: it travels up as an
 * exception, and Main logs it and returns 1.
 */
#include "TablePacker.h"

#include "host/codec/Base64.h"
#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfDump.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/codec/nrbf/NrbfWriter.h"
#include "host/log/Log.h"
#include "host/reflect/Registry.h"
#include "tables/framework/TableRegistry.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tablepack {

using host::reflect::FieldInfo;
using host::reflect::Json;
using host::reflect::RecordInfo;
using host::reflect::TypeKind;

namespace {

// Binary mode keeps the bytes as they are, which NRBF input needs since it is not text.
std::string ReadAll(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw PackError(fmt::format("{}: cannot be read", path.string()));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

// Returns the bytes and writes nothing. The source argument only serves to start error messages
// with the table's file name.
std::string TablePacker::Pack(const RecordInfo &row, const Json &rows, std::string_view source) {
    if (row.Fields().empty())
        throw PackError(fmt::format("{}: row class {} has no fields", source, row.Name()));
    // The key is chosen by position, so moving another field to the front of a row class changes
    // the key of its table.
    const FieldInfo *keyField = row.Fields().front();
    TypeKind keyKind = keyField->Type().kind;
    if (keyKind != TypeKind::Integer && keyKind != TypeKind::Text && keyKind != TypeKind::Real)
        throw PackError(fmt::format("{}: the key field {} of {} is a {}; keys are whole numbers, texts or floats",
                                    source, keyField->Name(), row.Name(), keyField->Type().name));
    if (!rows.is_array())
        throw PackError(fmt::format("{}: expected an array of {} rows", source, row.Name()));

    // Records stay alive here until the graph is built, after all rows have passed, so a bad row
    // never leaves a partial result.
    std::vector<std::shared_ptr<void>> records;
    std::unordered_map<std::string, size_t> firstRow;
    records.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json &cells = rows[i];
        // Messages count rows from 1.
        size_t number = i + 1;
        if (!cells.is_object())
            throw PackError(fmt::format("{}: row {}: expected an object of fields, found {}", source, number,
                                        host::reflect::DescribeJson(cells)));
        // Only the key is required. Another field left out of the JSON keeps whatever value Create
        // gave it.
        if (!cells.contains(keyField->Name()))
            throw PackError(fmt::format("{}: row {}: the key field {} is missing", source, number, keyField->Name()));
        auto record = row.Create();
        // Adds the row and field to a conversion error, which alone would not say where in the
        // table it happened.
        auto set = [&](const FieldInfo *f, const Json &cell, const std::string &where) {
            try {
                f->FromJson(record.get(), cell);
            } catch (const host::reflect::ReflectError &e) {
                throw PackError(fmt::format("{}: row {}{}: field {}: {}", source, number, where, f->Name(), e.what()));
            }
        };
        // The key first, so that every later message can name the row by it.
        set(keyField, cells[keyField->Name()], "");
        // Duplicates are compared by this text form. An empty key is shown as two quotes so that
        // messages do not have a gap.
        std::string key = keyField->ToText(record.get());
        if (key.empty())
            key = "\"\"";
        for (const auto &[name, cell] : cells.items()) {
            // A name the class does not have is an error and is not skipped, so a misspelt field
            // cannot silently leave its value unset.
            const FieldInfo *f = row.Find(name);
            if (!f)
                throw PackError(
                    fmt::format("{}: row {} (key {}): {} has no field {}", source, number, key, row.Name(), name));
            if (f != keyField)
                set(f, cell, fmt::format(" (key {})", key));
        }
        // emplace keeps the earlier entry, so the message can point to it: if rows 2 and 5 both
        // use key 7, row 5 is reported as a repeat of row 2.
        auto [it, fresh] = firstRow.emplace(key, number);
        if (!fresh)
            throw PackError(
                fmt::format("{}: row {}: key {} is already used by row {}", source, number, key, it->second));
        records.push_back(std::move(record));
    }

    host::nrbf::Graph graph;
    std::vector<std::pair<host::nrbf::Value, host::nrbf::Value>> entries;
    entries.reserve(records.size());
    // Entries keep the order of the JSON rows. Keys and rows are written into the same graph that
    // the dictionary is then made in.
    for (const auto &record : records)
        entries.emplace_back(keyField->WriteNrbf(graph, record.get()), row.WriteNrbf(graph, record.get()));
    graph.root =
        host::nrbf::NrbfCollections::MakeDictionary(graph, keyField->NrbfType(), row.NrbfType(), std::move(entries));
    return host::nrbf::NrbfWriter::Write(graph);
}

// The file's stem is the table name, the row class name and the output name, so renaming the JSON
// file selects another class.
std::filesystem::path TablePacker::PackFile(const std::filesystem::path &json, const std::filesystem::path &outDir) {
    std::string table = json.stem().string();
    std::string source = json.filename().string();
    const RecordInfo *row = host::reflect::Registry::Find(table);
    // The exact comparison also refuses a class whose own name differs from the file's stem.
    if (!row || row->Name() != table)
        throw PackError(fmt::format("{}: no row class named {} is registered", json.string(), table));
    // With exceptions off, bad JSON comes back as a discarded value, so the error can name the
    // file.
    Json rows = Json::parse(ReadAll(json), nullptr, false);
    if (rows.is_discarded())
        throw PackError(fmt::format("{}: not valid JSON", json.string()));
    std::string bytes;
    // Errors from the NRBF code are rethrown with the file name in front.
    try {
        bytes = Pack(*row, rows, source);
    } catch (const host::nrbf::NrbfError &e) {
        throw PackError(fmt::format("{}: {}", source, e.what()));
    }
    std::filesystem::create_directories(outDir);
    std::filesystem::path out = outDir / table;
    // Writes to a .part file and renames it at the end, so a failed write leaves the earlier table
    // in place. The inner block closes the stream before the rename, so all bytes are flushed by
    // then.
    std::filesystem::path temp = out;
    temp += ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw PackError(fmt::format("{}: cannot be written", temp.string()));
    }
    std::filesystem::rename(temp, out);
    return out;
}

std::string TablePacker::Dump(std::string_view bytes) {
    return host::nrbf::NrbfDump::ToJson(host::nrbf::NrbfReader::Read(bytes)).dump(2);
}

// One line per registered table: name, key type and number of fields.
std::string TablePacker::List() {
    std::string text;
    for (const NuroGame::TableInfo *table : NuroGame::TableRegistry::All())
        text += fmt::format("{} {} {}\n", table->name, table->KeyTypeName(), table->fields.size());
    return text;
}

// Returns 0 on success, 1 when the work fails and 2 for arguments it does not understand.
int TablePacker::Main(int argc, const char *const *argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto usage = [] {
        host::Log::Error(
            "usage: tablepack --out DIR TABLE.json...  |  tablepack --dump FILE [--base64]  |  tablepack --list");
        return 2;
    };
    try {
        if (args.size() == 1 && args[0] == "--list") {
            std::cout << List();
            return 0;
        }
        if (!args.empty() && args[0] == "--dump") {
            bool base64 = false;
            std::string file;
            // The --base64 flag may stand before or after the file; a second file name is a usage
            // error.
            for (size_t i = 1; i < args.size(); ++i) {
                if (args[i] == "--base64")
                    base64 = true;
                else if (file.empty())
                    file = args[i];
                else
                    return usage();
            }
            if (file.empty())
                return usage();
            std::string bytes = ReadAll(file);
            if (base64) {
                // A saved value as it sits in the store: one line of Base64.
                auto trimmed = host::reflect::TrimText(bytes);
                auto decoded = host::Base64::Decode(trimmed);
                if (!decoded)
                    throw PackError(fmt::format("{}: not Base64 text", file));
                // From here on both kinds of input are raw NRBF bytes.
                bytes = std::move(*decoded);
            }
            std::cout << Dump(bytes) << "\n";
            return 0;
        }
        if (args.size() >= 2 && args[0] == "--out") {
            // Files are packed in the given order and the first failure ends the loop, leaving the
            // tables already written. With no files after DIR it does nothing and succeeds.
            for (size_t i = 2; i < args.size(); ++i)
                PackFile(args[i], args[1]);
            return 0;
        }
        return usage();
    } catch (const std::exception &e) {
        host::Log::Error(std::string("tablepack: ") + e.what());
        return 1;
    }
}

} // namespace tablepack
