#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

namespace host {

class Object;

// A child's wishes to its layout group: left out entirely, or preferred and flexible sizes (-1: none given).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // What a layout reads for an object: its LayoutElement's preferred size, else a text's or a layout group's
    // preferred size, else its rect's size.
    static Vec2 PreferredSize(Object *o);
    static Vec2 FlexibleSize(Object *o);
    static bool Ignores(Object *o);
    void Load(const nlohmann::json &props) override;
};

} // namespace host
