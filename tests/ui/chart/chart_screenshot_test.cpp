// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the chart window for the README: the initial gear list on the
// initial 1.5 mm lead screw, Unified coarse threads, a thread dial of 20
// teeth and 4 lines, one row chosen, and the gear that would make the most of
// them exact.

#include "chart_fixture.h"
#include "long_wait.h"

#include "settings/preferences.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/gear_suggestion_panel.h"

#include <QSignalSpy>
#include <QTest>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>

#include <utility>

TEST_F(ChartTest, APictureOfTheChartWindowIsWritten) {
    choose(window().Option6);
    ui::ChartWindow& c = openChart();
    chooseSeries(2);
    for (const auto& [box, value] : {std::pair{c.dialTeeth, 20}, std::pair{c.dialLines, 4}}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
        waitForChart();
    }
    const int row = clickRowOf("1/4-20 UNC");
    ASSERT_GE(row, 0);
    QSignalSpy ended(c.suggestion, &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(c.suggestion->search, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(LongWaitMilliseconds));
    ASSERT_FALSE(c.suggestion->result->text().isEmpty());
    // The table scrolled to its last columns: the mark and the workshop answers.
    c.table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    c.table->horizontalScrollBar()->setValue(
        c.table->horizontalHeader()->sectionPosition(ui::PrintedColumnCount - 3));
    QApplication::processEvents();
    const QPixmap picture = c.grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = QStringLiteral(VORTAN_SCREENSHOT_DIR "/chart-window.png");
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), picture.size());
    // The next tests start without a dial.
    settings::Preferences().setValue(settings::preference::ChartDialTeeth, 0);
    settings::Preferences().setValue(settings::preference::ChartDialLines, 1);
}

// Pictures of the chart as it opens on the screen of the run, in English
// and then in Hungarian, its widest language: "chart-English-1024x600@1.25.png"
// (the screen's size in device pixels, and its scale factor).
TEST_F(ChartTest, PicturesOfTheChartAsItOpensAreWritten) {
    typeGearList(FullGearSet);
    const struct {
        const char* name;
        toolkit::OptionButton* Vortan::*button;
    } languages[] = {{"English", &Vortan::Option6}, {"Hungarian", &Vortan::Option2}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        choose(window().*language.button);
        ui::ChartWindow& c = openedChart() ? chart() : openChart();
        chooseSeries(2);
        const int row = clickRowOf("1/4-20 UNC");
        ASSERT_GE(row, 0);
        QApplication::processEvents();
        const QScreen& screen = *c.screen();
        EXPECT_TRUE(screen.availableGeometry().contains(c.frameGeometry()));
        const QPixmap picture = c.grab();
        const QSize pixels = screen.geometry().size() * screen.devicePixelRatio();
        const QString path = QStringLiteral(VORTAN_SCREENSHOT_DIR "/chart-%1-%2x%3@%4.png")
                                 .arg(QLatin1String(language.name))
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(screen.devicePixelRatio());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        EXPECT_EQ(QImage(path).size(), c.size() * screen.devicePixelRatio());
    }
}
