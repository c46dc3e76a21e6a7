/*
 * Turns values into text under standard or custom number formats and fills composite templates
 * with the results. Format parses the items of a template and calls FormatNumber, which picks
 * FormatWhole or FormatFloating by the held type; both ask ParseStandard whether the format is a
 * letter or a custom pattern. Fixed, scientific, general and custom texts work from a Digits
 * value, so whole and floating numbers share the same writers. Rounding has to come first, because
 * the fixed and scientific writers cut off digits without rounding them.
 */
#include "host/codec/Format.h"

#include "host/log/Log.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace host {
namespace {

// A decimal number as digits and a scale: value = 0.d1d2d3... x 10^scale. No leading zeros; zero has
// no digits. The sign is kept apart so a floating -0 can still print its sign.
struct Digits {
    bool negative = false;
    std::string d;
    // Where the point falls, counted from the start of d: 123.45 is "12345" with scale 3, and
    // 0.0012 is "12" with scale -2.
    int scale = 0;
};

// The widest precision we honour; the texts never ask for more.
constexpr int kMaxPrecision = 100;

// Restores the rule that d has no outer zeros. Dropping a leading zero moves the point, so scale
// falls with it, while trailing zeros leave scale alone: "00120" with scale 3 becomes "12" with
// scale 1, both 1.2.
void Trim(Digits &n) {
    size_t lead = n.d.find_first_not_of('0');
    // Empty or all-zero digits collapse to one form of zero, which callers test with d.empty().
    // The sign is left as it was.
    if (lead == std::string::npos) {
        n.d.clear();
        n.scale = 0;
        return;
    }
    n.d.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    while (!n.d.empty() && n.d.back() == '0')
        n.d.pop_back();
}

Digits FromMagnitude(uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative && magnitude != 0;
    n.d = std::to_string(magnitude);
    // The point of a whole number follows its last digit, so the scale is the digit count before
    // trimming: 1200 becomes "12" with scale 4.
    n.scale = static_cast<int>(n.d.size());
    Trim(n);
    return n;
}

// Parses "d.ddde+XX" (from to_chars or printf) into digits.
Digits FromScientificText(std::string_view text, bool negative) {
    Digits n;
    n.negative = negative;
    size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // from_chars accepts a minus but not a plus, and scientific text writes "e+03" for
        // exponents that are not negative.
        if (!exp.empty() && exp[0] == '+')
            exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    int intDigits = 0;
    bool seenPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        n.d.push_back(c);
        if (!seenPoint)
            ++intDigits;
    }
    // "1.25e+03" has one digit before the point and exponent 3, so "125" gets scale 4: 0.125 x
    // 10^4 is 1250.
    n.scale = intDigits + exponent;
    Trim(n);
    return n;
}

// The shortest digits that read back to the same float or double.
Digits FromShortest(double v, bool isFloat) {
    char buf[64];
    // The cast selects the float overload. Without it 0.1f, widened to double, would come out as
    // 0.10000000149011612.
    std::to_chars_result r =
        isFloat ? std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<float>(v)), std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientificText(std::string_view(buf, r.ptr - buf), std::signbit(v));
}

// The value rounded to n significant digits.
Digits FromSignificant(double v, int n) {
    n = std::clamp(n, 1, kMaxPrecision);
    char buf[160];
    // "%e" prints one digit before the point, so n significant digits need n - 1 decimals. With n
    // capped at 100 the text stays well inside the buffer.
    int len = std::snprintf(buf, sizeof buf, "%.*e", n - 1, std::fabs(v));
    return FromScientificText(std::string_view(buf, len), std::signbit(v));
}

