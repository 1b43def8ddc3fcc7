// SPDX-License-Identifier: GPL-3.0-or-later
// The exit button ends the program at once. Its own test program: once the
// application has been told to exit, no later event loop would run.

#include "long_wait.h"
#include "ui/window/vortan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CloseWatcher : public QObject {
public:
    bool closed = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            closed = true;
        }
        return false;
    }
};

} // namespace

TEST(Exit, TheExitButtonEndsTheProgramAtOnceAlsoWithTheGearListOpen) {
    Vortan w;
    w.start();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, LongWaitMilliseconds));
    QTest::mouseClick(w.Mod_gear, Qt::LeftButton);
    ASSERT_FALSE(w.Gear_set[0]->isReadOnly());
    CloseWatcher watcher;
    w.installEventFilter(&watcher);

    QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.Sortir, Qt::LeftButton); });
    QTimer::singleShot(LongWaitMilliseconds, [] { QCoreApplication::exit(1); }); // never hang
    const int code = QApplication::exec();

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(watcher.closed) << "ended without the window's closing sequence";
    EXPECT_TRUE(w.isVisible());
}
