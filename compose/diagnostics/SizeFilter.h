#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// Keeps one rect's size following another's, clamped: a panel that grows with its text.
class SizeFilter : public host::Component {
public:
    host::Ref<host::RectTransform> fromrect;
    host::Ref<host::RectTransform> torect;
    bool SetWidth = false;
    bool SetHeight = false;
    float MinWidth = 0;
    float MinHeight = 0;
    float MaxWidth = 0;
    float MaxHeight = 0;
    float deltaWidth = 0;
    float deltaHeight = 0;

    void UpdateUI();

    void Awake() override { UpdateUI(); }
    void Start() override { UpdateUI(); }
    void Update() override { UpdateUI(); }
    void Load(const nlohmann::json &props) override;

    // The maximum goes first, so a larger minimum wins over it.
    static float Clamp(float value, float minimum, float maximum);
};

} // namespace NuroGame
