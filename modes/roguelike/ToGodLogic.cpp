/*
 * Registers ToGodLogic as a component; its behaviour comes from PassageConfirmLogic.
 */
#include "modes/roguelike/ToGodLogic.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(ToGodLogic);

} // namespace NuroGame
