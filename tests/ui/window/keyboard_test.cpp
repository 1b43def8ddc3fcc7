// SPDX-License-Identifier: GPL-3.0-or-later
// The main job without a mouse: focus, Tab, Enter and the keys of the result
// bar; and the wheel over the result rows.

#include "window_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    QWidget* focused() { return QApplication::focusWidget(); }
    // A key pressed as the keyboard does: through the window, to whatever
    // has the focus, shortcuts first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window().windowHandle(), key, modifiers);
    }
    void typeHere(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(window().windowHandle(), c.toLatin1());
        }
    }
    // Presses Tab until `target` has the focus; false after a whole round.
    bool tabTo(QWidget* target) {
        for (int i = 0; i < 80 && focused() != target; ++i) {
            press(Qt::Key_Tab);
        }
        return focused() == target;
    }
};

TEST_F(Keyboard, FocusStartsInThePitchBox) {
    EXPECT_EQ(focused(), window().Pitch);
}

TEST_F(Keyboard, TabGoesThroughTheWorkingControlsInReadingOrder) {
    Vortan& w = window();
    choose(w.Option6);
    choose(w.Tpi6);
    choose(w.Metr);
    type(w.Pitch, QStringLiteral("1")); // shows the calculate button
    // An exclusive group is one stop: its selected button.
    QList<QWidget*> expected{w.Option6, w.Sortir};
    for (toolkit::TextBox* gear : w.Gear_set) {
        expected << gear;
    }
    expected << w.Mod_gear << w.Mod_fin << w.vmm << w.Tpi6 << w.vtpi << w.Pitch << w.Metr
             << w.Calcul << w.VScroll1 << w.Imprimer << w.Option6;
    ASSERT_TRUE(tabTo(w.Option6));
    QList<QWidget*> seen{focused()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        seen << focused();
    }
    const auto names = [](const QList<QWidget*>& widgets) {
        QStringList names;
        for (QWidget* widget : widgets) {
            names << (widget ? widget->objectName() : QStringLiteral("-"));
        }
        return names.join(u' ').toStdString();
    };
    EXPECT_EQ(names(seen), names(expected));
}

TEST_F(Keyboard, EnterCalculatesFromThePitchBoxOrTheCalculateButton) {
    Vortan& w = window();
    press(Qt::Key_Return); // the pitch box is empty: there is nothing to calculate
    EXPECT_TRUE(showsRed());
    EXPECT_TRUE(rowIsEmpty(0));

    typeHere(QStringLiteral("0.6"));
    ASSERT_TRUE(tabTo(w.Metr));
    press(Qt::Key_Space);
    ASSERT_TRUE(w.Metr->value());
    ASSERT_TRUE(tabTo(w.Pitch));
    press(Qt::Key_Enter);
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(row(0)[0], "1");

    typeHere(QStringLiteral("1")); // the table is no longer current
    ASSERT_TRUE(showsRed());
    ASSERT_TRUE(tabTo(w.Calcul));
    press(Qt::Key_Return);
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(w.Pitch->text(), "1"); // Tab selected the whole text, "1" replaced it
}

TEST_F(Keyboard, TheBarsKeysMoveTheRows) {
    Vortan& w = window();
    choose(w.Metr);
    calculate(QStringLiteral("0.6")); // 21 trains: the bar runs from 0 to 12
    ASSERT_EQ(w.VScroll1->maximum(), 12);
    ASSERT_TRUE(tabTo(w.VScroll1));
    struct Step {
        Qt::Key key;
        int value;
    };
    for (const Step step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_PageDown, 9}, Step{Qt::Key_Up, 8},
                            Step{Qt::Key_End, 12}, Step{Qt::Key_PageUp, 4}, Step{Qt::Key_Home, 0},
                            Step{Qt::Key_Up, 0}}) {
        press(step.key);
        EXPECT_EQ(w.VScroll1->value(), step.value) << step.key;
        EXPECT_EQ(row(0)[0], QString::number(step.value + 1)) << step.key;
    }
    // The same keys in a result box that was clicked.
    QTest::mouseClick(w.Gear_C[5], Qt::LeftButton);
    ASSERT_EQ(focused(), w.Gear_C[5]);
    press(Qt::Key_PageDown);
    EXPECT_EQ(w.VScroll1->value(), 8);
    press(Qt::Key_End);
    EXPECT_EQ(w.VScroll1->value(), 12);
}

TEST_F(Keyboard, TheWheelOverTheRowsScrollsAsOverTheBar) {
    Vortan& w = window();
    choose(w.Metr);
    calculate(QStringLiteral("0.6"));
    const auto turn = [](QWidget* over, int notches) {
        const QPointF at = QPointF(over->rect().center());
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    turn(w.VScroll1, 1);
    const int step = w.VScroll1->value();
    ASSERT_GT(step, 0) << "the wheel over the bar does not scroll";
    w.VScroll1->setValue(0);
    for (QWidget* over :
         std::initializer_list<QWidget*>{w.Numero[0], w.Gear_B[4], w.Marge[8], w.Real_pitch[2]}) {
        SCOPED_TRACE(over->objectName().toStdString());
        turn(over, 1);
        EXPECT_EQ(w.VScroll1->value(), step);
        EXPECT_EQ(row(0)[0], QString::number(step + 1));
        turn(over, -1);
        EXPECT_EQ(w.VScroll1->value(), 0);
    }
}

TEST_F(Keyboard, TheQuitShortcutPressesTheExitButton) {
    QSignalSpy exit(window().Sortir, &QAbstractButton::clicked);
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exit.count(), 1);
}

} // namespace
