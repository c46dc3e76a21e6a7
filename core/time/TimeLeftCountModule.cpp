#include "core/time/TimeLeftCountModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/time/DeviceClock.h"
#include "tables/rows/economy/EverydayCountData.h"

namespace NuroGame {
namespace {

int64_t Today() {
    return DeviceClock::Now().Date().Ticks();
}

} // namespace

TimeLeftCountModule *TimeLeftCountModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TimeLeftCountModule>() : nullptr;
}

int TimeLeftCountModule::MaxCount(int key) {
    auto row = EverydayCountData::GetData(key);
    if (!row) {
        DebugTool::LogError("TimeLeftCountModule: no daily counter row " + std::to_string(key));
        return 0;
    }
    return row->MaxCount.Value();
}

int TimeLeftCountModule::GetCount(int key) {
    int64_t today = Today();
    // The cached count belongs to one local date: a game left running past midnight reads the stored day
    // again, so the new day starts with its full uses instead of the old day's remainder.
    auto it = leftdict.find(key);
    if (it != leftdict.end() && it->second.day == today)
        return it->second.count;
    DataModule *data = DataModule::Instance();
    int count = MaxCount(key);
    if (data && data->IsInited(DataKey::TLCD, key) && data->GetTimeLeftCountData(key) == today)
        count = data->GetTimeLeftCount(key);
    leftdict[key] = Left{count, today};
    return count;
}

int TimeLeftCountModule::UsedCount(int key) {
    return MaxCount(key) - GetCount(key);
}

void TimeLeftCountModule::Eat(int key) {
    int count = GetCount(key) - 1; // no floor: callers test GetCount first
    int64_t today = leftdict[key].day;
    leftdict[key].count = count;
    if (DataModule *data = DataModule::Instance()) {
        data->SetTimeLeftCountData(key, today);
        data->SetTimeLeftCount(key, count);
    }
    Args empty;
    NoticeUI::Broadcast(NoticeID::TimeLeftCountEat, &empty);
}

void TimeLeftCountModule::Reset(int key) {
    int max = MaxCount(key);
    // The date is left alone, as the developer window has always done.
    auto it = leftdict.find(key);
    if (it != leftdict.end())
        it->second.count = max;
    else
        leftdict[key] = Left{max, Today()};
    if (DataModule *data = DataModule::Instance())
        data->SetTimeLeftCount(key, max);
}

} // namespace NuroGame
