// SPDX-License-Identifier: GPL-3.0-or-later
// The lathe editor, opened from the chart window: profiles added, duplicated,
// renamed and deleted (after a question) in the real lathes file, every field
// checked as it is typed, the main window's gears saved as a lathe and a
// lathe's gears and lead screw put into the main window.

#include "chart_fixture.h"
#include "fresh_lathes_file.h"
#include "long_wait.h"

#include "settings/lathe_json.h"
#include "settings/lathe_store.h"
#include "ui/chart/lathe_choice.h"
#include "ui/chart/lathe_editor.h"
#include "ui/chart/lathe_form.h"
#include "ui/texts/lathe_editor_texts.h"
#include "ui/texts/lathe_messages.h"
#include "ui/window/vortan.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Expected wording comes from the same table the editor uses, in the language that SetUp chooses,
// so a changed phrase needs no change in the tests.
const ui::LatheEditorTexts& texts() {
    return ui::LatheEditorTextsFor(ui::Language::English);
}

// The names of the profiles that the lathes file holds, in its order.
QStringList storedNames() {
    // A store made for this call reads the file, so the tests compare what was written there and
    // not what the editor's widgets show.
    const settings::LatheListing listing = settings::LatheStore().load();
    // EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns one. After a fault the names read so far still go back to the caller.
    EXPECT_EQ(listing.fault, settings::LatheStoreFault::None);
    QStringList names;
    for (const settings::LatheProfile& profile : listing.profiles) {
        names << profile.name;
    }
    return names;
}

settings::LatheProfile storedProfile(const QString& name) {
    settings::LatheProfile profile;
    EXPECT_EQ(settings::LatheStore().find(name, profile), settings::LatheStoreFault::None)
        << name.toStdString();
    return profile;
}

// The mark is read from the Base colour of the field's palette, the background of a text box. A
// form that marked its faults in another way would make this answer false for a faulty field.
bool markedFaulty(const QWidget* field) {
    return field->palette().color(QPalette::Base) == ui::LatheForm::FaultyField;
}