// The exact binary value rounded to a number of decimals, exact halves away from zero. printf rounds
// the exact value correctly but sends exact halves to even; those only arise when the value's binary
// fraction ends exactly one decimal place further, which the lowest set bit tells.
Digits FromFixed(double v, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxPrecision);
    double a = std::fabs(v);
    bool tie = false;
    if (a != 0) {
        int exp = 0;
        double m = std::frexp(a, &exp);
        // frexp gives m in [0.5, 1), so 2^53 times m is a whole number holding every bit of the
        // double.
        uint64_t mantissa = static_cast<uint64_t>(std::ldexp(m, 53));
        // The weight of the lowest set bit. For 0.125, m is 0.5 and exp is -2, so the mantissa has
        // 52 trailing zeros and this gives -3. A fraction ending at 2^-3 has exactly three
        // decimals, the last one a 5, so it is a tie when two are wanted.
        int lowestBit = exp - 53 + std::countr_zero(mantissa);
        tie = lowestBit < 0 && -lowestBit == decimals + 1;
    }
    // In a tie one more decimal prints the value exactly, which leaves printf nothing to round;
    // the half is then rounded by hand below.
    int printed = decimals + (tie ? 1 : 0);
    // At most 309 integer digits, the point and kMaxPrecision + 1 decimals.
    char buf[512];
    int len = std::snprintf(buf, sizeof buf, "%.*f", printed, a);
    std::string text(buf, static_cast<size_t>(std::clamp(len, 0, static_cast<int>(sizeof buf) - 1)));
    Digits n;
    // signbit also sees -0, and the sign survives rounding to zero: -0.001 with "F2" prints
    // "-0.00".
    n.negative = std::signbit(v);
    size_t point = text.find('.');
    n.d = point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
    n.scale = static_cast<int>(point == std::string::npos ? text.size() : point);
    if (tie) {
        // Drop the final 5 and carry one into the digit before it.
        n.d.pop_back();
        // 0.125 at two decimals is "0125" here, loses its 5 and becomes "013", which is 0.13. When
        // all digits are 9 the carry adds a new first digit and the scale grows: 9.5 at no
        // decimals goes from "9" to "10".
        int i = static_cast<int>(n.d.size()) - 1;
        while (i >= 0 && n.d[i] == '9')
            n.d[i--] = '0';
        if (i >= 0) {
            ++n.d[i];
        } else {
            n.d.insert(n.d.begin(), '1');
            ++n.scale;
        }
    }
    Trim(n);
    return n;
}

// Rounds the digits half away from zero so that `keep` digits remain (keep may be <= 0).
void RoundDigits(Digits &n, int keep) {
    // Nothing lies beyond the kept digits, so there is nothing to round. The digits may stay
    // shorter than keep, since readers use DigitAt, which fills in zeros.
    if (keep >= static_cast<int>(n.d.size()))
        return;
    // The first dropped place is here an implied zero before d, so the value rounds down to zero:
    // 0.04 at no decimals has scale -1 and keep -1.
    if (keep < 0) {
        n.d.clear();
        n.scale = 0;
        return;
    }
    // The first dropped digit alone decides a decimal half. With keep 0, 0.5 has its '5' at index
    // 0, so all digits go and the carry inserts a '1' with scale 1, giving 1.
    bool up = n.d[keep] >= '5';
    n.d.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.d[i] == '9')
            n.d[i--] = '0';
        if (i >= 0) {
            ++n.d[i];
        } else {
            n.d.insert(n.d.begin(), '1');
            ++n.scale;
        }
    }
    Trim(n);
}

char DigitAt(const Digits &n, int index) {
    return index >= 0 && index < static_cast<int>(n.d.size()) ? n.d[index] : '0';
}

void AppendGrouped(std::string &out, const std::string &intDigits, bool group) {
    for (size_t i = 0; i < intDigits.size(); ++i) {
        out.push_back(intDigits[i]);
        // Digits still to come after this one. In 1234567 it is 6 after the '1' and 3 after the
        // '4', which is where the commas go.
        size_t left = intDigits.size() - 1 - i;
        if (group && left > 0 && left % 3 == 0)
            out.push_back(',');
    }
}

std::string IntegerPart(const Digits &n) {
    // A scale of zero or less means the value is below 1, zero included, so a single "0" stands
    // before the point.
    if (n.scale <= 0)
        return "0";
    std::string s;
    for (int i = 0; i < n.scale; ++i)
        s.push_back(DigitAt(n, i));
    return s;
}

// "F", "N" and the body of "P": the digits must already be rounded to `decimals`.
std::string FixedText(const Digits &n, int decimals, bool group, bool showNegative) {
    std::string out;
    if (showNegative)
        out.push_back('-');
    AppendGrouped(out, IntegerPart(n), group);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(DigitAt(n, n.scale + i));
    }
    return out;
}

void AppendExponent(std::string &out, int exponent, int minDigits, bool plusSign, char expChar) {
    out.push_back(expChar);
    if (exponent < 0)
        out.push_back('-');
    else if (plusSign)
        out.push_back('+');
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads but does not cut: with a minimum of two, 5 becomes "05" and 300 stays "300".
    if (static_cast<int>(e.size()) < minDigits)
        out.append(minDigits - e.size(), '0');
    out += e;
}

