// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a machine whose locale writes a decimal comma.

#include "window_fixture.h"

#include "ui/texts/language_texts.h"

namespace {
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);
} // namespace

class CommaLocaleTest : public WindowTest {
protected:
    void SetUp() override {
        QLocale::setDefault(German);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QLocale::setDefault(English);
    }
};

TEST_F(CommaLocaleTest, TheInitialLeadScrewIsWrittenWithACommaAndReadsBack) {
    EXPECT_EQ(window().vmm->text(), "1,5");
    calculate("1");
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(window().LeadPitchInch, 1.5 / 25.4);
    EXPECT_EQ(row(2), (QStringList{"3", "45", "55", "65", "80", "-0,28490%", "0,99716"}));
}

TEST_F(CommaLocaleTest, ThePitchIsReadWithTheLocaleSeparator) {
    calculate("1,5");
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(window().TargetTpi, 16.93333333333333);
    EXPECT_TRUE(showsGreen());

    type(window().Pitch, "1.5");
    click(window().Calcul);
    EXPECT_EQ(takeMessage(), ui::FrenchMessages().typeMismatch);
    EXPECT_TRUE(showsRed());
}

TEST_F(CommaLocaleTest, InchRealPitchAndDeviationUseTheComma) {
    choose(window().Impe);
    calculate("25,4");
    EXPECT_EQ(row(6), (QStringList{"7", "35", "127", "120", "50", "-0,79365%", "25,60158"}));
}

TEST_F(CommaLocaleTest, GearBoxesStillTakeOnlyThePeriod) {
    click(window().Mod_gear);
    type(window().Gear_set[0], "40,5");
    click(window().Mod_fin);
    calculate("1");
    EXPECT_EQ(window().GearTable[0], 40);
}

TEST_F(CommaLocaleTest, AGroupedNumberIsATypeMismatchNeverAThousand) {
    // With grouping, "1.000" would read as a pitch or a lead screw of 1000 mm.
    struct Case {
        toolkit::TextBox* Vortan::*box;
        const char* pitch;
    };
    const Case cases[] = {{&Vortan::Pitch, "1.000"}, {&Vortan::vmm, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        reopenWindow();
        calculate("1");
        ASSERT_TRUE(showsGreen());
        type(window().*c.box, QStringLiteral("1.000"));
        type(window().Pitch, QString::fromLatin1(c.pitch));
        click(window().Calcul);
        EXPECT_EQ(takeMessage(), ui::FrenchMessages().typeMismatch);
        EXPECT_TRUE(showsRed());
        EXPECT_EQ(window().ResultCount, 0);
    }
}
