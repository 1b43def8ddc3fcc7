// SPDX-License-Identifier: GPL-3.0-or-later
// A lathe edited and not saved in the lathe editor is asked about when the
// editor, the chart window or the main window is closed: save, let go, or go
// on editing. Without such edits every closing goes as it always did.

#include "chart_fixture.h"
#include "fresh_lathes_file.h"
#include "long_wait.h"

#include "settings/lathe_store.h"
#include "ui/chart/lathe_editor.h"
#include "ui/chart/lathe_form.h"
#include "ui/texts/lathe_editor_texts.h"
#include "ui/texts/lathe_messages.h"
#include "ui/window/vortan.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The English texts, to match the language that openEditorOnSmallLathe() chooses.
const ui::LatheEditorTexts& texts() {
    return ui::LatheEditorTextsFor(ui::Language::English);
}

settings::LatheProfile smallLathe() {
    settings::LatheProfile profile;
    profile.name = QStringLiteral("Small lathe");
    profile.leadScrew = {2, settings::ProfileLeadScrew::Unit::Millimetres};
    // The first gear, 20, is the one the tests retype as 21, so the stored number tells whether an
    // edit was saved.
    profile.gears = {20, 25, 30, 35, 40};
    return profile;
}

// The first single gear of the small lathe as the lathes file holds it.
double storedFirstGear() {
    settings::LatheProfile profile;
    // A new store object is asked, so the answer does not come from the editor or its form.
    EXPECT_EQ(settings::LatheStore().find(QStringLiteral("Small lathe"), profile),
              settings::LatheStoreFault::None);
    // No test expects -1, so a lathe without gears fails the comparison instead of reading an
    // empty list.
    return profile.gears.empty() ? -1 : profile.gears.front();
}

// The tests share one course: open the editor on a stored lathe, retype a gear, ask a window to
// close, answer the question, then compare windows, form and file.
class LatheEditorClosingTest : public ChartTest {
protected:
    // A fresh main window in English, the small lathe stored, the chart and
    // its editor open on it.
    void openEditorOnSmallLathe() {
        reopenWindow();
        choose(window().Option6);
        // Tests that loop come here several times, and an earlier round may have saved 21. The
        // file is removed so that each round starts from 20.
        QFile::remove(lathes_.path());
        // Stored before the chart and the editor open, so that the lathe is there when the editor
        // fills its list. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(settings::LatheStore().add(smallLathe()), settings::LatheStoreFault::None);
        openChart();
        click(chart().editLathes);
        ASSERT_TRUE(editor());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor(), LongWaitMilliseconds));
        ASSERT_EQ(editor()->lathes->currentItem()->text(), "Small lathe");
    }
    ui::LatheEditor* editor() { return chart().latheEditor(); }
    // Needs an open editor; the pointer is not checked here.
    ui::LatheForm& form() { return *editor()->form; }

    // The first gear's box retyped by key presses: an edit not saved.
    void editFirstGear(const QString& text) {
        QLineEdit* box = form().gears[0];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        // Without this a test of a question that does not appear could pass just because the
        // typing had no effect.
        ASSERT_TRUE(editor()->holdsUnsavedEdits());
    }
    // The chart closed by its title bar's close box, as a window manager does.
    void requestChartClose() {
        ASSERT_TRUE(chart().windowHandle());
        // Goes through the window's handle and not the widget, so that the close request arrives
        // as one from outside would.
        chart().windowHandle()->close();
        QApplication::processEvents();
    }
    // The open question, its text, then the answer clicked.
    QString answerQuestion(QMessageBox::StandardButton answer) { return answerMessage(answer); }
    // openedChart() is asked first, so that the answer is false, and chart() is not called, when
    // there is no chart.
    bool chartShown() { return openedChart() && chart().isVisible(); }
    bool editorShown() { return openedChart() && editor() && editor()->isVisible(); }

    FreshLathesFile lathes_;
};

// The same words are expected whichever window is closed.
QString question() {
    return texts().saveQuestion.arg("Small lathe");
}

