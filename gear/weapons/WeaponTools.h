#pragma once
#include "gear/weapons/WeaponStruct.h"

#include <string>

namespace NuroGame {

// The weapon helpers of the game's tools: table keys, the table-id test, attack rolls and qualities.
class WeaponTools {
public:
    // True when the id modulo 1,000,000 (sign of the id) lies within +-99,999: table weapons and skills.
    static bool IsIDFromDatasheet(int id);
    static std::string StyleKey(WeaponStyle style);
    // "BOW3".
    static std::string StyleLevelKey(WeaponStyle style, int level);
    // "LOW3", "MIDDLE3", "HIGH3" for tier 0, 1, 2.
    static std::string WeaponDropsKey(int level, int tier);
    static std::string QualityName(int quality, const std::string &name);
    // AtkMin + the quality's share of the span, drawn with the seed. AtkMin (or 0) when a row is missing.
    static int GetAtk(WeaponStyle style, int level, int quality, int seed);
    // The first quality whose share of the attack span is not exceeded; 3 past the top or on an empty span.
    static int CalculateWeaponQuanlity(const WeaponStruct &weapon);
    static int CalculateWeaponQuanlity(int atk, int atkMin, int atkMax);
    static int GetAttribBuffID(AttribType attrib);
    // What a weapon is worth fed to practice: its level (0 for an unknown id).
    static int GetWeaponPracticeExp(int weaponId);
};

} // namespace NuroGame
