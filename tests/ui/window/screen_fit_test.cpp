// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the screen it is given: where the screen's available
// area holds the window's design size, the window is as designed; where it
// does not, the window fits the area and its controls scroll, each at its
// designed place. CTest runs these on small and large screens at several
// scale factors.

#include "designed_places.h"
#include "long_wait.h"
#include "window_fixture.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

const QSize DesignSize(toolkit::twipsToPixels(11325), toolkit::twipsToPixels(8700));

class ScreenRoom : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    void activate() {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds));
    }

    QRect room() { return window().screen()->availableGeometry(); }
    bool screenHoldsTheDesign() {
        return room().width() >= DesignSize.width() && room().height() >= DesignSize.height();
    }
    QScrollArea* area() {
        return window().findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // What holds the controls that the design puts on the window.
    QWidget* page() { return area() ? area()->widget() : &window(); }
    // The part of the window through which they are seen.
    QWidget* view() { return area() ? area()->viewport() : &window(); }

    static QRect onScreen(const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    // The whole control is in sight, on the screen's available area.
    bool inView(const QWidget* control) {
        return onScreen(view()).contains(onScreen(control)) && room().contains(onScreen(control));
    }

    // Turns the mouse wheel over the window's view, as a turn over its plain
    // ground or a label reaches it; positive notches scroll down.
    void turnWheel(int notches) {
        const QPointF at(3, view()->height() / 2);
        QWheelEvent wheel(at, view()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &wheel);
    }

    void press(Qt::Key key) { QTest::keyClick(window().windowHandle(), key); }

    // Every designed control at its place, on the window or its frame.
    void expectDesignedPlaces() {
        for (const Place& place : designedPlaces()) {
            SCOPED_TRACE(place.name.toStdString());
            QWidget* control = window().findChild<QWidget*>(place.name);
            ASSERT_NE(control, nullptr);
            if (QLatin1String(place.container) == QLatin1String("Vortan")) {
                EXPECT_EQ(control->parentWidget(), page());
            } else {
                EXPECT_EQ(control->parentWidget()->objectName(), place.container);
            }
            EXPECT_EQ(control->geometry(),
                      toolkit::twipsRect(place.left, place.top, place.width, place.height));
        }
    }
};

TEST_F(ScreenRoom, TheWindowScrollsOnlyWhereTheScreenIsSmallerThanItsDesign) {
    Vortan& w = window();
    EXPECT_TRUE(room().contains(w.frameGeometry())) << "the window goes beyond the screen";
    if (screenHoldsTheDesign()) {
        EXPECT_EQ(area(), nullptr);
        EXPECT_EQ(w.size(), DesignSize);
        EXPECT_EQ(w.minimumSize(), DesignSize);
        EXPECT_EQ(w.layout(), nullptr);
    } else {
        ASSERT_NE(area(), nullptr);
        EXPECT_EQ(area()->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(page()->size(), DesignSize);
        EXPECT_EQ(area()->geometry(), w.rect());
        EXPECT_TRUE(w.size().width() < DesignSize.width() ||
                    w.size().height() < DesignSize.height());
        // A screen wide enough for the page and a bar beside it needs no bar below.
        if (room().width() >= DesignSize.width() + 2 * area()->verticalScrollBar()->width()) {
            EXPECT_FALSE(area()->horizontalScrollBar()->isVisible());
            EXPECT_GE(area()->viewport()->width(), DesignSize.width());
        }
    }
}

TEST_F(ScreenRoom, EveryControlKeepsItsDesignedPlaceWhereverItIsScrolled) {
    expectDesignedPlaces();
    turnWheel(40);
    expectDesignedPlaces();
    if (area()) {
        EXPECT_EQ(area()->verticalScrollBar()->value(), area()->verticalScrollBar()->maximum());
        EXPECT_GT(area()->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(ScreenRoom, EveryControlCanBeScrolledIntoView) {
    for (const Place& place : designedPlaces()) {
        QWidget* control = window().findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr);
        if (!control->isVisibleTo(&window())) {
            continue; // the hidden code holders, the 16 tpi button, one indicator
        }
        SCOPED_TRACE(place.name.toStdString());
        turnWheel(-40);
        for (int notch = 0; notch < 40 && !inView(control); ++notch) {
            turnWheel(1);
        }
        EXPECT_TRUE(inView(control));
    }
}

TEST_F(ScreenRoom, TabBringsEachControlItReachesIntoView) {
    Vortan& w = window();
    type(w.Pitch, QStringLiteral("1")); // shows the calculate button
    bool reachedPrint = false;
    for (int i = 0; i < 24; ++i) {
        press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        SCOPED_TRACE(focused->objectName().toStdString());
        EXPECT_TRUE(inView(focused));
        reachedPrint = reachedPrint || focused == w.Imprimer;
    }
    EXPECT_TRUE(reachedPrint);
}

TEST_F(ScreenRoom, TheLastRowsAndThePrintButtonShowAtTheBottomOfThePage) {
    Vortan& w = window();
    choose(w.Metr);
    calculate(QStringLiteral("1"));
    turnWheel(40);
    for (int r = 6; r <= 8; ++r) {
        EXPECT_TRUE(inView(w.Numero[r])) << r;
        EXPECT_TRUE(inView(w.Real_pitch[r])) << r;
        EXPECT_EQ(w.Numero[r]->text(), QString::number(r + 1));
    }
    EXPECT_TRUE(inView(w.Imprimer));
    EXPECT_TRUE(inView(w.VScroll1));
}

TEST_F(ScreenRoom, TheWindowsMenuOpensOverAnyControl) {
    Vortan& w = window();
    QSignalSpy asked(&w, &QWidget::customContextMenuRequested);
    QWidget* over = w.Label2[3];
    const QPoint at = over->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, over->mapToGlobal(at));
    QApplication::sendEvent(over, &event);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().first().toPoint(), over->mapTo(&w, at));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
            menu->close();
        }
    }
}

