/*
 * Converts between 100 ns tick counts and calendar dates, wall-clock readings, Unix time and text.
 * Dates go through day counts: the civil helpers count from 1970, and kDaysTo1970 shifts that to
 * the year 1 base of the ticks. Constructors and arithmetic throw when out of range, zone
 * conversion clamps instead, and Parse returns nullopt. Zone offsets come from the C library
 * unless the process-wide override is set; conversion and the offset parts of formatting both
 * depend on it. Ticks hold the reading in the value's own kind, so code that needs a UTC instant
 * must convert first.
 */
#include "host/codec/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace host {
namespace {
// Days from 0001-01-01 to 1970-01-01; times 864,000,000,000 ticks a day this is exactly
// UnixEpochTicks, so the two must agree.
constexpr int64_t kDaysTo1970 = 719162;

std::optional<int64_t> &OffsetOverride() {
    static std::optional<int64_t> offset;
    return offset;
}

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-5, 10) is -1,
// not 0. Times before 1970 need this to land in the right second. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 from a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at the very end.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    // An era is 400 years or 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and
    // doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, giving era 4, doe 135080, yoe 369, doy 306
// and mp 10, which reads as day 1, month 1, year 1970.
void CivilFromDays(int64_t z, int &year, int &month, int &day) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The divisions take out the leap days before dividing by 365, so the last day of a leap year
    // does not spill into the next year.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("DateTime: ticks out of range");
    return ticks;
}

// Used by the zone conversions, where an offset may push a time near either end of the calendar
// past it; the result then sticks at the end instead of throwing.
int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Offset east of UTC in seconds at a UTC instant.
int64_t OffsetAtUtc(int64_t unixSeconds) {
    if (OffsetOverride())
        return *OffsetOverride();
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return 0;
    return tm.tm_gmtoff;
}

// Offset east of UTC in seconds for a wall-clock local time (given as seconds as if it were UTC).
int64_t OffsetAtLocal(int64_t localSeconds) {
    if (OffsetOverride())
        return *OffsetOverride();
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    // gmtime_r only splits the seconds into date and clock fields here; mktime then reads the same
    // fields as local time. In a zone one hour east, 43200 (12:00) comes back as 39600, so the
    // offset is 3600.
    if (!gmtime_r(&t, &tm))
        return 0;
    // gmtime_r leaves the daylight saving flag at 0, which would force standard time; -1 makes
    // mktime work out which applies on that date.
    tm.tm_isdst = -1;
    std::time_t utc = mktime(&tm);
    if (utc == static_cast<std::time_t>(-1))
        return 0;
    return localSeconds - static_cast<int64_t>(utc);
}

// Seconds since 1970 of the wall-clock reading, whatever the kind.
int64_t WallSeconds(const DateTime &dt) {
    return FloorDiv(dt.Ticks() - DateTime::UnixEpochTicks, DateTime::TicksPerSecond);
}

constexpr const char *kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Order matches DayOfWeek, where 0 is Sunday. ToString cuts the first three letters for the short
// names, here and for months.
constexpr const char *kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum and digits are not cut: 5 at width 2 gives "05", 2024 at width 2 gives
// "2024". A minus sign does not count towards the width.
void AppendPadded(std::string &out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0)
        out.push_back('-');
    if (static_cast<int>(digits.size()) < width)
        out.append(width - digits.size(), '0');
    out += digits;
}

// The count is the number of z letters. For 19800 seconds, 330 minutes, 1 gives "+5", 2 gives
// "+05" and 3 gives "+05:30". Seconds beyond a whole minute are dropped.
void AppendOffset(std::string &out, int64_t offsetSeconds, int count) {
    out.push_back(offsetSeconds < 0 ? '-' : '+');
    int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    AppendPadded(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out.push_back(':');
        AppendPadded(out, minutes % 60, 2);
    }
}

// Gives the custom pattern behind a one-letter format, or an empty view for an unknown letter,
// which ToString checks for.
std::string_view StandardPattern(char c) {
    switch (c) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // GMT is quoted because a bare M would print the month. It is fixed text, as is the Z of
        // 'u': ToString does not convert the time to UTC for either.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    default:
        return {};
    }
}

