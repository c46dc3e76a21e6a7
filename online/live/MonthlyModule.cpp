/*
 * Feeds CardModule's overrides from the profile's VIP expiry and pick values and the configured
 * drop group, keeping no copy here.
 */
#include "online/live/MonthlyModule.h"

#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"

namespace NuroGame {

MonthlyModule *MonthlyModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<MonthlyModule>() : nullptr;
}

int MonthlyModule::Expire() const {
    DataModule *data = DataModule::Instance();
    // Without a profile the answer is -1, as in Pick, and SetPick drops its write.
    return data ? data->VipExpire() : -1;
}

int MonthlyModule::Pick() const {
    DataModule *data = DataModule::Instance();
    return data ? data->VipPick() : -1;
}

void MonthlyModule::SetPick(int day) {
    if (DataModule *data = DataModule::Instance())
        data->SetVipPick(day);
}

int MonthlyModule::DropGroup() const {
    return ConfigInGame::VIPdropID;
}

} // namespace NuroGame
