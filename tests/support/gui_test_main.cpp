// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the GUI test programs: one QApplication, headless, with the
// locale pinned to English so that number texts do not depend on the machine.
// The standard folders are the test ones, never the user's own settings, and
// each test program keeps its preferences in a folder of its own, so that
// programs running side by side never see each other's choices.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir preferencesFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferencesFolder.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
