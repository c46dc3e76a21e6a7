#pragma once
#include "host/tmx/TmxData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace host {

class Object;

// Turns a map into an object template:
//   root "<name>" with TmxMap
//     one child per layer, in the file's order: object groups ("event", "NPC_NEW", "boxes" ...) hold one child
//     per rectangle, named after it, placed at its room point (x·s, −(y·s) − h·s) with a TmxRect; tile and
//     image layers hold a TmxLayer.
// s is the map's export scale: its "exportScale" property, else 0.01 (table pixels to world units).
// Rectangles of the group "event" get a trigger BoxCollider2D over their area; other groups get a collider
// when the group (or the rectangle) has the property collider = "trigger" or "solid". A group's property
// "layer" names the physics layer of its rectangles.
class TmxImporter {
public:
    static float ExportScale(const TmxData &map);
    static nlohmann::json ToTemplate(const TmxData &map, const std::string &name);
    // Reads Maps/x.tmx through the resources once and keeps the template; null (error logged) when it fails.
    static std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string &path);
    static Object *Instantiate(const std::string &path, Object *parent);
    static void ClearCache();
};

} // namespace host
