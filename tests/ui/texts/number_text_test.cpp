// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reading and the two number texts of the result table.

#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

class LocaleNumbers : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(English); }
};

} // namespace

TEST_F(LocaleNumbers, GeneralNumberTextIsPlainDecimalWithUpToFifteenDigits) {
    struct Case {
        double value;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {40, "40", "40"},
        {127, "127", "127"},
        {4000, "4000", "4000"},
        {1.5, "1.5", "1,5"},
        {0.99716, "0.99716", "0,99716"},
        {25.47236, "25.47236", "25,47236"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {0.0000001, "0.0000001", "0,0000001"},
        {0.00001, "0.00001", "0,00001"},
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {-2.5, "-2.5", "-2,5"},
        {-0.0, "0", "0"},
        {0, "0", "0"},
        {101, "101", "101"},
        {9.9999999999999995, "10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        QLocale::setDefault(English);
        EXPECT_EQ(ui::GeneralNumberText(c.value).toStdString(), c.english);
        QLocale::setDefault(German);
        EXPECT_EQ(ui::GeneralNumberText(c.value).toStdString(), c.german);
    }
}

TEST_F(LocaleNumbers, PercentTextHasFiveDecimalsAndASign) {
    struct Case {
        double value;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {0.0012345, "0.12345%", "0,12345%"}, {-0.005, "-0.50000%", "-0,50000%"},
        {0, "0.00000%", "0,00000%"},         {1 - 1.0028490028490027, "-0.28490%", "-0,28490%"},
        {0.0099999, "0.99999%", "0,99999%"}, {0.01, "1.00000%", "1,00000%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        QLocale::setDefault(English);
        EXPECT_EQ(ui::PercentText(c.value).toStdString(), c.english);
        QLocale::setDefault(German);
        EXPECT_EQ(ui::PercentText(c.value).toStdString(), c.german);
    }
}

TEST_F(LocaleNumbers, StrictReadingTakesTheWholeTextInTheUserLocale) {
    struct Case {
        const QLocale* locale;
        const char* text;
        bool accepted;
        double value;
    };
    const Case cases[] = {
        {&English, "1.5", true, 1.5}, {&English, "-2", true, -2},    {&English, "0", true, 0},
        {&English, "1,5", false, 0},  {&English, "", false, 0},      {&English, " ", false, 0},
        {&English, "abc", false, 0},  {&English, "1.5mm", false, 0}, {&English, "inf", false, 0},
        {&English, "nan", false, 0},  {&English, "1e999", false, 0}, {&German, "1,5", true, 1.5},
        {&German, "1.5", false, 0},   {&German, "12,5", true, 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale->name().toStdString()) + " [" + c.text + "]");
        QLocale::setDefault(*c.locale);
        const std::optional<double> read = settings::ReadStrict(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*read, c.value);
        }
    }
}

TEST_F(LocaleNumbers, StrictReadingRefusesDigitGrouping) {
    struct Case {
        const QLocale* locale;
        const char* text;
    };
    // Each would read as a thousand-fold (or million-fold) value with grouping.
    const Case cases[] = {
        {&German, "1.000"},     {&German, "1.000,5"}, {&German, "12.500"},
        {&German, "1.000.000"}, {&English, "1,000"},  {&English, "1,000.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale->name().toStdString()) + " [" + c.text + "]");
        QLocale::setDefault(*c.locale);
        EXPECT_EQ(settings::ReadStrict(QString::fromUtf8(c.text)), std::nullopt);
    }
}
