// SPDX-License-Identifier: GPL-3.0-or-later
// The deviation and real-pitch texts of a train.

#include "formats/deviation_text.h"
#include "formats/real_pitch_text.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(DeviationText, ExactShowsZeroAndAnythingElseTheDigitsItNeeds) {
    struct Case {
        double Accuracy;
        bool exact;
        const char* text;
    };
    const Case cases[] = {
        {1, true, "0.00000%"},
        // Exact trains whose last bits fall either side: no signed zero.
        {std::nextafter(1.0, 2.0), true, "0.00000%"},
        {std::nextafter(1.0, 0.0), true, "0.00000%"},
        // Not exact, yet under the fifth decimal: more decimals, never 0.00000%.
        {std::nextafter(1.0, 2.0), false, "-0.00000000000002%"},
        {1 + 5e-10, false, "-0.0000001%"},
        {1 + 2e-9, false, "-0.0000002%"},
        {1 - 3e-8, false, "0.000003%"},
        {1 - 4e-7, false, "0.00004%"},
        // A double that holds no deviation has none to show.
        {1, false, "0.00000%"},
        // Five decimals, correctly rounded.
        {1.0012345, false, "-0.12345%"},
        {0.998, false, "0.20000%"},
        {1.0021474588403723, false, "-0.21475%"},
        {0.99, false, "1.00000%"},
    };
    for (const Case& c : cases) {
        const calc::Outcome<std::string> deviation = formats::DeviationText(c.Accuracy, c.exact);
        ASSERT_TRUE(deviation) << c.text;
        EXPECT_EQ(*deviation, c.text);
    }
}

TEST(DeviationText, ADeviationTooLargeForADoubleIsAnOverflow) {
    for (const double Accuracy : {1e307, -1e307, 1.7976931348623157e308}) {
        const calc::Outcome<std::string> deviation = formats::DeviationText(Accuracy, false);
        ASSERT_FALSE(deviation) << Accuracy;
        EXPECT_EQ(deviation.error(), calc::ErrorKind::Overflow) << Accuracy;
    }
    EXPECT_TRUE(formats::DeviationText(1e305, false));
}

TEST(RealPitchText, CorrectlyRoundedInTheUnitOfTheRow) {
    struct Case {
        double RealTpi;
        calc::PitchUnit unit;
        const char* text;
    };
    using calc::PitchUnit;
    const Case cases[] = {
        {std::nextafter(16.0, 0.0), PitchUnit::ThreadsPerInch, "16.00000"},
        {std::nextafter(16.0, 32.0), PitchUnit::ThreadsPerInch, "16.00000"},
        {12.345675, PitchUnit::ThreadsPerInch, "12.34567"},
        {12.345674, PitchUnit::ThreadsPerInch, "12.34567"},
        {20.32, PitchUnit::Millimetres, "1.25000"},
        {25.4, PitchUnit::Millimetres, "1.00000"},
        {-1e-9, PitchUnit::ThreadsPerInch, "0.00000"},
    };
    for (const Case& c : cases) {
        const calc::Outcome<std::string> text = formats::RealPitchText(c.RealTpi, c.unit);
        ASSERT_TRUE(text) << c.text;
        EXPECT_EQ(*text, c.text);
    }
    const calc::Outcome<std::string> none = formats::RealPitchText(0, PitchUnit::Millimetres);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), calc::ErrorKind::DivisionByZero);
}

} // namespace
