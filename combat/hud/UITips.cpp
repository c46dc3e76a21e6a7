/*
 * Registers UITips as a component; its behaviour sits in the header and in FightTips.
 */
#include "combat/hud/UITips.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(UITips);

} // namespace NuroGame
