#include "core/time/TimeOnlineModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeModule.h"
#include "core/tools/FrameTools.h"
#include "tables/rows/economy/A_TimeOnlineData.h"

#include <algorithm>
#include <exception>

namespace NuroGame {
namespace {

int64_t Now() {
    TimeModule *clock = TimeModule::Instance();
    return clock ? clock->NowTick() : 0;
}

} // namespace

TimeOnlineModule *TimeOnlineModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TimeOnlineModule>() : nullptr;
}

void TimeOnlineModule::OnEnable() {
    // Like every repeating invocation of the host this runs on scaled time, so it stands still while the game
    // is paused; the catch-up below turns the paused time into steps on the first check afterwards.
    CancelInvoke("Check");
    InvokeRepeating("Check", 0.5f, 0.5f, [this] { Check(); });
}

void TimeOnlineModule::InitModule() {
    DataModule *data = DataModule::Instance();
    eventdict.clear();
    try {
        if (data)
            eventdict = data->TimeEventList();
    } catch (const std::exception &e) {
        // A damaged list starts empty here; the owners register their events again when below their caps,
        // and the stored text is only replaced once an event changes.
        DebugTool::LogError(std::string("TimeOnlineModule: ") + e.what());
    }
    inited = true;
}

void TimeOnlineModule::Store() {
    if (DataModule *data = DataModule::Instance())
        data->SetTimeEventList(eventdict);
}

void TimeOnlineModule::Register(int key) {
    eventdict.push_back(TimeEvent{key, Now()});
    Store();
}

void TimeOnlineModule::UnReginster(int key) {
    auto it = std::find_if(eventdict.begin(), eventdict.end(), [key](const TimeEvent &e) { return e.key == key; });
    if (it == eventdict.end())
        return;
    eventdict.erase(it);
    Store();
}

bool TimeOnlineModule::Have(int key) const {
    return std::any_of(eventdict.begin(), eventdict.end(), [key](const TimeEvent &e) { return e.key == key; });
}

int64_t TimeOnlineModule::Interval(int key) const {
    auto row = A_TimeOnlineData::GetData(key);
    if (!row) {
        DebugTool::LogError("TimeOnlineModule: no refill row " + std::to_string(key));
        return 0;
    }
    return row->Interval.Value();
}

int64_t TimeOnlineModule::NextActive(int key) const {
    for (const TimeEvent &e : eventdict) {
        if (e.key == key)
            return std::max<int64_t>(0, e.last + Interval(key) - Now());
    }
    return 0;
}

std::string TimeOnlineModule::NextTime(int key) const {
    return FrameTools::ShortTime(host::TimeSpan(NextActive(key) * host::TimeSpan::TicksPerSecond));
}

void TimeOnlineModule::AddCallback(int key, std::function<void(int)> action) {
    if (actions.count(key)) {
        DebugTool::LogError("TimeOnlineModule: refill " + std::to_string(key) + " already has an action");
        return;
    }
    actions[key] = std::move(action);
}

void TimeOnlineModule::Check() {
    if (!inited)
        return;
    int64_t now = Now();
    bool advanced = false;
    // Actions may register or remove events (a full PP bar removes its own), so walk the keys as they were.
    std::vector<int> keys;
    for (const TimeEvent &e : eventdict)
        keys.push_back(e.key);
    for (int key : keys) {
        auto it = std::find_if(eventdict.begin(), eventdict.end(), [key](const TimeEvent &e) { return e.key == key; });
        if (it == eventdict.end())
            continue;
        int64_t elapsed = now - it->last;
        int64_t interval = Interval(key);
        if (elapsed <= interval || interval <= 0)
            continue;
        int64_t n = elapsed / interval;
        if (n < 1)
            continue;
        it->last += n * interval; // the remainder counts toward the next step
        advanced = true;
        auto action = actions.find(key);
        if (action == actions.end() || !action->second) {
            DebugTool::LogError("key:" + std::to_string(key) + "没有Callback");
            continue;
        }
        auto call = action->second;
        try {
            call(static_cast<int>(n));
        } catch (const std::exception &e) {
            DebugTool::LogError("TimeOnlineModule: refill " + std::to_string(key) + " threw: " + e.what());
        }
    }
    if (advanced)
        Store();
}

} // namespace NuroGame
