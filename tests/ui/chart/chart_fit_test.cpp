// SPDX-License-Identifier: GPL-3.0-or-later
// The chart fits its screen and its language: it opens within the screen's
// room, its minimum size leaves every control whole and apart, the table's
// columns and the series box show their whole texts in every language.

#include "chart_fixture.h"

#include "settings/preferences.h"
#include "ui/chart/chart_geometry.h"
#include "ui/chart/gear_suggestion_panel.h"
#include "ui/chart/train_check_panel.h"
#include "ui/texts/chart_texts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

struct LanguageCase {
    const char* name;
    toolkit::OptionButton* Vortan::*button;
};

const std::vector<LanguageCase>& languages() {
    static const std::vector<LanguageCase> cases{{"English", &Vortan::Option6},
                                                 {"German", &Vortan::Option1},
                                                 {"Hungarian", &Vortan::Option2},
                                                 {"French", &Vortan::Option5}};
    return cases;
}

// The visible widgets of the window that show something of their own.
std::vector<QWidget*> shownControls(QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget);
        // The boxes' own inner parts are theirs to place.
        const bool innerPart = qobject_cast<QComboBox*>(widget->parentWidget()) ||
                               qobject_cast<QAbstractSpinBox*>(widget->parentWidget());
        if (control && !innerPart && widget->isVisibleTo(&window)) {
            controls.push_back(widget);
        }
    }
    return controls;
}

QRect inWindow(QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

// What is seen of a widget: its rect clipped by every scrolled viewport above it.
QRect seenPart(QWidget* widget) {
    QRect seen = inWindow(widget);
    for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        seen &= inWindow(up);
    }
    return seen;
}

// Every control whole and apart from the others, wrapped labels as high as
// their lines need, nothing outside the window.
void expectNothingOverlaps(QWidget& window) {
    const std::vector<QWidget*> controls = shownControls(window);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        auto* label = qobject_cast<QLabel*>(control);
        if (label && label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->text().toStdString();
        }
        EXPECT_TRUE(window.rect().contains(seenPart(control)) || seenPart(control).isEmpty());
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a = seenPart(controls[i]);
            const QRect b = seenPart(controls[j]);
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) {
                continue;
            }
            EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " and "
                                          << controls[j]->objectName().toStdString();
        }
    }
}

} // namespace

TEST_F(ChartTest, TheChartOpensWithinTheScreensRoom) {
    ui::ChartWindow& c = openChart();
    const QRect room = c.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(c.frameGeometry()))
        << c.frameGeometry().width() << "x" << c.frameGeometry().height();
    // The panels' buttons may be scrolled to; every other one is on the screen.
    for (QAbstractButton* button : c.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&c) && !c.panels->isAncestorOf(button)) {
            EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
                << button->objectName().toStdString();
        }
    }
}

TEST_F(ChartTest, AtItsMinimumSizeNothingOverlapsInAnyLanguage) {
    ui::ChartWindow& c = openChart();
    for (const LanguageCase& language : languages()) {
        SCOPED_TRACE(language.name);
        choose(window().*language.button);
        QTest::qWait(20); // the new texts' sizes reach the window through its layouts
        c.layout()->activate();
        c.resize(c.minimumSize());
        QApplication::processEvents();
        EXPECT_EQ(c.size(), c.minimumSize());
        // A 1024 x 600 screen at the scale factor 1.25, less the window's frame.
        EXPECT_LE(c.width(), 819 - 16);
        EXPECT_LE(c.height(), 480 - 40);
        expectNothingOverlaps(c);
    }
}

TEST_F(ChartTest, TheChartKeepsItsPlaceSizeAndSplitterForTheNextRun) {
    ui::ChartWindow& first = openChart();
    ASSERT_EQ(first.splitter->count(), 2);
    EXPECT_TRUE(first.splitter->widget(0)->isAncestorOf(first.table));
    EXPECT_EQ(first.splitter->widget(1), first.panels);
    first.setGeometry(QRect(40, 30, 780, 500));
    first.splitter->setSizes({500, 200});
    QTest::qWait(20);
    const QRect place = first.geometry();
    const QList<int> sizes = first.splitter->sizes();
    QTest::mouseClick(first.closeButton, Qt::LeftButton);
    ASSERT_FALSE(first.isVisible());

    reopenWindow(); // a new run's windows, reading the kept place
    ui::ChartWindow& second = openChart();
    EXPECT_EQ(second.geometry(), place);
    EXPECT_EQ(second.splitter->sizes(), sizes);
}

