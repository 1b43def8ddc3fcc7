// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/lenient_reading.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <string>

namespace {

using calctest::Bits;

struct Case {
    const char* text;
    double value;
};

TEST(LenientReading, TakesTheLeadingNumberIgnoringBlanksTabsAndLineFeeds) {
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {" \t\n", 0},
        {"40", 40},
        {"40 teeth", 40},
        {"4 0", 40},
        {" 4\t0\n", 40},
        {"40,5", 40},
        {"40.5", 40.5},
        {"12.5", 12.5},
        {"12,5", 12},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"5.", 5},
        {"+5", 5},
        {"-5", -5},
        {"- 2 . 5", -2.5},
        {"--5", 0},
        {"+-5", 0},
        {"1e5", 1},
        {"1E5", 1},
        {"0x10", 0},
        {"&H10", 0},
        {"\r40", 0},
        {"007", 7},
        {"0.000125", 0.000125},
        {"127abc45", 127},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(Bits(calc::ReadLenient(c.text).value()), Bits(c.value));
    }
}

TEST(LenientReading, KeepsTheSignOfAZero) {
    EXPECT_EQ(Bits(calc::ReadLenient("-0").value()), Bits(-0.0));
    EXPECT_EQ(Bits(calc::ReadLenient("-0.000").value()), Bits(-0.0));
    EXPECT_EQ(Bits(calc::ReadLenient("0").value()), Bits(0.0));
}

double correctlyRounded(const std::string& digitsAndExponent) {
    double value = 0;
    std::from_chars(digitsAndExponent.data(), digitsAndExponent.data() + digitsAndExponent.size(),
                    value);
    return value;
}

TEST(LenientReading, RoundsLongDigitStringsCorrectly) {
    // Exactly halfway between 1 and the next double: ties to even gives 1; any
    // further non-zero digit, however far out, rounds up.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(calc::ReadLenient(half).value(), 1.0);
    EXPECT_EQ(calc::ReadLenient(half + std::string(5000, '0')).value(), 1.0);
    EXPECT_EQ(calc::ReadLenient(half + std::string(5000, '0') + "1").value(), 1.0 + DBL_EPSILON);
    EXPECT_EQ(calc::ReadLenient(half + std::string(5000, ' ') + "1").value(), 1.0 + DBL_EPSILON);

    // Many leading zeros, before and after the point.
    EXPECT_EQ(calc::ReadLenient(std::string(10000, '0') + "25.4").value(), 25.4);
    EXPECT_EQ(calc::ReadLenient("0." + std::string(300, '0') + "1").value(),
              correctlyRounded("1e-301"));

    // A long integer: 1000 digits of 9 ~ 1e1000 overflows; 300 of them do not.
    EXPECT_EQ(calc::ReadLenient(std::string(300, '9')).value(),
              correctlyRounded(std::string(300, '9')));
    EXPECT_EQ(calc::ReadLenient("17976931348623157" + std::string(292, '0')).value(), DBL_MAX);
    const std::string longFraction = "3." + std::string(2000, '3');
    EXPECT_EQ(calc::ReadLenient(longFraction).value(),
              correctlyRounded(longFraction.substr(0, 40)));
}

TEST(LenientReading, TinyNumbersUnderflowWithoutError) {
    EXPECT_EQ(calc::ReadLenient("0." + std::string(400, '0') + "1").value(), 0.0);
    EXPECT_EQ(Bits(calc::ReadLenient("-0." + std::string(400, '0') + "1").value()), Bits(-0.0));
    EXPECT_EQ(calc::ReadLenient("0." + std::string(323, '0') + "3").value(),
              correctlyRounded("3e-324"));
    EXPECT_EQ(calc::ReadLenient("0." + std::string(323, '0') + "2").value(),
              0.0); // below half of 5e-324
    EXPECT_EQ(calc::ReadLenient("0." + std::string(309, '0') + "1").value(),
              correctlyRounded("1e-310"));
}

TEST(LenientReading, ANumberTooLargeForADoubleIsAnOverflow) {
    const std::string justAboveMax = "17976931348623159" + std::string(292, '0');
    const std::string cases[] = {std::string(400, '9'), "-" + std::string(400, '9'), justAboveMax,
                                 "1" + std::string(20000, '0') + ".5"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 30));
        EXPECT_FALSE(calc::ReadLenient(text).has_value());
        EXPECT_EQ(calc::ReadLenient(text).error(), calc::ErrorKind::Overflow);
    }
}

} // namespace