// Fixture for the tests below: it drives the real widgets by clicks and key presses, then checks
// the form, the lathes file and the chart's choice. Call openEditor before editor(), form() and
// the helpers built on them, since these dereference what the chart holds.
class LatheEditorTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // Chosen before the chart and the editor open, so that their texts match the English ones
        // that texts() gives.
        choose(window().Option6); // English
    }

    // Opens the chart, then the editor by the chart's button.
    ui::LatheEditor& openEditor() {
        openChart();
        click(chart().editLathes);
        ui::LatheEditor* editor = chart().latheEditor();
        EXPECT_TRUE(editor);
        // Clicks and key presses are sent next, so the window has to be on the screen first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor, LongWaitMilliseconds));
        return *editor;
    }
    ui::LatheEditor& editor() { return *chart().latheEditor(); }
    ui::LatheForm& form() { return *editor().form; }

    // Replaces a box's text by key presses; an empty text deletes it.
    void retype(QLineEdit* box, const QString& text) {
        // Ctrl+A selects the old text and the first key typed replaces it. The box passes through
        // each step on the way: "127" is seen as "1", "12" and "127". Unlike setText, key presses
        // also emit the textEdited signal.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty text sends no key at all and would leave the selected text in place,
        // hence the Backspace.
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, text);
        }
    }
    // Clicks on a profile of the editor's list.
    void chooseProfile(int row) {
        QListWidget* list = editor().lathes;
        // The item's rectangle is in the coordinates of the viewport, so the click goes to the
        // viewport and not to the list itself.
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        // Fails too when the list is disabled, as it is while the form holds edits not saved. An
        // ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_EQ(list->currentRow(), row);
    }
    // The rename question: the new name typed in, then OK.
    void answerRename(const QString& name) {
        QInputDialog* dialog = nullptr;
        // A dialog is a top-level widget even when it has a parent, so it is found here. Hidden
        // ones are passed over, as a dialog closed earlier may still await its deletion.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QInputDialog*>(widget); open && open->isVisible()) {
                dialog = open;
            }
        }
        ASSERT_TRUE(dialog) << "no question for the new name";
        auto* box = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(box);
        retype(box, name);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        QApplication::processEvents();
    }
    // The open question (delete, discard), its text, then the answer clicked:
    // the box is gone then.
    QString answerQuestion(QMessageBox::StandardButton answer) {
        const QString text = answerMessage(answer);
        // This also catches a further message brought up by the answer, so an answer that leads to
        // another box needs other handling.
        EXPECT_EQ(openMessage(), nullptr);
        return text;
    }
    // The import or export dialog, which opens in the documents folder: the
    // file's name typed in, then its button.
    void answerFileDialog(const char* name, const QString& path,
                          QDialogButtonBox::StandardButton button) {
        QFileDialog* dialog = nullptr;
        // The name is the dialog's object name, which tells import from export. When none of that
        // name is visible the pointer stays null and the check below fails.
        for (QFileDialog* d : editor().findChildren<QFileDialog*>(name)) {
            dialog = d->isVisible() ? d : dialog; // not one closed before, deleted later
        }
        ASSERT_TRUE(dialog) << "no file dialog " << name;
        // These are object names inside Qt's own widget dialog. A native dialog of the platform
        // has no such children, so the test can run only where Qt draws the dialog.
        auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_TRUE(nameBox && buttons) << "not the toolkit's own dialog";
        typeText(nameBox, path);
        // The dialog has found the file: its model looks on another thread.
        QPushButton* accept = buttons->button(button);
        // The wait keeps handling events, so the result of the other thread can arrive. A click on
        // the button while it is disabled would do nothing.
        ASSERT_TRUE(
            QTest::qWaitFor([accept] { return accept->isEnabled(); }, LongWaitMilliseconds));
        // QPointer turns null when the dialog is deleted, so the check after the click does not
        // touch a freed object. Deleted and merely hidden both count as closed.
        const QPointer<QFileDialog> shown = dialog; // it goes once closed
        QTest::mouseClick(accept, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(!shown || !shown->isVisible());
    }
    // The lathe choice of the chart: its entries after the main window's gears.
    QStringList chartLathes() {
        QStringList names;
        for (int i = 1; i < chart().lathe->count(); ++i) {
            names << chart().lathe->itemText(i);
        }
        return names;
    }
    // Saves a picture of the editor beside the test's program.
    void savePicture(const QString& name) {
        // Pending layout and repaint events run first, so the picture shows the state that the
        // test has just made.
        QApplication::processEvents();
        const QPixmap picture = editor().grab();
        ASSERT_FALSE(picture.isNull());
        // The macro must be a quoted string literal, as it is joined to "/" at compile time. The
        // folder has to exist, since saving a picture creates none.
        const QString path = QStringLiteral(VORTAN_SCREENSHOT_DIR "/") + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }

    // As a member it is constructed after the ChartTest part but before SetUp runs, so it is in
    // place before a test body touches the store. Its path is where the unreadable file is planted
    // in the last test.
    FreshLathesFile lathesFile_;
};

