// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/pitch_grammar.h"

#include <algorithm>
#include <cctype>

namespace formats {
namespace {

constexpr std::string_view Blanks = " \t\n\r\f\v";

bool sameLetters(std::string_view text, std::string_view lowerCase) {
    return std::equal(
        text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

struct Unit {
    std::string_view word;
    calc::PitchUnit unit;
};
constexpr Unit Units[] = {{"mm", calc::PitchUnit::Millimetres},
                          {"tpi", calc::PitchUnit::ThreadsPerInch}};

// The unit that the text ends with, if any.
const Unit* unitAtEnd(std::string_view text) {
    for (const Unit& u : Units) {
        if (text.size() >= u.word.size() &&
            sameLetters(text.substr(text.size() - u.word.size()), u.word)) {
            return &u;
        }
    }
    return nullptr;
}

// The text is a unit word alone.
bool isUnit(std::string_view text) {
    const Unit* u = unitAtEnd(text);
    return u != nullptr && u->word.size() == text.size();
}

} // namespace

std::optional<WrittenPitch> SplitPitch(std::string_view text) {
    const Unit* u = unitAtEnd(text);
    if (u == nullptr) {
        return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - u->word.size());
    const std::size_t end = number.find_last_not_of(Blanks);
    number = end == std::string_view::npos ? std::string_view() : number.substr(0, end + 1);
    if (number.empty()) {
        return std::nullopt;
    }
    return WrittenPitch{std::string(text), std::string(number), u->unit};
}

WrittenPitchList SplitPitchList(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;
         start = text.find_first_not_of(Blanks, start)) {
        const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }

    WrittenPitchList list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view first = words[i];
        std::string_view written = first;
        if (!unitAtEnd(written) && i + 1 < words.size() && isUnit(words[i + 1])) {
            // A number and its unit apart: one pitch, written as it stands.
            const std::size_t start = static_cast<std::size_t>(written.data() - text.data());
            const std::size_t end =
                static_cast<std::size_t>(words[i + 1].data() - text.data()) + words[i + 1].size();
            written = text.substr(start, end - start);
            ++i;
        }
        const std::size_t at = static_cast<std::size_t>(written.data() - text.data());
        std::optional<WrittenPitch> pitch = SplitPitch(written);
        if (!pitch) {
            list.badWords.push_back({std::string(first), at});
            continue;
        }
        pitch->at = at;
        list.pitches.push_back(std::move(*pitch));
    }
    return list;
}

} // namespace formats
