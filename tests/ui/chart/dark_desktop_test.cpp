// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop theme the program's popups keep its palette: the
// main window's context menu, the chart's drop-downs and message boxes, also
// when the desktop turns dark while the windows are open.

#include "chart_fixture.h"

#include "calc/thread_series.h"
#include "ui/chart/train_check_panel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>

namespace {

constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size()); // after the series

// Black text on a light ground, as the program's palette has it.
void expectProgramColours(const QWidget* popup) {
    const QPalette& palette = popup->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        EXPECT_EQ(palette.color(QPalette::Active, role), QColor(Qt::black)) << role;
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        EXPECT_GT(palette.color(QPalette::Active, role).lightness(), 200) << role;
    }
}

// A style whose drop-downs open as menus do (as on several desktops): Qt then
// gives the list a menu's palette.
class MenuLikeDropDowns : public QProxyStyle {
public:
    MenuLikeDropDowns() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_Popup) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// Runs each test under the dark desktop palette, and restores the one before.
class DarkDesktopTest : public ChartTest {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        ChartTest::SetUp();
        QApplication::setPalette(DarkDesktopPalette());
    }
    void TearDown() override {
        ChartTest::TearDown();
        QApplication::setPalette(saved_);
    }

private:
    QPalette saved_;
};

TEST_F(DarkDesktopTest, TheMainWindowsContextMenuKeepsTheProgramsColours) {
    reopenWindow(); // made under the dark palette
    QWidget* top = &window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, QPoint(5, top->height() - 5));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    expectProgramColours(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(DarkDesktopTest, TheEditMenusOfTextBoxesKeepTheProgramsColours) {
    reopenWindow();
    openChart();
    chooseSeries(OwnList); // enables the box of the own list
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{window().Pitch, chart().ownPitches}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QWidget* top = box->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {},
                          box->mapTo(top, box->rect().center()));
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        expectProgramColours(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}

TEST_F(DarkDesktopTest, TheChartsDropDownsKeepTheProgramsColours) {
    for (const bool madeDark : {false, true}) {
        SCOPED_TRACE(madeDark ? "opened under the dark palette" : "the desktop turned dark");
        if (madeDark) {
            reopenWindow();
        }
        ui::ChartWindow& opened = openChart();
        MenuLikeDropDowns style;
        for (QComboBox* box : {opened.series, opened.check->wantedUnit}) {
            SCOPED_TRACE(box->objectName().toStdString());
            box->setStyle(&style);
            box->showPopup();
            QAbstractItemView* list = box->view();
            qWarning() << "hint" << box->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, box)
                       << list->window()->palette().color(QPalette::Window)
                       << list->window()->metaObject()->className()
                       << QApplication::palette().color(QPalette::Window);
            ASSERT_TRUE(list->isVisible());
            expectProgramColours(list);
            expectProgramColours(list->window());
            box->hidePopup();
            box->setStyle(nullptr);
        }
    }
}

TEST_F(DarkDesktopTest, TheChartsMessageBoxesKeepTheProgramsColours) {
    reopenWindow();
    openChart();
    chooseSeries(OwnList);
    QTest::keyClicks(chart().ownPitches, "1.25mm nothing");
    QTest::mouseClick(chart().makeChart, Qt::LeftButton);
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    expectProgramColours(box);
    takeMessage();
}

TEST_F(DarkDesktopTest, TheMainWindowsMessageBoxesKeepTheProgramsColours) {
    reopenWindow();
    calculate(QStringLiteral("x"));
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    expectProgramColours(box);
    takeMessage();
}

} // namespace
