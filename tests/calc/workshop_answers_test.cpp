// SPDX-License-Identifier: GPL-3.0-or-later
// Exactness, thread-dial advice, fit length and indexing: the known answers
// of the workshop, and brute force against cross multiplication in integers.

#include "calc/chart.h"
#include "calc/exact_pitch.h"
#include "calc/fit_length.h"
#include "calc/rational.h"
#include "calc/thread_dial.h"
#include "calc/workshop_answers.h"

#include "test_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using calc::PitchUnit;
using calc::Rational;
using calc::ThreadDial;
constexpr PitchUnit MM = PitchUnit::Millimetres;
constexpr PitchUnit TPI = PitchUnit::ThreadsPerInch;

Rational Q(std::int64_t num, std::int64_t den) {
    return *calc::MakeRational(num, den);
}

Rational Decimal(double value) {
    return *calc::RationalOfShortestDecimal(value);
}

// Catches the thread on the same line each turn of the dial, or sooner.
bool EveryTurn(const calc::DialAdvice& advice, const ThreadDial& dial) {
    const auto turns = calc::SameLineAfterTurns(advice, dial);
    return advice.anyMoment || advice.everyLine < static_cast<std::uint64_t>(dial.lines) ||
           (turns && *turns == 1);
}

TEST(ThreadDial, TwoMillimetreScrewWithOneLine) {
    const Rational screw = Q(2, 1);
    const double everyTurn[] = {0.4, 0.5, 0.8, 1, 1.25, 2, 2.5};
    const double notEveryTurn[] = {0.3, 0.6, 0.7, 0.75, 1.5, 3};
    for (const double pitch : everyTurn) {
        SCOPED_TRACE(pitch);
        const auto advice = calc::AdviseDial(screw, Decimal(pitch), {40, 1});
        ASSERT_TRUE(advice);
        EXPECT_TRUE(EveryTurn(*advice, {40, 1}));
    }
    for (const double pitch : notEveryTurn) {
        SCOPED_TRACE(pitch);
        const auto forty = calc::AdviseDial(screw, Decimal(pitch), {40, 1});
        ASSERT_TRUE(forty);
        EXPECT_FALSE(EveryTurn(*forty, {40, 1}));
        EXPECT_TRUE(calc::ReversingIsSafer(*forty, {40, 1}));
        const auto fortyTwo = calc::AdviseDial(screw, Decimal(pitch), {42, 1});
        ASSERT_TRUE(fortyTwo);
        EXPECT_TRUE(EveryTurn(*fortyTwo, {42, 1}));
    }
    const auto seven = calc::AdviseDial(screw, Decimal(1.75), {42, 1});
    ASSERT_TRUE(seven);
    EXPECT_TRUE(EveryTurn(*seven, {42, 1}));
    // 0.4 divides the screw's pitch: any moment; 0.8 does not: every line, each turn.
    EXPECT_TRUE(calc::AdviseDial(screw, Decimal(0.4), {40, 1})->anyMoment);
    const auto eight = calc::AdviseDial(screw, Decimal(0.8), {40, 1});
    EXPECT_FALSE(eight->anyMoment);
    EXPECT_EQ(eight->everyLine, 1u);
    EXPECT_EQ(calc::SameLineAfterTurns(*eight, {40, 1}), 1u);
}

TEST(ThreadDial, EightTpiScrewWithSixteenTeethAndEightLines) {
    const Rational screw = *calc::Divide(calc::MillimetresPerInch, Q(8, 1));
    const ThreadDial dial{16, 8};
    const auto adviceFor = [&](double tpi) {
        return *calc::AdviseDial(screw, *calc::Divide(calc::MillimetresPerInch, Decimal(tpi)),
                                 dial);
    };
    for (const double tpi : {8.0, 16.0, 24.0, 32.0}) {
        EXPECT_TRUE(adviceFor(tpi).anyMoment) << tpi;
    }
    for (const double tpi : {12.0, 20.0, 28.0}) {
        EXPECT_EQ(adviceFor(tpi).everyLine, 1u) << tpi << " tpi: any line";
    }
    // A quarter inch holds 2.5 threads of 10 tpi: only every other line.
    EXPECT_EQ(adviceFor(10).everyLine, 2u);
    EXPECT_EQ(adviceFor(13).everyLine, 4u);
    EXPECT_FALSE(calc::SameLineAfterTurns(adviceFor(13), dial));
    EXPECT_FALSE(calc::ReversingIsSafer(adviceFor(13), dial));
    const calc::DialAdvice half = adviceFor(11.5);
    EXPECT_EQ(half.everyLine, 8u);
    EXPECT_EQ(calc::SameLineAfterTurns(half, dial), 1u);
    EXPECT_FALSE(calc::ReversingIsSafer(half, dial));
}

