/*
 * Tests a calendar type that counts ticks of 100 ns from the first day of year 1 and carries a
 * kind: UTC, local or unspecified. The tests go from raw ticks and Unix time through calendar
 * fields and arithmetic to zone conversion, formatting and parsing. Expected values are mostly
 * fixed dates, backed by a walk over the whole calendar. The local zone is process-wide state, so
 * tests that depend on its offset pin it and put it back afterwards.
 */
#include "host/codec/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <stdexcept>

using host::DateTime;
using host::DateTimeKind;

namespace {

// Pins the local zone so conversions do not depend on the machine running the tests.
class DateTimeLocal : public ::testing::Test {
protected:
    // The override is in seconds, here 8 hours ahead of UTC.
    void SetUp() override { DateTime::SetLocalOffsetOverride(8 * 3600); }
    // An empty override brings back the system's zone, which the daylight saving test needs
    // whatever order the tests run in.
    void TearDown() override { DateTime::SetLocalOffsetOverride(std::nullopt); }
};

TEST(DateTime, KnownTicks) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime(2024, 2, 29, 13, 45, 30, 123).Ticks(), 638448111301230000);
    // A millisecond is 10,000 ticks, so the last one of year 9999 starts 9999 ticks before the
    // maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    EXPECT_EQ(DateTime::TicksPerDay, 864'000'000'000);
}

TEST(DateTime, UnixSecondsBothWays) {
    DateTime t = DateTime::FromUnixSeconds(1700000000);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(t.ToUnixSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UnixEpochTicks);
    // Before 1970 the seconds floor, so half a second before the epoch is second -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(-86400).ToString("yyyy-MM-dd"), "1969-12-31");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToUnixMilliseconds(), 1500);
    // Second -62135596800 is tick 0, the first moment of year 1, so one second earlier cannot be
    // represented.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800).Ticks(), 0);
}

TEST(DateTime, CalendarFieldsAroundLeapYears) {
    struct Case {
        // Weekdays count from Sunday as 0, and days of the year count from 1.
        int y, m, d, dayOfWeek, dayOfYear;
    };
    // 1900 and 2100 are divisible by 100 but not by 400 and have no leap day, so 1 March is day 60
    // there but day 61 in 2000.
    const Case cases[] = {
        {1, 1, 1, 1, 1},     {1900, 2, 28, 3, 59},   {1900, 3, 1, 4, 60},    {2000, 2, 29, 2, 60},
        {2000, 3, 1, 3, 61}, {2000, 12, 31, 0, 366}, {2023, 12, 31, 0, 365}, {2024, 2, 29, 4, 60},
        {2100, 3, 1, 1, 60}, {9999, 12, 31, 5, 365},
    };
    for (const Case &c : cases) {
        // The last millisecond of the day shows that the time part does not spill over into the
        // next date.
        DateTime t(c.y, c.m, c.d, 23, 59, 59, 999);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.Hour(), 23);
        EXPECT_EQ(t.Minute(), 59);
        EXPECT_EQ(t.Second(), 59);
        EXPECT_EQ(t.Millisecond(), 999);
    }
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTime, EveryDayRoundTripsThroughItsFields) {
    // Walks the whole calendar in 13-day strides; catches any off-by-one in the day arithmetic.
    int64_t previousDay = -1;
    // The day count tops out near 3.65 million, so the product stays well within 64 bits. As 13
    // shares no factor with 7, the walk also passes through all weekdays.
    for (int64_t day = 0; day * DateTime::TicksPerDay <= DateTime::MaxTicks; day += 13) {
        DateTime t(day * DateTime::TicksPerDay);
        DateTime rebuilt(t.Year(), t.Month(), t.Day());
        ASSERT_EQ(rebuilt.Ticks(), t.Ticks()) << t.ToString("yyyy-MM-dd");
        // Day 0 is a Monday, which is weekday 1, hence the added one.
        ASSERT_EQ(t.DayOfWeek(), static_cast<int>((day + 1) % 7));
        ASSERT_GT(day, previousDay);
        previousDay = day;
    }
}

