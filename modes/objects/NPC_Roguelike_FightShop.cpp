/*
 * Shows the keeper when unlocked and hides it when locked; only the unlocked case goes on to
 * schedule the tutorial.
 */
#include "modes/objects/NPC_Roguelike_FightShop.h"

#include "core/tools/ToolsEnums.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void NPC_Roguelike_FightShop::UpdateState(bool islock) {
    CanActive(!islock);
    if (!islock)
        TutorialLater(static_cast<int>(TutorialIDEnum::FightShop));
}

NURO_COMPONENT(NPC_Roguelike_FightShop);

} // namespace NuroGame
