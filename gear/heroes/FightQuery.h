#pragma once
#include "gear/attributes/BaseInfo.h"

#include <vector>

namespace NuroGame {

// The attribute kinds the gear sources name themselves (the Genus numbers of A_AttributeData, FType).
namespace GearFType {
inline constexpr int ATK = 1;
inline constexpr int MSPEED = 12;
inline constexpr int FSPEED = 15;
inline constexpr int HP = 17;
inline constexpr int BUFF = 19;
inline constexpr int Range = 22;
} // namespace GearFType

// The creature an attribute question is about: combat's BaseInfo.
using FightQuery = BaseInfo;

// The worn slots of the question, or null for every creature but the current hero.
inline const std::vector<int> *SlotsOf(const BaseInfo &info) {
    return info.equipslots ? &*info.equipslots : nullptr;
}

} // namespace NuroGame
