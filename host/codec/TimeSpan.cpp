#include "host/codec/TimeSpan.h"

#include <cmath>

namespace host {
namespace {
// Spans from doubles round to the millisecond, as the runtime the game was written for does.
TimeSpan FromUnits(double value, double millisPerUnit) {
    double millis = value * millisPerUnit;
    return TimeSpan(static_cast<int64_t>(std::round(millis)) * TimeSpan::TicksPerMillisecond);
}
} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, 1);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, 1000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, 60'000);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, 86'400'000);
}

} // namespace host
