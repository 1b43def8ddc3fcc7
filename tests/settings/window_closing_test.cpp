// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reach the file when the program ends, and only then: at the
// window's closing, or by the exit button. A program killed on the way, or a
// file held by another program, loses nothing that was stored before.
#include "long_wait.h"
#include "settings_fixture.h"
#include "skip_or_fail.h"
#include "window_fixture.h"

#include "ui/texts/settings_messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <unistd.h>

using settings_test::fileBytes;
using settings_test::OtherConnection;

namespace {

struct Session {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString output;
};

// Runs the program on a settings file in a process of its own: it edits
// Gear_set(3) to 44, chooses English and ends as told ("kill" or "exit").
// Its window waits a short while for another program's lock.
Session runSession(const QString& settingsFile, const char* ending) {
    QProcess process;
    process.setProgram(QStringLiteral(SETTINGS_SESSION_PROGRAM));
    process.setArguments({settingsFile, QString::fromLatin1(ending),
                          QString::number(settings_test::kShortWait.count())});
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(LongWaitMilliseconds)) {
        ADD_FAILURE() << "the session did not end: " << process.errorString().toStdString();
        process.kill();
        process.waitForFinished(LongWaitMilliseconds);
    }
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAll())};
}

} // namespace

class WindowClosingTest : public WindowTest {
protected:
    std::chrono::milliseconds settingsWait() const override { return settings_test::kShortWait; }
    void editGear(Vortan& w, int gear, const QString& text) {
        click(w.Mod_gear);
        type(w.Gear_set[gear], text);
        click(w.Mod_fin);
    }
    QString stored(const char* field) { return OtherConnection(settingsPath()).field(field); }
};

TEST_F(WindowClosingTest, ChangesAreWrittenAtClosingAndNotBefore) {
    const QByteArray before = fileBytes(settingsPath());
    editGear(window(), 13, "24");
    choose(window().Option1);
    choose(window().Impe);
    type(window().vtpi, "12");
    QTest::qWait(50);
    EXPECT_EQ(fileBytes(settingsPath()), before) << "written while the window is open";

    ASSERT_TRUE(requestClose());
    EXPECT_EQ(stored("G13"), "24");
    EXPECT_EQ(stored("Langue"), "3");
    EXPECT_EQ(stored("FMI"), "2");
    EXPECT_EQ(stored("tpi"), "12");
    EXPECT_EQ(stored("G0"), "30");
}

TEST_F(WindowClosingTest, AProgramKilledBeforeClosingLeavesTheFileAsItWas) {
    const QByteArray before = fileBytes(settingsPath());
    const Session session = runSession(settingsPath(), "kill");
    EXPECT_TRUE(session.output.contains("changed: Gear_set(3) 44, lang 2"))
        << session.output.toStdString();
    EXPECT_EQ(session.status, QProcess::CrashExit) << session.output.toStdString();
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

TEST_F(WindowClosingTest, TheExitButtonWritesTheChangesThenEndsTheProgram) {
    const Session session = runSession(settingsPath(), "exit");
    EXPECT_EQ(session.status, QProcess::NormalExit) << session.output.toStdString();
    EXPECT_EQ(session.exitCode, 0) << session.output.toStdString();
    EXPECT_FALSE(session.output.contains("message")) << session.output.toStdString();
    EXPECT_EQ(stored("G3"), "44");
    EXPECT_EQ(stored("Langue"), "2");
    EXPECT_EQ(stored("G4"), "50");
}

TEST_F(WindowClosingTest, AnExitWhileAnotherProgramHoldsTheFileSaysSoAndTheSecondPressEnds) {
    const QByteArray before = fileBytes(settingsPath());
    Session session;
    {
        OtherConnection other(settingsPath());
        other.exec("BEGIN IMMEDIATE");
        session = runSession(settingsPath(), "exit");
        other.exec("ROLLBACK");
    }
    const std::string output = session.output.toStdString();
    // In the English the session chose: the saving failed, on a lock.
    EXPECT_TRUE(session.output.contains("message: The settings could not be saved in:\n" +
                                        QDir::toNativeSeparators(settingsPath()) +
                                        "\nThe file is in use by another program.\n"))
        << output;
    EXPECT_TRUE(session.output.contains("pressing exit again")) << output;
    EXPECT_EQ(session.status, QProcess::NormalExit) << output;
    EXPECT_EQ(session.exitCode, 0) << output;
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

TEST_F(WindowClosingTest, TwoInstancesClosingOneAfterTheOtherKeepBothChanges) {
    Vortan second{settings::SettingsStore(settingsPath())};
    second.start();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, LongWaitMilliseconds));

    editGear(window(), 13, "24");
    choose(second.Option6);
    type(second.vmm, "2");
    ASSERT_TRUE(requestClose());
    ASSERT_TRUE(second.windowHandle()->close());
    EXPECT_FALSE(second.isVisible());

    reopenWindow();
    EXPECT_EQ(window().Gear_set[13]->text(), "24");
    EXPECT_EQ(window().vmm->text(), "2");
    EXPECT_EQ(window().Calcul->caption(), "Calculate");
    EXPECT_EQ(OtherConnection(settingsPath()).recordCount(), 1);
}

// Another program holds the write lock longer than the closing waits for it.
TEST_F(WindowClosingTest, AClosingThatCannotWriteSaysSoKeepsTheWindowAndTheChange) {
    for (const bool releasedBeforeSecondClose : {true, false}) {
        SCOPED_TRACE(releasedBeforeSecondClose ? "lock released before the second close"
                                               : "lock still held at the second close");
        QFile::remove(settingsPath());
        reopenWindow();
        const QByteArray before = fileBytes(settingsPath());
        editGear(window(), 13, "24");

        auto other = std::make_unique<OtherConnection>(settingsPath());
        other->exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(requestClose());
        EXPECT_TRUE(window().isVisible());
        // The window's French says that the saving failed, and why.
        const QString message = takeMessage();
        EXPECT_EQ(message,
                  ui::SettingsProblemMessage(ui::Language::French, ui::SettingsMoment::Save,
                                             settings::SettingsErrorKind::Locked, settingsPath())
                      .text);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans\u00A0:\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("utilisé par un autre programme")))
            << message.toStdString();
        EXPECT_EQ(fileBytes(settingsPath()), before);
        EXPECT_EQ(window().Gear_set[13]->text(), "24");

        if (releasedBeforeSecondClose) {
            other.reset();
        }
        // The second request closes the window, writing the change if it can.
        EXPECT_TRUE(requestClose());
        EXPECT_EQ(openMessage(), nullptr);
        other.reset();
        EXPECT_EQ(stored("G13"), releasedBeforeSecondClose ? "24" : "0");
        if (!releasedBeforeSecondClose) {
            EXPECT_EQ(fileBytes(settingsPath()), before);
        }
    }
}

// The file's folder made read-only while the window is open: the closing
// says that the folder is in the way, not the file.
TEST_F(WindowClosingTest, AClosingBlockedByAReadOnlyFolderNamesTheFolder) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    const QByteArray before = fileBytes(settingsPath());
    editGear(window(), 13, "24");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(requestClose());
    const QString message = takeMessage();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(message, ui::SettingsProblemMessage(ui::Language::French, ui::SettingsMoment::Save,
                                                  settings::SettingsErrorKind::FolderReadOnly,
                                                  settingsPath())
                           .text);
    EXPECT_TRUE(message.contains(QStringLiteral("dossier"))) << message.toStdString();
    EXPECT_EQ(fileBytes(settingsPath()), before);
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(stored("G13"), "24");
}
