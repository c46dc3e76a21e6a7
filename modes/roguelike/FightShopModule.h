#pragma once
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// The in-run fight shop: the offers of the floor, bought flags, and its part of the saved run. Only what the
// roguelike floors call is declared here; the shop itself is built with its windows.
class FightShopModule : public host::Component, public BaseModule {
public:
    static FightShopModule *Instance();
    void Init() override {}

    // The run has a fight shop on this floor: its keepers show.
    bool haveFightShop = false;

    void SetData(int floorID);
    void Clear();
    void SaveData();
    void LoadData();
    void RemoveData();
};

} // namespace NuroGame
