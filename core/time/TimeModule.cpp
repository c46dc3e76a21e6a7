#include "core/time/TimeModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/time/DeviceClock.h"
#include "host/scene/Ref.h"
#include "online/server/ServerModule.h"

#include <cmath>

namespace NuroGame {
namespace {

// The server sends a number; a text of digits is read too, anything else is no time.
bool ReadTime(const nlohmann::json &answer, int64_t &out) {
    if (!answer.is_object() || !answer.contains("time"))
        return false;
    const auto &t = answer["time"];
    if (t.is_number_integer()) {
        out = t.get<int64_t>();
        return true;
    }
    if (t.is_string()) {
        try {
            size_t used = 0;
            std::string text = t.get<std::string>();
            out = std::stoll(text, &used);
            return used == text.size();
        } catch (const std::exception &) {
            return false;
        }
    }
    return false;
}

} // namespace

TimeModule *TimeModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TimeModule>() : nullptr;
}

void TimeModule::Init() {
    SyncTime();
}

void TimeModule::OnApplicationPause(bool paused) {
    if (!paused)
        SyncTime();
}

void TimeModule::SyncTime() {
    // The zone setting is given in hours but taken as a span of that many 100 ns ticks, which rounds to 0 s:
    // NowTick equals NowTickUtc. Refills only use differences of NowTick, and days shift by the hours
    // themselves, so this stays as it always was.
    timezone_tick_offset = ToUnixTicks(host::TimeSpan(ConfigModule::CurrentTimeZoneOffset()));
    int64_t sent = DeviceClock::UnixSeconds();
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    host::Ref<TimeModule> self(this);
    server->GetServerTime([self, sent](bool ok, const nlohmann::json &answer) {
        TimeModule *module = self.Get();
        if (!module || !ok)
            return;
        int64_t server = 0;
        if (!ReadTime(answer, server)) {
            DebugTool::LogError("TimeModule: the time answer has no time: " + answer.dump());
            return;
        }
        int64_t received = DeviceClock::UnixSeconds();
        module->sc_tick_delta = server - (sent + received) / 2;
        Args empty;
        NoticeUI::Broadcast(NoticeID::SERVER_TIME_UPDATE, &empty);
    });
}

int64_t TimeModule::NowTickUtc() const {
    return DeviceClock::UnixSeconds() + sc_tick_delta;
}

int64_t TimeModule::NowTick() const {
    return NowTickUtc() + timezone_tick_offset;
}

int64_t TimeModule::ToUnixTicks(const host::DateTime &time) {
    return (time.Ticks() - host::DateTime::UnixEpochTicks) / host::DateTime::TicksPerSecond;
}

int64_t TimeModule::ToUnixTicks(host::TimeSpan span) {
    return static_cast<int64_t>(std::nearbyint(span.TotalSeconds())); // the default mode rounds halves to even
}

host::DateTime TimeModule::ToDateTime(int64_t timestamp) {
    return host::DateTime::FromUnixSeconds(timestamp);
}

host::TimeSpan TimeModule::ToTimeSpan(int64_t timestamp) {
    return host::TimeSpan(timestamp * host::TimeSpan::TicksPerSecond);
}

} // namespace NuroGame
