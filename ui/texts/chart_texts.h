// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/texts/language.h"

#include <QString>

#include <array>

namespace ui {

// Every text of the chart window and of its printed pages, in one language.
// Texts with %1, %2 ... take numbers, names or paths through QString::arg.
struct ChartTexts {
    QString openChart; // the main window's menu entry that opens the chart
    QString title;     // window title

    // The pitches of the chart: a standard series or the user's own list.
    QString seriesLabel;
    std::array<QString, 12> seriesNames; // in the order of calc::AllThreadSeries
    QString ownList;                     // the last entry of the choice
    QString ownListHint;                 // %1: an example list
    QString makeChart;
    QString machineLine; // %1: the lead screw, %2: the single gears, %3: the combo pairs
    QString noGears;     // a part of machineLine with no gear in it

    // Column headings.
    QString designation, pitch, train, deviation, realPitch, others, mark;
    QString millimetres, threadsPerInch; // unit words after a pitch
    QString anyGear;                     // the idler of a two-gear train
    std::array<QString, 4> marks;        // in the order of calc::ChartMark
    QString rowStopped;                  // a row whose search stopped on a fault
    // The table's headings as the window shows them, left to right (the
    // seven above, then fitHeading, dialHeading, indexHeading): on two lines
    // where one line would widen its column, shortened where a word alone is
    // too wide. The printed page, the export and the copy use the whole ones.
    std::array<QString, 10> tableHeadings;

    QString sendToMain;

    // The complete list of the chosen row's pitch.
    QString listTitle;     // %1: the row's designation
    QString listChooseRow; // no row chosen
    QString listCount;     // %1: how many trains, closest first
    QString listNone;      // the pitch has no mountable train
    QString listFitTest;   // heading of a fit-test column, %1: its number

    // The tooltips of the chart's headings: the sign of the deviation, the
    // other trains, each mark in the order of calc::ChartMark.
    QString deviationTip, othersTip;
    std::array<QString, 4> markTips;

    // The check panel.
    QString checkTitle;
    QString checkPitch;          // before the wanted pitch
    QString checkCut;            // %1: millimetres, %2: threads per inch (unit words included)
    QString checkDeviation;      // %1: the deviation in per cent
    QString checkNoPitch;        // no wanted pitch given
    QString checkNotNumber;      // %1: the letter of a gear box that does not hold a number
    QString checkPitchNotNumber; // %1: a pitch written as the locale writes numbers
    QString passed, failed;
    std::array<QString, 5> fitRules; // tests 1 to 5, in the filter's order

    // The gear suggestion.
    QString suggestTitle, suggest, cancel;
    QString cancelChart;            // stops a chart that takes long
    QString suggestFrom, suggestTo; // before the boxes of the range of tooth counts tried
    QString suggestionFound;        // %1: exact rows now, %2: rows, %3 to %4: the range tried
    // Headings of the gears found: teeth, exact rows with the gear, the pitches it makes exact.
    QString suggestedTeeth, suggestedExact, suggestedPitches;
    QString noBetterGear;      // %1 to %2: the range tried, %3: exact rows now
    QString rangeReversed;     // the range's first tooth count is above its last
    QString noEmptySlot;       // every single-gear slot is taken
    QString suggestionStopped; // cancelled

    // The buttons' captions carry their mnemonics ("&Print"), none two alike
    // in one language.
    QString print, exportCsv, close;
    QString csvTitle, csvFilter;
    QString csvSaved;  // %1: the path
    QString csvFailed; // %1: the path, %2: the reason
    // The reasons of csvFailed: why a file could not be written.
    QString fileNoFolder, fileNoPermission, fileReadOnlyDisk, fileDiskFull, fileNameTaken,
        fileIoError;
    // A word of the own list that is not a pitch (%1), or several (%1: each
    // in quotation marks, parted by commas); %2: a list written right, in
    // the locale's decimals.
    QString badPitch, badPitches;
    QString quoted;     // %1 in the language's quotation marks
    QString pageNumber; // %1: this page, %2: the number of pages

    // The workshop answers: inputs, column headings, and their words.
    QString dialLabel, dialTeeth, dialLines, dialNone; // the thread dial's inputs
    QString startsLabel;
    QString fitHeading, dialHeading, indexHeading;
    QString fitGood; // %1: the length, one decimal below 100 mm
    QString fitAny;  // an exact train
    QString dialAnyMoment, dialEveryLine;
    QString dialEveryNth;           // %1: the number of lines, as `ordinal` writes it
    QString (*ordinal)(qulonglong); // 4 as "4th", "4." or "4", as dialEveryNth reads it
    QString dialSameLineEachTurn;
    QString dialSameLineAfter; // %1: turns of the dial
    QString dialSafer;         // added where more than a turn passes between catches
    QString indexTurnGear;     // %1: teeth
    QString indexTopSlide;     // %1: the pitch with its unit
};

const ChartTexts& FrenchChartTexts();
const ChartTexts& EnglishChartTexts();
const ChartTexts& GermanChartTexts();
const ChartTexts& HungarianChartTexts();

const ChartTexts& ChartTextsFor(Language language);

} // namespace ui
