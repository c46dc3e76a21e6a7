/*
 * Fills a rectangle from its template entry, answers its properties and picks random points inside
 * it, converting from map pixels to room units on demand.
 */
#include "host/tmx/TmxRect.h"

#include "host/codec/Random.h"
#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace host {

Vec2 TmxRect::RandomPoint() const {
    // RoomPoint is the bottom-left corner, so both sizes are added. At (100, 200), sized 50 by 30
    // with scale 0.01, x is drawn from 1 to 1.5 and y from -2.3 to -2.
    Vec2 lo = RoomPoint();
    return {Random::Range(lo.x, lo.x + width * exportScale), Random::Range(lo.y, lo.y + height * exportScale)};
}

std::string TmxRect::Property(const std::string &key, const std::string &fallback) const {
    auto it = properties.find(key);
    return it == properties.end() ? fallback : it->second;
}

void TmxRect::Load(const nlohmann::json &p) {
    auto num = [&](const char *k, float &out) {
        if (auto it = p.find(k); it != p.end() && it->is_number())
            out = it->get<float>();
    };
    auto text = [&](const char *k, std::string &out) {
        if (auto it = p.find(k); it != p.end() && it->is_string())
            out = it->get<std::string>();
    };
    text("name", name);
    text("rectType", type);
    num("x", x);
    num("y", y);
    num("width", width);
    num("height", height);
    num("exportScale", exportScale);
    if (auto it = p.find("properties"); it != p.end() && it->is_object())
        for (auto &[k, v] : it->items())
            if (v.is_string())
                properties[k] = v.get<std::string>();
}

NURO_COMPONENT(TmxRect);

} // namespace host
