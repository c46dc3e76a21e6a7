/*
 * Reads the map's settings from its template entry and looks up rectangles among the scene objects
 * below its own. The lookups search the object tree on each call and hold no list, so they reflect
 * its current children.
 */
#include "host/tmx/TmxMap.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/tmx/TmxRect.h"

#include <nlohmann/json.hpp>

namespace host {

TmxRect *TmxMap::FindRect(const std::string &path) const {
    Object *o = GetObject() ? GetObject()->Find(path) : nullptr;
    // An object that exists but carries no TmxRect, such as a group itself, also gives null.
    return o ? o->GetComponent<TmxRect>() : nullptr;
}

std::vector<TmxRect *> TmxMap::Rects(const std::string &group) const {
    std::vector<TmxRect *> out;
    Object *g = GetObject() ? GetObject()->Find(group) : nullptr;
    if (!g)
        return out;
    for (size_t i = 0; i < g->ChildCount(); ++i)
        if (auto *r = g->Child(i)->GetComponent<TmxRect>())
            out.push_back(r);
    return out;
}

void TmxMap::Load(const nlohmann::json &p) {
    auto whole = [&](const char *k, int &out) {
        if (auto it = p.find(k); it != p.end() && it->is_number_integer())
            out = it->get<int>();
    };
    whole("width", width);
    whole("height", height);
    whole("tileWidth", tileWidth);
    whole("tileHeight", tileHeight);
    if (auto it = p.find("exportScale"); it != p.end() && it->is_number())
        exportScale = it->get<float>();
    if (auto it = p.find("source"); it != p.end() && it->is_string())
        source = it->get<std::string>();
    // Entries are merged into the existing properties: a repeated key is overwritten, other keys
    // stay, and values that are not strings are skipped.
    if (auto it = p.find("properties"); it != p.end() && it->is_object())
        for (auto &[k, v] : it->items())
            if (v.is_string())
                properties[k] = v.get<std::string>();
}

NURO_COMPONENT(TmxMap);

} // namespace host
