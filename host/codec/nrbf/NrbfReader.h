#pragma once
#include "host/codec/nrbf/Graph.h"

#include <cstddef>
#include <string_view>

namespace host::nrbf {

// Turns an MS-NRBF stream into an object graph. Streams come from the save store and from assets, so
// everything is checked: lengths against the bytes left, nesting depth, object and library ids, and
// the number of array slots against what the stream's size can describe. A bad stream throws
// NrbfError saying what was wrong and at which offset.
class NrbfReader {
public:
    // Records nested inline deeper than this are refused (our writer and the runtime nest a few levels).
    static constexpr int kMaxDepth = 64;
    // Array slots allowed per byte of stream: null runs describe many slots in few bytes, but not
    // without bound.
    static constexpr size_t kSlotsPerByte = 16;

    static Graph Read(std::string_view bytes);
};

} // namespace host::nrbf
