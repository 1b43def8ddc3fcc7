// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"
#include "long_wait.h"

#include "toolkit/fonts.h"
#include "ui/chart/chart_opening.h"
#include "ui/window/main_window_link.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <ostream>

void PrintTo(const QString& text, std::ostream* os) {
    *os << '[' << text.toStdString() << ']';
}

namespace {

// A dialog gets one to two periods before the watchdog closes it: far longer
// than a working test keeps one open, also while it waits for slow work on a
// loaded machine, and short enough that a blocked test fails well within its
// ceiling.
constexpr int WatchdogMilliseconds = 60'000;

QStyleOptionSlider scrollBarOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return option;
}

QPoint scrollBarPoint(const QScrollBar* bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = scrollBarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

} // namespace

void WindowTest::SetUpTestSuite() {
    static bool installed = false;
    if (!installed) {
        toolkit::installFontSubstitutions();
        installed = true;
    }
}

void WindowTest::SetUp() {
    watchdogFired_ = false;
    openAtLastTick_.clear();
    watchdog_.setInterval(WatchdogMilliseconds);
    // Closes only the dialogs that were open at the previous tick too, so a
    // dialog gets at least one full period, also after a handler kept the
    // event loop busy for a while.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        QList<QPointer<QWidget>> seen;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(widget) && widget->isVisible() && widget->isModal()) {
                if (openAtLastTick_.contains(widget)) {
                    watchdogFired_ = true;
                    widget->close();
                } else {
                    seen.append(widget);
                }
            }
        }
        openAtLastTick_ = seen;
    });
    watchdog_.start();

    reopenWindow();
}

void WindowTest::reopenWindow() {
    window_.reset();
    ASSERT_TRUE(settingsFolder_.isValid());
    window_ = std::make_unique<Vortan>(settings::SettingsStore(settingsPath(), settingsWait()));
    ui::OfferChart(window_->link()); // as the program does
    window_->start();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), LongWaitMilliseconds));
}

QString WindowTest::settingsPath() const {
    return settingsFolder_.filePath(QStringLiteral("Agearset.db"));
}

bool WindowTest::requestClose() {
    QWindow* handle = window_->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "the window has no native window to close";
        return false;
    }
    // Goes through the platform layer, the road of a window manager's request.
    handle->close();
    QApplication::processEvents();
    return !window_->isVisible();
}

void WindowTest::TearDown() {
    watchdog_.stop();
    watchdog_.disconnect();
    EXPECT_FALSE(watchdogFired_) << "a dialog blocked the test until the watchdog closed it";
    EXPECT_EQ(openMessage(), nullptr) << "the test left a message box open";
    closeDialogs();
    window_.reset();
}

void WindowTest::closeDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(widget) && widget->isVisible()) {
            widget->close();
        }
    }
    QApplication::processEvents();
}

void WindowTest::click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is not visible";
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void WindowTest::choose(toolkit::OptionButton* option) {
    ASSERT_TRUE(option->isVisible()) << option->objectName().toStdString() << " is not visible";
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
}

void WindowTest::type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

void WindowTest::typeGearList(const std::array<const char*, 32>& gears) {
    click(window().Mod_gear);
    for (std::size_t i = 0; i < gears.size(); ++i) {
        type(window().Gear_set[i], QString::fromLatin1(gears[i]));
    }
    click(window().Mod_fin);
}

void WindowTest::calculate(const QString& pitch) {
    type(window().Pitch, pitch);
    click(window().Calcul);
}

void WindowTest::clickScrollDown() {
    QScrollBar* bar = window().VScroll1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPoint(bar, QStyle::SC_ScrollBarAddLine));
}

void WindowTest::clickScrollUp() {
    QScrollBar* bar = window().VScroll1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPoint(bar, QStyle::SC_ScrollBarSubLine));
}

void WindowTest::clickTroughBelowThumb() {
    QScrollBar* bar = window().VScroll1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPoint(bar, QStyle::SC_ScrollBarAddPage));
}

QStringList WindowTest::row(int r) {
    const Vortan& w = window();
    return {w.Numero[r]->text(), w.Gear_A[r]->text(), w.Gear_B[r]->text(),    w.Gear_C[r]->text(),
            w.Gear_D[r]->text(), w.Marge[r]->text(),  w.Real_pitch[r]->text()};
}

bool WindowTest::rowIsEmpty(int r) {
    for (const QString& text : row(r)) {
        if (!text.isEmpty()) {
            return false;
        }
    }
    return true;
}

bool WindowTest::showsRed() {
    return window().temoin_attend->isVisible() && !window().temoin_OK->isVisible();
}

bool WindowTest::showsGreen() {
    return window().temoin_OK->isVisible() && !window().temoin_attend->isVisible();
}

QMessageBox* WindowTest::openMessage() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

QMenu* WindowTest::openMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

QString WindowTest::takeMessage() {
    QMessageBox* box = openMessage();
    if (!box) {
        ADD_FAILURE() << "no message box is open";
        return {};
    }
    const QString text = box->text();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok) {
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    } else {
        box->close();
    }
    QApplication::processEvents();
    EXPECT_EQ(openMessage(), nullptr) << "the message box did not close";
    return text;
}

QString WindowTest::answerMessage(QMessageBox::StandardButton answer) {
    QMessageBox* box = openMessage();
    if (!box) {
        ADD_FAILURE() << "no question was asked";
        return {};
    }
    const QString text = box->text();
    QAbstractButton* button = box->button(answer);
    if (!button) {
        ADD_FAILURE() << "the question has no such answer";
        box->close();
        return text;
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
    return text;
}

QPalette DarkDesktopPalette() {
    QPalette dark(QColor(40, 40, 40));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, Qt::white);
    }
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    return dark;
}
