#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace NuroGame {

// The snapshot of one tower run and the gear it was fought with, as every leaderboard entry carries it.
struct Status {
    std::string NickName;
    int HeroID = 0;
    int RoleLv = 0;
    int DayIndex = 0;
    int Seconds = 0;
    int KillNum = 0;
    int Floor = 0;
    int Pass = 0;
    int MaxDPS = 0;
    int Comb = 0;
    int Weapon_ATK = 0;
    int Weapon_HP = 0;
    int Weapon_LV = 0;
    int Weapon_Style = 0;
    int Weapon_Quality = 0;
    std::vector<int> FireArray;
    std::vector<int> EquipArray;
    std::vector<int> EquipLvArray;
    std::vector<int> EquipStarArray;
    std::vector<int> TalentLvArray;

    // The JSON object of the members in declaration order.
    std::string ToJson() const;
    // The stored form: Base64 of the UTF-8 JSON.
    std::string Encode() const;
    bool operator==(const Status &) const = default;
};

// Members by name; a missing one keeps its default, one of the wrong type throws.
void to_json(nlohmann::ordered_json &j, const Status &status);
void from_json(const nlohmann::json &j, Status &status);

} // namespace NuroGame
