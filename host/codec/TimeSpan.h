/*
 * Keeps a span as one signed 64-bit count of ticks, so adding, subtracting and comparing are plain
 * integer work. The factories that take doubles round before they reach the tick constructor,
 * while the accessors divide the count back into units.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace host {

// A length of time in ticks of 100 ns; what the difference of two DateTimes gives.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Parts are summed, not range-checked: 25 hours becomes 1 day and 1 hour. The int64_t
    // constants make each product 64 bits wide.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    // Rounded to whole milliseconds: 0.0126 gives 13 ms, or 130,000 ticks.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks_; }
    // Whole parts truncate toward zero, so a negative span has negative parts.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder drops the larger units and keeps the sign: -90 minutes gives Hours() -1 and
    // Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    // The Total forms express the whole span in one unit: 90 minutes is 1.5 TotalHours().
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Orders by signed ticks; defaulting it supplies == as well.
    constexpr auto operator<=>(const TimeSpan &) const = default;

private:
    int64_t ticks_ = 0;
};

} // namespace host
