// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that make a chart long to work out or long to write: the window
// goes on answering while a chart is worked out, shows its progress, can
// cancel it, and keeps to the screen whatever the length of its texts.

#include "chart_fixture.h"
#include "long_wait.h"

#include "calc/lead_screw.h"
#include "ui/chart/train_check_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size());
constexpr int ChartMilliseconds = LongWaitMilliseconds;

// The full set with a gear of 10^300 teeth: no train's arithmetic is known to
// be safe, so every row is searched train by train.
std::array<const char*, 32> absurdGearList() {
    static const std::string absurd = "1" + std::string(300, '0');
    std::array<const char*, 32> gears = FullGearSet;
    gears[22] = absurd.c_str();
    return gears;
}

// Many pitches of one's own, within a text box's 32767 characters: each row a
// search of every train.
QString manyPitches() {
    QStringList words;
    for (int i = 1; i <= 3500; ++i) {
        words << QString::number(0.25 + 0.01 * i) + QStringLiteral("mm");
    }
    return words.join(u' ');
}

} // namespace

class ChartLongWorkTest : public ChartTest {
protected:
    // Chooses the own list, types the pitches and presses Enter; returns how
    // long the window's thread was held.
    qint64 makeOwnChart(const QString& pitches) {
        chooseSeries(OwnList);
        // Pasted, as a long list is: Ctrl+A, then Ctrl+V.
        QLineEdit* box = chart().ownPitches;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(pitches);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QElapsedTimer held;
        held.start();
        QTest::keyClick(chart().ownPitches, Qt::Key_Return);
        return held.elapsed();
    }
};

TEST_F(ChartLongWorkTest, ALongChartIsWorkedOutOffTheWindowsThreadWithItsProgress) {
    typeGearList(absurdGearList());
    openChart();
    const qint64 held = makeOwnChart(manyPitches());
    // Made after the series charts on the way to the own list have been shown.
    QSignalSpy shown(&chart(), &ui::ChartWindow::chartShown);
    QSignalSpy progressed(chart().chartProgress, &QProgressBar::valueChanged);
    ASSERT_TRUE(chart().chartRunning()) << "the chart ended within " << held << " ms";
    EXPECT_LT(held, 1000);
    EXPECT_TRUE(chart().chartProgress->isVisible());
    EXPECT_TRUE(chart().cancelChart->isVisible());
    // The window answers meanwhile: the check panel works out a train.
    typeText(chart().check->A, QStringLiteral("40"));

    ASSERT_TRUE(shown.count() == 1 || shown.wait(ChartMilliseconds));
    EXPECT_GT(progressed.count(), 0);
    EXPECT_FALSE(chart().chartRunning());
    EXPECT_FALSE(chart().chartProgress->isVisible());
    EXPECT_FALSE(chart().cancelChart->isVisible());

    // The rows are those of the engine's chart, in order.
    const ui::OwnPitches own = ui::ReadOwnPitches(manyPitches());
    const std::vector<calc::ChartRow> expected = calc::MakeChart(
        windowGears(), calc::LeadScrew{1.5, calc::PitchUnit::Millimetres}, own.pitches);
    ASSERT_EQ(chart().rows().size(), expected.size());
    ASSERT_EQ(chart().table->rowCount(), static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(chart().rows()[r].thread.designation, expected[r].thread.designation);
        EXPECT_EQ(chart().rows()[r].mark, expected[r].mark);
        EXPECT_EQ(chart().rows()[r].error, expected[r].error);
        EXPECT_EQ(chart().rows()[r].best.has_value(), expected[r].best.has_value());
    }
    EXPECT_FALSE(chart().machine->text().isEmpty());
}

TEST_F(ChartLongWorkTest, ALongChartCanBeCancelled) {
    typeGearList(absurdGearList());
    openChart();
    makeOwnChart(manyPitches());
    QSignalSpy shown(&chart(), &ui::ChartWindow::chartShown);
    ASSERT_TRUE(chart().chartRunning());
    QTest::mouseClick(chart().cancelChart, Qt::LeftButton);
    ASSERT_TRUE(shown.count() == 1 || shown.wait(ChartMilliseconds));
    EXPECT_FALSE(chart().chartRunning());
    EXPECT_EQ(chart().table->rowCount(), 0);
    EXPECT_TRUE(chart().rows().empty());
    EXPECT_TRUE(chart().machine->text().isEmpty());
    EXPECT_FALSE(chart().cancelChart->isVisible());

    // The next chart is worked out as usual.
    typeGearList(FullGearSet);
    makeOwnChart(QStringLiteral("1mm 20tpi"));
    waitForChart();
    EXPECT_EQ(chart().table->rowCount(), 2);
}

TEST_F(ChartLongWorkTest, ClosingTheChartDuringALongChartEndsItCleanly) {
    typeGearList(absurdGearList());
    openChart();
    makeOwnChart(manyPitches());
    ASSERT_TRUE(chart().chartRunning());
    QTest::mouseClick(chart().closeButton, Qt::LeftButton);
    EXPECT_FALSE(chart().isVisible());
    reopenWindow(); // the old windows go, the chart's thread with them
    EXPECT_EQ(openedChart(), nullptr);
}

TEST_F(ChartLongWorkTest, AScrewOfHundredsOfDigitsKeepsTheWindowOnTheScreen) {
    const QString screw = QStringLiteral("1.5") + QString(400, u'0');
    type(window().vmm, screw);
    openChart();
    chooseSeries(1);
    QApplication::processEvents();
    const QRect room = chart().screen()->availableGeometry();
    EXPECT_LE(chart().geometry().width(), room.width());
    EXPECT_LE(chart().minimumSizeHint().width(), room.width());
    // The whole line is kept, and shown cut short.
    EXPECT_TRUE(chart().machine->text().contains(screw));
    EXPECT_EQ(chart().machine->toolTip(), chart().machine->text());
    EXPECT_LT(chart().machine->width(),
              chart().machine->fontMetrics().horizontalAdvance(chart().machine->text()));
}
