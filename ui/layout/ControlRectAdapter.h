#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// Places the control panel's parts by the canvas height, once, when the controller window starts. The controller
// window's root carries it.
class ControlRectAdapter : public host::Component {
public:
    host::Ref<host::RectTransform> control;
    host::Ref<host::RectTransform> fireRect;
    void Start() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
