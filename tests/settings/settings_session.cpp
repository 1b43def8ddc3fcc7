// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the program for the settings tests, driven by clicks: it starts
// the main window on a given settings file, edits the gear list (Gear_set(3)
// becomes 44) and switches to English, then ends in one of two ways:
//
//   settings_session FILE kill   the process kills itself (SIGKILL), as a
//                                crash or a kill -9 would end it
//   settings_session FILE exit   presses the exit button; when a message
//                                says the settings were not saved, prints
//                                it, closes it and presses again
//
// A third argument, a number of milliseconds, sets how long the window waits
// for another program's lock on the file (the program's own wait without it).
//
// It prints what it did, one line a step, for the test to read.
#include "tests/support/long_wait.h"
#include "toolkit/fonts.h"
#include "ui/window/vortan.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void choose(toolkit::OptionButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
}

void type(toolkit::TextBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QMessageBox* openMessage() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 ||
        (std::strcmp(argv[2], "kill") != 0 && std::strcmp(argv[2], "exit") != 0)) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE kill|exit [WAIT_MS]\n", argv[0]);
        return 2;
    }
    const std::chrono::milliseconds wait = argc == 4 ? std::chrono::milliseconds(std::atoi(argv[3]))
                                                     : settings::SettingsStore::kDefaultBusyTimeout;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    const bool kill = std::strcmp(argv[2], "kill") == 0;

    Vortan window(settings::SettingsStore(QString::fromLocal8Bit(argv[1]), wait));
    window.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, LongWaitMilliseconds)) {
        say(QStringLiteral("the window did not appear"));
        return 3;
    }
    QApplication::processEvents();
    if (QMessageBox* box = openMessage()) {
        say(QStringLiteral("message at start: ") + box->text());
        return 3;
    }

    QTest::mouseClick(window.Mod_gear, Qt::LeftButton);
    type(window.Gear_set[3], QStringLiteral("44"));
    QTest::mouseClick(window.Mod_fin, Qt::LeftButton);
    choose(window.Option6);
    say(QStringLiteral("changed: Gear_set(3) %1, lang %2")
            .arg(window.Gear_set[3]->text(), window.lang->caption()));

    if (kill) {
        std::raise(SIGKILL);
    }

    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(window.Sortir, Qt::LeftButton);
        if (QMessageBox* box = openMessage()) {
            say(QStringLiteral("message: ") + box->text());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            say(QStringLiteral("pressing exit again"));
            QTest::mouseClick(window.Sortir, Qt::LeftButton);
        }
    });
    QTimer::singleShot(LongWaitMilliseconds, [] {
        say(QStringLiteral("the exit button did not end the program"));
        QCoreApplication::exit(4);
    });
    const int code = QApplication::exec();
    say(QStringLiteral("ended with %1").arg(code));
    return code;
}