TEST_F(LatheEditorTest, ProfilesAreAddedDuplicatedRenamedAndDeletedAfterAQuestion) {
    ui::LatheEditor& e = openEditor();
    EXPECT_EQ(e.windowTitle(), texts().title);
    EXPECT_EQ(e.lathes->count(), 0);
    EXPECT_FALSE(e.form->isEnabled());
    EXPECT_FALSE(e.duplicate->isEnabled());
    EXPECT_FALSE(e.remove->isEnabled());

    click(e.add);
    // Add writes the new lathe to the file at once, with no click on Save.
    EXPECT_EQ(storedNames(), QStringList{texts().newName});
    EXPECT_EQ(e.lathes->currentItem()->text(), texts().newName);
    EXPECT_EQ(form().name->text(), texts().newName);
    EXPECT_TRUE(form().isEnabled());
    EXPECT_EQ(chartLathes(), QStringList{texts().newName}) << "the chart's choice follows";
    // A second one gets a name of its own.
    click(e.add);
    EXPECT_EQ(storedNames(), (QStringList{texts().newName, texts().newName + " 2"}));

    // Choosing the first row makes the copy take its name from the plain new name and not from the
    // one ending in " 2".
    chooseProfile(0);
    click(e.duplicate);
    const QString copy = texts().copyName.arg(texts().newName);
    // Only the presence of the copy is checked, so its place in the file's order is left open.
    EXPECT_TRUE(storedNames().contains(copy));
    EXPECT_EQ(e.lathes->currentItem()->text(), copy);
    EXPECT_EQ(storedProfile(copy).geometry, storedProfile(texts().newName).geometry);

    // Rename acts on the current lathe, which is the copy that Duplicate has just selected.
    click(e.rename);
    answerRename("Myford ML7");
    EXPECT_FALSE(storedNames().contains(copy));
    EXPECT_TRUE(storedNames().contains("Myford ML7"));
    EXPECT_EQ(e.lathes->currentItem()->text(), "Myford ML7");
    EXPECT_TRUE(chartLathes().contains("Myford ML7"));

    // A name that another lathe has is refused, and nothing changes.
    const QStringList before = storedNames();
    click(e.rename);
    answerRename(texts().newName);
    EXPECT_EQ(takeMessage(), ui::LatheStoreFaultMessage(ui::Language::English,
                                                        settings::LatheStoreFault::NameTaken));
    EXPECT_EQ(storedNames(), before);

    // Deleting asks first; No keeps the lathe.
    click(e.remove);
    // The helper clicks the answer while the comparison is being evaluated, so the names read on
    // the next line are those after the No.
    EXPECT_EQ(answerQuestion(QMessageBox::No), texts().deleteQuestion.arg("Myford ML7"));
    EXPECT_EQ(storedNames(), before);
    click(e.remove);
    EXPECT_EQ(answerQuestion(QMessageBox::Yes), texts().deleteQuestion.arg("Myford ML7"));
    EXPECT_FALSE(storedNames().contains("Myford ML7"));
    // The two lathes added at the start remain.
    EXPECT_EQ(storedNames().size(), 2);
    EXPECT_FALSE(chartLathes().contains("Myford ML7"));
}

