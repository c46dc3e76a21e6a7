#pragma once
#include <optional>
#include <vector>

namespace NuroGame {

// Who is being calculated, as the attribute sources see it. Created by its client and filled field by
// field; shared by reference between a creature's store and whoever it hands it to.
struct BaseInfo {
    int creatureID = 0;   // CreatureData id (a hero's id for a hero)
    int physicsIndex = 0; // with level, selects the PhysiqueData row of base values
    int level = 0;
    int practicelv = 0; // the player's practice level for a hero, 1 for anything else
    int weaponID = 0;   // 0 or less: no weapon
    // The four equipped item ids (0 = empty slot) of a hero in a fight; absent for every other creature.
    std::optional<std::vector<int>> equipslots;
    bool ishero = false;
};

} // namespace NuroGame
