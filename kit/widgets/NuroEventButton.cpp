/*
 * Looks up the button on its own object at each enable and reads destFrameID from the properties;
 * its press handlers are empty.
 */
#include "kit/widgets/NuroEventButton.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"

namespace NuroGame {

void NuroEventButton::OnEnable() {
    btn = GetObject()->GetComponent<host::Button>();
}

void NuroEventButton::Load(const nlohmann::json &props) {
    host::Props::Read(props, "destFrameID", destFrameID);
}

NURO_COMPONENT(NuroEventButton);

} // namespace NuroGame
