#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// The practice window's panels follow how much taller than the design its frame has become.
class PracticeWhiteAdapter : public host::Component {
public:
    host::Ref<host::RectTransform> frame;
    host::Ref<host::RectTransform> white;
    host::Ref<host::RectTransform> mask;
    host::Ref<host::RectTransform> bottom;
    static constexpr float frame_prefer_height = 932;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
