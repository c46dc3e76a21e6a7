#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace host {

class Object;

// Object templates: JSON trees under the resource roots ("<path>.json").
//   { "name": "TipsFrame", "active": true, "layer": 5, "tag": "Untagged",
//     "transform": { "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1] },
//     "rect": { ... },                      // properties of a "RectTransform" component, added first
//     "components": [ { "type": "Image", "sprite": "Images/bg" } ],
//     "children": [ { ... }, { "template": "Prefabs/Common/Button", "name": "Ok" } ] }
// A node with "template" instantiates that template in its place; its own name, active, layer and transform
// override the template's.
class Templates {
public:
    static bool Exists(const std::string &path);
    // Parsed once and cached; null (and one logged error) when missing or malformed.
    static std::shared_ptr<const nlohmann::json> Load(const std::string &path);
    static void ClearCache();
    // The root is named "<name>(Clone)", as instantiated templates are.
    static Object *Instantiate(const std::string &path, Object *parent, bool worldPositionStays = false);
    static Object *InstantiateJson(std::shared_ptr<const nlohmann::json> node, Object *parent, bool cloneSuffix = true);
    // Copies an object made from a template from its template again, with the original's local pose.
    static Object *Clone(Object *original, Object *parent);
};

} // namespace host
