#pragma once
#include <memory>
#include <string>
#include <vector>

namespace NuroGame {

struct ZZZ_EnimyData;

// One spawn entry of a wave. Copies share the buff list, which nobody changes after it is made.
struct EnimyStruct {
    int creatureID = 0; // may still be a group id: the mode controllers and the creature resolve it
    int physiqueIndex = 0;
    int lv = 0;
    int num = 0;
    int birthIndex = 0;
    std::string btname;
    std::string headname;
    std::shared_ptr<const std::vector<int>> buffIDArray; // null: no starting buffs

    EnimyStruct() = default;
    explicit EnimyStruct(const ZZZ_EnimyData &row);
    // One creature at birth point 0 with no head title (the room spawns the hero this way).
    EnimyStruct(int creatureID, int physiqueIndex, int lv, std::string btname, const std::vector<int> *buffIDArray);
};

// A room's waves in spawn order, each wave its entries in table order.
using EnimyWaves = std::vector<std::vector<EnimyStruct>>;

// Used only by the room table's creature listing.
struct CreatureStruct {
    int creatureID = 0;
    int physiqueIndex = 0;
    int lv = 0;
    std::string btname;
    CreatureStruct(int creatureID, int physiqueIndex, int lv, std::string btname)
        : creatureID(creatureID), physiqueIndex(physiqueIndex), lv(lv), btname(std::move(btname)) {}
};

} // namespace NuroGame
