#pragma once
#include "core/tools/ITextStyle.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Applies a StyleData row (font, size, style, colour, outline, soft shadow) to the text widget beside it.
class NuroTextStyle : public host::Component, public ITextStyle {
public:
    int StyleID = -1;

    void Active(int styleID) override;
    void Awake() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