// "G": plain digits unless the exponent passes maxDigits or the value is below 0.0001.
std::string GeneralText(const Digits &n, int maxDigits, bool showNegative, char expChar) {
    std::string out;
    if (showNegative)
        out.push_back('-');
    if (n.d.empty())
        return out + "0";
    int digPos = n.scale;
    // digPos counts the digits before the point. 0.0001 has scale -3 and stays plain, 0.00001 has
    // scale -4 and takes an exponent.
    bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific)
        digPos = 1;
    size_t next = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i)
            out.push_back(next < n.d.size() ? n.d[next++] : '0');
    } else {
        out.push_back('0');
    }
    // For 0.0012, with scale -2, the loop writes two zeros after the point and then "12" follows.
    // Digits left over after the integer part go out in full, so callers round beforehand.
    if (next < n.d.size() || digPos < 0) {
        out.push_back('.');
        for (int i = digPos; i < 0; ++i)
            out.push_back('0');
        out.append(n.d, next);
    }
    if (scientific)
        AppendExponent(out, n.scale - 1, 2, true, expChar);
    return out;
}

// "E": one digit, `decimals` more, and a signed exponent of at least three digits.
std::string ScientificText(const Digits &n, int decimals, bool showNegative, char expChar) {
    std::string out;
    if (showNegative)
        out.push_back('-');
    out.push_back(DigitAt(n, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            out.push_back(DigitAt(n, i));
    }
    // Zero has scale 0, which would give an exponent of -1, so it is given 0 explicitly.
    AppendExponent(out, n.d.empty() ? 0 : n.scale - 1, 3, true, expChar);
    return out;
}

struct Standard {
    char letter;
    int precision; // -1 when absent
};

// A standard format is one letter and up to two digits of precision; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    // Three characters hold the letter and two digits, so precision cannot pass 99. "#,##0" is a
    // pattern by its length and "00%" by its first character.
    if (format.empty() || format.size() > 3)
        return std::nullopt;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return std::nullopt;
    // Kept apart from 0, so that "F" takes its default of two decimals while "F0" prints none.
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9')
                return std::nullopt;
            precision = precision * 10 + (ch - '0');
        }
    }
    return Standard{c, precision};
}

// Custom patterns: '0' and '#' placeholders, '.', ',' for groups (or thousands scaling right before the
// point), '%' and '‰', quoted and escaped literals, and up to three ';' sections (positive, negative,
// zero). Exponent patterns ("0.0E+0") are not supported: E reads as a literal.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // An escaped or quoted ';' must not split, so the index jumps past it. An unclosed quote
        // runs to the end of the format.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            i = end == std::string_view::npos ? format.size() : end;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so the result has at least one entry and
    // CustomText can read sections[0].
    sections.push_back(format.substr(start));
    return sections;
}

// What one section asks for. It is gathered before any output, because the scale shift and the
// decimal count decide how the digits are rounded.
struct Pattern {
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool group = false;
    int scaleShift = 0; // powers of ten applied to the value
    bool hasPlaceholders = false;
};

Pattern Analyse(std::string_view section) {
    Pattern p;
    bool afterPoint = false;
    bool seenZero = false;
    int pendingCommas = 0;
    int zerosFromFirst = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '0':
        case '#':
            p.hasPlaceholders = true;
            if (afterPoint) {
                ++p.decimals;
                // The last '0' after the point sets the minimum, so a '#' before it counts as
                // required too: ".#0" prints two decimals.
                if (c == '0')
                    p.minDecimals = p.decimals;
            } else {
                // A comma means grouping once another integer placeholder follows it, as in
                // "#,##0". Commas still pending at the point or at the end of the section scale
                // the value instead.
                if (pendingCommas > 0)
                    p.group = true;
                pendingCommas = 0;
                ++p.intPlaceholders;
                if (c == '0')
                    seenZero = true;
                // From the first '0' on, each integer placeholder is a required digit, so "#0#"
                // prints at least two.
                if (seenZero)
                    ++zerosFromFirst;
            }
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                // Each comma right before the point divides by a thousand: "0,.0" turns 12345 into
                // "12.3".
                p.scaleShift -= 3 * pendingCommas;
                pendingCommas = 0;
            }
            break;
        case ',':
            if (!afterPoint && p.intPlaceholders > 0)
                ++pendingCommas;
            break;
        case '%':
            // Each percent sign multiplies by 100 wherever it stands in the section: 0.25 with
            // "0%" gives "25%".
            p.scaleShift += 2;
            break;
        // Escaped and quoted characters are skipped, so a '0' or '%' among them is neither a
        // placeholder nor a scale.
        case '\\':
            ++i;
            break;
        case '\'':
        case '"': {
            size_t end = section.find(c, i + 1);
            i = end == std::string_view::npos ? section.size() : end;
            break;
        }
        default:
            if (c == '\xE2' && section.substr(i, 3) == "\xE2\x80\xB0") { // per mille sign
                p.scaleShift += 3;
                i += 2;
            }
            break;
        }
    }
    if (!afterPoint)
        p.scaleShift -= 3 * pendingCommas;
    p.minIntDigits = zerosFromFirst;
    return p;
}

