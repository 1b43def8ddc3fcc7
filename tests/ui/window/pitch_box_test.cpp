// SPDX-License-Identifier: GPL-3.0-or-later
// The pitch box switches between the prompt and the calculate button and
// turns the indicator red; the table keeps its rows.

#include "window_fixture.h"

#include <QTest>

TEST_F(WindowTest, TypingAPitchShowsTheButtonAndEmptyingItShowsThePrompt) {
    Vortan& w = window();
    type(w.Pitch, "1");
    EXPECT_TRUE(w.Calcul->isVisible());
    EXPECT_FALSE(w.Pr->isVisible());
    EXPECT_TRUE(showsRed());

    type(w.Pitch, "");
    EXPECT_FALSE(w.Calcul->isVisible());
    EXPECT_TRUE(w.Pr->isVisible());
    EXPECT_TRUE(showsRed());
}

TEST_F(WindowTest, ASingleBlankIsTextEnoughForTheButton) {
    type(window().Pitch, " ");
    EXPECT_TRUE(window().Calcul->isVisible());
    EXPECT_FALSE(window().Pr->isVisible());
}

TEST_F(WindowTest, EditingThePitchAfterARunTurnsTheFrameRedAndKeepsTheRows) {
    Vortan& w = window();
    calculate("1");
    ASSERT_TRUE(showsGreen());
    const QStringList first = row(0);

    QTest::keyClick(w.Pitch, Qt::Key_0);
    EXPECT_EQ(w.Pitch->text(), "10");
    EXPECT_TRUE(showsRed());
    EXPECT_TRUE(w.Calcul->isVisible());
    EXPECT_EQ(row(0), first);

    type(w.Pitch, "");
    EXPECT_TRUE(showsRed());
    EXPECT_TRUE(w.Pr->isVisible());
    EXPECT_FALSE(w.Calcul->isVisible());
    EXPECT_EQ(row(0), first);
}

TEST_F(WindowTest, OnlyTheCalculationTurnsTheFrameGreen) {
    Vortan& w = window();
    type(w.Pitch, "1");
    choose(w.Impe);
    choose(w.Metr);
    choose(w.Option6);
    click(w.Mod_gear);
    click(w.Mod_fin);
    EXPECT_TRUE(showsRed());
    click(w.Calcul);
    EXPECT_TRUE(showsGreen());
    choose(w.Tpi6);
    choose(w.Option1);
    EXPECT_TRUE(showsGreen());
}