TEST(ThreadDial, MetricThreadOnAnInchScrewInTheChart) {
    // 1 mm on 16 tpi through 127 teeth: 5 turns of a 16-tooth dial read at one line.
    const std::vector<calc::ChartRow> rows = calc::MakeChart(
        calctest::FullGearSet(), {16, TPI}, {{"M6", 1, MM}}, calc::Threading{ThreadDial{16, 1}, 1});
    ASSERT_TRUE(rows[0].best && rows[0].answers.dial);
    EXPECT_EQ(rows[0].mark, calc::ChartMark::Exact);
    EXPECT_TRUE(rows[0].answers.exact);
    EXPECT_FALSE(rows[0].answers.fitLengthMm) << "any length";
    EXPECT_EQ(rows[0].answers.dial->everyLine, 5u);
    EXPECT_EQ(calc::SameLineAfterTurns(*rows[0].answers.dial, {16, 1}), 5u);
    EXPECT_TRUE(calc::ReversingIsSafer(*rows[0].answers.dial, {16, 1}));
    EXPECT_FALSE(
        calc::MakeChart(calctest::FullGearSet(), {16, TPI}, {{"M6", 1, MM}})[0].answers.dial)
        << "no dial, no advice";
}

// The reference: smallest j for which j lines of T * Pl / M are a whole
// number of both pitches, fractions cross-multiplied in 64 bits.
std::optional<std::uint64_t> ReferenceLines(Rational screw, Rational pitch, ThreadDial dial) {
    const auto sn = static_cast<std::int64_t>(screw.num), sd = static_cast<std::int64_t>(screw.den);
    const auto pn = static_cast<std::int64_t>(pitch.num), pd = static_cast<std::int64_t>(pitch.den);
    for (std::int64_t j = 1; j <= 20000; ++j) {
        const bool wholeScrewPitches = (j * dial.teeth) % dial.lines == 0;
        const bool wholeThreadPitches =
            (j * dial.teeth * sn * pd) % (std::int64_t{dial.lines} * sd * pn) == 0;
        if (wholeScrewPitches && wholeThreadPitches) {
            return static_cast<std::uint64_t>(j);
        }
    }
    return std::nullopt;
}