// Works in two passes: Analyse reads the layout of the chosen section so the digits can be scaled
// and rounded, then the section is walked again to place them among the literals. The Digits come
// by value because both steps change them.
std::string CustomText(Digits n, std::string_view format) {
    auto sections = SplitSections(format);
    bool wasZero = n.d.empty();
    std::string_view section = sections[0];
    bool ownSign = false;
    // The section is picked from the value before rounding, and an empty one falls back to the
    // first. A negative section brings its own sign, so -5 with "0;(0)" gives "(5)" without a
    // minus.
    if (n.negative && !wasZero && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        ownSign = true;
    } else if (wasZero && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    Pattern p = Analyse(section);
    if (!n.d.empty())
        n.scale += p.scaleShift;
    // scale + decimals digits lie before the cut. 1.005 is "1005" with scale 1, so "0.00" keeps
    // three, the dropped '5' carries, and "101" prints as 1.01.
    RoundDigits(n, n.scale + p.decimals);

    std::string intDigits;
    // Values below 1 give no integer digits at all, so 0.5 with "#.##" prints ".5", while "0.##"
    // gets its zero from the padding below.
    for (int i = 0; i < n.scale; ++i)
        intDigits.push_back(DigitAt(n, i));
    if (static_cast<int>(intDigits.size()) < p.minIntDigits)
        intDigits.insert(0, p.minIntDigits - intDigits.size(), '0');
    std::string fraction;
    for (int i = 0; i < p.decimals; ++i)
        fraction.push_back(DigitAt(n, n.scale + i));
    // Zeros in optional places are dropped from the end: 1.5 with "0.0#" starts as "50" and keeps
    // "5".
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    // A value that rounds to nothing prints no sign.
    if (n.negative && !n.d.empty() && !ownSign)
        out.push_back('-');
    bool afterPoint = false;
    int placeholder = 0;
    size_t nextDigit = 0;
    size_t fractionIndex = 0;
    // Placeholders that stay empty at the front, or, when negative, digits beyond the room in the
    // pattern. For 1234 with "00" it is -2, so the first placeholder writes "123" and the second
    // "4".
    int offset = p.intPlaceholders - static_cast<int>(intDigits.size());
    auto emitIntDigit = [&](size_t index) {
        out.push_back(intDigits[index]);
        size_t left = intDigits.size() - 1 - index;
        if (p.group && left > 0 && left % 3 == 0)
            out.push_back(',');
    };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '0':
        case '#':
            if (afterPoint) {
                if (fractionIndex < fraction.size())
                    out.push_back(fraction[fractionIndex++]);
            } else {
                // The first placeholder takes every digit the pattern has no room for.
                int index = placeholder - offset;
                if (placeholder == 0) {
                    for (; static_cast<int>(nextDigit) <= index && nextDigit < intDigits.size(); ++nextDigit)
                        emitIntDigit(nextDigit);
                } else if (index >= 0 && static_cast<size_t>(index) < intDigits.size()) {
                    emitIntDigit(nextDigit++);
                }
                ++placeholder;
            }
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                // The point is left out when no decimals remain, so 3 with "0.##" prints "3".
                if (!fraction.empty())
                    out.push_back('.');
            } else {
                out.push_back(c);
            }
            break;
        // Analyse has already turned commas into grouping or scaling; emitIntDigit writes the
        // separators by digit position.
        case ',':
            break;
        case '\\':
            if (i + 1 < section.size())
                out.push_back(section[++i]);
            break;
        case '\'':
        case '"': {
            size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos)
                end = section.size();
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        // Literals are copied byte by byte, which also carries the percent sign and multi-byte
        // characters through unchanged.
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

bool LogBadFormat(std::string_view why, std::string_view format) {
    Log::Error("Format: " + std::string(why) + " in \"" + std::string(format) + "\"");
    return false;
}

// Magnitude and sign come separately so that the lowest int64_t and the highest uint64_t fit one
// path. narrow affects the hexadecimal form alone.
std::string FormatWhole(uint64_t magnitude, bool negative, bool narrow, std::string_view format) {
    Digits n = FromMagnitude(magnitude, negative);
    std::string plain = std::to_string(magnitude);
    if (negative && magnitude)
        plain.insert(plain.begin(), '-');
    if (format.empty())
        return plain;
    auto standard = ParseStandard(format);
    if (!standard)
        return CustomText(n, format);
    int precision = standard->precision;
    char letter = standard->letter;
    switch (letter) {
    case 'D':
    case 'd': {
        std::string digits = std::to_string(magnitude);
        // Precision counts digits without the sign, so -5 with "D3" gives "-005".
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, precision - digits.size(), '0');
        if (n.negative)
            digits.insert(digits.begin(), '-');
        return digits;
    }
    case 'X':
    case 'x': {
        // Rebuilds the two's complement bits from the magnitude: -1 sets all 64, and the mask then
        // leaves "FFFFFFFF" for a narrow value.
        uint64_t bits = negative ? (~magnitude + 1) : magnitude;
        if (narrow)
            bits &= 0xFFFFFFFFull;
        char buf[32];
        int len =
            std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
        std::string hex(buf, len);
        if (precision > len)
            hex.insert(0, precision - len, '0');
        return hex;
    }
    case 'N':
    case 'n':
        return FixedText(n, precision < 0 ? 2 : precision, true, n.negative);
    case 'F':
    case 'f':
        return FixedText(n, precision < 0 ? 2 : precision, false, n.negative);
    case 'P':
    case 'p': {
        // A percentage moves the point two places: 5 goes from scale 1 to 3 and prints "500.00 %".
        // Zero must keep scale 0.
        if (!n.d.empty())
            n.scale += 2;
        // The invariant culture puts a space before the percent sign: 0.5 with "P0" is "50 %".
        return FixedText(n, precision < 0 ? 2 : precision, true, n.negative) + " %";
    }
    case 'E':
    case 'e': {
        int decimals = precision < 0 ? 6 : precision;
        // One digit stands before the point, hence the extra one: 12345 with "E2" keeps "123" and
        // prints "1.23E+004".
        RoundDigits(n, decimals + 1);
        return ScientificText(n, decimals, n.negative, letter);
    }
    case 'G':
    case 'g':
        // "G" and "G0" keep all digits. With a precision the exponent form can appear: 12345 with
        // "G2" prints "1.2E+04".
        if (precision <= 0)
            return plain;
        RoundDigits(n, precision);
        return GeneralText(n, precision, n.negative, letter == 'G' ? 'E' : 'e');
    case 'R':
    case 'r':
        return plain;
    default:
        LogBadFormat("unknown number format", format);
        return plain;
    }
}

