// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The workshop answers of a train in words, as the chart window words them
// in English, for the table format; and the options that ask for them.

#include "calc/thread_series.h"
#include "calc/workshop_answers.h"
#include "cli/arguments.h"

#include <string>

namespace cli {

// --dial T/M and --starts N (1 without it). Throws UsageError.
calc::Threading ReadThreading(const Arguments& arguments);

// "good for 18.2 mm", "any length" for an exact train, or empty.
std::string FitWords(const calc::WorkshopAnswers& answers);

// "any moment", "every line", "every 4th line", "the same line each turn",
// "the same line after 5 turns"; where more than a turn of the dial passes
// between catches, "; safer: keep the half nut closed and reverse" follows.
// Empty without advice.
std::string DialWords(const calc::WorkshopAnswers& answers, const calc::ThreadDial& dial);

// With more than one start: "turn gear A by 30 teeth", or "advance the top
// slide by one pitch, 1.5 mm" (a tpi pitch as "1/20 in"). Empty for one start.
std::string IndexWords(const calc::WorkshopAnswers& answers, const calc::ThreadPitch& thread,
                       int starts);

} // namespace cli
