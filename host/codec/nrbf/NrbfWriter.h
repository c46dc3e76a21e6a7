#pragma once
#include "host/codec/nrbf/Graph.h"

#include <string>

namespace host::nrbf {

// Turns an object graph into an MS-NRBF stream laid out as the runtime lays its own out: the root
// first, reference objects written once and referred to afterwards (queued behind the object that
// first names them), strings and value types inline, one class layout per class (later objects of
// the class use ClassWithId), libraries announced before their first use. A graph that cannot be
// written (a member value that does not fit its declared type) throws NrbfError.
class NrbfWriter {
public:
    static std::string Write(const Graph &graph);
};

} // namespace host::nrbf