TEST_F(LatheEditorTest, EveryFieldIsCheckedAsItIsTypedAndSavedWhenAllAreRight) {
    ui::LatheEditor& e = openEditor();
    // Two lathes are needed: the first is edited, the second holds the name ending in " 2" that a
    // case below runs into.
    click(e.add);
    click(e.add);
    chooseProfile(0);
    ui::LatheForm& f = form();
    EXPECT_TRUE(f.fault->text().isEmpty());
    EXPECT_FALSE(e.save->isEnabled()) << "nothing to save yet";

    retype(f.name, "Small lathe");
    retype(f.leadPitch, "2");
    const char* const gears[] = {"20", "25", "30", "35", "40", "45", "50", "55", "60", "127"};
    // The boxes are filled in the order in which the saved gears are compared further down. Boxes
    // left empty add no gear, so exactly these ten are expected.
    for (std::size_t i = 0; i < std::size(gears); ++i) {
        retype(f.gears[i], gears[i]);
    }
    // The combo boxes go in twos: 0 and 1 are the two gears of the first pair and are saved as
    // {20, 40}.
    retype(f.combos[0], "20");
    retype(f.combos[1], "40");
    retype(f.shaftClearance, "12");
    retype(f.longestCentres, "95");
    EXPECT_TRUE(f.fault->text().isEmpty()) << f.fault->text().toStdString();
    EXPECT_TRUE(e.save->isEnabled());
    EXPECT_FALSE(e.lathes->isEnabled()) << "the list waits for the edits";
    EXPECT_FALSE(e.add->isEnabled());

    // Each kind of fault, as it is typed: the field marked and named, no saving.
    const struct {
        // The cases run from a letter O in "4O" and a minus sign to blank and taken names. A combo
        // box emptied alone is a fault because its partner still holds 20, whereas a pair emptied
        // on both sides is accepted in the next test.
        QLineEdit* field;
        // 1 followed by 310 zeros is 1e310, above the largest double of about 1.8e308, so it is
        // refused as a number. With 308 zeros it is still a double, but its double, 2e308, is not.
        QString text;
        // The texts count from one: gears[4] is named gear 5, and combos[1] is gear 2 of pair 1.
        QString fault;
    } cases[] = {
        {f.gears[4], "4O", texts().needsNumber.arg(texts().gear.arg(5))},
        {f.gears[4], "-40", texts().needsNumber.arg(texts().gear.arg(5))},
        {f.combos[1], "", texts().needsNumber.arg(texts().comboGear.arg(1).arg(2))},
        {f.leadPitch, "0", texts().needsNumber.arg(texts().leadScrewPitch)},
        {f.module, "", texts().needsNumber.arg(texts().module)},
        {f.largestDiameter, "x", texts().needsNumber.arg(texts().largestDiameter)},
        {f.name, "  ", texts().needsName.arg(texts().name)},
        {f.name, texts().newName + " 2", texts().nameTaken.arg(texts().name)},
        {f.axisDistance, "1" + QString(310, u'0'), texts().needsNumber.arg(texts().axisDistance)},
        // Twice this distance overflows: too large for the bounds in teeth.
        {f.axisDistance, "1" + QString(308, u'0'), texts().tooLarge.arg(texts().axisDistance)},
    };
    for (const auto& c : cases) {
        // Kept before the faulty text goes in and typed back afterwards, so the faults do not add
        // up and each case starts from a form with none.
        const QString kept = c.field->text();
        retype(c.field, c.text);
        EXPECT_EQ(f.fault->text(), c.fault) << c.text.toStdString();
        EXPECT_FALSE(e.save->isEnabled()) << c.text.toStdString();
        EXPECT_FALSE(e.useInMain->isEnabled()) << c.text.toStdString();
        EXPECT_TRUE(markedFaulty(c.field)) << c.text.toStdString();
        EXPECT_EQ(c.field->toolTip(), c.fault);
        retype(c.field, kept);
        EXPECT_FALSE(markedFaulty(c.field));
        EXPECT_TRUE(f.fault->text().isEmpty()) << f.fault->text().toStdString();
    }
    // Two faults at once: both marked, the first in the form named.
    retype(f.gears[2], "abc");
    retype(f.shortestCentres, "");
    EXPECT_TRUE(markedFaulty(f.gears[2]));
    EXPECT_TRUE(markedFaulty(f.shortestCentres));
    EXPECT_EQ(f.fault->text(), texts().needsNumber.arg(texts().gear.arg(3)));
    savePicture(QStringLiteral("lathe-editor-fault.png"));
    retype(f.gears[2], "30");
    EXPECT_EQ(f.fault->text(), texts().needsNumber.arg(texts().shortestCentres));
    // 34.5 is the default value, so the geometry expected below differs from a default one in just
    // two fields.
    retype(f.shortestCentres, "34.5");

    // The dial and the unit are chosen; then everything is saved to the file.
    f.dialTeeth->setFocus();
    QTest::keyClick(f.dialTeeth, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.dialTeeth, "16");
    QTest::keyClick(f.dialLines, Qt::Key_A, Qt::ControlModifier);
    f.dialLines->setFocus();
    QTest::keyClick(f.dialLines, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.dialLines, "8");
    // A click on a disabled button would do nothing, and the checks of the file would then fail
    // with a less clear message.
    ASSERT_TRUE(e.save->isEnabled());
    click(e.save);
    const settings::LatheProfile saved = storedProfile("Small lathe");
    EXPECT_EQ(saved.leadScrew,
              (settings::ProfileLeadScrew{2, settings::ProfileLeadScrew::Unit::Millimetres}));
    EXPECT_EQ(saved.gears, (std::vector<double>{20, 25, 30, 35, 40, 45, 50, 55, 60, 127}));
    EXPECT_EQ(saved.combos, (std::vector<std::array<double, 2>>{{20, 40}}));
    EXPECT_EQ(saved.dial, (settings::ProfileDial{16, 8}));
    // Starts from the defaults and changes the two values typed above, so this also shows that the
    // untouched fields were saved unchanged.
    settings::ProfileGeometry geometry;
    geometry.shaftClearance = 12;
    geometry.longestCentres = 95;
    EXPECT_EQ(saved.geometry, geometry);
    // A new name typed in the form replaces the old entry; it does not add a second lathe.
    EXPECT_FALSE(storedNames().contains(texts().newName)) << "saved under its new name";
    EXPECT_FALSE(e.save->isEnabled());
    EXPECT_TRUE(e.lathes->isEnabled());
    EXPECT_TRUE(chartLathes().contains("Small lathe"));
    savePicture(QStringLiteral("lathe-editor.png"));

    // Edits undone give the stored profile back.
    retype(f.gears[0], "21");
    EXPECT_TRUE(e.revert->isEnabled());
    // Revert puts 20 back where 21 was typed, and the file still equals the profile saved before.
    click(e.revert);
    EXPECT_EQ(f.gears[0]->text(), "20");
    EXPECT_FALSE(e.save->isEnabled());
    EXPECT_EQ(storedProfile("Small lathe"), saved);

    // Closing with edits not saved asks first; Cancel keeps them, Discard
    // lets them go.
    retype(f.gears[1], "26");
    click(e.closeButton);
    EXPECT_EQ(answerQuestion(QMessageBox::Cancel), texts().saveQuestion.arg("Small lathe"));
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(f.gears[1]->text(), "26");
    click(e.closeButton);
    EXPECT_EQ(answerQuestion(QMessageBox::Discard), texts().saveQuestion.arg("Small lathe"));
    // Closing hides the editor and does not delete it, so e stays usable here and after the
    // chart's button shows it again. Discard has also put the form back, from 26 to 25.
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(f.gears[1]->text(), "25");
    EXPECT_EQ(storedProfile("Small lathe"), saved);
    // Opened again, it is as it was left.
    click(chart().editLathes);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.lathes->currentItem()->text(), "Small lathe");
}

