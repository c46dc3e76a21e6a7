/*
 * Fills a map point's widget references and ids from its template's JSON properties, with the
 * widgets looked up from the component's own object.
 */
#include "world/map/WorldMapItem.h"

#include "host/scene/ComponentFactory.h"

#include "host/scene/Object.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include <nlohmann/json.hpp>

namespace NuroGame {

void WorldMapItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    point = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "point"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    // An absent key yields 0, but value() throws if props is not a JSON object.
    pointID = props.value("pointID", 0);
    themeID = props.value("themeID", 0);
}

NURO_COMPONENT(WorldMapItem);

} // namespace NuroGame