TEST(ChartPlacement, TheChartFitsTheScreensRoomButNeverBelowItsMinimum) {
    struct Case {
        QRect available;
        QRect mainWindow;
        QRect expected;
    };
    const QSize minimum(700, 400);
    // The room is the available area less the frame allowance (8, 32, 8, 8).
    const std::vector<Case> cases{
        // A large screen: the design size, centred on the main window.
        {{0, 0, 1920, 1080}, {600, 300, 400, 300}, {240, 130, 1120, 640}},
        // 1024 x 600 at the scale factor 1.25: the whole room, the window moved into it.
        {{0, 0, 819, 480}, {100, 50, 400, 300}, {8, 32, 803, 440}},
        // A main window near the right edge: the chart is moved left, onto the screen.
        {{0, 0, 1920, 1080}, {1700, 300, 400, 300}, {792, 130, 1120, 640}},
        // A screen too small even for the minimum: the minimum, its top left kept on it.
        {{0, 0, 640, 360}, {0, 0, 400, 300}, {8, 32, 700, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::ChartPlacement(minimum, c.mainWindow, c.available), c.expected)
            << c.available.width() << "x" << c.available.height();
    }
}

namespace {

// Whether each heading and text of the column fits its section, with the
// style's room around it.
void expectColumnShowsItsTexts(const QTableWidget& table, int column) {
    const int section = table.horizontalHeader()->sectionSize(column);
    const QString heading = table.horizontalHeaderItem(column)->text();
    // Every line of a heading on two lines, and the header high enough for them.
    const QSize headingSize = table.horizontalHeader()->fontMetrics().size(0, heading);
    EXPECT_GE(section, headingSize.width()) << heading.toStdString();
    EXPECT_GE(table.horizontalHeader()->height(), headingSize.height()) << heading.toStdString();
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString text = table.item(row, column)->text();
        EXPECT_GE(section, table.fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
}

// Whether the box's edit field is wide enough for each of its entries.
void expectBoxShowsEveryEntry(QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_GE(field.width(), box.fontMetrics().horizontalAdvance(box.itemText(i)))
            << box.itemText(i).toStdString();
    }
}

} // namespace

// On a screen 1024 pixels wide or more: the small screen at the scale
// factor 1 and the large ones. Long headings stand on two lines.
TEST_F(ChartTest, EveryColumnAndSeriesNameIsWholeInEveryLanguage) {
    typeGearList(FullGearSet);
    ui::ChartWindow& c = openChart();
    if (c.screen()->availableGeometry().width() < 1024) {
        GTEST_SKIP() << "a screen narrower than 1024 pixels";
    }
    for (const int series : {0, 2}) {
        chooseSeries(series);
        for (const LanguageCase& language : languages()) {
            SCOPED_TRACE(language.name);
            choose(window().*language.button);
            QTest::qWait(20);
            ASSERT_GT(c.table->rowCount(), 0);
            EXPECT_EQ(c.table->horizontalScrollBar()->maximum(), 0)
                << "a column is behind the scroll bar";
            for (int column = 0; column < c.table->columnCount(); ++column) {
                if (!c.table->isColumnHidden(column)) { // the dial's columns without a dial
                    expectColumnShowsItsTexts(*c.table, column);
                }
            }
            expectBoxShowsEveryEntry(*c.series);
        }
    }
}

TEST_F(ChartTest, AShortenedHeadingGivesItsWholeTextInItsTooltip) {
    ui::ChartWindow& c = openChart();
    choose(window().Option2); // Hungarian
    const ui::ChartTexts& t = ui::HungarianChartTexts();
    const QTableWidgetItem& others = *c.table->horizontalHeaderItem(5);
    EXPECT_EQ(others.text(), "Többi");
    EXPECT_EQ(others.toolTip(), t.others + u'\n' + t.othersTip);
    // Two lines that keep every word need no tooltip of their own.
    EXPECT_EQ(c.table->horizontalHeaderItem(2)->text(), "Kerekek\nA-B-C-D");
    EXPECT_EQ(c.table->horizontalHeaderItem(2)->toolTip(), QString());
    EXPECT_EQ(c.table->horizontalHeaderItem(1)->toolTip(), QString());
    EXPECT_EQ(c.table->horizontalHeaderItem(4)->toolTip(), t.realPitch);
}