TEST_F(LatheEditorClosingTest, ClosingTheChartWithEditsNotSavedAsksTheEditorsQuestion) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool closes;
        double stored;     // the first gear in the lathes file afterwards
        const char* shown; // and in the form
    };
    // Save and discard both close the chart but leave different numbers: save writes 21 to the
    // file, discard puts the form back to the stored 20.
    const Case cases[] = {
        {"cancel", QMessageBox::Cancel, false, 20, "21"},
        {"discard", QMessageBox::Discard, true, 20, "20"},
        {"save", QMessageBox::Save, true, 21, "21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openEditorOnSmallLathe();
        editFirstGear("21");
        requestChartClose();
        EXPECT_EQ(answerQuestion(c.answer), question());
        // One answer is enough: no second question or message may follow it.
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_EQ(chartShown(), !c.closes);
        EXPECT_EQ(editorShown(), !c.closes);
        EXPECT_EQ(storedFirstGear(), c.stored);
        // The form is read even after the chart has closed. Closing hides the windows and keeps
        // their objects.
        EXPECT_EQ(form().gears[0]->text(), c.shown);
        EXPECT_EQ(editor()->holdsUnsavedEdits(), !c.closes);
        if (!c.closes) {
            // After a cancel the user goes on editing, so the editor has to be the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor(), LongWaitMilliseconds))
                << "the editor is in front";
        }
        EXPECT_TRUE(window().isVisible());
    }
}

TEST_F(LatheEditorClosingTest, ASaveThatFailsIsSaidAndNothingCloses) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void()> meanwhile; // what happens before the answer
        QString message;
    };
    // The first save fails on the typed text, which is no number, the second in the store, since
    // the lathe is gone by the time of the answer.
    const Case cases[] = {
        {"a field that cannot be saved", "abc", [] {},
         texts().needsNumber.arg(texts().gear.arg(1))},
        {"the lathe deleted by another program", "21",
         [] {
             ASSERT_EQ(settings::LatheStore().remove(QStringLiteral("Small lathe")),
                       settings::LatheStoreFault::None);
         },
         ui::LatheStoreFaultMessage(ui::Language::English,
                                    settings::LatheStoreFault::NoSuchProfile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // By the chart's close box and by the main window's.
        for (const bool mainWindow : {false, true}) {
            SCOPED_TRACE(mainWindow ? "main window" : "chart");
            openEditorOnSmallLathe();
            editFirstGear(c.typed);
            if (mainWindow) {
                // The main window refuses to close while the question is open; the answer decides
                // later.
                EXPECT_FALSE(requestClose());
            } else {
                requestChartClose();
            }
            // Runs between question and answer, so the lathe is still there when the question is
            // asked.
            c.meanwhile();
            EXPECT_EQ(answerQuestion(QMessageBox::Save), question());
            // The question is followed by the reason of the failure as a message of its own.
            EXPECT_EQ(takeMessage(), c.message);
            EXPECT_TRUE(window().isVisible());
            EXPECT_TRUE(chartShown());
            EXPECT_TRUE(editorShown());
            EXPECT_EQ(form().gears[0]->text(), c.typed) << "the edits are kept";
            EXPECT_TRUE(editor()->holdsUnsavedEdits());
        }
    }
}

TEST_F(LatheEditorClosingTest, ClosingTheMainWindowWithEditsNotSavedAsksFirst) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        double stored;
    };
    // Cancel is not a case here because each round goes through it first.
    const Case cases[] = {
        {"discard", QMessageBox::Discard, 20},
        {"save", QMessageBox::Save, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openEditorOnSmallLathe();
        editFirstGear("21");
        // Cancel keeps the program running, every window as it was.
        EXPECT_FALSE(requestClose());
        EXPECT_EQ(answerQuestion(QMessageBox::Cancel), question());
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(chartShown());
        EXPECT_TRUE(editorShown());
        EXPECT_EQ(form().gears[0]->text(), "21");
        EXPECT_EQ(storedFirstGear(), 20);

        // After a cancel the edits are still unsaved, so the next request has to ask again.
        EXPECT_FALSE(requestClose());
        EXPECT_EQ(answerQuestion(c.answer), question());
        EXPECT_EQ(openMessage(), nullptr);
        // No further request is made: the answer itself completes the closing that was refused
        // above.
        EXPECT_FALSE(window().isVisible()) << "the main window closes once answered";
        EXPECT_FALSE(chartShown());
        EXPECT_FALSE(editorShown());
        EXPECT_EQ(storedFirstGear(), c.stored);
    }
}