std::string FormatFloating(double v, bool isFloat, std::string_view format) {
    // NaN and the infinities return before the format is read, so the digit builders below receive
    // finite values.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    // Unformatted and "G"/"R" texts switch to exponents past 15 digits (7 for floats), or below 0.0001.
    const int generalDigits = isFloat ? 7 : 15;
    auto shortest = [&] {
        Digits n = FromShortest(v, isFloat);
        // The limit grows with the digits needed: 1234567890123456 has 16 digits and stays plain,
        // while 1e15, a single digit with scale 16, prints "1E+15".
        return GeneralText(n, std::max(static_cast<int>(n.d.size()), generalDigits), n.negative, 'E');
    };
    if (format.empty())
        return shortest();
    auto standard = ParseStandard(format);
    if (!standard) {
        // Custom patterns round from 15 significant digits (7 for floats) as the runtime does, so
        // 1.005 with "0.00" gives "1.01" where "F2" gives "1.00".
        return CustomText(FromSignificant(v, generalDigits), format);
    }
    int precision = standard->precision;
    char letter = standard->letter;
    switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        int decimals = precision < 0 ? 2 : precision;
        Digits n = FromFixed(v, decimals);
        return FixedText(n, decimals, letter == 'N' || letter == 'n', n.negative);
    }
    case 'P':
    case 'p': {
        int decimals = precision < 0 ? 2 : precision;
        // Two more decimals are kept because the point moves two places afterwards: 0.1234 with
        // "P1" rounds to 0.123 and prints "12.3 %".
        Digits n = FromFixed(v, decimals + 2);
        if (!n.d.empty())
            n.scale += 2;
        return FixedText(n, decimals, true, n.negative) + " %";
    }
    case 'E':
    case 'e': {
        int decimals = precision < 0 ? 6 : std::min(precision, kMaxPrecision - 1);
        Digits n = FromSignificant(v, decimals + 1);
        return ScientificText(n, decimals, n.negative, letter);
    }
    case 'G':
    case 'g':
        if (precision <= 0)
            return shortest();
        {
            // An explicit precision rounds the exact value instead of taking the shortest text:
            // 0.1 with "G17" gives "0.10000000000000001".
            Digits n = FromSignificant(v, precision);
            return GeneralText(n, precision, n.negative, letter == 'G' ? 'E' : 'e');
        }
    case 'R':
    case 'r':
        return shortest();
    default:
        // Letters such as 'D' and 'X', which FormatWhole accepts, end here for floating values and
        // fall back to the shortest text.
        LogBadFormat("format does not apply to a floating value", format);
        return shortest();
    }
}

} // namespace

