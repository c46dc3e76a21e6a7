/*
 * Fills a layer component from its template entry, keeping the current value of a field whose key
 * is missing or has the wrong type.
 */
#include "host/tmx/TmxLayer.h"

#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace host {

void TmxLayer::Load(const nlohmann::json &p) {
    if (auto it = p.find("kind"); it != p.end() && it->is_string())
        kind = it->get<std::string>();
    if (auto it = p.find("image"); it != p.end() && it->is_string())
        image = it->get<std::string>();
    if (auto it = p.find("width"); it != p.end() && it->is_number_integer())
        width = it->get<int>();
    if (auto it = p.find("height"); it != p.end() && it->is_number_integer())
        height = it->get<int>();
    if (auto it = p.find("gids"); it != p.end() && it->is_array()) {
        gids.clear();
        gids.reserve(it->size());
        // An entry that is not an unsigned integer becomes 0 instead of being dropped, so later
        // cells keep their index.
        for (auto &g : *it)
            gids.push_back(g.is_number_unsigned() ? g.get<uint32_t>() : 0);
    }
}

NURO_COMPONENT(TmxLayer);

} // namespace host
