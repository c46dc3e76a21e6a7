#include "modes/economy/EconomyEnvironment.h"

#include "core/profile/ProfileEnvironment.h"
#include "core/time/TimeEnvironment.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/EverydayCountData.h"

namespace NuroGame {

void EconomyEnvironment::ConnectEnvironments() {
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
