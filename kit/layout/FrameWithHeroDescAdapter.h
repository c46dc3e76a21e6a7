#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// A frame under a hero description grows to the bottom of the canvas, never lower than the design frame.
class FrameWithHeroDescAdapter : public host::Component {
public:
    host::Ref<host::RectTransform> Desc;
    host::Ref<host::RectTransform> Frame;
    float spacing = 15;
    float frame_min_height = 932;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
