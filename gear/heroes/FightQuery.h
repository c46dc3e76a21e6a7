#pragma once
#include <optional>
#include <vector>

namespace NuroGame {

// The attribute kinds the gear sources name themselves (the Genus numbers of A_AttributeData).
namespace GearFType {
inline constexpr int ATK = 1;
inline constexpr int MSPEED = 12;
inline constexpr int FSPEED = 15;
inline constexpr int HP = 17;
inline constexpr int BUFF = 19;
inline constexpr int Range = 22;
} // namespace GearFType

// The creature an attribute question is about, field for field what combat's BaseInfo carries, so the
// combat dispatcher hands it over as it is. equipslots is absent for every creature but the current hero.
struct FightQuery {
    int creatureID = 0;
    int physicsIndex = 0;
    int level = 0;
    int practicelv = 1;
    int weaponID = 0;
    std::optional<std::vector<int>> equipslots;
    bool ishero = false;

    const std::vector<int> *Slots() const { return equipslots ? &*equipslots : nullptr; }
};

} // namespace NuroGame