TEST(DateTime, ArithmeticKeepsKindAndClampsMonths) {
    DateTime t(2024, 1, 31, 10, 0, 0, 0, DateTimeKind::Utc);
    // 31 January has no counterpart in February, so the day is cut to the last one of the month:
    // the 29th in 2024, and the 28th in 2025 below.
    EXPECT_EQ(t.AddMonths(1).ToString("yyyy-MM-dd HH:mm"), "2024-02-29 10:00");
    EXPECT_EQ(t.AddMonths(-2).ToString("yyyy-MM-dd"), "2023-11-30");
    EXPECT_EQ(t.AddYears(1).AddMonths(1).ToString("yyyy-MM-dd"), "2025-02-28");
    // 1.5 days are 36 hours, which lead from 10:00 on 31 January to 22:00 on 1 February.
    EXPECT_EQ(t.AddDays(1.5).ToString("yyyy-MM-dd HH:mm"), "2024-02-01 22:00");
    // Ten hours back lands exactly on midnight, which still belongs to the same day.
    EXPECT_EQ(t.AddHours(-10).Date().Ticks(), DateTime(2024, 1, 31).Ticks());
    EXPECT_EQ(t.AddSeconds(0.0004).Ticks(), t.Ticks()); // fractions round to the millisecond
    EXPECT_EQ(t.AddSeconds(0.0005).Ticks(), t.Ticks() + DateTime::TicksPerMillisecond);
    EXPECT_EQ(t.AddMinutes(90).Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.AddTicks(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), 10 * DateTime::TicksPerHour);
    // Leaving the range at either end throws instead of wrapping round.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);

    // The span crosses 29 February, so it holds 3 whole days. The remaining 1:02:03 is 3723
    // seconds.
    host::TimeSpan span = DateTime(2024, 3, 2, 1, 2, 3) - DateTime(2024, 2, 28);
    EXPECT_EQ(span.Days(), 3);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 3);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 3 * 86400 + 3723);
    // Negating a span turns its parts negative too, rather than borrowing from the days.
    EXPECT_EQ((-span).Hours(), -1);
    EXPECT_EQ((DateTime(2024, 2, 28) + span).Ticks(), DateTime(2024, 3, 2, 1, 2, 3).Ticks());
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
    DateTime utc(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    DateTime local(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Local);
    // The kinds differ but the tick counts are equal, and that alone decides.
    EXPECT_TRUE(utc == local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(utc.AddDays(1), local);
}

TEST_F(DateTimeLocal, LocalAndUniversalConversionsCarryTheKind) {
    DateTime utc(2024, 1, 1, 20, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 20:00 plus 8 hours is 04:00 on the next day.
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm"), "2024-01-02 04:00");
    // A time that is already local is not shifted a second time.
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.Ticks(), utc.Ticks());
    // The tick counts differ by 8 hours, so the kind must be taken into account for both to give
    // the same Unix second.
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    EXPECT_EQ(local.ToString("o"), "2024-01-02T04:00:00.0000000+08:00");
    EXPECT_EQ(utc.ToString("o"), "2024-01-01T20:00:00.0000000Z");

    // Unspecified reads as UTC going local and as local going universal.
    DateTime plain(2024, 1, 1, 20, 0, 0);
    // 20 + 8 wraps to hour 4 going local, while 20 - 8 gives hour 12 going universal.
    EXPECT_EQ(plain.ToLocalTime().Hour(), 4);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(plain.ToUniversalTime().Kind(), DateTimeKind::Utc);

    DateTime now = DateTime::Now();
    DateTime utcNow = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // The two clock readings are taken one after the other, so the gap of 8 hours is allowed a
    // minute of slack.
    EXPECT_NEAR(static_cast<double>((now - utcNow).Ticks()), 8.0 * DateTime::TicksPerHour,
                60.0 * DateTime::TicksPerSecond);
}

TEST(DateTime, LocalZoneComesFromTheCLibraryWithDaylightSaving) {
    // A POSIX zone rule needs no zone files: US Eastern, summer time from the second Sunday of March.
    const char *saved = getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned. After
    // this, the pointer only tells whether TZ was set.
    std::string previous = saved ? saved : "";
    // POSIX counts hours west of Greenwich as positive, so EST5 means UTC-5, with UTC-4 in summer.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read TZ again. The same call is needed after TZ is restored at the end.
    tzset();
    DateTime winter = DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
    DateTime summer = DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
    // Noon UTC is 7:00 in January and 8:00 in July, so the offset must follow the date converted
    // and not today's.
    EXPECT_EQ(winter.Hour(), 7);
    EXPECT_EQ(summer.Hour(), 8);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(winter.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(summer.ToString("zzz"), "-04:00");
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(DateTime, CustomAndStandardPatterns) {
    // Single-digit fields make padded and unpadded patterns give different text.
    DateTime t(2024, 3, 5, 7, 8, 9, 45);
    // A lone "d" is the standard short date, while "%d" forces the custom pattern and gives just
    // the day. Capital F drops trailing zeros, so 45 ms print as .045. Quotes and backslashes keep
    // letters literal, and an empty pattern gives the default form.
    const std::pair<const char *, const char *> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {"yyyy/MM/dd", "2024/03/05"},
        {"HH:mm:ss", "07:08:09"},
        {"MM-dd HH:mm", "03-05 07:08"},
        {"yyyy/M/d H:m:s", "2024/3/5 7:8:9"},
        {"yy.MM.dd", "24.03.05"},
        {"ddd, MMM d", "Tue, Mar 5"},
        {"dddd MMMM", "Tuesday March"},
        {"hh:mm tt", "07:08 AM"},
        {"HH:mm:ss.fff", "07:08:09.045"},
        {"ss.FFFFFFF", "09.045"},
        {"'Day' d", "Day 5"},
        {"yyyy\\年M\\月d\\日", "2024年3月5日"},
        {"%d", "5"},
        {"", "03/05/2024 07:08:09"},
        {"s", "2024-03-05T07:08:09"},
        {"d", "03/05/2024"},
    };
    for (auto [format, expected] : cases)
        EXPECT_EQ(t.ToString(format), expected) << format;
    // The 12-hour clock has no hour 0: 0:30 reads 12:30 AM, and 13:30 reads 1:30 PM.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 30, 0).ToString("h:mm tt"), "12:30 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 13, 30, 0).ToString("h:mm tt"), "1:30 PM");
}

TEST(DateTime, ParseAcceptsTheGameForms) {
    struct Case {
        const char *text;
        int64_t ticks;
        DateTimeKind kind;
    };
    const int64_t base = DateTime(2024, 3, 5, 7, 8, 9).Ticks();
    // Text without a zone stays unspecified, while an offset is taken off and the result becomes
    // UTC: 15:08:09 less 8 hours is 07:08:09. Half a second adds 5,000,000 ticks, and leaving out
    // the seconds takes 9 s off the base.
    const Case cases[] = {
        {"2024-03-05 07:08:09", base, DateTimeKind::Unspecified},
        {"2024/3/5 7:08:09", base, DateTimeKind::Unspecified},
        {"03/05/2024 07:08:09", base, DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09", base, DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09Z", base, DateTimeKind::Utc},
        {"2024-03-05T15:08:09+08:00", base, DateTimeKind::Utc},
        {"2024-03-05T07:08:09.5Z", base + 5'000'000, DateTimeKind::Utc},
        {"  2024-03-05 07:08  ", base - 9 * DateTime::TicksPerSecond, DateTimeKind::Unspecified},
        {"2024-03-05", DateTime(2024, 3, 5).Ticks(), DateTimeKind::Unspecified},
    };
    for (const Case &c : cases) {
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    // Wrong fields, leftover characters and an unknown zone letter give an empty result, not an
    // exception. Month-first order is accepted with slashes above but refused with dashes.
    const char *bad[] = {"",
                         "2024",
                         "2024-13-01",
                         "2023-02-29",
                         "2024-03-05 25:00",
                         "2024-03-05x",
                         "05-03-2024",
                         "2024-03-05 07:08:09Q",
                         "2024-03-05 07:60:00",
                         "tomorrow"};
    for (const char *text : bad)
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    // The time has no fraction of a second, which these patterns would drop, so the round trip is
    // exact.
    DateTime t(2031, 12, 24, 18, 0, 1);
    EXPECT_EQ(DateTime::Parse(t.ToString("yyyy-MM-dd HH:mm:ss"))->Ticks(), t.Ticks());
    EXPECT_EQ(DateTime::Parse(t.ToString())->Ticks(), t.Ticks());
}

} // namespace
