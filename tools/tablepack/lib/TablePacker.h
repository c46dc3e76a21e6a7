#pragma once
#include "host/reflect/RecordInfo.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tablepack {

// A table source that cannot be packed; the message names the file, the row and the field.
class PackError : public std::runtime_error {
public:
    explicit PackError(const std::string &message) : std::runtime_error(message) {}
};

// Turns authored tables (a JSON array of row objects, fields by name, plain values) into the packed
// asset the game loads: a dictionary from the row's first field to the row, in the file's row order.
// Generic over the row classes registered with host::reflect::Registry.
class TablePacker {
public:
    // `source` names the table source in messages.
    static std::string Pack(const host::reflect::RecordInfo &row, const host::reflect::Json &rows,
                            std::string_view source);
    // Packs `<Table>.json` with the registered row class `<Table>` into `outDir/<Table>`; returns the
    // asset's path. The asset is replaced only when packing succeeded.
    static std::filesystem::path PackFile(const std::filesystem::path &json, const std::filesystem::path &outDir);
    // Any stream's object graph as JSON text (throws NrbfError on a bad stream).
    static std::string Dump(std::string_view bytes);
    // One line per registered table: its name, key type (int, text or float) and field count.
    static std::string List();
    // The command line: `--list` prints List(), `--out DIR FILE.json...` packs, `--dump FILE [--base64]` prints. 0 on
    // success.
    static int Main(int argc, const char *const *argv);
};

} // namespace tablepack
