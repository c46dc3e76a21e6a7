#pragma once
#include "combat/fire/FireNode.h"

#include <utility>

namespace NuroGame {

// The base damage of a hit and its crit chance, as the damage code passes them along.
struct HitData {
    float basehurt = 0;
    float buffbigp = 0;
};

// Who fired what: a creature, its weapon, the skill and the fire node.
struct CreatureFire {
    int creatureID = 0;
    int weaponID = 0;
    int skillID = 0;
    FireNode firenode;

    CreatureFire() = default;
    CreatureFire(int creatureID, int weaponID, int skillID, FireNode firenode)
        : creatureID(creatureID), weaponID(weaponID), skillID(skillID), firenode(std::move(firenode)) {}
};

} // namespace NuroGame
