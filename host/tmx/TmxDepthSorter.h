#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <optional>

namespace host {

class Object;
struct DepthBand;

// Orders the pictures of its object (and everything under it) among the other sorted objects of a map by
// where the object stands: the lower it stands on the map, the nearer it is, so it covers what stands behind
// it. The interaction layer comes first: a lower layer draws beneath a higher one at any depth. Creatures and
// map objects stand on StandingLayer; pictures that lie on the ground use a lower one. Unbound (no map, or its
// map is gone) or disabled, the pictures keep their own sorting.
//     TmxDepthSorter::BindOn(creature, roomMap);
class TmxDepthSorter : public Component {
public:
    static constexpr int StandingLayer = 2;

    int layer = StandingLayer;

    void Bind(Object *map, int interactionLayer);
    Object *AttachedMap() const { return map_.Get(); }
    // The band this object's pictures sort in, none while it sorts nothing.
    std::optional<DepthBand> Band() const;

    // The object's sorter (added when it has none) bound to the map and enabled; null for a null object.
    static TmxDepthSorter *BindOn(Object *object, Object *map, int interactionLayer = StandingLayer);

    // Template property: "layer".
    void Load(const nlohmann::json &props) override;

private:
    Ref<Object> map_;
};

} // namespace host
