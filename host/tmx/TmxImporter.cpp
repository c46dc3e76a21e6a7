/*
 * Turns a parsed tile map into a JSON object template and creates scene objects from it.
 * ToTemplate walks the map's layer order and writes nodes whose component keys the Load methods of
 * TmxMap, TmxRect and TmxLayer read back. LoadTemplate adds file loading and a cache keyed by
 * path, and Instantiate goes through it. A key renamed here must be renamed in the matching Load
 * as well, because those pass over missing keys silently.
 */
#include "host/tmx/TmxImporter.h"

#include "host/physics/Physics.h"
#include "host/scene/Templates.h"

#include <cstdlib>
#include <map>

namespace host {

float TmxImporter::ExportScale(const TmxData &map) {
    if (auto it = map.properties.find("exportScale"); it != map.properties.end()) {
        char *end = nullptr;
        float s = std::strtof(it->second.c_str(), &end);
        // The whole text must parse as a positive number: "0.02" gives 0.02, while "0.02px" stops
        // at the p and falls through to 0.01, as zero and negative values do.
        if (end && *end == '\0' && s > 0)
            return s;
    }
    return 0.01f;
}

namespace {

nlohmann::json Props(const std::map<std::string, std::string> &p) {
    // A default json value is null, so the explicit object keeps an empty property map as an
    // object.
    nlohmann::json out = nlohmann::json::object();
    for (auto &[k, v] : p)
        out[k] = v;
    return out;
}

std::string Get(const std::map<std::string, std::string> &p, const char *key) {
    auto it = p.find(key);
    return it == p.end() ? std::string() : it->second;
}

} // namespace

nlohmann::json TmxImporter::ToTemplate(const TmxData &map, const std::string &name) {
    const float s = ExportScale(map);
    nlohmann::json root = {{"name", name}};
    // TmxMap must stay the first component, because LoadTemplate overwrites its source through
    // index 0.
    root["components"] = nlohmann::json::array({{{"type", "TmxMap"},
                                                 {"width", map.width},
                                                 {"height", map.height},
                                                 {"tileWidth", map.tileWidth},
                                                 {"tileHeight", map.tileHeight},
                                                 {"exportScale", s},
                                                 {"source", name},
                                                 {"properties", Props(map.properties)}}});
    nlohmann::json children = nlohmann::json::array();
    // An index advances only when its list supplies the match, so each list must keep its layers
    // in the same relative order as layerOrder. An entry that matches nothing still becomes a
    // child with just a name.
    size_t groupIndex = 0, tileIndex = 0, imageIndex = 0;
    for (const std::string &layerName : map.layerOrder) {
        // Layers are matched to the order list by kind and position, so equal names stay apart.
        const TmxObjectGroup *group = nullptr;
        const TmxTileLayer *tiles = nullptr;
        const TmxImageLayer *image = nullptr;
        if (groupIndex < map.groups.size() && map.groups[groupIndex].name == layerName)
            group = &map.groups[groupIndex++];
        else if (tileIndex < map.tileLayers.size() && map.tileLayers[tileIndex].name == layerName)
            tiles = &map.tileLayers[tileIndex++];
        else if (imageIndex < map.imageLayers.size() && map.imageLayers[imageIndex].name == layerName)
            image = &map.imageLayers[imageIndex++];
        nlohmann::json node = {{"name", layerName}};
        if (group) {
            // For the group "event" the default is trigger, and the group's own collider property
            // is not read.
            std::string groupCollider = group->name == "event" ? "trigger" : Get(group->properties, "collider");
            std::string layer = Get(group->properties, "layer");
            // A negative index means no layer; the key is then left out of the group and its
            // rectangles.
            int layerIndex = layer.empty() ? -1 : Physics::NameToLayer(layer);
            if (layerIndex >= 0)
                node["layer"] = layerIndex;
            nlohmann::json rects = nlohmann::json::array();
            for (const TmxObject &o : group->objects) {
                nlohmann::json r = {{"name", o.name}};
                if (layerIndex >= 0)
                    r["layer"] = layerIndex;
                // Map y runs down from the top edge and room y runs up, so the height is
                // subtracted too, to reach the bottom-left corner. With s = 0.01, a rectangle at
                // (100, 200) sized 50 by 30 lands at (1, -2.3).
                r["transform"] = {{"position", {o.x * s, -(o.y * s) - o.height * s, 0}}};
                nlohmann::json comps = nlohmann::json::array({{{"type", "TmxRect"},
                                                               {"name", o.name},
                                                               {"rectType", o.type},
                                                               {"x", o.x},
                                                               {"y", o.y},
                                                               {"width", o.width},
                                                               {"height", o.height},
                                                               {"exportScale", s},
                                                               {"properties", Props(o.properties)}}});
                // The rectangle's own value wins over the group's. Any text other than trigger or
                // solid, "none" for example, leaves it without a collider even in the group
                // "event".
                std::string collider = Get(o.properties, "collider");
                if (collider.empty())
                    collider = groupCollider;
                if ((collider == "trigger" || collider == "solid") && o.width > 0 && o.height > 0) {
                    float w = o.width * s, h = o.height * s;
                    // The object sits on the corner, so the box is shifted by half its size: 0.5
                    // by 0.3 units gets the offset (0.25, 0.15).
                    comps.push_back({{"type", "BoxCollider2D"},
                                     {"size", {w, h}},
                                     {"offset", {w / 2, h / 2}},
                                     {"isTrigger", collider == "trigger"}});
                }
                r["components"] = std::move(comps);
                rects.push_back(std::move(r));
            }
            node["children"] = std::move(rects);
            if (!group->visible)
                node["active"] = false;
        } else if (tiles) {
            node["components"] = nlohmann::json::array({{{"type", "TmxLayer"},
                                                         {"kind", "tiles"},
                                                         {"width", tiles->width},
                                                         {"height", tiles->height},
                                                         {"gids", tiles->gids}}});
            if (!tiles->visible)
                node["active"] = false;
        } else if (image) {
            node["transform"] = {{"position", {image->offsetX * s, -image->offsetY * s, 0}}};
            node["components"] =
                nlohmann::json::array({{{"type", "TmxLayer"}, {"kind", "image"}, {"image", image->image}}});
            if (!image->visible)
                node["active"] = false;
        }
        children.push_back(std::move(node));
    }
    root["children"] = std::move(children);
    return root;
}

namespace {
std::map<std::string, std::shared_ptr<const nlohmann::json>> &Cache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    return cache;
}
} // namespace

std::shared_ptr<const nlohmann::json> TmxImporter::LoadTemplate(const std::string &path) {
    auto &cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    // A failed load is not cached, so the next call for the path tries again.
    auto map = TmxData::Load(path);
    if (!map)
        return nullptr;
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    nlohmann::json json = ToTemplate(*map, name);
    // ToTemplate was given just the last path segment, "town.tmx" for "Maps/town.tmx"; the
    // component needs the full path.
    json["components"][0]["source"] = path;
    auto tpl = std::make_shared<const nlohmann::json>(std::move(json));
    cache[path] = tpl;
    return tpl;
}

Object *TmxImporter::Instantiate(const std::string &path, Object *parent) {
    auto tpl = LoadTemplate(path);
    return tpl ? Templates::InstantiateJson(tpl, parent, true) : nullptr;
}

// Templates still held by a caller live on through their shared_ptr; the next LoadTemplate for a
// path reads the map again.
void TmxImporter::ClearCache() {
    Cache().clear();
}

} // namespace host
