#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <optional>
#include <vector>

namespace NuroGame {

// The roguelike floor's shop: up to three pieces of equipment drawn from the floor's row at the current
// difficulty star. The offers go into the profile with the run save and each slot's bought flag at every
// purchase, so a resumed run finds the same shop.
class FightShopModule : public host::Component, public BaseModule {
public:
    static FightShopModule *Instance();
    void Init() override {}

    // The stored offers when the profile holds them, else an empty list.
    void LoadData();
    // Fills the slots the floor's row offers at the current star; stored positions whose entry is still
    // offered are kept, so a resumed floor shows what it showed.
    void SetData(int taskFloorID);
    void Clear();
    void SaveData();
    void RemoveData();

    bool haveFightShop() const;
    int GetEquipNum() const;
    int EquipID(int slot) const;
    bool IsBought(int slot) const;
    // The slot was paid for: marks it, grants the piece with its fly-in, shows it and tells the shop window.
    void Bought(int slot);

    // Absent until LoadData has run.
    std::optional<std::vector<int>> equips;
};

} // namespace NuroGame
