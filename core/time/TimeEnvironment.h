#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace NuroGame {

// What the clocks read from modules owned elsewhere. The server link is wired by default; the server
// configuration's zone (8 hours until it is loaded) and the refill table are filled in by their owners.
struct TimeEnvironment {
    using TimeAnswer = std::function<void(bool, const nlohmann::json &)>;
    std::function<void(TimeAnswer)> getServerTime;         // ServerModule.GetServerTime
    std::function<int()> timeZoneOffset;                   // ConfigModule.TimeZoneOffset, in hours
    std::function<std::optional<int>(int)> refillInterval; // Interval of the A_TimeOnlineData row

    static TimeEnvironment &Current();
    int TimeZoneOffset() const { return timeZoneOffset ? timeZoneOffset() : 8; }
};

} // namespace NuroGame
