// A picture of the chart window for the README: the full gear set on the
// 16 threads-per-inch lead screw, ISO metric coarse threads, one row chosen.

#include "chart_fixture.h"

#include <QImage>
#include <QPixmap>

TEST_F(ChartTest, APictureOfTheChartWindowIsWritten) {
    choose(window().Option6);
    typeGearList(FullGearSet);
    selectSixteenTpi();
    ui::ChartWindow& c = openChart();
    ASSERT_GT(c.table->rowCount(), 5);
    clickCell(rowOf("M10"), 0);
    const QPixmap picture = c.grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = QStringLiteral(VORTAN_SCREENSHOT_DIR "/chart-window.png");
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
}
