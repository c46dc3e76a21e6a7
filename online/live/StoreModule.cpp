#include "online/live/StoreModule.h"

#include "core/registry/RootModule.h"

namespace NuroGame {

StoreModule *StoreModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StoreModule>() : nullptr;
}

void StoreModule::Init() {}

int StoreModule::GetIndexByPurchaseID(const std::string &) const {
    return -1;
}

void StoreModule::BuyItem(int) {}

void StoreModule::GetStoreItem(int) {}

} // namespace NuroGame
