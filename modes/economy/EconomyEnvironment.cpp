#include "modes/economy/EconomyEnvironment.h"

#include "core/profile/ProfileEnvironment.h"
#include "core/time/TimeEnvironment.h"
#include "gear/items/ItemModule.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/EverydayCountData.h"

namespace NuroGame {

EconomyEnvironment &EconomyEnvironment::Current() {
    static EconomyEnvironment environment;
    return environment;
}

void EconomyEnvironment::Reset() {
    Current() = EconomyEnvironment{};
}

void EconomyEnvironment::Grant(const ItemObjList &list, CostReason reason) const {
    if (heroGrant)
        heroGrant(list, reason);
    else
        ItemModule::GetDropItems(list, reason);
}

void EconomyEnvironment::Event(const std::string &key, int value) const {
    if (analyticsEvent)
        analyticsEvent(key, value);
}

void EconomyEnvironment::EventWithData(const std::string &key, int value) const {
    if (analyticsEventWithData)
        analyticsEventWithData(key, value);
}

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
