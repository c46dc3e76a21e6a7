#pragma once
#include "host/scene/Component.h"
#include "host/widgets/LayoutController.h"

namespace host {

// Sizes its own rect to what its content prefers (a layout group's children, or a text) per axis.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutSelf() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace host
