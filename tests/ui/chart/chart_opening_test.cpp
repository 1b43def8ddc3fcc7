// SPDX-License-Identifier: GPL-3.0-or-later
// The ways into the chart: a right click anywhere on the main window opens a
// menu whose entry opens it, and so does the shortcut. The main window keeps
// its controls as they were.

#include "chart_fixture.h"
#include "long_wait.h"

#include "ui/texts/chart_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/window_additions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// A right click as the window system delivers it, through the main window's
// native window, so that the press also raises the context menu request.
void rightClick(QWidget* widget, QPoint point) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, widget->mapTo(top, point));
}

} // namespace

TEST_F(ChartTest, ARightClickAnywhereOpensAMenuWhoseEntryOpensTheChart) {
    Vortan& w = window();
    // The background, a heading, an option button's caption and the warning.
    const std::vector<std::pair<QWidget*, QPoint>> places{
        {&w, QPoint(5, w.height() - 5)},
        {w.GS, w.GS->rect().center()},
        {w.Label4, w.Label4->rect().center()},
        {w.Metr, w.Metr->rect().center()},
    };
    for (const auto& [widget, point] : places) {
        SCOPED_TRACE(widget->objectName().toStdString());
        rightClick(widget, point);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << "no menu opened";
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions().front()->text(), ui::FrenchChartTexts().openChart);
        EXPECT_EQ(menu->actions().back()->text(),
                  ui::WindowAdditionTextsFor(ui::Language::French).closestTrainsFirst);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(openMenu(), nullptr);
        EXPECT_EQ(openedChart(), nullptr) << "closing the menu opened the chart";
    }

    rightClick(w.GS, w.GS->rect().center());
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* entry = menu->actions().front();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    ASSERT_NE(openedChart(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(openedChart(), LongWaitMilliseconds));
    EXPECT_EQ(openedChart()->windowTitle(), ui::FrenchChartTexts().title);
    EXPECT_GT(openedChart()->table->rowCount(), 0);
}

TEST_F(ChartTest, TheShortcutOpensTheChartAlsoFromTheLeadScrewBox) {
    window().vmm->setFocus();
    QTest::keyClick(window().vmm, Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(openedChart(), nullptr);
    EXPECT_EQ(window().vmm->text(), "1.5") << "the key reached the box";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(openedChart(), LongWaitMilliseconds));

    // A second opening brings the same window back, worked out afresh.
    ui::ChartWindow* first = openedChart();
    first->close();
    ASSERT_FALSE(first->isVisible());
    type(window().vmm, "2");
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds));
    QTest::keyClick(&window(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(openedChart(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->machine->text().contains("2 mm")) << first->machine->text().toStdString();
}

TEST_F(ChartTest, TheMainWindowGainsNoVisibleControl) {
    Vortan& w = window();
    auto shownControls = [&w] {
        QList<QWidget*> shown;
        for (QWidget* child : w.findChildren<QWidget*>()) {
            if (child->window() == &w && child->isVisible()) {
                shown << child;
            }
        }
        return shown;
    };
    const QList<QWidget*> before = shownControls();
    openChart();
    EXPECT_EQ(shownControls(), before);
    EXPECT_EQ(w.windowTitle(), ui::FrenchTexts().title);
    EXPECT_TRUE(w.Pr->isVisible());
    EXPECT_FALSE(w.Calcul->isVisible());
    EXPECT_TRUE(showsRed());
}

TEST_F(ChartTest, ClosingTheMainWindowClosesTheChartWithIt) {
    openChart();
    QPointer<ui::ChartWindow> chartWindow = openedChart();
    ASSERT_TRUE(requestClose());
    EXPECT_FALSE(chartWindow && chartWindow->isVisible()) << "the chart outlived the main window";
}

TEST_F(ChartTest, ADarkDesktopPaletteLeavesTheChartsTextsBlack) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkDesktopPalette());
    reopenWindow();
    ui::ChartWindow& opened = openChart();
    const QList<QWidget*> controls = opened.findChildren<QWidget*>();
    QApplication::setPalette(saved);

    ASSERT_FALSE(controls.isEmpty());
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QPalette& palette = control->palette();
        // Disabled controls are greyed, as the program's palette has them.
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(palette.color(QPalette::Active, role), QColor(Qt::black));
        }
    }
}
