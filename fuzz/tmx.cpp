#include "host/tmx/TmxData.h"
#include "host/tmx/TmxImporter.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Any map text either reads or logs one error; what reads must also become a template.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    if (auto map = host::TmxData::Parse(text, "fuzz.tmx")) {
        nlohmann::json tpl = host::TmxImporter::ToTemplate(*map, "fuzz");
        (void)tpl.dump();
    }
    return 0;
}
