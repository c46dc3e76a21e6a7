#include "gear/weapons/MaterialIcon.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(MaterialIcon);

} // namespace NuroGame
