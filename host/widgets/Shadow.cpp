/*
 * Loads the settings that Text::Draw reads when it paints copies behind a text; Outline inherits
 * Shadow's loader unchanged, while SoftShadow extends it.
 */
#include "host/widgets/Shadow.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"

namespace host {

void Shadow::Load(const nlohmann::json &props) {
    Props::Read(props, "effectColor", effectColor);
    Props::Read(props, "effectDistance", effectDistance);
    Props::Read(props, "useGraphicAlpha", useGraphicAlpha);
}

void SoftShadow::Load(const nlohmann::json &props) {
    Shadow::Load(props);
    Props::Read(props, "blurSpread", blurSpread);
}

NURO_COMPONENT(Shadow);
NURO_COMPONENT(Outline);
NURO_COMPONENT(SoftShadow);

} // namespace host
