/*
 * Tests value holders for int, bool and float that keep their value as Base64 of its text form. A
 * write turns the value into text and encodes it; a read decodes and parses it, falling back to
 * the type's default when either step fails. That round trip explains many expectations here, such
 * as float rounding, one form for both zeros and comparison by value rather than by stored text.
 */
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NuroGame;

namespace {

TEST(XvalueTest, StoredForms) {
    EXPECT_EQ(Xint(2).InternalData, "Mg==");
    EXPECT_EQ(Xint(0).InternalData, "MA==");
    EXPECT_EQ(Xint(6).InternalData, "Ng==");
    EXPECT_EQ(Xint(-15).InternalData, "LTE1");
    EXPECT_EQ(Xbool(true).InternalData, "VHJ1ZQ==");
    EXPECT_EQ(Xint("Mg==").Value(), 2);
    EXPECT_EQ(Xvalue<int>::TableToEncrypt("2"), "Mg==");
    // Characters beyond ASCII are written as "?".
    EXPECT_EQ(Xvalue<int>::TableToEncrypt("1中"), "MT8=");
}

// Texts that do not decode to a value read as the default, and print and compare as it.
TEST(XvalueTest, UndecodableTextsReadAsTheDefault) {
    struct Case {
        const char *stored;
        const char *why;
    };
    for (Case c : {Case{"abc", "not Base64"}, Case{"", "empty"}, Case{"YWJj", "Base64 of abc"},
                   Case{"MjE0NzQ4MzY0OA==", "2147483648 is out of range"}, Case{"MS41", "1.5 is no whole number"},
                   Case{"gA==", "a byte above 127 reads as ?"}}) {
        SCOPED_TRACE(c.why);
        Xint x(c.stored);
        EXPECT_EQ(x.Value(), 0);
        EXPECT_EQ(x.ToString(), "0");
        EXPECT_EQ(x.GetHashCode(), 0);
        // The stored texts differ, such as abc against MA==, so equality must compare the values
        // read from them.
        EXPECT_TRUE(x == Xint(0));
    }
    EXPECT_FALSE(Xbool("").Value());
    EXPECT_FALSE(Xbool("abc").Value());
    EXPECT_EQ(Xfloat("abc").Value(), 0.0f);
}

TEST(XvalueTest, ParsingRules) {
    // Encodes raw text, which lets the test feed the parser forms the holders would not write
    // themselves.
    auto enc = [](const char *text) { return Xvalue<int>::TableToEncrypt(text); };
    EXPECT_EQ(Xint(enc(" -42 ")).Value(), -42);
    EXPECT_EQ(Xint(enc("+7")).Value(), 7);
    EXPECT_EQ(Xint(enc("-2147483648")).Value(), INT32_MIN);
    EXPECT_EQ(Xint(enc("1 2")).Value(), 0);
    EXPECT_EQ(Xint(enc("-")).Value(), 0);
    EXPECT_TRUE(Xbool(enc(" tRUE\t")).Value());
    EXPECT_FALSE(Xbool(enc("yes")).Value());
    EXPECT_EQ(Xfloat(enc("-1.5e3")).Value(), -1500.0f);
    EXPECT_EQ(Xfloat(enc(".5")).Value(), 0.5f);
    EXPECT_EQ(Xfloat(enc("1e39")).Value(), 0.0f); // beyond the float range
    // The short form is refused, although infinity itself survives as the text Infinity.
    EXPECT_EQ(Xfloat(enc("inf")).Value(), 0.0f);
    EXPECT_EQ(Xfloat(enc("0x10")).Value(), 0.0f);
    EXPECT_TRUE(std::isnan(Xfloat(enc("NaN")).Value()));
}

TEST(XvalueTest, FloatTextForm) {
    struct Case {
        float value;
        const char *text;
    };
    // Seven significant digits are kept: 1234567 fits and stays plain, while 12345678 has eight
    // and becomes 1.234568E+07. Small values change to an exponent between 0.0001 and 0.00001, and
    // negative zero loses its sign.
    for (Case c : {Case{0.1f, "0.1"}, Case{1234567.0f, "1234567"}, Case{12345678.0f, "1.234568E+07"},
                   Case{1.2345678f, "1.234568"}, Case{0.00001f, "1E-05"}, Case{0.0001f, "0.0001"}, Case{-2.5f, "-2.5"},
                   Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{std::numeric_limits<float>::infinity(), "Infinity"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Xfloat(c.value).ToString(), c.text);
    }
    EXPECT_EQ(Xfloat(0.1f).Value(), 0.1f);
    EXPECT_EQ(Xfloat(1.2345678f).Value(), 1.234568f); // rounded to 7 digits on the way through
    EXPECT_EQ(Xfloat(-std::numeric_limits<float>::infinity()).Value(), -std::numeric_limits<float>::infinity());
}

TEST(XvalueTest, HoldersAreNeverChangedByOperations) {
    Xbool t(true);
    Xbool f = !t;
    EXPECT_EQ(t.ToString(), "True");
    EXPECT_FALSE(f.Value());
    EXPECT_TRUE(t.Value());

    Xint five(5);
    // A copy made before the increment, to show that ++ gives five a new value without reaching
    // keep.
    Xint keep = five;
    ++five;
    EXPECT_EQ(five.Value(), 6);
    EXPECT_EQ(keep.Value(), 5);
    Xint was = five--;
    EXPECT_EQ(was.Value(), 6);
    EXPECT_EQ(five.Value(), 5);
    EXPECT_EQ(Xint::Increment(keep, 10).Value(), 15);
    EXPECT_EQ(Xfloat::Increment(Xfloat(1.5f), 1.0f).Value(), 2.5f);
}

TEST(XvalueTest, EqualityAndOrdering) {
    Xint five(5);
    std::any boxedFive = 5;
    std::any holderFive = Xint(5);
    std::any sharedFive = std::make_shared<Xint>(5);
    std::any text = std::string("5");
    std::any boxedFloat = 5.0f;
    EXPECT_TRUE(five.Equals(&boxedFive));
    EXPECT_TRUE(five.Equals(&holderFive));
    EXPECT_TRUE(five.Equals(&sharedFive));
    EXPECT_FALSE(five.Equals(&text));
    // No conversion takes place: 5.0f equals 5 as a number, but the type differs.
    EXPECT_FALSE(five.Equals(&boxedFloat));
    EXPECT_FALSE(five.Equals(static_cast<const std::any *>(nullptr)));
    EXPECT_TRUE(five == 5);
    EXPECT_TRUE(five > Xint(3));
    EXPECT_GT(five.CompareTo(Xint(3)), 0);
    EXPECT_EQ(five.CompareTo(5), 0);
    // Null sorts before a value, so the holder is the greater one.
    EXPECT_EQ(five.CompareTo(static_cast<const std::any *>(nullptr)), 1);
    std::any nine = 9;
    EXPECT_LT(five.CompareTo(&nine), 0);

    // Comparing with another type throws, where Equals just answers false; the try block is there
    // to check the message too.
    try {
        five.CompareTo(&text);
        FAIL() << "no argument error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Argument must be int");
    }
    std::any boxedBool = true;
    EXPECT_THROW(Xfloat(1.0f).CompareTo(&boxedBool), std::invalid_argument);
    EXPECT_THROW(Xbool(true).CompareTo(&boxedFive), std::invalid_argument);

    EXPECT_LT(Xbool(false).CompareTo(Xbool(true)), 0);
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN sorts below even -1e30 and equals itself, unlike with the built-in operators, so
    // ordering stays consistent when one turns up.
    EXPECT_LT(Xfloat(nan).CompareTo(-1e30f), 0);
    EXPECT_EQ(Xfloat(nan).CompareTo(nan), 0);
    EXPECT_TRUE(Xfloat(nan).Equals(nan));
    // Equal values need equal hashes, and both zeros print as the same text.
    EXPECT_EQ(Xfloat(0.0f).GetHashCode(), Xfloat(-0.0f).GetHashCode());
    EXPECT_EQ(Xbool(true).GetHashCode(), 1);
    EXPECT_EQ(Xint(-3).GetHashCode(), -3);
}

TEST(XvalueTest, ConversionsBothWays) {
    // The plain = forms in this test compile only while the constructors and conversion operators
    // they use are not explicit.
    Xint x = 12;
    int plain = x;
    EXPECT_EQ(plain, 12);
    Xfloat f = 0.5f;
    float pf = f;
    EXPECT_EQ(pf, 0.5f);
    Xbool b = "VHJ1ZQ==";
    EXPECT_TRUE(static_cast<bool>(b));
}

} // namespace

TEST(XvalueTest, IncrementWrapsAtTheEndsOfInt) {
    // 2147483647 + 1 becomes -2147483648. Overflow in plain int arithmetic is undefined in C++, so
    // the addition must wrap by other means.
    EXPECT_EQ(Xint::Increment(Xint(std::numeric_limits<int>::max()), 1).Value(), std::numeric_limits<int>::min());
    EXPECT_EQ(Xint::Increment(Xint(std::numeric_limits<int>::min()), -1).Value(), std::numeric_limits<int>::max());
    Xint x(std::numeric_limits<int>::max());
    ++x;
    EXPECT_EQ(x.Value(), std::numeric_limits<int>::min());
}
