#pragma once
#include <memory>
#include <optional>
#include <tsl/ordered_map.h>
#include <vector>

namespace NuroGame {

// One instance of a buff on one creature.
struct Buff {
    int buffID = 0;
    int time = 0;       // activations left (running buffs that are not forever)
    float interval = 0; // seconds to the next activation
    // The attacker's strengthening per species, copied when the buff was attached; absent when no attacker.
    std::optional<std::vector<float>> species_ps;
};

// Buff id -> its instances in the order they came. Instances are shared so the step can hold on to the
// ones it is walking while an activation adds to or removes from the table. An id once present keeps
// its (possibly empty) list.
using BuffTable = tsl::ordered_map<int, std::vector<std::shared_ptr<Buff>>>;

} // namespace NuroGame