TEST_F(LatheEditorTest, TheMainWindowsGearsBecomeALatheAndALathesGearsGoBack) {
    // The main window has 32 gear boxes: 0 to 23 are single gears, 24 to 31 are four pairs. They
    // must be filled before the click that makes a lathe of them.
    typeGearList(FullGearSet);
    type(window().vmm, "1.5");
    ui::LatheEditor& e = openEditor();
    click(e.fromMain);
    const QString name = ui::MainWindowGearsText(ui::Language::English);
    ASSERT_EQ(storedNames(), QStringList{name});
    settings::LatheProfile profile = storedProfile(name);
    EXPECT_EQ(profile.leadScrew,
              (settings::ProfileLeadScrew{1.5, settings::ProfileLeadScrew::Unit::Millimetres}));
    std::vector<double> singles;
    for (std::size_t i = 0; i < 24; ++i) {
        singles.push_back(QString(FullGearSet[i]).toDouble());
    }
    EXPECT_EQ(profile.gears, singles);
    // Boxes 24 to 31 taken two at a time: 24 and 25 give {20, 40}, 30 and 31 give {45, 90}.
    EXPECT_EQ(profile.combos,
              (std::vector<std::array<double, 2>>{{20, 40}, {30, 60}, {35, 70}, {45, 90}}));
    EXPECT_EQ(form().name->text(), name);

    // The form's gears and lead screw into the main window, as if typed there.
    ui::LatheForm& f = form();
    // None of these edits is saved, so what reaches the main window can come only from the form.
    retype(f.gears[0], "21");
    for (std::size_t i = 12; i < f.gears.size(); ++i) {
        retype(f.gears[i], "");
    }
    // Both gears of the fourth pair are emptied, as one left alone would be a fault and keep the
    // button disabled.
    retype(f.combos[6], "");
    retype(f.combos[7], "");
    f.leadUnit->setFocus();
    // End picks the last entry of the list, threads per inch; Home, further down, goes back to
    // millimetres.
    QTest::keyClick(f.leadUnit, Qt::Key_End);
    retype(f.leadPitch, "8");
    ASSERT_TRUE(e.useInMain->isEnabled());
    click(e.useInMain);
    EXPECT_EQ(window().Gear_set[0]->text(), "21");
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(window().Gear_set[i]->text(), FullGearSet[i]) << i;
    }
    // Empty boxes of the form arrive as "0", so that old gears do not stay behind in the main
    // window.
    for (std::size_t i = 12; i < 24; ++i) {
        EXPECT_EQ(window().Gear_set[i]->text(), "0") << i;
    }
    for (std::size_t i = 24; i < 30; ++i) {
        EXPECT_EQ(window().Gear_set[i]->text(), FullGearSet[i]) << i;
    }
    // Combo boxes 6 and 7 of the form match boxes 24 + 6 and 24 + 7 here.
    EXPECT_EQ(window().Gear_set[30]->text(), "0");
    EXPECT_EQ(window().Gear_set[31]->text(), "0");
    EXPECT_TRUE(window().Tpi6->value());
    EXPECT_EQ(window().vtpi->text(), "8");
    EXPECT_EQ(window().LSP_CHOIX->caption(), "3") << "the unit's code, as a click records it";
    // The chart of the main window's gears follows what was put there.
    waitForChart();
    EXPECT_EQ(chart().lathe->currentIndex(), 0);
    // Events still queued after the first wait may start another calculation, so they are run and
    // the chart is waited for again.
    QApplication::processEvents();
    waitForChart();
    EXPECT_TRUE(chart().machine->text().contains("21")) << chart().machine->text().toStdString();
    // Unsaved: the file still holds the lathe as it was.
    EXPECT_EQ(storedProfile(name), profile);

    // Back to a millimetre screw.
    f.leadUnit->setFocus();
    QTest::keyClick(f.leadUnit, Qt::Key_Home);
    retype(f.leadPitch, "2.5");
    click(e.useInMain);
    EXPECT_TRUE(window().mm->value());
    EXPECT_EQ(window().vmm->text(), "2.5");
}

