#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

#include <map>
#include <string>

namespace host {

// A named rectangle of a map's object group, on the child object the importer made for it. The object sits
// at the rectangle's room point; the map geometry stays here in map pixels.
class TmxRect : public Component {
public:
    std::string name;
    std::string type;
    float x = 0, y = 0, width = 0, height = 0; // map pixels, top-left corner, y down
    float exportScale = 0.01f;
    std::map<std::string, std::string> properties;

    // Bottom-left corner in room space, y up: (x·s, −(y·s) − h·s).
    static Vec2 RoomPoint(float x, float y, float h, float s) { return {x * s, -(y * s) - h * s}; }
    Vec2 RoomPoint() const { return RoomPoint(x, y, height, exportScale); }
    // A uniform point inside, in room space (the host's random).
    Vec2 RandomPoint() const;
    std::string Property(const std::string &key, const std::string &fallback = {}) const;

    void Load(const nlohmann::json &props) override;
};

} // namespace host
