/*
 * Supplies CardModule with the weekly card's stored values, which live in the player's profile,
 * and with its configured drop group.
 */
#include "online/live/WeeklyModule.h"

#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"

namespace NuroGame {

WeeklyModule *WeeklyModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<WeeklyModule>() : nullptr;
}

int WeeklyModule::Expire() const {
    DataModule *data = DataModule::Instance();
    // Reads as -1 while no profile exists.
    return data ? data->WeeklyVipExpire() : -1;
}

int WeeklyModule::Pick() const {
    DataModule *data = DataModule::Instance();
    return data ? data->WeeklyVipPick() : -1;
}

void WeeklyModule::SetPick(int day) {
    // Without a profile the pick is not stored.
    if (DataModule *data = DataModule::Instance())
        data->SetWeeklyVipPick(day);
}

int WeeklyModule::DropGroup() const {
    return ConfigInGame::WeeklyVIPdropID;
}

} // namespace NuroGame