// Between a screen too small for the design and one that holds it, the window
// follows the screen it is on. CTest runs this on two such screens.
TEST_F(ScreenRoom, TheWindowFollowsTheScreenItIsMovedTo) {
    QScreen* small = nullptr;
    QScreen* large = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->availableGeometry().size();
        (size.width() >= DesignSize.width() && size.height() >= DesignSize.height() ? large
                                                                                    : small) =
            screen;
    }
    if (!small || !large) {
        GTEST_SKIP() << "needs a screen smaller than the window and one that holds it";
    }
    Vortan& w = window();
    QWindow* handle = w.windowHandle();
    w.Metr->click();
    calculate(QStringLiteral("1"));
    click(w.Mod_gear); // the list open, its boxes Tab stops
    const QStringList rows = row(8);
    for (QScreen* screen : {small, large, small, large}) {
        SCOPED_TRACE(screen->name().toStdString());
        handle->setScreen(screen);
        w.move(screen->availableGeometry().topLeft()); // as the user drags it there
        ASSERT_EQ(w.screen(), screen);
        EXPECT_EQ(area() != nullptr, screen == small);
        EXPECT_TRUE(room().contains(w.frameGeometry()));
        expectDesignedPlaces();
        EXPECT_EQ(row(8), rows);
        EXPECT_TRUE(w.temoin_OK->isVisible());
        EXPECT_FALSE(w.temoin_attend->isVisible());
        EXPECT_FALSE(w.Calcul->isHidden());
        EXPECT_TRUE(w.Pr->isHidden());
        EXPECT_TRUE(w.tpi->isHidden());
        activate();
        w.Mod_fin->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.mm);
        w.Sortir->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.Gear_set[0]);
    }
    EXPECT_EQ(w.size(), DesignSize);
    EXPECT_EQ(w.minimumSize(), DesignSize);
    EXPECT_EQ(w.layout(), nullptr);
}

} // namespace
