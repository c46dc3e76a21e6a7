/*
 * Puts the hit box on the layer of its side.
 */
#include "combat/creature/HitHandler.h"

#include "combat/creature/Creature.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

void HitHandler::SetGroup(Group group) {
    int layer = Tools::GetGroupLayer(group, LayerType::Hitbox);
    // Layer 0 counts as found; only a negative result leaves the object alone.
    if (layer >= 0)
        GetObject()->SetLayer(layer);
}

NURO_COMPONENT(HitHandler);

} // namespace NuroGame
