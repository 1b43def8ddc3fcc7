// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window/vortan.h"

#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QMenu;
class QMessageBox;

// One main window per test, started and shown offscreen, driven by real
// mouse clicks and key presses.
//
// Each test has a settings file of its own in a temporary folder, so that
// what one test's window writes at closing never reaches another test.
//
// A watchdog closes any dialog that stays open: a handler that blocked on a
// modal dialog fails its test instead of hanging it, and a test that leaves a
// message box open fails too.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    Vortan& window() { return *window_; }
    // Replaces the window by a new one, started and shown: a fresh start for
    // each case of a table. The old window goes without closing, so it writes
    // no settings: the new one finds the file as it was.
    void reopenWindow();

    // The settings file of this test's windows (Agearset.db in the test's folder).
    QString settingsPath() const;
    // How long this test's windows wait for another program's lock on the
    // settings file: the program's own wait unless a test needs a shorter one.
    virtual std::chrono::milliseconds settingsWait() const {
        return settings::SettingsStore::kDefaultBusyTimeout;
    }
    // Sends the window the close request of its title bar's close box, as a
    // window manager does. True when the window accepted it and closed.
    bool requestClose();

    // A click in the middle of a visible command button.
    void click(QAbstractButton* button);
    // A click on the round indicator of a visible option button.
    void choose(toolkit::OptionButton* option);
    // Replaces the text of a box by key presses: select all, then type. An
    // empty text deletes the selection.
    void type(QLineEdit* box, const QString& text);
    // Opens the gear list, types the 32 tooth counts, closes the list.
    void typeGearList(const std::array<const char*, 32>& gears);
    // Types a pitch and clicks the calculate button.
    void calculate(const QString& pitch);

    // Clicks on the scroll bar's down arrow, its up arrow, or the trough below the thumb.
    void clickScrollDown();
    void clickScrollUp();
    void clickTroughBelowThumb();

    // The seven texts of a table row, left to right.
    QStringList row(int r);
    bool rowIsEmpty(int r);
    bool showsRed();   // the waiting indicator, not the green one
    bool showsGreen(); // the done indicator, not the red one

    // The message box open over the window, or nullptr.
    QMessageBox* openMessage();
    // The menu open over the window (a context menu, an edit menu), or nullptr.
    QMenu* openMenu();
    // The text of the open message box, which is then closed by its button.
    // Fails the test and returns "" when no box is open.
    QString takeMessage();
    // The text of the open question, which is then answered by a click on
    // one of its buttons. Fails the test when no box is open or it has no
    // such button (the box is closed then).
    QString answerMessage(QMessageBox::StandardButton answer);

private:
    void closeDialogs();

    QTemporaryDir settingsFolder_;
    std::unique_ptr<Vortan> window_;
    QTimer watchdog_;
    QList<QPointer<QWidget>> openAtLastTick_; // modal dialogs the watchdog saw last time
    bool watchdogFired_ = false;
};

// Sets the default locale for the lifetime of the object, then restores it.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale saved_;
};

// A dark desktop theme: white texts on dark grey, dark boxes.
QPalette DarkDesktopPalette();

// Failure messages show texts with their blanks visible between brackets.
void PrintTo(const QString& text, std::ostream* os);