TEST_F(LatheEditorTest, AProfileIsImportedFromAFileOnlyWhenEveryFieldIsRight) {
    settings::LatheProfile shared;
    shared.name = "Shared lathe";
    shared.leadScrew = {8, settings::ProfileLeadScrew::Unit::ThreadsPerInch};
    shared.gears = {20, 30, 40, 50, 60, 127};
    shared.combos = {{20, 40}};
    shared.dial = settings::ProfileDial{16, 8};
    shared.geometry.largestDiameter = 130;
    // These bytes serve twice: as the file to import and, at the end, as what the export must
    // reproduce byte for byte.
    const QByteArray good = settings::writeProfileJson(shared);
    settings::LatheProfile crowded = shared;
    // 25 gears, one more than the 24 single boxes of the main window.
    crowded.gears.assign(25, 40);
    QByteArray flat = good;
    // This relies on the writer's exact spacing and on the module of 1 that the profile has by
    // default. If either changed, nothing would be replaced and the check of the fault's field
    // below would fail.
    flat.replace("\"module\": 1", "\"module\": 0");
    QByteArray foreign = good;
    foreign.replace("vortan-lathe", "other-lathe");
    const struct {
        const char* file;
        QByteArray bytes;
        QString field; // the field that the message names
    } refused[] = {
        {"flat.json", flat, "geometry.module"},
        {"crowded.json", settings::writeProfileJson(crowded), "gears"},
        {"foreign.json", foreign, "format"},
    };
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Creates the documents folder itself when it is missing; the files are written there, and the
    // dialog is given their bare names.
    ASSERT_TRUE(folder.mkpath("."));
    ui::LatheEditor& e = openEditor();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the bytes to the disk before the editor reads the file.
        file.close();
        const settings::ProfileFault fault = settings::readProfileJson(c.bytes).fault;
        // The expected message is built from the reader's own fault, so the field is pinned here;
        // otherwise the test would accept a refusal for the wrong reason.
        ASSERT_EQ(fault.field, c.field);
        click(e.importFile);
        answerFileDialog("importDialog", c.file, QDialogButtonBox::Open);
        EXPECT_EQ(takeMessage(), ui::ProfileFaultMessage(ui::Language::English, fault));
        EXPECT_TRUE(storedNames().isEmpty()) << "nothing imported";
    }

    const QString goodPath = folder.filePath("shared.json");
    {
        // The block ends the life of this object, which closes and flushes the file before the
        // import.
        QFile file(goodPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(good);
    }
    click(e.importFile);
    answerFileDialog("importDialog", "shared.json", QDialogButtonBox::Open);
    EXPECT_EQ(takeMessage(), texts().imported.arg("Shared lathe"));
    EXPECT_EQ(storedProfile("Shared lathe"), shared);
    EXPECT_EQ(e.lathes->currentItem()->text(), "Shared lathe");
    EXPECT_EQ(form().leadUnit->currentIndex(), 1);
    EXPECT_EQ(form().largestDiameter->text(), "130");
    EXPECT_TRUE(chartLathes().contains("Shared lathe"));
    // The same name again is refused; the stored one stays.
    click(e.importFile);
    answerFileDialog("importDialog", "shared.json", QDialogButtonBox::Open);
    EXPECT_EQ(takeMessage(), ui::LatheStoreFaultMessage(ui::Language::English,
                                                        settings::LatheStoreFault::NameTaken));
    EXPECT_EQ(storedNames(), QStringList{"Shared lathe"});

    // And out again: the same file as the one shared.
    const QString exported = folder.filePath("again.json");
    click(e.exportFile);
    // A file left by an earlier run would bring up a question about overwriting, which nothing
    // here answers. A missing file is no error.
    QFile::remove(exported);
    answerFileDialog("exportDialog", "again.json", QDialogButtonBox::Save);
    EXPECT_EQ(takeMessage(), texts().exported.arg(QDir::toNativeSeparators(exported)));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
}

