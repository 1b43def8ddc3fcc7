// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation with the initial gear list and the 1.5 mm lead screw, shown in
// both units.

#include "window_fixture.h"

namespace {

const QString Trains[9][4] = {
    {"40", "45", "60", "80"},   {"35", "45", "60", "70"},  {"45", "55", "65", "80"},
    {"50", "80", "75", "70"},   {"40", "55", "60", "65"},  {"55", "45", "65", "120"},
    {"35", "127", "120", "50"}, {"60", "50", "70", "127"}, {"70", "65", "75", "120"},
};
const QString Deviations[9] = {"0.00000%",  "0.00000%",  "-0.28490%", "0.44444%", "0.69444%",
                               "-0.69930%", "-0.79365%", "-0.79365%", "0.95238%"};
// Millimetres, rounded half up to five decimals.
const QString MetricPitches[9] = {"1",       "1",       "0.99716", "1.00446", "1.00699",
                                  "0.99306", "0.99213", "0.99213", "1.00962"};
// Threads per inch, cut off after five decimals.
const QString InchPitches[9] = {"25.4",     "25.4",     "25.47236", "25.28711", "25.22361",
                                "25.57762", "25.60158", "25.60158", "25.15809"};

QStringList expectedRow(int slot, const QString (&pitches)[9]) {
    return {QString::number(slot + 1), Trains[slot][0],  Trains[slot][1], Trains[slot][2],
            Trains[slot][3],           Deviations[slot], pitches[slot]};
}

} // namespace

TEST_F(WindowTest, MetricPitchShowsTheFirstNineTrainsInMillimetres) {
    calculate("1");
    Vortan& w = window();
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(row(r), expectedRow(r, MetricPitches)) << "row " << r;
    }
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(w.ResultCount, 12);
    EXPECT_EQ(w.VScroll1->maximum(), 3);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.TargetTpi, 25.4);
    EXPECT_EQ(w.LowBound, 25.145999999999997);
    EXPECT_EQ(w.HighBound, 25.654);
    EXPECT_EQ(w.LeadPitchInch, 1.5 / 25.4);
    EXPECT_EQ(w.GearTable[12], 127);
    EXPECT_EQ(w.GearTable[13], 0);
}

TEST_F(WindowTest, InchPitchShowsTheRealPitchCutOffInThreadsPerInch) {
    choose(window().Impe);
    calculate("25.4");
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(row(r), expectedRow(r, InchPitches)) << "row " << r;
    }
    EXPECT_EQ(window().TargetTpi, 25.4);
}

TEST_F(WindowTest, SwitchingTheUnitRedrawsOnlyWhenTheTableScrolls) {
    calculate("1");
    choose(window().Impe);
    // Nothing is recomputed or redrawn by the choice itself.
    EXPECT_EQ(row(2), expectedRow(2, MetricPitches));
    EXPECT_TRUE(showsGreen());

    clickScrollDown();
    EXPECT_EQ(window().VScroll1->value(), 1);
    EXPECT_EQ(window().ScrollOffset, 1);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(row(r), expectedRow(r + 1, InchPitches)) << "row " << r;
    }
    choose(window().Metr);
    clickScrollUp();
    EXPECT_EQ(row(2), expectedRow(2, MetricPitches));
}

TEST_F(WindowTest, ANewCalculationReturnsTheTableAndTheThumbToTheTop) {
    calculate("1");
    clickScrollDown();
    clickScrollDown();
    ASSERT_EQ(row(0)[0], "3");
    click(window().Calcul);
    EXPECT_EQ(window().VScroll1->value(), 0);
    EXPECT_EQ(window().ScrollOffset, 0);
    EXPECT_EQ(row(0), expectedRow(0, MetricPitches));
}

TEST_F(WindowTest, ATwoGearTrainShowsZeroInTheBAndCColumns) {
    typeGearList({"30", "45", "45", "60", "0", "0", "0", "0", "0", "0", "0",
                  "0",  "0",  "0",  "0",  "0", "0", "0", "0", "0", "0", "0",
                  "0",  "0",  "0",  "0",  "0", "0", "0", "0", "0", "0"});
    choose(window().Tpi6);
    type(window().vtpi, "16");
    choose(window().Impe);
    calculate("32");
    EXPECT_EQ(row(0), (QStringList{"1", "30", "0", "0", "60", "0.00000%", "32"}));
    EXPECT_TRUE(rowIsEmpty(1));
    EXPECT_EQ(window().LeadPitchInch, 0.0625);
}

TEST_F(WindowTest, GearBoxesAreReadLeniently) {
    // A blank inside a number is ignored, a comma or a word ends it, and a box
    // without a leading number is an empty slot.
    typeGearList({"4 0", "45 teeth", "60,5", " 80", "x", "",  "0", "0", "0", "0", "0",
                  "0",   "0",        "0",    "0",   "0", "0", "0", "0", "0", "0", "0",
                  "0",   "0",        "0",    "0",   "0", "0", "0", "0", "0", "0"});
    calculate("1");
    const calc::GearTable& table = window().GearTable;
    EXPECT_EQ(table[0], 40);
    EXPECT_EQ(table[1], 45);
    EXPECT_EQ(table[2], 60);
    EXPECT_EQ(table[3], 80);
    EXPECT_EQ(table[4], 0);
    EXPECT_EQ(table[5], 0);
    EXPECT_EQ(row(0), expectedRow(0, MetricPitches));
}
