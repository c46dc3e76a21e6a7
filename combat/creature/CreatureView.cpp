/*
 * Registers the marker component with the host's component factory.
 */
#include "combat/creature/CreatureView.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(CreatureView);

} // namespace NuroGame