TEST_F(LatheEditorTest, TheChartFollowsAnEditOfItsChosenLathe) {
    settings::LatheProfile profile;
    profile.name = "Small lathe";
    profile.gears = {20, 30, 40, 50, 60};
    // Stored before the chart opens, so it is in the choice from the start, one step below the
    // main window's gears.
    ASSERT_EQ(settings::LatheStore().add(profile), settings::LatheStoreFault::None);
    ui::LatheEditor& e = openEditor();
    QComboBox* lathe = chart().lathe;
    lathe->setFocus();
    QTest::keyClick(lathe, Qt::Key_Down);
    ASSERT_EQ(lathe->currentText(), "Small lathe");
    waitForChart();
    EXPECT_TRUE(chart().machine->text().contains("20 30 40 50 60"))
        << chart().machine->text().toStdString();

    // Box 5 is the first empty one after the five gears, so the list grows to six.
    retype(form().gears[5], "127");
    click(e.save);
    waitForChart();
    EXPECT_EQ(chart().lathe->currentText(), "Small lathe");
    EXPECT_TRUE(chart().machine->text().contains("20 30 40 50 60 127"))
        << chart().machine->text().toStdString();
    // Renamed, it stays the chart's lathe.
    retype(form().name, "Smaller lathe");
    click(e.save);
    waitForChart();
    EXPECT_EQ(chart().lathe->currentText(), "Smaller lathe");
}