std::string FormatNumber(const FormatArg &value, std::string_view format) {
    const auto &v = value.Get();
    if (auto *i = std::get_if<int64_t>(&v)) {
        // Negation is done unsigned because the lowest int64_t has no positive counterpart; this
        // gives 2^63 without overflow.
        uint64_t magnitude = *i < 0 ? ~static_cast<uint64_t>(*i) + 1 : static_cast<uint64_t>(*i);
        return FormatWhole(magnitude, *i < 0, value.IsNarrow(), format);
    }
    if (auto *u = std::get_if<uint64_t>(&v))
        return FormatWhole(*u, false, false, format);
    if (auto *f = std::get_if<float>(&v))
        return FormatFloating(*f, true, format);
    if (auto *d = std::get_if<double>(&v))
        return FormatFloating(*d, false, format);
    if (auto *b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    // Text is the one alternative left, so this get cannot throw. Like bool, it ignores the
    // format.
    return std::get<std::string>(v);
}

std::string Format(std::string_view format, const std::vector<FormatArg> &args) {
    std::string out;
    out.reserve(format.size() + 16);
    // Any failure gives back the whole template and drops the text built so far, so callers do not
    // see a half-filled result.
    auto fail = [&](std::string_view why) {
        LogBadFormat(why, format);
        return std::string(format);
    };
    size_t i = 0;
    const size_t n = format.size();
    // Includes the bounds check, so the parser can test the cursor at the end of the text.
    auto isDigit = [&](size_t k) { return k < n && format[k] >= '0' && format[k] <= '9'; };
    auto skipSpaces = [&] {
        while (i < n && format[i] == ' ')
            ++i;
    };
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return fail("a lone '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        if (!isDigit(i))
            return fail("a format item without an index");
        size_t index = 0;
        while (isDigit(i)) {
            index = index * 10 + (format[i++] - '0');
            // Tested after each digit, so a long run of digits is refused before index can
            // overflow. The width below is guarded in the same way.
            if (index > 1'000'000)
                return fail("an index too large");
        }
        skipSpaces();
        int width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (!isDigit(i))
                return fail("an alignment without a number");
            while (isDigit(i)) {
                width = width * 10 + (format[i++] - '0');
                if (width > 1'000'000)
                    return fail("an alignment too large");
            }
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            size_t start = ++i;
            // The spec ends at the first brace of either kind, even inside quotes; a '{' there
            // makes the item count as unclosed.
            while (i < n && format[i] != '}' && format[i] != '{')
                ++i;
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}')
            return fail("an unclosed format item");
        ++i;
        if (index >= args.size()) {
            return fail("index " + std::to_string(index) + " past the " + std::to_string(args.size()) + " argument(s)");
        }
        std::string text = FormatNumber(args[index], spec);
        // Alignment pads but does not shorten: 42 with "{0,5}" gets three spaces in front, and
        // with "{0,-5}" three behind.
        if (static_cast<int>(text.size()) < width) {
            if (left)
                text.append(width - text.size(), ' ');
            else
                text.insert(0, width - text.size(), ' ');
        }
        // The argument's text is appended without being parsed, so braces inside it print as they
        // are.
        out += text;
    }
    return out;
}

} // namespace host
