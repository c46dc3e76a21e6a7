#pragma once
#include "host/codec/nrbf/Graph.h"

#include <nlohmann/json.hpp>

namespace host::nrbf {

// A graph as JSON, for developers looking at a save or an asset: a class as an object with "$class"
// (and "$library" unless a system class) and its members in order; an array as "$array" (the element
// type) with "items"; an object met a second time as {"$ref": id}. Whole numbers, reals and booleans
// are JSON values; the other primitives are objects naming their type ({"$DateTime": ticks, "kind": 1}).
class NrbfDump {
public:
    static nlohmann::ordered_json ToJson(const Graph &graph);
};

} // namespace host::nrbf
