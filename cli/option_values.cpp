// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_values.h"

#include "cli/usage_error.h"
#include "formats/pitch_grammar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cli {
namespace {

std::string quoted(std::string_view text) {
    return " (got \"" + std::string(text) + "\")";
}

// A written pitch whose number reads with a period decimal.
std::optional<PitchValue> pitchValueOf(const formats::WrittenPitch& written) {
    const std::optional<double> number = TryReadNumber(written.number);
    if (!number) {
        return std::nullopt;
    }
    return PitchValue{*number, written.unit == calc::PitchUnit::ThreadsPerInch, written.text};
}

std::optional<PitchValue> pitchValueOf(std::string_view text) {
    const std::optional<formats::WrittenPitch> written = formats::SplitPitch(text);
    return written ? pitchValueOf(*written) : std::nullopt;
}

constexpr const char* kPitchExpected =
    "expected a pitch in millimetres or threads per inch, such as 1.25mm or 20tpi";

} // namespace

std::optional<double> TryReadNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        start = text.find_first_not_of(" \t", start);
        if (start == std::string_view::npos) {
            return words;
        }
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
}

PitchValue ReadPitch(std::string_view text, const std::string& option) {
    if (std::optional<PitchValue> pitch = pitchValueOf(text)) {
        return std::move(*pitch);
    }
    throw UsageError(option, kPitchExpected + quoted(text));
}

LeadScrew ReadLeadScrew(std::string_view text, const std::string& option) {
    if (const std::optional<PitchValue> lead = pitchValueOf(text)) {
        if (!lead->threadsPerInch) {
            return {LeadScrew::Kind::Millimetres, lead->number};
        }
        if (lead->number == 16) {
            return {LeadScrew::Kind::SixteenTpi, lead->number};
        }
        return {LeadScrew::Kind::ThreadsPerInch, lead->number};
    }
    throw UsageError(option,
                     "expected a lead screw in millimetres or threads per inch, such as 1.5mm, "
                     "16tpi or 12.5tpi" +
                         quoted(text));
}

std::array<double, calc::SingleGearCount> ReadSingleGears(std::string_view text,
                                                          const std::string& option) {
    std::array<double, calc::SingleGearCount> gears{};
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    if (words.size() > gears.size()) {
        throw UsageError(option, "expected at most 24 tooth counts (got " +
                                     std::to_string(words.size()) + ")");
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto teeth = TryReadNumber(words[i]);
        if (!teeth) {
            throw UsageError(option, "expected tooth counts separated by blanks, such as "
                                     "\"30 35 40\"" +
                                         quoted(words[i]));
        }
        gears[i] = *teeth;
    }
    return gears;
}

std::array<double, 8> ReadComboPairs(std::string_view text, const std::string& option) {
    std::array<double, 8> pairs{};
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    if (words.size() > 4) {
        throw UsageError(option, "expected at most 4 combo pairs (got " +
                                     std::to_string(words.size()) + ")");
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const std::size_t slash = word.find('/');
        const auto first = TryReadNumber(word.substr(0, slash));
        const auto second =
            slash == std::string_view::npos ? std::nullopt : TryReadNumber(word.substr(slash + 1));
        if (!first || !second) {
            throw UsageError(option, "expected combo pairs first/second separated by blanks, "
                                     "such as \"20/40 30/60\"" +
                                         quoted(word));
        }
        pairs[2 * i] = *first;
        pairs[2 * i + 1] = *second;
    }
    return pairs;
}

std::vector<PitchValue> ReadPitchList(std::string_view text, const std::string& option) {
    const formats::WrittenPitchList written = formats::SplitPitchList(text);
    if (!written.badWords.empty()) {
        throw UsageError(option, kPitchExpected + quoted(written.badWords.front().text));
    }
    std::vector<PitchValue> pitches;
    for (const formats::WrittenPitch& pitch : written.pitches) {
        std::optional<PitchValue> value = pitchValueOf(pitch);
        if (!value) {
            throw UsageError(option, kPitchExpected + quoted(pitch.text));
        }
        pitches.push_back(std::move(*value));
    }
    if (pitches.empty()) {
        throw UsageError(option, std::string(kPitchExpected) + ", one or more separated by blanks");
    }
    return pitches;
}

OutputFormat ReadFormat(std::string_view text, const std::string& option) {
    if (text == "table") {
        return OutputFormat::Table;
    }
    if (text == "csv") {
        return OutputFormat::Csv;
    }
    if (text == "json") {
        return OutputFormat::Json;
    }
    throw UsageError(option, "expected table, csv or json" + quoted(text));
}

double ReadToothCount(std::string_view text, const std::string& name) {
    const auto teeth = TryReadNumber(text);
    if (!teeth) {
        throw UsageError(name, "expected a tooth count, such as 40" + quoted(text));
    }
    return *teeth;
}

namespace {

// A whole number from 1 to `largest`, digits only.
std::optional<int> wholeNumberOf(std::string_view text, int largest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > largest || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    return value;
}

} // namespace

calc::ThreadDial ReadDial(std::string_view text, const std::string& option) {
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const auto teeth = wholeNumberOf(text.substr(0, slash), calc::LargestDialNumber);
        const auto lines = wholeNumberOf(text.substr(slash + 1), calc::LargestDialNumber);
        if (teeth && lines) {
            return {*teeth, *lines};
        }
    }
    throw UsageError(option, "expected the dial's teeth and lines, such as 16/8 or 40/1, each "
                             "from 1 to " +
                                 std::to_string(calc::LargestDialNumber) + quoted(text));
}

int ReadStarts(std::string_view text, const std::string& option) {
    if (const auto starts = wholeNumberOf(text, calc::LargestStartCount)) {
        return *starts;
    }
    throw UsageError(option, "expected a number of starts from 1 to " +
                                 std::to_string(calc::LargestStartCount) + quoted(text));
}

} // namespace cli
