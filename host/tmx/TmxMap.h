#pragma once
#include "host/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

class Object;
class TmxRect;

// The root component of an imported map: its size, its export scale and the way to its rectangles.
class TmxMap : public Component {
public:
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    float exportScale = 0.01f; // map pixels to world units
    std::string source;        // the map's resource path
    std::map<std::string, std::string> properties;

    // "event/birth0": the rectangle under a group, or null.
    TmxRect *FindRect(const std::string &path) const;
    // The rectangles of a group in the map's order (none for a missing group).
    std::vector<TmxRect *> Rects(const std::string &group) const;

    void Load(const nlohmann::json &props) override;
};

} // namespace host
