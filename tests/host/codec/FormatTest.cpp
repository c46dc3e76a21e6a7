/*
 * Pins the exact text that number and composite formatting must give. Format fills the
 * {index,width:format} items of a string, while FormatNumber turns one value into text by one
 * format. Most tests are tables of format, value and expected text that run through ExpectAll. The
 * tables are split by rounding rule, because fixed formats, custom patterns and plain floats each
 * get their digits in a different way. Bad input must yield usable text and a logged error, so
 * some tests also count what was logged.
 */
#include "host/codec/Format.h"
#include "support/HostFixture.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

using host::FormatArg;

// GCC 12 under the sanitizers misreads the text member of the argument variant in these case tables.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

// One row of a table. The value's C++ type matters as well as its number, since int, int64_t,
// float and double can print differently.
struct Case {
    const char *format;
    FormatArg value;
    const char *expected;
};

// The format is added to the failure message because the failing line is the same for every row.
void ExpectAll(const std::vector<Case> &cases) {
    for (const Case &c : cases)
        EXPECT_EQ(host::FormatNumber(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
}

TEST(Format, CompositeItems) {
    nurotest::LogCapture log;
    EXPECT_EQ(host::Format("{0}", 5), "5");
    EXPECT_EQ(host::Format("Lv.{0}", 12), "Lv.12");
    EXPECT_EQ(host::Format("{0}{1}", "a", 3), "a3");
    // Items pick their argument by index, so the order in the text need not follow the order of
    // the call.
    EXPECT_EQ(host::Format("{1}/{0}", 10, std::string("7")), "7/10");
    EXPECT_EQ(host::Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(host::Format("{0:P0}", 0.5), "50 %");
    EXPECT_EQ(host::Format("{0:N0} gold", 1234567), "1,234,567 gold");
    // 2.25 is exact in binary, so this is a true half and goes up to 2.3.
    EXPECT_EQ(host::Format("{0:F1}s", 2.25f), "2.3s");
    EXPECT_EQ(host::Format("{0:0.00}", 3.14159), "3.14");
    EXPECT_EQ(host::Format("{0} {1}", true, false), "True False");
    // The value lies above 2^53, where doubles of this size are 128 apart, so a detour through
    // double would change its last digits.
    EXPECT_EQ(host::Format("{0}", int64_t(638448111301230000)), "638448111301230000");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(host::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(host::Format("[{0,-5}]", 42), "[42   ]");
    // The format is applied before the padding: 1.25 becomes "1.3", then three spaces bring it to
    // six characters.
    EXPECT_EQ(host::Format("[{0,6:F1}]", 1.25), "[   1.3]");
    EXPECT_EQ(host::Format("{{0}}"), "{0}");
    // The outer pairs are escaped braces and the inner single pair is the item, so 1 ends up
    // between literal braces.
    EXPECT_EQ(host::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(host::Format("{0:X}", "text ignores its format"), "text ignores its format");
    EXPECT_EQ(host::Format("中文{0}个", 3), "中文3个");
    std::vector<FormatArg> args{1, 2.5, "x"};
    EXPECT_EQ(host::Format("{0}-{1}-{2}", args), "1-2.5-x");
    EXPECT_TRUE(log.errors.empty());
}

// A bad item spoils the whole string: "{0}{2}" comes back untouched although {0} alone could have
// been filled. The two arguments make indexes 2 and 5 out of range.
TEST(Format, BadFormatsComeBackAsTheyAreAndAreLogged) {
    const char *bad[] = {"{5}", "{0", "x}", "{a}", "{0,}", "{0:D2", "{}", "{ 0}", "{0}{2}"};
    for (const char *format : bad) {
        // A fresh capture for each format keeps the expected count at one error per call.
        nurotest::LogCapture log;
        EXPECT_EQ(host::Format(format, 7, 8), format);
        EXPECT_EQ(log.errors.size(), 1u) << format;
    }
    nurotest::LogCapture log;
    // "D2" is for whole numbers and "Q" is no format, so both values fall back to their plain
    // text, with one error each.
    EXPECT_EQ(host::FormatNumber(2.5, "D2"), "2.5");
    EXPECT_EQ(host::FormatNumber(5, "Q"), "5");
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Format, WholeNumbers) {
    // Hex takes its width from the type, so -1 gives 8 digits as an int and 16 as an int64_t.
    // INT64_MIN has no positive counterpart in 64 bits, so printing it by plain negation would
    // overflow. In "0," the trailing comma divides by a thousand: 12345 becomes 12.345 and prints
    // as 12.
    ExpectAll({
        {"", 0, "0"},
        {"", -17, "-17"},
        {"D2", 5, "05"},
        {"D2", 123, "123"},
        {"D3", -5, "-005"},
        {"D", INT64_MIN, "-9223372036854775808"},
        {"", UINT64_MAX, "18446744073709551615"},
        {"N0", 1234567, "1,234,567"},
        {"N", -1234, "-1,234.00"},
        {"F0", 42, "42"},
        {"F1", 42, "42.0"},
        {"P0", 1, "100 %"},
        {"X", 255, "FF"},
        {"X4", 255, "00FF"},
        {"x", -1, "ffffffff"},
        {"X", int64_t(-1), "FFFFFFFFFFFFFFFF"},
        {"E2", 12345, "1.23E+004"},
        {"G", 12345, "12345"},
        {"G2", 12345, "1.2E+04"},
        {"00", 7, "07"},
        {"#,##0", 1234567, "1,234,567"},
        {"0,0", 1234, "1,234"},
        {"0,", 12345, "12"},
        {"#", 0, ""},
        {"0;(0)", -5, "(5)"},
        {"0;(0);zero", 0, "zero"},
        {"'+'0", 3, "+3"},
    });
}

// Rounding works on the stored binary value, not on the decimal text in the source. Half to even
// would give 2 for 2.5 and 0.12 for 0.125, so the direction of a tie matters here. A carry may add
// a digit, as when 9.9996 becomes 10.000.
TEST(Format, FixedAndPercentRoundTheExactValueHalfAwayFromZero) {
    ExpectAll({
        {"F0", 2.5, "3"}, // an exact half goes away from zero
        {"F0", 0.5, "1"},
        {"F0", -2.5, "-3"},
        {"F2", 0.125, "0.13"},
        {"F1", 0.25, "0.3"},
        {"F1", 0.05, "0.1"},   // 0.05 is a hair above a half
        {"F2", 1.005, "1.00"}, // and 1.005 a hair below
        {"F1", 2.45f, "2.5"},  // the float is 2.4500000477
        {"F1", 2.45, "2.5"},   // the double is 2.4500000000000002
        {"F1", 0.35, "0.3"},   // the double is 0.34999999999999998
        {"F", 1.0, "1.00"},
        {"F3", 9.9996, "10.000"},
        {"F0", -0.4, "-0"}, // floating values keep the sign of a negative that rounds to zero
        {"F2", 1e21, "1000000000000000000000.00"},
        {"N1", 1234.5f, "1,234.5"},
        {"N0", -1234.5, "-1,235"},
        {"N2", 1234567.891, "1,234,567.89"},
        {"N0", 999.5, "1,000"},
        {"P0", 0.5, "50 %"},
        {"P", 0.5, "50.00 %"},
        {"P1", 0.1234, "12.3 %"},
        {"P0", 12.345, "1,235 %"}, // the double is 12.3450000000000006
        {"P0", 0.125f, "13 %"},
        {"P0", -0.25, "-25 %"},
    });
}

// Reducing a double to fifteen digits first removes its binary error, so a value that looks like a
// half is treated as one. Then "0" keeps a place and "#" drops an empty one: 2.0 gives "2" with
// "0.##", and 0.5 gives ".5" with "#.##".
TEST(Format, CustomPatternsRoundFromFifteenDigits) {
    ExpectAll({
        {"0.00", 1.005, "1.01"}, // from 1.00500000000000, unlike "F2"
        {"0.00", 3.14159, "3.14"},
        {"0.00", 2.0f, "2.00"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2.0, "2"},
        {"#.##", 0.5, ".5"},
        {"0.0", -0.04, "0.0"}, // a negative that rounds to zero loses its sign here
        {"0.0", -0.06, "-0.1"},
        {"0%", 0.256, "26%"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"0.0 'km'", 12.34, "12.3 km"},
        {"00.0", 5.55f, "05.6"},
    });
}

// A float needs its own shortest search: 0.1f widened to double would print extra digits. NaN and
// the infinities print as words even when a format such as "F2" is given.
TEST(Format, PlainFloatsAreTheShortestTextThatReadsBack) {
    ExpectAll({
        {"", 1.0, "1"},
        {"", 0.5, "0.5"},
        {"", -0.0, "-0"},
        {"", 1e-05, "1E-05"},
        {"", 0.0001, "0.0001"},
        {"", 1e20, "1E+20"},
        {"", 1e15, "1E+15"}, // doubles print plain up to 15 digits before the point
        {"", 1e14, "100000000000000"},
        {"", 123456789.0, "123456789"},
        {"", 0.1 + 0.2, "0.30000000000000004"},
        {"", 1.2345678901234568e17, "1.2345678901234568E+17"},
        {"", 0.1f, "0.1"},
        {"", 1.1f, "1.1"},
        {"", 1.0f / 3.0f, "0.33333334"},
        {"", 16777216.0f, "16777216"},
        {"", 1e7f, "1E+07"}, // floats only up to 7
        {"", 3.4028235e38f, "3.4028235E+38"},
        {"", 1e-45f, "1E-45"},
        {"", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"", std::numeric_limits<double>::infinity(), "Infinity"},
        {"F2", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"R", 2.5, "2.5"},
        {"G", 1e-7, "1E-07"},
        {"G4", 123.456, "123.5"},
        {"G3", 0.000012345, "1.23E-05"},
        {"E2", 12345.678, "1.23E+004"},
        {"e", 0.0, "0.000000e+000"},
    });
    // Every shortest text reads back to the value it came from.
    for (double v : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-10, 6.02214076e23, 5e-324, 1.7976931348623157e308}) {
        // The values include the smallest and the largest finite double, where a digit too few
        // would read back as another number, zero or infinity.
        EXPECT_EQ(std::strtod(host::FormatNumber(v).c_str(), nullptr), v) << host::FormatNumber(v);
    }
    for (float v : {0.1f, 1.0f / 3.0f, 7.006e-12f, 65504.0f, 1.17549435e-38f}) {
        // strtof is needed because the text is shortest among floats; strtod would read "0.1" as a
        // double that differs from 0.1f.
        EXPECT_EQ(std::strtof(host::FormatNumber(v).c_str(), nullptr), v) << host::FormatNumber(v);
    }
}

} // namespace
