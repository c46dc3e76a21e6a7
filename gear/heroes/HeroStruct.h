#pragma once
#include "base/values/XvalueTraits.h"
#include "host/reflect/Reflect.h"

#include <cstdint>
#include <vector>

namespace NuroGame {

// One hero's run record: level, experience towards the next level and the weapon held. Stored under the
// local key Heros with these member names in this order, so the order never changes.
struct HeroStruct {
    int32_t creatureID = 0;
    int32_t Lv = 1;
    int32_t Exp = 0;
    int32_t weaponID = 0;
    std::vector<int32_t> skillslis; // never filled, still part of the stored record
    bool operator==(const HeroStruct &) const = default;
};

NURO_REFLECT(HeroStruct, "NuroGame.HeroStruct", kGameLibrary, creatureID, Lv, Exp, weaponID, skillslis)

} // namespace NuroGame
