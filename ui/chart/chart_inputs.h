// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/lead_screw.h"
#include "calc/outcome.h"
#include "calc/result_list.h"
#include "calc/thread_series.h"

#include "ui/texts/chart_texts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

class MainWindowLink;

// What a chart is worked out from: the main window's gear list and lead
// screw, read as its calculate button reads them.
struct MachineReading {
    calc::GearTable gears{};
    calc::LeadScrew lead{};   // as given, for the exact answers
    double LeadPitchInch = 0; // calc::LeadPitchInchOf(lead)
    QString leadScrew;        // the lead screw as the window shows it ("1.5 mm", "16 Tpi")
    // The banjo the trains must mount on: a named lathe's, else the five fit tests.
    calc::BanjoGeometry geometry = calc::DefaultGeometry;
};

// The main window's gears and lead screw, as its calculate button reads them,
// or the kind of error where the calculation would stop (a refused
// millimetre text, a zero screw).
calc::Outcome<MachineReading> ReadMachine(const MainWindowLink& main);

// The gear list of a reading as text: the single gears ("30 35 40") and the
// combo pairs ("20/40 30/60"), empty slots left out.
QString SingleGearsText(const calc::GearTable& gears);
QString ComboPairsText(const calc::GearTable& gears);

// The user's own list of pitches in the command line's grammar
// (formats::SplitPitchList: "1.25mm 1.75 mm 20 TPI"), each number in the
// user's locale.
struct OwnPitches {
    std::vector<calc::ThreadPitch> pitches; // in order, each designated as written
    QStringList badWords; // every word that is not a pitch, in order; then no pitches
};
OwnPitches ReadOwnPitches(const QString& text);

// What the user is told of the words of the own list that are not pitches:
// the list's name, each word, and how to write a pitch in the locale.
QString BadPitchesText(const ChartTexts& texts, const QStringList& badWords);

// An example of an own list, with the locale's decimal separator.
QString OwnPitchesExample();

} // namespace ui