TEST(ThreadDial, AgreesWithTheSmallestWholeNumberOfLinesForEverySmallPitch) {
    const Rational screws[] = {Q(2, 1), Q(3, 1), Q(127, 40), Q(127, 80), Q(5, 2)};
    const ThreadDial dials[] = {{16, 1}, {16, 8}, {40, 1}, {42, 1}, {32, 4}, {20, 5}};
    int found = 0;
    for (const Rational& screw : screws) {
        for (const ThreadDial& dial : dials) {
            for (std::int64_t p = 1; p <= 40; ++p) {
                for (std::int64_t q = 1; q <= 30; ++q) {
                    const Rational pitch = Q(p, q);
                    const auto advice = calc::AdviseDial(screw, pitch, dial);
                    ASSERT_TRUE(advice);
                    const Rational turns = *calc::Divide(screw, pitch);
                    ASSERT_EQ(advice->anyMoment, turns.den == 1);
                    if (advice->anyMoment) {
                        continue;
                    }
                    const auto expected = ReferenceLines(screw, pitch, dial);
                    if (expected) {
                        ++found;
                        ASSERT_EQ(advice->everyLine, *expected)
                            << "pitch " << p << "/" << q << ", dial " << dial.teeth << "/"
                            << dial.lines;
                    } else {
                        ASSERT_GT(advice->everyLine, 20000u);
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 30000);
}

TEST(FitLength, KnownLengthsForMTenByOneAndAHalf) {
    EXPECT_DOUBLE_EQ(calc::FundamentalDeviationMm(1.5), 0.0315);
    EXPECT_NEAR(calc::FitLengthMm(1.5, 0.001), 18.2, 0.05);
    EXPECT_NEAR(calc::FitLengthMm(1.5, 0.00787), 2.3, 0.05);
    EXPECT_EQ(calc::FitLengthMm(1.5, 0.001), 0.0315 / (std::sqrt(3.0) * 0.001));
}

TEST(FitLength, OfATrainFromItsExactLeadError) {
    // 40-any-42 on 16 tpi cuts 1.5 mm * 127/126: the 63/50 stand-in for 127/100.
    const calc::ResultSlot train = calctest::Train(40, 0, 0, 42, 126.0 / 127);
    const calc::WorkshopAnswers answers =
        calc::AnswerTrain(train, {16, TPI}, calc::ThreadPitch{"M10", 1.5, MM}, {});
    EXPECT_FALSE(answers.exact);
    ASSERT_TRUE(answers.fitLengthMm);
    EXPECT_EQ(*answers.fitLengthMm, calc::FitLengthMm(1.5, 1.0 / 126));
    EXPECT_NEAR(*answers.fitLengthMm, 2.3, 0.05);
    EXPECT_FALSE(answers.dial);
    EXPECT_FALSE(answers.indexTeeth);
    // Without a wanted pitch there is no fit length.
    EXPECT_FALSE(calc::AnswerTrain(train, {16, TPI}, std::nullopt, {}).fitLengthMm);
}

TEST(MultiStart, LeadAndIndexing) {
    const calc::ThreadPitch m6{"M6", 1, MM};
    EXPECT_EQ(calc::LeadOfThread(m6, 2).pitch, 2);
    EXPECT_EQ(calc::LeadOfThread({"8tpi", 8, TPI}, 2).pitch, 4);
    EXPECT_EQ(calc::ExactLeadMm(m6, 3), Q(3, 1));
    EXPECT_EQ(calc::IndexTeeth(60, 2), 30);
    EXPECT_EQ(calc::IndexTeeth(60, 3), 20);
    EXPECT_FALSE(calc::IndexTeeth(63, 2));
    EXPECT_FALSE(calc::IndexTeeth(60, 1)) << "one start: nothing to index";
    EXPECT_FALSE(calc::IndexTeeth(60.5, 2));

    // A two-start M6 (lead 2 mm) on 16 tpi: the chart works on the lead.
    const std::vector<calc::ChartRow> rows =
        calc::MakeChart(calctest::FullGearSet(), {16, TPI}, {m6}, calc::Threading{std::nullopt, 2});
    ASSERT_TRUE(rows[0].best);
    EXPECT_EQ(rows[0].thread.pitch, 1) << "the row keeps the thread's pitch";
    EXPECT_EQ(rows[0].mark, calc::ChartMark::Exact);
    EXPECT_EQ(calc::ExactRealPitchMm(*rows[0].best, {16, TPI}), Q(2, 1));
    EXPECT_EQ(rows[0].answers.indexTeeth, calc::IndexTeeth(rows[0].best->A, 2));
}

// Exactness against cross multiplication: lengths as integer fractions of
// millimetres from the tables below, never through a decimal text.
struct Length {
    double number;
    PitchUnit unit;
    std::int64_t num, den; // the length in millimetres
};

TEST(ExactTrain, AgreesWithCrossMultiplicationOnEveryTrainOfSmallGears) {
    const Length screws[] = {{16, TPI, 127, 80}, {8, TPI, 127, 40}, {12.5, TPI, 254, 125},
                             {1.5, MM, 3, 2},    {2, MM, 2, 1},     {3, MM, 3, 1}};
    const Length pitches[] = {{1, MM, 1, 1},       {1.25, MM, 5, 4},      {0.75, MM, 3, 4},
                              {0.7, MM, 7, 10},    {1.75, MM, 7, 4},      {0.35, MM, 7, 20},
                              {8, TPI, 127, 40},   {11.5, TPI, 254, 115}, {13, TPI, 127, 65},
                              {20, TPI, 127, 100}, {19, TPI, 127, 95},    {4.5, TPI, 254, 45}};
    const double teeth[] = {0, 20, 25, 30, 40, 45, 50, 60, 63, 70, 100, 127};
    int exact = 0;
    for (const double A : teeth) {
        for (const double B : teeth) {
            for (const double C : teeth) {
                for (const double D : teeth) {
                    const bool twoGears = B == 0 && C == 0;
                    if (A == 0 || D == 0 || (!twoGears && (B == 0 || C == 0))) {
                        continue;
                    }
                    const auto a = static_cast<std::int64_t>(A);
                    const auto b = twoGears ? 1 : static_cast<std::int64_t>(B);
                    const auto c = twoGears ? 1 : static_cast<std::int64_t>(C);
                    const auto d = static_cast<std::int64_t>(D);
                    for (const Length& screw : screws) {
                        for (const Length& pitch : pitches) {
                            for (const int starts : {1, 2}) {
                                const bool expected = screw.num * a * c * pitch.den ==
                                                      starts * pitch.num * screw.den * b * d;
                                const bool actual = calc::IsExactTrain(
                                    calctest::Train(A, B, C, D, 0.5), {screw.number, screw.unit},
                                    {"", pitch.number, pitch.unit}, starts);
                                ASSERT_EQ(actual, expected)
                                    << A << "-" << B << "-" << C << "-" << D << " on "
                                    << screw.number << ", pitch " << pitch.number;
                                exact += actual ? 1 : 0;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(exact, 1000);
}

TEST(ExactTrain, NumbersTooLargeForFractionsFallBackToTheFloatingRule) {
    // 1e300 teeth: no fraction; Accuracy decides, within 1e-9.
    EXPECT_TRUE(calc::IsExactTrain(calctest::Train(1e300, 1e300, 40, 40, 1 + 5e-10), {16, TPI},
                                   {"", 16, TPI}, 1));
    EXPECT_FALSE(calc::IsExactTrain(calctest::Train(1e300, 1e300, 40, 40, 1 + 2e-9), {16, TPI},
                                    {"", 16, TPI}, 1));
    // With fractions, the floating Accuracy is not read at all.
    EXPECT_TRUE(
        calc::IsExactTrain(calctest::Train(40, 40, 40, 40, 0.5), {16, TPI}, {"", 16, TPI}, 1));
    EXPECT_FALSE(calc::IsExactTrain(calctest::Train(40, 40, 40, 40, 1.0), {16, TPI},
                                    {"", 16.0000001, TPI}, 1));
}

} // namespace
