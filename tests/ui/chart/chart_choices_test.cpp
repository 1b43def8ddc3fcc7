// SPDX-License-Identifier: GPL-3.0-or-later
// The chart keeps its series and the own list of pitches for the next run,
// whether the chart or the main window is closed.

#include "chart_fixture.h"

#include "ui/chart/series_choice.h"

#include <QTest>

TEST_F(ChartTest, TheChartKeepsItsSeriesForTheNextRun) {
    struct Case {
        int series;
        bool closeMainWindow; // else the chart's own close button
    };
    for (const Case c : {Case{2, false}, Case{9, true}, Case{0, false}}) {
        SCOPED_TRACE(c.series);
        openChart();
        chooseSeries(c.series);
        if (c.closeMainWindow) {
            ASSERT_TRUE(requestClose());
        } else {
            QTest::mouseClick(chart().closeButton, Qt::LeftButton);
        }
        ASSERT_FALSE(chart().isVisible());

        reopenWindow(); // a new run
        ui::ChartWindow& again = openChart();
        EXPECT_EQ(again.series->currentIndex(), c.series);
        EXPECT_FALSE(again.ownPitches->isEnabled());
        EXPECT_FALSE(again.rows().empty());
    }
}

TEST_F(ChartTest, TheOwnListIsKeptAsTypedForTheNextRun) {
    openChart();
    chooseSeries(ui::OwnListEntry);
    // Typed, not yet worked out: the close keeps it all the same.
    typeText(chart().ownPitches, QStringLiteral("1.25mm 20 tpi 0.8 mm"));
    ASSERT_TRUE(requestClose());

    reopenWindow();
    ui::ChartWindow& again = openChart();
    EXPECT_EQ(again.series->currentIndex(), ui::OwnListEntry);
    EXPECT_TRUE(again.ownPitches->isEnabled());
    EXPECT_EQ(again.ownPitches->text(), "1.25mm 20 tpi 0.8 mm");
    waitForChart();
    ASSERT_EQ(again.rows().size(), 3U);
    EXPECT_EQ(again.rows()[1].thread.designation, "20 tpi");
}
