#include "cli/option_values.h"

#include "cli/usage_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cli {
namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string quoted(std::string_view text) {
    return " (got \"" + std::string(text) + "\")";
}

// The number before a unit suffix, when the text ends with the suffix.
std::optional<double> numberBefore(std::string_view text, std::string_view suffix) {
    if (!endsWith(text, suffix)) {
        return std::nullopt;
    }
    return TryReadNumber(text.substr(0, text.size() - suffix.size()));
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
    if (const auto mm = numberBefore(text, "mm")) {
        return {*mm, false, std::string(text)};
    }
    if (const auto tpi = numberBefore(text, "tpi")) {
        return {*tpi, true, std::string(text)};
    }
    throw UsageError(option, kPitchExpected + quoted(text));
}

LeadScrew ReadLeadScrew(std::string_view text, const std::string& option) {
    if (const auto mm = numberBefore(text, "mm")) {
        return {LeadScrew::Kind::Millimetres, *mm};
    }
    if (const auto tpi = numberBefore(text, "tpi")) {
        if (*tpi == 16) {
            return {LeadScrew::Kind::SixteenTpi, *tpi};
        }
        return {LeadScrew::Kind::ThreadsPerInch, *tpi};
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
    std::vector<PitchValue> pitches;
    for (const std::string_view word : SplitAtBlanks(text)) {
        pitches.push_back(ReadPitch(word, option));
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

} // namespace cli