// Reading position over the text for Parse. A failed read may already have moved pos, so the
// caller gives up rather than trying another form from there.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // The '\0' at the end is neither a digit, a space nor a separator, so the loops built on Peek
    // stop without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c)
            return false;
        ++pos;
        return true;
    }
    // Reads 1..maxDigits digits; the digit count goes to count.
    bool Number(int maxDigits, int &value, int &count) {
        value = 0;
        count = 0;
        // Digits beyond maxDigits stay unread and make the caller's next separator check fail. The
        // small limits passed by Parse also keep value from overflowing.
        while (count < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++count;
        }
        return count > 0;
    }
    bool Number(int maxDigits, int &value) {
        int count;
        return Number(maxDigits, value, count);
    }
    void SkipSpaces() {
        while (Peek() == ' ')
            ++pos;
    }
};
} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month test must come before DaysInMonth, which throws its own error for a bad month. A
    // second of 60 is refused, so leap seconds cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + "." + std::to_string(millisecond) +
                                " is not a valid date and time");
    }
    int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw std::out_of_range("DateTime: month " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::SetLocalOffsetOverride(std::optional<int64_t> seconds) {
    OffsetOverride() = seconds;
}

DateTime DateTime::UtcNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // A tick is 100 ns, so the nanoseconds are divided by 100 and the remainder is lost.
    return DateTime(UnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * TicksPerSecond + ts.tv_nsec / 100,
                    DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Checked before multiplying, since a huge count would overflow int64 and could wrap into the
    // valid range.
    if (seconds < -UnixEpochTicks / TicksPerSecond || seconds > (MaxTicks - UnixEpochTicks) / TicksPerSecond) {
        throw std::out_of_range("DateTime: unix seconds " + std::to_string(seconds) + " out of range");
    }
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    if (milliseconds < -UnixEpochTicks / TicksPerMillisecond ||
        milliseconds > (MaxTicks - UnixEpochTicks) / TicksPerMillisecond) {
        throw std::out_of_range("DateTime: unix milliseconds " + std::to_string(milliseconds) + " out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Half a second before 1970 gives -1, not 0, because of the floor.
    return FloorDiv(utc - UnixEpochTicks, TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return FloorDiv(utc - UnixEpochTicks, TicksPerMillisecond);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local)
        return *this;
    int64_t offset = OffsetAtUtc(FloorDiv(ticks_ - UnixEpochTicks, TicksPerSecond));
    // The offset is looked up for the UTC instant and then added, so a zone with daylight saving
    // gets the offset in force at that moment.
    return DateTime(ClampTicks(ticks_ + offset * TicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    // Here the ticks are a wall-clock reading, so the offset must come from OffsetAtLocal;
    // OffsetAtUtc would be wrong near a daylight saving change.
    int64_t offset = OffsetAtLocal(FloorDiv(ticks_ - UnixEpochTicks, TicksPerSecond));
    return DateTime(ClampTicks(ticks_ - offset * TicksPerSecond), DateTimeKind::Utc);
}

void DateTime::CivilDate(int &year, int &month, int &day) const {
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    CivilDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilDate(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    CivilDate(y, m, d);
    // Days since 1 January of the same year, plus one, so 1 January is day 1. Both sides must
    // count from year 1, hence kDaysTo1970.
    return static_cast<int>(ticks_ / TicksPerDay - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on each side rather than adding first, so even extreme int64
    // arguments cannot overflow.
    if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_)) {
        throw std::out_of_range("DateTime: adding " + std::to_string(ticks) + " ticks leaves the calendar");
    }
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    double rounded = std::round(milliseconds);
    // The bound is (MaxTicks + 1) / 10000, the calendar's whole length in milliseconds, and keeps
    // the cast and multiplication within int64. The negated test also catches NaN, for which every
    // comparison is false.
    if (!(std::fabs(rounded) < 315537897600000.0))
        throw std::out_of_range("DateTime: added time out of range");
    return AddTicks(static_cast<int64_t>(rounded) * TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60'000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(hours * 3'600'000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("DateTime: months out of range");
    int y, m, d;
    CivilDate(y, m, d);
    // Months are counted from year 0 so that carrying over years is one division. January 2024
    // plus 1 is 24289, giving year 2024, remainder 1 and so February; minus 1 is 24287, giving
    // December 2023.
    int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t newYear = FloorDiv(index, 12);
    int newMonth = static_cast<int>(index - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999)
        throw std::out_of_range("DateTime: adding months leaves the calendar");
    // A day the new month lacks becomes its last one: 2024-01-31 plus one month is 2024-02-29.
    // Going back a month then gives the 29th, not the 31st.
    int newDay = std::min(d, DaysInMonth(static_cast<int>(newYear), newMonth));
    int64_t days = DaysFromCivil(newYear, newMonth, newDay) + kDaysTo1970;
    return DateTime(days * TicksPerDay + TimeOfDay(), kind_);
}

DateTime DateTime::AddYears(int years) const {
    // 10000 years is exactly the 120000 months AddMonths accepts, and the check keeps the
    // multiplication within int.
    if (years < -10000 || years > 10000)
        throw std::out_of_range("DateTime: years out of range");
    return AddMonths(years * 12);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty())
        format = "G";
    // A single letter is looked up as a standard format, so "d" is a whole date. To print only the
    // day, write "%d": it is two characters long, and the % is skipped below.
    if (format.size() == 1) {
        std::string_view standard = StandardPattern(format[0]);
        // An unknown one-letter format reads as the general one rather than failing a text.
        format = standard.empty() ? StandardPattern('G') : standard;
    }
    int year, month, day;
    CivilDate(year, month, day);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // n is the length of the run of equal letters and picks the form, such as "M", "MM", "MMM"
        // or "MMMM". It is also the step to the next part, so cases that use up a different length
        // set it again.
        size_t n = 1;
        while (i + n < format.size() && format[i + n] == c)
            ++n;
        switch (c) {
        case 'd':
            if (n <= 2)
                AppendPadded(out, day, static_cast<int>(n));
            else
                out += n == 3 ? std::string(kDayNames[DayOfWeek()], 3) : kDayNames[DayOfWeek()];
            break;
        case 'M':
            if (n <= 2)
                AppendPadded(out, month, static_cast<int>(n));
            else
                out += n == 3 ? std::string(kMonthNames[month - 1], 3) : kMonthNames[month - 1];
            break;
        case 'y':
            // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
            if (n <= 2)
                AppendPadded(out, year % 100, static_cast<int>(n));
            else
                AppendPadded(out, year, static_cast<int>(n));
            break;
        case 'H':
            AppendPadded(out, Hour(), static_cast<int>(std::min<size_t>(n, 2)));
            break;
        case 'h': {
            // Twelve-hour clock: hours 0 and 12 both print as 12, and 13 as 1.
            int h12 = Hour() % 12;
            AppendPadded(out, h12 == 0 ? 12 : h12, static_cast<int>(std::min<size_t>(n, 2)));
            break;
        }
        case 'm':
            AppendPadded(out, Minute(), static_cast<int>(std::min<size_t>(n, 2)));
            break;
        case 's':
            AppendPadded(out, Second(), static_cast<int>(std::min<size_t>(n, 2)));
            break;
        case 'f':
        case 'F': {
            size_t digits = std::min<size_t>(n, 7);
            std::string fraction;
            // A second has ten million ticks, so seven digits hold the fraction in full. Leading
            // zeros must be there before cutting: 1230000 ticks print as "123" for "fff". The cut
            // does not round.
            AppendPadded(fraction, ticks_ % TicksPerSecond, 7);
            fraction.resize(digits);
            if (c == 'F') {
                while (!fraction.empty() && fraction.back() == '0')
                    fraction.pop_back();
                // A zero fraction written with F also takes back the point before it, so "ss.FFF"
                // prints "07" and not "07.".
                if (fraction.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += fraction;
            break;
        }
        case 't':
            out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
            break;
        case 'K':
            // An Unspecified time writes nothing here, whereas z treats it as local.
            if (kind_ == DateTimeKind::Utc)
                out += 'Z';
            else if (kind_ == DateTimeKind::Local)
                AppendOffset(out, OffsetAtLocal(WallSeconds(*this)), 3);
            n = 1;
            break;
        case 'z':
            AppendOffset(out, kind_ == DateTimeKind::Utc ? 0 : OffsetAtLocal(WallSeconds(*this)),
                         static_cast<int>(std::min<size_t>(n, 3)));
            break;
        case 'g':
            out += "A.D.";
            break;
        case '\'':
        case '"': {
            size_t end = format.find(c, i + 1);
            // An unclosed quote runs to the end of the format. n then steps past the end, which
            // the loop condition allows.
            if (end == std::string_view::npos)
                end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            n = end - i + 1;
            break;
        }
        case '\\':
            if (i + 1 < format.size())
                out.push_back(format[i + 1]);
            n = 2;
            break;
        case '%':
            n = 1;
            break;
        default:
            out.append(n, c);
            break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    Cursor cur{text};
    int first, firstDigits;
    if (!cur.Number(4, first, firstDigits))
        return std::nullopt;
    // The separator found here must also stand between the second and third numbers, so
    // "2024-01/05" is refused.
    char sep = cur.Peek();
    if (sep != '-' && sep != '/')
        return std::nullopt;
    ++cur.pos;
    int year, month, day;
    // Three or four leading digits mean the year comes first. With one or two the text is
    // month/day/year, so "03/04/2024" is 4 March.
    if (firstDigits > 2) {
        year = first;
        if (!cur.Number(2, month) || !cur.Take(sep) || !cur.Number(2, day))
            return std::nullopt;
    } else {
        // Month first only in the slash form the invariant culture prints.
        int yearDigits;
        if (sep != '/' || !cur.Number(2, day) || !cur.Take('/') || !cur.Number(4, year, yearDigits) || yearDigits != 4)
            return std::nullopt;
        month = first;
    }
    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetSeconds = 0;
    bool hasOffset = false;
    if (!cur.AtEnd()) {
        if (!cur.Take('T')) {
            if (cur.Peek() != ' ')
                return std::nullopt;
            cur.SkipSpaces();
        }
        if (!cur.Number(2, hour) || !cur.Take(':') || !cur.Number(2, minute))
            return std::nullopt;
        if (cur.Take(':')) {
            if (!cur.Number(2, second))
                return std::nullopt;
            if (cur.Take('.')) {
                int digits = 0;
                int64_t scale = TicksPerSecond;
                while (cur.Peek() >= '0' && cur.Peek() <= '9') {
                    if (digits < 7) {
                        // Each digit is worth a tenth of the one before: ".5" adds 5,000,000
                        // ticks. Digits after the seventh are read but dropped, as they are
                        // smaller than a tick.
                        scale /= 10;
                        fractionTicks += (cur.Peek() - '0') * scale;
                    }
                    ++digits;
                    ++cur.pos;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
        cur.SkipSpaces();
        if (cur.Take('Z')) {
            kind = DateTimeKind::Utc;
        } else if (cur.Peek() == '+' || cur.Peek() == '-') {
            bool negative = cur.Peek() == '-';
            ++cur.pos;
            int offH, offM = 0, offDigits;
            if (!cur.Number(2, offH, offDigits) || offDigits != 2)
                return std::nullopt;
            // The minutes may follow with or without a colon or be left out: "+05:30", "+0530" and
            // "+05" are all read.
            if (cur.Take(':') || (cur.Peek() >= '0' && cur.Peek() <= '9')) {
                if (!cur.Number(2, offM, offDigits) || offDigits != 2)
                    return std::nullopt;
            }
            if (offH > 14 || offM > 59)
                return std::nullopt;
            offsetSeconds = (offH * 3600 + offM * 60) * (negative ? -1 : 1);
            hasOffset = true;
            kind = DateTimeKind::Utc;
        }
        if (!cur.AtEnd())
            return std::nullopt;
    }
    // These checks mirror the constructor's, so bad values give nullopt before it can throw.
    // Number reads no sign, so negatives need no test, and four digits at most keep the year
    // within 9999.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    DateTime result(year, month, day, hour, minute, second, 0, kind);
    // The offset is subtracted to reach UTC: 10:00+02:00 becomes 08:00.
    int64_t ticks = result.ticks_ + fractionTicks - (hasOffset ? offsetSeconds * TicksPerSecond : 0);
    // An offset can carry the time off the calendar, as in 0001-01-01 00:00+01:00; that gives
    // nullopt, where the DateTime constructor would throw.
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTime(ticks, kind);
}

} // namespace host
