#include "modes/roguelike/FightShopModule.h"

#include "core/registry/RootModule.h"

namespace NuroGame {

FightShopModule *FightShopModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightShopModule>() : nullptr;
}

void FightShopModule::SetData(int) {}
void FightShopModule::Clear() {}
void FightShopModule::SaveData() {}
void FightShopModule::LoadData() {}
void FightShopModule::RemoveData() {}

} // namespace NuroGame
