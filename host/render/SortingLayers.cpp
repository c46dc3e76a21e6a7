/*
 * Keeps one process-wide list of layer names whose order is the draw order; Set replaces it whole
 * and Rank searches it from the front.
 */
#include "host/render/SortingLayers.h"

#include <algorithm>

namespace host {
namespace {
std::vector<std::string> &List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // A list that already has "Default" keeps its order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
}

const std::vector<std::string> &SortingLayers::Names() {
    return List();
}

int SortingLayers::Rank(const std::string &name) {
    auto &names = List();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

} // namespace host
