#pragma once
#include "host/codec/nrbf/DirectReader.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/codec/nrbf/NrbfWriter.h"

#include <string>
#include <string_view>

namespace host::nrbf {

// A whole stream holding `value` as its root object (primitives and enumerations boxed, as the
// runtime stores a value of unknown static type).
template <Mappable T> std::string Serialize(const T &value) {
    Graph graph;
    graph.root = BoxValue(graph, value);
    return NrbfWriter::Write(graph);
}

// The root of a stream as a T; a bad stream or a root of another type throws NrbfError. Read straight into
// the value where the stream allows, else through the graph, which also words the errors.
template <Mappable T> T Deserialize(std::string_view bytes) {
    if constexpr (DirectReadable<T>) {
        T direct{};
        if (DirectReader::TryRead(bytes, direct))
            return direct;
    }
    Graph graph = NrbfReader::Read(bytes);
    T out{};
    NrbfTraits<T>::Read(graph.root, out);
    return out;
}

} // namespace host::nrbf
