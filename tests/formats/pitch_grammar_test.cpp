// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar of a written pitch and of a list of them.

#include "formats/pitch_grammar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using calc::PitchUnit;

TEST(PitchGrammar, ANumberOptionalBlanksAndTheUnitInAnyCase) {
    struct Case {
        const char* text;
        const char* number;
        PitchUnit unit;
    };
    const Case cases[] = {
        {"1.25mm", "1.25", PitchUnit::Millimetres},  {"1.75 mm", "1.75", PitchUnit::Millimetres},
        {"1.25MM", "1.25", PitchUnit::Millimetres},  {"20tpi", "20", PitchUnit::ThreadsPerInch},
        {"20 TPI", "20", PitchUnit::ThreadsPerInch}, {"20\tTpi", "20", PitchUnit::ThreadsPerInch},
        {"1,5mm", "1,5", PitchUnit::Millimetres}, // the caller reads the number
    };
    for (const Case& c : cases) {
        const auto pitch = formats::SplitPitch(c.text);
        ASSERT_TRUE(pitch) << c.text;
        EXPECT_EQ(pitch->text, c.text);
        EXPECT_EQ(pitch->number, c.number);
        EXPECT_EQ(pitch->unit, c.unit) << c.text;
    }
    for (const char* bad : {"", "mm", " tpi", "1.25", "20tpix", "1.25 m"}) {
        EXPECT_FALSE(formats::SplitPitch(bad)) << bad;
    }
}

TEST(PitchGrammar, AListKeepsEachPitchAsWrittenWithItsUnitApartOrNot) {
    const formats::WrittenPitchList list =
        formats::SplitPitchList("  1.25mm 1.75 mm\t20  TPI 0.8MM ");
    EXPECT_TRUE(list.badWords.empty());
    ASSERT_EQ(list.pitches.size(), 4u);
    EXPECT_EQ(list.pitches[0].text, "1.25mm");
    EXPECT_EQ(list.pitches[1].text, "1.75 mm");
    EXPECT_EQ(list.pitches[1].number, "1.75");
    EXPECT_EQ(list.pitches[2].text, "20  TPI");
    EXPECT_EQ(list.pitches[2].unit, PitchUnit::ThreadsPerInch);
    EXPECT_EQ(list.pitches[3].text, "0.8MM");
    EXPECT_EQ(list.pitches[1].at, 9u);
    EXPECT_TRUE(formats::SplitPitchList(" \t").pitches.empty());
}

TEST(PitchGrammar, EveryWordThatIsNoPitchIsNamedAndThePitchesAroundThemKept) {
    struct Case {
        const char* text;
        std::vector<std::string> badWords;
        std::vector<std::size_t> at;
        std::size_t pitches;
    };
    const Case cases[] = {
        {"1.25mm 20", {"20"}, {7}, 1},
        {"mm 1.25mm", {"mm"}, {0}, 1},
        {"20 20tpi", {"20"}, {0}, 1},
        {"1mm 2mm mm", {"mm"}, {8}, 2},
        {"1.25mm 0.8 inch", {"0.8", "inch"}, {7, 11}, 1},
        {"x 1mm  y 20 tpi z", {"x", "y", "z"}, {0, 7, 16}, 2},
    };
    for (const Case& c : cases) {
        const formats::WrittenPitchList list = formats::SplitPitchList(c.text);
        std::vector<std::string> words;
        std::vector<std::size_t> at;
        for (const formats::BadWord& bad : list.badWords) {
            words.push_back(bad.text);
            at.push_back(bad.at);
        }
        EXPECT_EQ(words, c.badWords) << c.text;
        EXPECT_EQ(at, c.at) << c.text;
        EXPECT_EQ(list.pitches.size(), c.pitches) << c.text;
    }
}

} // namespace
