#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Sizes the hero window's text area to what it holds, once its texts have been laid out.
class HeroInfoContentExpand : public host::Component {
public:
    static constexpr float Margin = 20.0f;

    // Its height becomes the margin plus the heights of every layout element below it, width kept.
    void Expand();
    void Start() override;

private:
    host::Routine Later();
};

} // namespace NuroGame
