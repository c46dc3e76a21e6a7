/*
 * Chooses who receives a reward list: the controlled creature when there is one, otherwise the
 * item module.
 */
#include "combat/creature/HeroGrant.h"

#include "combat/creature/Creature.h"
#include "gear/items/ItemModule.h"

namespace NuroGame {

void HeroGrant::Grant(const ItemObjList &list, CostReason reason) {
    if (Creature *hero = Creature::ViewControlCreature())
        hero->GetDropList(list, reason);
    else
        ItemModule::GetDropItems(list, reason);
}

} // namespace NuroGame
