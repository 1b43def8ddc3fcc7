// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/rapport.h"
#include "window_fixture.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A metric pitch that gives 21 trains with the initial gear list and the
// initial 1.5 mm lead screw: enough to scroll the table down to slot 12.
inline const QString TwentyOneTrainsPitch = QStringLiteral("0.6");

// A main window for a printing test, with a home folder of its own for the
// length of the test: settings and saved pages stay out of the user's, and
// the documents folder starts empty.
class WindowPrintTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString homePath() const { return home_.path(); }

    Rapport& page() { return window().report(); }
    // The seven texts of a row of the page, left to right.
    QStringList pageRow(int k);
    std::vector<QStringList> pageRows();
    // The nine rows of the window's table as they stand.
    std::vector<QStringList> tableRows();

    // Moves the table so that its first row shows slot `offset`, by clicks on
    // the trough (a page of eight slots) and on the down arrow.
    void scrollTo(int offset);

private:
    QTemporaryDir home_;
    QByteArray savedHome_ = qgetenv("HOME");
};

QString Blanks(int count);
