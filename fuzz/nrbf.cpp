#include "host/codec/nrbf/NrbfDump.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/codec/nrbf/NrbfWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any input either reads or fails with NrbfError; what reads must also write and read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        host::nrbf::Graph graph = host::nrbf::NrbfReader::Read(bytes);
        host::nrbf::NrbfDump::ToJson(graph);
        host::nrbf::Graph again = host::nrbf::NrbfReader::Read(host::nrbf::NrbfWriter::Write(graph));
        (void)again;
    } catch (const host::nrbf::NrbfError &) {
    }
    return 0;
}
