// SPDX-License-Identifier: GPL-3.0-or-later
// The main job without a mouse: focus, Tab, Enter and the keys of the result
// bar; and the wheel over the result rows.

#include "long_wait.h"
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds));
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
    // The gear boxes are stops only while the list is open for editing.
    for (const bool listOpen : {false, true}) {
        SCOPED_TRACE(listOpen ? "list open" : "list locked");
        reopenWindow();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds));
        Vortan& w = window();
        choose(w.Option6);
        choose(w.Tpi6);
        choose(w.Metr);
        type(w.Pitch, QStringLiteral("1")); // shows the calculate button
        if (listOpen) {
            click(w.Mod_gear);
        }
        // An exclusive group is one stop: its selected button.
        QList<QWidget*> expected{w.Option6, w.Sortir};
        if (listOpen) {
            for (toolkit::TextBox* gear : w.Gear_set) {
                expected << gear;
            }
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
}

TEST_F(Keyboard, TheGearBoxesBecomeStopsWhenTheListOpensAndNoLongerWhenItCloses) {
    Vortan& w = window();
    ASSERT_TRUE(tabTo(w.Mod_gear));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), w.Sortir); // locked: back past the 32 boxes
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), w.Mod_gear);

    press(Qt::Key_Space); // opens the list
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), w.Gear_set[31]);
    typeHere(QStringLiteral("44"));
    EXPECT_EQ(w.Gear_set[31]->text(), "44");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), w.Mod_fin);
    press(Qt::Key_Space); // locks it again
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), w.Sortir);

    // A click still puts the focus in a locked box, whose text then stays.
    QTest::mouseClick(w.Gear_set[3], Qt::LeftButton);
    ASSERT_EQ(focused(), w.Gear_set[3]);
    const QString before = w.Gear_set[3]->text();
    typeHere(QStringLiteral("9"));
    EXPECT_EQ(w.Gear_set[3]->text(), before);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), w.Mod_gear);
}

TEST_F(Keyboard, TheResultBarShowsWhenItHasTheFocus) {
    Vortan& w = window();
    // Black pixels on the bar's outer edge: the platform's bar draws none.
    const auto blackOnEdge = [&w] {
        const QImage image = w.VScroll1->grab().toImage();
        int black = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const bool edge =
                    x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
                if (edge && image.pixelColor(x, y) == QColor(Qt::black)) {
                    ++black;
                }
            }
        }
        return black;
    };
    ASSERT_EQ(blackOnEdge(), 0);
    ASSERT_TRUE(tabTo(w.VScroll1));
    EXPECT_GT(blackOnEdge(), 2 * w.VScroll1->height() / 4);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), w.Imprimer);
    EXPECT_EQ(blackOnEdge(), 0);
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
