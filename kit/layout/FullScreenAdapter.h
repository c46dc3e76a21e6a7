#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// Its own rect covers the canvas, leaving the top status area free when asked to.
class FullScreenAdapter : public host::Component {
public:
    bool LeaveTopNorch = false;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
