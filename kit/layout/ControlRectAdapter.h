#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// Places the control panel's parts by the canvas height, once, when the controller window starts. The controller
// window's root carries it.
class ControlRectAdapter : public host::Component, public iFrameLogic {
public:
    host::Ref<host::RectTransform> control;
    host::Ref<host::RectTransform> fireRect;
    void Start() override;
    // The controller takes no window call; being the window's logic is what gives the window its "in" sound.
    void InitWithObjects(int, Args *) override {}
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