TEST_F(LatheEditorClosingTest, ASecondClosingWhileAskedAsksOnceAndTheAnswerServesBoth) {
    openEditorOnSmallLathe();
    editFirstGear("21");
    requestChartClose();
    ASSERT_TRUE(openMessage());
    // The second request comes while the chart's question is still open, and it has to wait for
    // the same answer.
    EXPECT_FALSE(requestClose());
    int questions = 0;
    // openMessage() gives one box, so the visible message boxes are counted among the top-level
    // windows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        questions += qobject_cast<QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(answerQuestion(QMessageBox::Discard), question());
    EXPECT_EQ(openMessage(), nullptr);
    // The question came from closing the chart, yet its answer also lets the main window go.
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(chartShown());
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(storedFirstGear(), 20);
}

TEST_F(LatheEditorClosingTest, TheMainWindowGoneWithoutItsClosingAsksNothing) {
    // As when it ends at once: hidden by the program, then destroyed.
    openEditorOnSmallLathe();
    editFirstGear("21");
    // Hiding sends no close request, so there is no point at which a question could be put.
    window().hide();
    QApplication::processEvents();
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_FALSE(chartShown());
    // The chart is hidden along with the main window, but the form still holds the edit.
    EXPECT_EQ(form().gears[0]->text(), "21") << "nothing dropped meanwhile";
    reopenWindow();
    EXPECT_EQ(openMessage(), nullptr);
    // The edit is gone with the window: nothing was saved on the way.
    EXPECT_EQ(storedFirstGear(), 20);
}

TEST_F(LatheEditorClosingTest, TheEditorsOwnCloseButtonSavesOnSave) {
    openEditorOnSmallLathe();
    editFirstGear("21");
    click(editor()->closeButton);
    EXPECT_EQ(answerQuestion(QMessageBox::Save), question());
    EXPECT_EQ(openMessage(), nullptr);
    // This button closes the editor alone, unlike the close requests in the tests above.
    EXPECT_FALSE(editorShown());
    EXPECT_TRUE(chartShown()) << "the chart stays";
    EXPECT_EQ(storedFirstGear(), 21);
}

TEST_F(LatheEditorClosingTest, WithoutEditsNotSavedNothingIsAskedAndEveryWindowCloses) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    // The last two cases do have edits at first; undoing or saving them must end the need for a
    // question.
    const Case cases[] = {
        {"no chart", [] {}},
        {"no editor", [this] { openChart(); }},
        {"an editor without edits", [this] { openEditorOnSmallLathe(); }},
        {"edits undone",
         [this] {
             openEditorOnSmallLathe();
             editFirstGear("21");
             click(editor()->revert);
         }},
        {"edits saved",
         [this] {
             openEditorOnSmallLathe();
             editFirstGear("21");
             click(editor()->save);
         }},
    };
    // By the chart's close box, then by the main window's.
    for (const bool mainWindow : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(mainWindow ? "main window" : "chart");
            // The round before closed the chart or the main window, so each one starts with a new
            // window.
            reopenWindow();
            c.setUp();
            if (mainWindow) {
                // Accepted at once, in contrast to the refusal while edits are unsaved.
                EXPECT_TRUE(requestClose());
                EXPECT_FALSE(chartShown());
            } else if (openedChart()) {
                // Skipped in the case without a chart, where there is nothing to close and just
                // the absence of a message is checked.
                requestChartClose();
                EXPECT_FALSE(chartShown());
                EXPECT_TRUE(window().isVisible());
            }
            EXPECT_EQ(openMessage(), nullptr);
        }
    }
}

} // namespace
