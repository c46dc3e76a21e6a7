#include "modes/economy/EconomyEnvironment.h"

#include "core/profile/ProfileEnvironment.h"
#include "core/time/TimeEnvironment.h"
#include "gear/items/ItemEnvironment.h"
#include "host/scene/World.h"
#include "modes/economy/PPModule.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/EverydayCountData.h"

namespace NuroGame {

void EconomyEnvironment::ConnectEnvironments() {
    ItemEnvironment::Current().addPP = [](int amount) {
        // Without a world there is no registry to hold the module; the grant has nothing to add to.
        if (!host::World::Current())
            return;
        if (PPModule *pp = PPModule::Instance())
            pp->AddOnePP(amount, true);
    };
    ProfileEnvironment::Current().dailyMaxCount = [](int key) -> std::optional<int> {
        auto row = EverydayCountData::GetData(key);
        if (!row)
            return std::nullopt;
        return static_cast<int>(row->MaxCount);
    };
    TimeEnvironment::Current().refillInterval = [](int key) -> std::optional<int> {
        auto row = A_TimeOnlineData::GetData(key);
        if (!row)
            return std::nullopt;
        return static_cast<int>(row->Interval);
    };
}

} // namespace NuroGame
