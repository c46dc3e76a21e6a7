#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace host {
class World;
}

// What a player sees where, for the layout checks of the replays: the on-screen rectangles of the texts drawn in
// the world (the buildings' labels, the name plates) and of the screen's pressable buttons and counters.
// Rectangles are in screen pixels from the top-left corner; a text's is the box its letters take, not its rect.
class ScreenRects {
public:
    // {"screen": [width, height], "rects": [{"path", "kind": "label" | "hud", "rect": [x, y, w, h]}...]}, with
    // what lies wholly off the screen left out.
    static nlohmann::ordered_json Take(host::World &world);
    // Kept by name for the report (the script's `screen-rects NAME`); cleared when a run begins.
    static void Keep(const std::string &name, nlohmann::ordered_json rects);
    static const nlohmann::ordered_json &Kept();
    static void Clear();
};
