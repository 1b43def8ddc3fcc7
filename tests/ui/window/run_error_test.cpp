// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that stop a calculation: a message names the kind of error, the table
// shows the cleared list with the red frame, and the window goes on working.

#include "window_fixture.h"

#include "ui/texts/language_texts.h"

#include <QApplication>
#include <QMessageBox>

#include <functional>

namespace {

enum class Kind { TypeMismatch, DivisionByZero, Overflow };

QString messageFor(const ui::MessageTexts& messages, Kind kind) {
    switch (kind) {
    case Kind::TypeMismatch:
        return messages.typeMismatch;
    case Kind::DivisionByZero:
        return messages.divisionByZero;
    case Kind::Overflow:
        return messages.overflow;
    }
    return {};
}

} // namespace

class RunErrorTest : public WindowTest {
protected:
    struct Case {
        const char* what;
        std::function<void()> input;
        Kind kind;
    };

    // A first run fills the table, so that clearing it shows.
    void runOnce() {
        calculate("1");
        ASSERT_TRUE(showsGreen());
        ASSERT_FALSE(rowIsEmpty(0));
    }

    void expectStoppedRun(Kind kind, const ui::MessageTexts& messages) {
        QMessageBox* box = openMessage();
        ASSERT_NE(box, nullptr) << "no message";
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->parentWidget(), &window());
        EXPECT_EQ(box->windowTitle(), messages.errorTitle);
        EXPECT_EQ(takeMessage(), messageFor(messages, kind));
        for (int r = 0; r < 9; ++r) {
            EXPECT_TRUE(rowIsEmpty(r)) << "row " << r;
        }
        EXPECT_EQ(window().ResultCount, 0);
        EXPECT_EQ(window().VScroll1->maximum(), 0);
        EXPECT_EQ(window().VScroll1->value(), 0);
        EXPECT_TRUE(showsRed());
    }
};

TEST_F(RunErrorTest, EveryInputThatStopsARunIsReported) {
    const std::string digits400(400, '9');
    const Case cases[] = {
        {"vmm not a number", [this] { type(window().vmm, "abc"); }, Kind::TypeMismatch},
        {"vmm empty", [this] { type(window().vmm, ""); }, Kind::TypeMismatch},
        {"vtpi empty with custom tpi",
         [this] {
             choose(window().Tpi6);
             type(window().vtpi, "");
         },
         Kind::DivisionByZero},
        {"vtpi not a number with custom tpi",
         [this] {
             choose(window().Tpi6);
             type(window().vtpi, "abc");
         },
         Kind::DivisionByZero},
        {"vtpi zero with custom tpi",
         [this] {
             choose(window().Tpi6);
             type(window().vtpi, "0");
         },
         Kind::DivisionByZero},
        {"pitch not a number", [this] { type(window().Pitch, "abc"); }, Kind::TypeMismatch},
        {"pitch a single blank, inch",
         [this] {
             choose(window().Impe);
             type(window().Pitch, " ");
         },
         Kind::TypeMismatch},
        {"metric pitch zero", [this] { type(window().Pitch, "0"); }, Kind::DivisionByZero},
        {"vmm zero", [this] { type(window().vmm, "0"); }, Kind::DivisionByZero},
        {"gear too large for a number",
         [this, &digits400] {
             click(window().Mod_gear);
             type(window().Gear_set[20], QString::fromStdString(digits400));
         },
         Kind::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopenWindow();
        runOnce();
        c.input();
        click(window().Calcul);
        expectStoppedRun(c.kind, ui::FrenchMessages());
    }
}

TEST_F(RunErrorTest, TheMessageSpeaksTheCurrentLanguage) {
    runOnce();
    choose(window().Option6);
    type(window().Pitch, "abc");
    click(window().Calcul);
    expectStoppedRun(Kind::TypeMismatch, ui::EnglishMessages());

    choose(window().Option1);
    type(window().Pitch, "0");
    click(window().Calcul);
    expectStoppedRun(Kind::DivisionByZero, ui::GermanMessages());
}

TEST_F(RunErrorTest, TheWindowGoesOnWorkingAfterAnError) {
    runOnce();
    type(window().vmm, "x");
    click(window().Calcul);
    takeMessage();
    type(window().vmm, "1.5");
    click(window().Calcul);
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(row(0)[1], "40");
}

TEST_F(RunErrorTest, ThePitchesThatGiveNoTrainAreNoError) {
    struct NoTrain {
        bool inch;
        const char* pitch;
    };
    for (const NoTrain c : {NoTrain{true, "0"}, NoTrain{true, "-25.4"}, NoTrain{false, "-1"}}) {
        SCOPED_TRACE(c.pitch);
        runOnce();
        choose(c.inch ? window().Impe : window().Metr);
        calculate(QString::fromLatin1(c.pitch));
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_TRUE(showsGreen());
        EXPECT_EQ(window().ResultCount, 0);
        EXPECT_TRUE(rowIsEmpty(0));
        choose(window().Metr);
    }
}

TEST_F(RunErrorTest, TheFixedLeadScrewReadsNeitherValueBox) {
    window().tpi->select(); // as the start-up restore does: it cannot be clicked
    type(window().vmm, "abc");
    type(window().vtpi, "");
    calculate("1");
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(window().LeadPitchInch, 0.0625);
    EXPECT_TRUE(showsGreen());
}

TEST_F(RunErrorTest, ARunStoppedInTheSearchHasItsBandSet) {
    type(window().vmm, "0");
    calculate("1");
    EXPECT_EQ(takeMessage(), ui::FrenchMessages().divisionByZero);
    EXPECT_EQ(window().TargetTpi, 25.4);
    EXPECT_EQ(window().LowBound, 25.145999999999997);
    EXPECT_EQ(window().HighBound, 25.654);
    EXPECT_EQ(window().LeadPitchInch, 0);
}

TEST_F(RunErrorTest, AnOverflowingBandLeavesTheHighBoundOfTheRunBefore) {
    calculate("1");
    ASSERT_EQ(window().HighBound, 25.654);
    choose(window().Impe);
    type(window().Pitch, "1.79e308"); // TargetTpi * 1.01 overflows
    click(window().Calcul);
    EXPECT_EQ(takeMessage(), ui::FrenchMessages().overflow);
    EXPECT_EQ(window().TargetTpi, 1.79e308);
    EXPECT_EQ(window().LowBound, 1.79e308 * 0.99);
    EXPECT_EQ(window().HighBound, 25.654);
    EXPECT_EQ(window().ResultCount, 0);
    EXPECT_TRUE(showsRed());
}
