#pragma once
#include "host/codec/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Numbered as the saved values number them.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian) with a kind; saved
// values carry the ticks, so this is the game's one date type. Out-of-range construction or arithmetic
// throws std::out_of_range, as the runtime the game was written for does.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t UnixEpochTicks = 621355968000000000;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3155378975999999999;

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The local zone comes from the C library; tests pin it to a fixed offset east of UTC (nullopt clears).
    static void SetLocalOffsetOverride(std::optional<int64_t> seconds);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    // A Local time is converted to UTC first; Utc and Unspecified are taken as UTC.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    // Unspecified counts as UTC here and as local in ToUniversalTime, as the runtime does.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    // 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
    int64_t TimeOfDay() const { return ticks_ % TicksPerDay; }

    DateTime AddTicks(int64_t ticks) const;
    // Fractions round to the millisecond, as the runtime does.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Custom patterns ("yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd", "MM-dd HH:mm", quoted literals) and the
    // one-letter standard ones of the invariant culture ("d", "G", "s", "u", "o" ...). Empty means "G".
    std::string ToString(std::string_view format = {}) const;

    // "yyyy-MM-dd HH:mm:ss", "yyyy/M/d H:mm:ss", "MM/dd/yyyy HH:mm:ss", ISO "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]",
    // or a date alone. A trailing Z gives a Utc time, an offset a Utc time moved by it; otherwise Unspecified.
    static std::optional<DateTime> Parse(std::string_view text);

    TimeSpan operator-(const DateTime &other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    // Comparisons look at the ticks only, whatever the kinds.
    bool operator==(const DateTime &other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime &other) const { return ticks_ <=> other.ticks_; }

private:
    void CivilDate(int &year, int &month, int &day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace host
