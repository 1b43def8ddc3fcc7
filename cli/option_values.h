// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"
#include "calc/thread_dial.h"
#include "calc/workshop_answers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values of the command line's options, read from their texts. Numbers
// are written with a period as the decimal point, whatever the locale. A text
// that does not fit throws UsageError naming the option and what it expects.
namespace cli {

// The whole text as a finite number with a period decimal (std::from_chars:
// "1.25", "-3", "2e-1"); nothing for anything else, blanks included.
std::optional<double> TryReadNumber(std::string_view text);

// A pitch to cut, or one row of a chart's own list: the number with its unit.
struct PitchValue {
    double number = 0;
    bool threadsPerInch = false; // false: millimetres
    std::string text;            // as written on the command line
};

// How the lathe's lead screw is given.
struct LeadScrew {
    enum class Kind { Millimetres, SixteenTpi, ThreadsPerInch };
    Kind kind = Kind::Millimetres;
    double number = 0; // millimetres or threads per inch; unused for SixteenTpi
};

enum class OutputFormat { Table, Csv, Json };

// "1.25mm" or "20tpi", written as formats::SplitPitch reads them ("1.75 mm",
// "20 TPI"), the number with a period decimal.
PitchValue ReadPitch(std::string_view text, const std::string& option);
// "1.5mm" (millimetres), "16tpi" (the fixed 16 threads-per-inch screw) or any
// other "Ntpi" (threads per inch of the user's own screw), in the grammar of
// a pitch.
LeadScrew ReadLeadScrew(std::string_view text, const std::string& option);
// Up to 24 tooth counts separated by blanks, for the single-gear slots 0 to 23
// in order; the slots not given are 0.
std::array<double, calc::SingleGearCount> ReadSingleGears(std::string_view text,
                                                          const std::string& option);
// Up to four pairs "first/second" separated by blanks, for the combo slots
// 24/25 to 30/31 in order; the pairs not given are 0/0.
std::array<double, 8> ReadComboPairs(std::string_view text, const std::string& option);
// Pitches separated by blanks ("1.25mm 0.8mm 20 tpi"), at least one, as
// formats::SplitPitchList parts them.
std::vector<PitchValue> ReadPitchList(std::string_view text, const std::string& option);
// "table", "csv" or "json".
OutputFormat ReadFormat(std::string_view text, const std::string& option);
// One tooth count of a train.
double ReadToothCount(std::string_view text, const std::string& name);
// A thread dial "T/M": the worm wheel's teeth and the dial's lines, whole
// numbers from 1 to calc::LargestDialNumber ("16/8", "40/1").
calc::ThreadDial ReadDial(std::string_view text, const std::string& option);
// A number of starts, 1 to calc::LargestStartCount.
int ReadStarts(std::string_view text, const std::string& option);

// The words of a text split at blanks and tabs.
std::vector<std::string_view> SplitAtBlanks(std::string_view text);

} // namespace cli
