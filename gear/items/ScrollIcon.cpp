/*
 * Registers ScrollIcon as a component; its behaviour is inherited from TableIcon.
 */
#include "gear/items/ScrollIcon.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(ScrollIcon);

} // namespace NuroGame
