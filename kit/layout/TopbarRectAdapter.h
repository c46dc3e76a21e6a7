#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// Puts the top bar half the canvas height above the centre, once, when the top bar window starts. The top bar
// window's root carries it.
class TopbarRectAdapter : public host::Component, public iFrameLogic {
public:
    host::Ref<host::RectTransform> topbar;
    void Start() override;
    // The top bar takes no window call; being the window's logic is what gives the window its "in" sound.
    void InitWithObjects(int, Args *) override {}
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
