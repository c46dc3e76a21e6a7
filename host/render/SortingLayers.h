#pragma once
#include <string>
#include <vector>

namespace host {

// Named sorting layers, drawn in list order; "Default" is always there. A sprite names its layer or gives its
// index; an unknown name sorts as "Default".
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string> &Names();
    // The draw rank of a layer name (its index), 0 for unknown names.
    static int Rank(const std::string &name);
};

} // namespace host
