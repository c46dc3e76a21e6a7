/*
 * Keeps named countdowns as absolute end times on the local device clock, so moving that clock
 * changes what is left. StartTime stores an entry, and Update compares it with the clock,
 * broadcasts, runs the action and then erases it.
 */
#include "core/time/TimerModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/time/DeviceClock.h"

#include <exception>
#include <vector>

namespace NuroGame {

TimerModule *TimerModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TimerModule>() : nullptr;
}

void TimerModule::StartTime(const std::string &key, float seconds, std::function<void()> finalaction) {
    host::DateTime end = DeviceClock::Now().AddMilliseconds(static_cast<double>(seconds) * 1000.0);
    // Starting a key that already exists replaces both its end time and its action.
    dict[key] = TimerStruct{key, end, std::move(finalaction)};
}

host::TimeSpan TimerModule::LeftTime(const std::string &key) const {
    auto it = dict.find(key);
    if (it == dict.end())
        return host::TimeSpan(0);
    return it->second.final - DeviceClock::Now();
}

bool TimerModule::TimeOver(const std::string &key) const {
    auto it = dict.find(key);
    // An absent key counts as over; HasKey tells it apart from an expired one.
    return it == dict.end() || it->second.final <= DeviceClock::Now();
}

void TimerModule::Update() {
    // Handlers and actions may add or remove countdowns, which would break a live iteration. One
    // added during the pass waits for the next Update.
    std::vector<std::string> names;
    names.reserve(dict.size());
    for (const auto &[name, timer] : dict)
        names.push_back(name);
    for (const std::string &name : names) {
        // A countdown that a handler earlier in this pass removed is gone: it neither fires nor counts as over.
        auto it = dict.find(name);
        if (it == dict.end() || !TimeOver(name))
            continue;
        // Copied before the broadcast, because a handler may erase the entry and leave the
        // iterator dangling.
        std::function<void()> action = it->second.finalaction;
        Args args{name};
        NoticeUI::Broadcast(NoticeID::TIMER_OVER, &args);
        if (action) {
            try {
                action();
            } catch (const std::exception &e) {
                DebugTool::LogError("TimerModule: the action of " + name + " threw: " + e.what());
            }
        }
        // Reached after a caught exception too, so a throwing action is not repeated every frame.
        dict.erase(name);
    }
}

} // namespace NuroGame
