/*
 * Gives an object its place in a map's drawing order: BindOn finds or adds the component, binds it
 * and enables it, and Band works out layer and depth from the current transforms on each call, so
 * movement needs no new binding.
 */
#include "host/tmx/TmxDepthSorter.h"

#include "host/render/DrawList.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace host {

void TmxDepthSorter::Bind(Object *map, int interactionLayer) {
    map_ = Ref<Object>(map);
    layer = interactionLayer;
}

std::optional<DepthBand> TmxDepthSorter::Band() const {
    Object *map = map_.Get();
    if (!map || !Enabled())
        return std::nullopt;
    // Map y grows downward: how far down the map the object stands.
    float depth = map->GetTransform().Position().y - GetTransform().Position().y;
    // With the map at y 100, an object at y 30 gets depth 70 and one at y 10 gets 90.
    return DepthBand{layer, depth};
}

TmxDepthSorter *TmxDepthSorter::BindOn(Object *object, Object *map, int interactionLayer) {
    if (!object)
        return nullptr;
    auto *sorter = object->GetComponent<TmxDepthSorter>();
    if (!sorter)
        sorter = object->AddComponent<TmxDepthSorter>();
    sorter->Bind(map, interactionLayer);
    sorter->SetEnabled(true);
    return sorter;
}

void TmxDepthSorter::Load(const nlohmann::json &props) {
    Props::Read(props, "layer", layer);
}

NURO_COMPONENT(TmxDepthSorter);

} // namespace host
