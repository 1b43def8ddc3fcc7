// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the words of a command line into options and plain arguments.

#include "cli/arguments.h"
#include "cli/usage_error.h"

#include <gtest/gtest.h>

namespace {

const cli::OptionSet kAccepted{{"pitch", "lead"}, {"complete"}};

TEST(Arguments, BothFormsGiveAnOptionItsValue) {
    const cli::Arguments spaced({"--pitch", "1.25mm", "--lead=16tpi"}, kAccepted);
    EXPECT_EQ(spaced.value("pitch"), "1.25mm");
    EXPECT_EQ(spaced.value("lead"), "16tpi");
    EXPECT_FALSE(spaced.has("complete"));
    EXPECT_EQ(spaced.value("missing"), std::nullopt);
}

TEST(Arguments, AValueMayBeginWithAMinusOrHoldAnEqualsSign) {
    const cli::Arguments spaced({"--pitch", "-1mm", "--lead=a=b"}, kAccepted);
    EXPECT_EQ(spaced.value("pitch"), "-1mm");
    EXPECT_EQ(spaced.value("lead"), "a=b");
    const cli::Arguments joined({"--pitch=-1mm"}, kAccepted);
    EXPECT_EQ(joined.value("pitch"), "-1mm");
    const cli::Arguments empty({"--pitch="}, kAccepted);
    EXPECT_EQ(empty.value("pitch"), "");
}

TEST(Arguments, FlagsAndPlainArgumentsInAnyOrder) {
    const cli::Arguments arguments({"40", "--complete", "-20", "--pitch", "2mm", "30"}, kAccepted);
    EXPECT_TRUE(arguments.has("complete"));
    EXPECT_EQ(arguments.plain(), (std::vector<std::string>{"40", "-20", "30"}));
}

TEST(Arguments, MalformedCommandLinesNameTheOption) {
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--pitch"}, "--pitch: expected a value"},
        {{"--pitch", "--lead", "1mm"}, "--pitch: expected a value"},
        {{"--complete=yes"}, "--complete: expected no value"},
        {{"--speed", "3"}, "--speed: unknown option; expected one of --lead, --pitch, --complete"},
        {{"--pitch=1mm", "--pitch", "2mm"}, "--pitch: expected once, given twice"},
        {{"--complete", "--complete"}, "--complete: expected once, given twice"},
    };
    for (const Case& c : cases) {
        try {
            cli::Arguments arguments(c.words, kAccepted);
            ADD_FAILURE() << "accepted: " << c.words.front();
        } catch (const cli::UsageError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
}

} // namespace
