// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/workshop_words.h"

#include "calc/thread_dial.h"
#include "cli/option_values.h"
#include "formats/number_text.h"
#include "formats/workshop_fields.h"

namespace cli {
namespace {

// 1st, 2nd, 3rd, 4th, ... 11th, 12th, 13th, ... 21st.
std::string ordinal(std::uint64_t n) {
    const std::uint64_t lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(n) + suffix;
}

} // namespace

calc::Threading ReadThreading(const Arguments& arguments) {
    calc::Threading threading;
    if (const auto dial = arguments.value("dial")) {
        threading.dial = ReadDial(*dial, "--dial");
    }
    if (const auto starts = arguments.value("starts")) {
        threading.starts = ReadStarts(*starts, "--starts");
    }
    return threading;
}

std::string FitWords(const calc::WorkshopAnswers& answers) {
    if (answers.exact) {
        return "any length";
    }
    if (!answers.fitLengthMm) {
        return "";
    }
    return "good for " + formats::FitLengthNumber(*answers.fitLengthMm) + " mm";
}

std::string DialWords(const calc::WorkshopAnswers& answers, const calc::ThreadDial& dial) {
    if (!answers.dial) {
        return "";
    }
    const calc::DialAdvice& advice = *answers.dial;
    if (advice.anyMoment) {
        return "any moment";
    }
    std::string words;
    if (const auto turns = calc::SameLineAfterTurns(advice, dial)) {
        words = *turns == 1 ? "the same line each turn"
                            : "the same line after " + std::to_string(*turns) + " turns";
    } else if (advice.everyLine == 1) {
        words = "every line";
    } else {
        words = "every " + ordinal(advice.everyLine) + " line";
    }
    if (calc::ReversingIsSafer(advice, dial)) {
        words += "; safer: keep the half nut closed and reverse";
    }
    return words;
}

std::string IndexWords(const calc::WorkshopAnswers& answers, const calc::ThreadPitch& thread,
                       int starts) {
    if (starts <= 1) {
        return "";
    }
    if (answers.indexTeeth) {
        return "turn gear A by " + std::to_string(*answers.indexTeeth) + " teeth";
    }
    const std::string pitch = thread.unit == calc::PitchUnit::Millimetres
                                  ? formats::ShortestText(thread.pitch) + " mm"
                                  : "1/" + formats::ShortestText(thread.pitch) + " in";
    return "advance the top slide by one pitch, " + pitch;
}

} // namespace cli
