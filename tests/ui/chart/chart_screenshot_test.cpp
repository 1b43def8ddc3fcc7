// A picture of the chart window for the README: the initial gear list on the
// initial 1.5 mm lead screw, Unified coarse threads, one row chosen, and the
// gear that would make the most of them exact.

#include "chart_fixture.h"

#include "ui/chart/gear_suggestion_panel.h"

#include <QSignalSpy>
#include <QTest>

#include <QImage>
#include <QPixmap>

TEST_F(ChartTest, APictureOfTheChartWindowIsWritten) {
    choose(window().Option6);
    ui::ChartWindow& c = openChart();
    chooseSeries(2);
    const int row = rowOf("1/4-20 UNC");
    ASSERT_GE(row, 0);
    clickCell(row, 0);
    QSignalSpy ended(c.suggestion, &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(c.suggestion->search, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(30000));
    ASSERT_FALSE(c.suggestion->result->text().isEmpty());
    const QPixmap picture = c.grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = QStringLiteral(VORTAN_SCREENSHOT_DIR "/chart-window.png");
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), picture.size());
}