TEST_F(LatheEditorTest, NumbersAreWrittenAndReadInTheUsersLocale) {
    // Set before the windows open, so that the numbers they write on opening already use the
    // comma.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    settings::LatheProfile profile;
    profile.name = "Drehbank";
    profile.leadScrew = {1.5, settings::ProfileLeadScrew::Unit::Millimetres};
    ASSERT_EQ(settings::LatheStore().add(profile), settings::LatheStoreFault::None);
    type(window().vmm, "1,5"); // the main window's screw, for the chart that opens
    ui::LatheEditor& e = openEditor();
    // No row was clicked: the editor selects the stored lathe as it opens.
    EXPECT_EQ(form().leadPitch->text(), "1,5");
    EXPECT_EQ(form().shortestCentres->text(), "34,5");
    // In German the period groups thousands, and here it stands in the wrong place, so the text is
    // refused and not read as 95.
    retype(form().shaftClearance, "9.5"); // a period is no German decimal
    EXPECT_TRUE(markedFaulty(form().shaftClearance));
    retype(form().shaftClearance, "9,5");
    EXPECT_TRUE(form().fault->text().isEmpty());
    click(e.save);
    EXPECT_EQ(storedProfile("Drehbank").geometry.shaftClearance, 9.5);
}

TEST_F(LatheEditorTest, EveryButtonHasAMnemonicOfItsOwnInEveryLanguage) {
    ui::LatheEditor& e = openEditor();
    for (toolkit::OptionButton* language :
         {window().Option6, window().Option1, window().Option2, window().Option5}) {
        // The editor stays open while the language changes, so this also checks that its buttons
        // take on the new texts.
        choose(language);
        SCOPED_TRACE(language->caption().toStdString());
        // Made anew for each language, since two languages may well use the same letter.
        std::map<int, QString> taken;
        const QList<QPushButton*> buttons = e.findChildren<QPushButton*>();
        // Without a lower bound the loop would pass on an editor in which no buttons were found.
        ASSERT_GE(buttons.size(), 11);
        for (QPushButton* button : buttons) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(mnemonic.isEmpty()) << button->objectName().toStdString();
            // When the key is already there, emplace adds nothing and returns the earlier entry.
            // Two buttons on Alt+S would thus fail, and the message names both.
            const auto [place, added] = taken.emplace(mnemonic[0].toCombined(), button->text());
            EXPECT_TRUE(added) << button->text().toStdString() << " and "
                               << place->second.toStdString();
        }
    }
}

TEST_F(LatheEditorTest, AnUnreadableLathesFileIsReportedAndNeverWritten) {
    {
        QFile file(lathesFile_.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written before the editor opens, so that the first load already meets the fault.
        file.write(QByteArray(4096, 'x'));
    }
    ui::LatheEditor& e = openEditor();
    const settings::LatheStoreFault fault = settings::LatheStore().load().fault;
    ASSERT_NE(fault, settings::LatheStoreFault::None);
    // isHidden tells whether the label itself was hidden, whatever the state of the windows around
    // it.
    EXPECT_FALSE(e.fileFault->isHidden());
    EXPECT_EQ(e.fileFault->text(), ui::LatheStoreFaultMessage(ui::Language::English, fault));
    // These are the buttons whose work ends in a change to the file, so they stay off while it
    // cannot be read.
    for (QPushButton* button :
         {e.add, e.duplicate, e.rename, e.remove, e.fromMain, e.save, e.importFile}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    // In the window's language, when it changes.
    choose(window().Option5);
    EXPECT_EQ(e.fileFault->text(), ui::LatheStoreFaultMessage(ui::Language::French, fault));
    const ui::LatheEditorTexts& french = ui::LatheEditorTextsFor(ui::Language::French);
    EXPECT_EQ(e.windowTitle(), french.title);
    EXPECT_EQ(e.fromMain->text(), french.fromMain);
    EXPECT_EQ(chart().editLathes->text(), french.openEditor);
    // Read last, so that opening the editor and changing the language are both covered.
    QFile file(lathesFile_.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x')) << "the file is left as it was";
}

} // namespace
