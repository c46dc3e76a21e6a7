/*
 * Holds a list of alternative looks, found by the paths in the layout, and shows the one asked
 * for.
 */
#include "world/map/LevelIndexItem.h"

#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void LevelIndexItem::Load(const nlohmann::json &props) {
    if (auto it = props.find("tags"); it != props.end() && it->is_array())
        for (const nlohmann::json &path : *it)
            tags.emplace_back(path.is_string() ? GetObject()->Find(path.get<std::string>()) : nullptr);
}

// An index outside the list, such as -1, hides every look.
void LevelIndexItem::SetTag(int i) {
    for (size_t k = 0; k < tags.size(); ++k)
        if (host::Object *o = tags[k].Get())
            o->SetActive(static_cast<int>(k) == i);
}

NURO_COMPONENT(LevelIndexItem);

} // namespace NuroGame
