// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start on a real settings file: the record fills the
// controls, the stored codes choose language and buttons, and a file that
// cannot be used is reported over the window and never written.
#include "long_wait.h"
#include "settings_fixture.h"
#include "skip_or_fail.h"
#include "window_fixture.h"

#include "report/rapport.h"
#include "settings/record_fields.h"
#include "settings/record_read_ahead.h"
#include "ui/texts/settings_messages.h"
#include "ui/window/bound_controls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <unistd.h>

using settings::SettingsErrorKind;
using settings_test::fileBytes;
using settings_test::OtherConnection;
using ui::BoundControls;

namespace {

using Button = toolkit::OptionButton* Vortan::*;

// The text or caption of the control bound to a field.
QString shown(const Vortan& w, const ui::BoundControl& bound) {
    const QString name = QString::fromLatin1(bound.control);
    if (const auto* box = w.findChild<toolkit::TextBox*>(name)) {
        return box->text();
    }
    if (const auto* label = w.findChild<toolkit::Label*>(name)) {
        return label->caption();
    }
    ADD_FAILURE() << "no control " << bound.control;
    return {};
}

bool showsInitialValues(const Vortan& w) {
    for (const ui::BoundControl& bound : BoundControls) {
        if (shown(w, bound) != QLatin1String(bound.initial)) {
            ADD_FAILURE() << bound.control << " shows " << shown(w, bound).toStdString();
            return false;
        }
    }
    return true;
}

// The message of the window at start-up about the settings file, in the
// language of the code.
QString startMessage(const char* code, SettingsErrorKind kind, const QString& path) {
    return ui::SettingsProblemMessage(ui::LanguageOfCode(QString::fromLatin1(code)),
                                      ui::SettingsMoment::Start, kind, path)
        .text;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

class WindowStartTest : public WindowTest {
protected:
    std::chrono::milliseconds settingsWait() const override { return settings_test::kShortWait; }
    // The settings file as a first start of this test's window made it.
    void setStored(std::initializer_list<std::pair<const char*, const char*>> fields) {
        OtherConnection other(settingsPath());
        for (const auto& [field, value] : fields) {
            other.setField(field, QString::fromUtf8(value));
        }
    }
    // Opens the gear list, writes one box, closes the list; chooses English.
    void editGearAndChooseEnglish(int gear, const QString& text) {
        click(window().Mod_gear);
        type(window().Gear_set[gear], text);
        click(window().Mod_fin);
        choose(window().Option6);
    }
    QString nativePath() const { return QDir::toNativeSeparators(settingsPath()); }
};

TEST_F(WindowStartTest, StoredCodesChooseTheLanguageAndTheButtons) {
    struct Case {
        const char* langue;
        const char* fmi;
        const char* lst;
        Button language; // the selected language button
        const char* calcul;
        Button unit;
        Button lead;
    };
    const Case cases[] = {
        {"3", "1", "1", &Vortan::Option1, "Berechnen", &Vortan::Metr, &Vortan::mm},
        {"4", "2", "3", &Vortan::Option2, "Számítás", &Vortan::Impe, &Vortan::Tpi6},
        {"2", "2", "2", &Vortan::Option6, "Calculate", &Vortan::Impe, &Vortan::tpi},
        // No known language: the French texts of the start, with the Magyar
        // button that the window began with.
        {"7", "1", "1", &Vortan::Option2, "Calculer", &Vortan::Metr, &Vortan::mm},
        // Empty codes and codes that are no numbers match nothing, silently.
        {"", "", "", &Vortan::Option2, "Calculer", &Vortan::Impe, &Vortan::mm},
        {"abc", "x1", "2x", &Vortan::Option2, "Calculer", &Vortan::Impe, &Vortan::mm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Langue [") + c.langue + "], FMI [" + c.fmi + "], LST [" + c.lst +
                     "]");
        setStored({{"Langue", c.langue}, {"FMI", c.fmi}, {"LST", c.lst}});
        reopenWindow();
        Vortan& w = window();
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_TRUE((w.*c.language)->value());
        EXPECT_EQ(w.Calcul->caption(), QString::fromUtf8(c.calcul));
        EXPECT_TRUE((w.*c.unit)->value());
        EXPECT_TRUE((w.*c.lead)->value());
        // Every code stays as stored.
        EXPECT_EQ(w.lang->caption(), QString::fromUtf8(c.langue));
        EXPECT_EQ(w.FILET_CHOIX->caption(), QString::fromUtf8(c.fmi));
        EXPECT_EQ(w.LSP_CHOIX->caption(), QString::fromUtf8(c.lst));
    }
}

TEST_F(WindowStartTest, TheStoredRecordFillsEveryBoundControl) {
    OtherConnection other(settingsPath());
    for (std::size_t i = 0; i < BoundControls.size(); ++i) {
        other.setField(BoundControls[i].field, QString::number(100 + i));
    }
    other.setField("dbmm", "2.5");
    reopenWindow();
    for (const ui::BoundControl& bound : BoundControls) {
        SCOPED_TRACE(bound.field);
        EXPECT_EQ(shown(window(), bound), other.field(bound.field));
    }
    EXPECT_EQ(window().Gear_set[26]->text(), other.field("G25A"));
    EXPECT_EQ(window().vmm->text(), "2.5");
}

TEST_F(WindowStartTest, TheStartUpRunsInOrderAndShowsTheWindowLast) {
    setStored({{"Langue", "2"}, {"G13", "24"}});
    Vortan w{settings::SettingsStore(settingsPath())};
    w.ScrollOffset = 4;
    w.start();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ScrollOffset, 0);
    ASSERT_NE(w.findChild<Rapport*>(), nullptr);
    EXPECT_FALSE(w.report().isVisible());
    EXPECT_EQ(w.Gear_set[13]->text(), "24");
    EXPECT_EQ(w.Calcul->caption(), "Calculate");
    EXPECT_EQ(w.Data1->caption(), "Gears set to be used");
    EXPECT_TRUE(w.Option6->value());
}

// The program reads the file while it builds the window: the window it
// shows is the one a plain start gives, stored codes and message included.
TEST_F(WindowStartTest, AStartWithTheRecordReadAheadShowsWhatAPlainStartShows) {
    const auto startBoth = [this](auto&& check) {
        Vortan plain{settings::SettingsStore(settingsPath())};
        plain.start();
        settings::RecordReadAhead ahead{settings::SettingsStore(settingsPath())};
        Vortan early{settings::SettingsStore(settingsPath())};
        early.start(ahead.take());
        check(plain, early);
    };
    setStored({{"Langue", "4"}, {"G13", "24"}, {"dbmm", "2.5"}, {"LST", "3"}, {"tpi", "12"}});
    startBoth([](Vortan& plain, Vortan& early) {
        for (const ui::BoundControl& bound : BoundControls) {
            EXPECT_EQ(shown(early, bound), shown(plain, bound)) << bound.field;
        }
        EXPECT_EQ(early.Gear_set[13]->text(), "24");
        EXPECT_EQ(early.Calcul->caption(), plain.Calcul->caption());
        EXPECT_TRUE(early.Option2->value());
        EXPECT_TRUE(early.Tpi6->value());
    });
}

// The hidden 16 threads-per-inch button, chosen by a stored code, drives the
// calculation: the same trains as a custom lead screw of 16 threads per inch.
TEST_F(WindowStartTest, AStoredSixteenTpiCodeIsUsedByTheCalculation) {
    auto runWith = [this](const char* lst, const char* tpi) {
        setStored({{"LST", lst}, {"tpi", tpi}, {"FMI", "1"}});
        reopenWindow();
        calculate("1");
        EXPECT_TRUE(showsGreen());
        std::vector<QStringList> rows;
        for (int r = 0; r < 9; ++r) {
            rows.push_back(row(r));
        }
        return rows;
    };
    const auto fixedSixteen = runWith("2", "10");
    EXPECT_TRUE(window().tpi->value());
    EXPECT_FALSE(window().mm->value());
    EXPECT_FALSE(window().Tpi6->value());
    EXPECT_FALSE(fixedSixteen[0][1].isEmpty());

    const auto customSixteen = runWith("3", "16");
    const auto customTen = runWith("3", "10");
    EXPECT_EQ(fixedSixteen, customSixteen);
    EXPECT_NE(fixedSixteen, customTen);
}

TEST_F(WindowStartTest, AFirstStartCreatesTheFileSilentlyAndTheClosingValuesComeBack) {
    QFile::remove(settingsPath());
    reopenWindow();
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_TRUE(showsInitialValues(window()));
    EXPECT_TRUE(window().Option5->value());
    EXPECT_TRUE(window().Metr->value());
    EXPECT_TRUE(window().mm->value());
    {
        OtherConnection other(settingsPath());
        EXPECT_EQ(other.recordCount(), 1);
        for (const ui::BoundControl& bound : BoundControls) {
            EXPECT_EQ(other.field(bound.field), QLatin1String(bound.initial)) << bound.field;
        }
    }

    editGearAndChooseEnglish(13, "24");
    ASSERT_TRUE(requestClose());
    reopenWindow();
    EXPECT_EQ(window().Gear_set[13]->text(), "24");
    EXPECT_EQ(window().lang->caption(), "2");
    EXPECT_EQ(window().Calcul->caption(), "Calculate");
    EXPECT_TRUE(window().Option6->value());
}

TEST_F(WindowStartTest, AnEmptyTableGetsItsRecordAtClosing) {
    OtherConnection(settingsPath()).exec("DELETE FROM Vortan");
    reopenWindow();
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_TRUE(showsInitialValues(window()));
    EXPECT_EQ(OtherConnection(settingsPath()).recordCount(), 0);

    editGearAndChooseEnglish(20, "33");
    ASSERT_TRUE(requestClose());
    OtherConnection other(settingsPath());
    EXPECT_EQ(other.recordCount(), 1);
    EXPECT_EQ(other.field("G20"), "33");
    EXPECT_EQ(other.field("Langue"), "2");
    EXPECT_EQ(other.field("G12"), "127");
}

TEST_F(WindowStartTest, AnUnusableFileIsReportedOverTheWindowAndLeftByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil; // turns the valid file into a faulty one
        SettingsErrorKind kind;                    // named by the message
        bool lockedAtStart = false;
    };
    const Case cases[] = {
        {"not a database", [](const QString& p) { writeBytes(p, "G0=30\nLangue=2\n"); },
         SettingsErrorKind::NotADatabase},
        {"damaged",
         [](const QString& p) { writeBytes(p, fileBytes(p).left(100) + QByteArray(8092, '\xA5')); },
         SettingsErrorKind::Damaged},
        {"no table Vortan",
         [](const QString& p) { OtherConnection(p).exec("ALTER TABLE Vortan RENAME TO Gears"); },
         SettingsErrorKind::WrongSchema},
        {"a field missing",
         [](const QString& p) { OtherConnection(p).exec("ALTER TABLE Vortan DROP COLUMN tpi"); },
         SettingsErrorKind::WrongSchema},
        {"a newer version",
         [](const QString& p) { OtherConnection(p).exec("PRAGMA user_version = 9"); },
         SettingsErrorKind::NewerVersion},
        {"locked by another program", [](const QString&) {}, SettingsErrorKind::Locked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath());
        reopenWindow(); // a first start makes a valid file
        setStored({{"Langue", "3"}, {"G13", "24"}});
        c.spoil(settingsPath());
        const QByteArray before = fileBytes(settingsPath());
        const QStringList files =
            QFileInfo(settingsPath()).dir().entryList(QDir::Files | QDir::Hidden);
        {
            std::unique_ptr<OtherConnection> holder;
            if (c.lockedAtStart) {
                holder = std::make_unique<OtherConnection>(settingsPath());
                holder->exec("BEGIN EXCLUSIVE");
            }
            reopenWindow();
            if (holder) {
                holder->exec("ROLLBACK");
            }
        }
        QMessageBox* box = openMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &window());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        // In the French of the start, the path on a line of its own.
        const QString message = takeMessage();
        EXPECT_EQ(message, startMessage("1", c.kind, settingsPath()));
        EXPECT_TRUE(message.split(u'\n').contains(nativePath())) << message.toStdString();
        EXPECT_TRUE(showsInitialValues(window()));
        EXPECT_TRUE(window().Option5->value());
        EXPECT_TRUE(window().Metr->value());
        EXPECT_TRUE(window().mm->value());

        editGearAndChooseEnglish(3, "44");
        EXPECT_TRUE(requestClose());
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_EQ(fileBytes(settingsPath()), before);
        EXPECT_EQ(QFileInfo(settingsPath()).dir().entryList(QDir::Files | QDir::Hidden), files);
    }
}

TEST_F(WindowStartTest, TheProblemIsShownOnlyOnceTheWindowIsOnScreen) {
    writeBytes(settingsPath(), "not settings\n");
    Vortan w{settings::SettingsStore(settingsPath())};
    w.start();
    QApplication::processEvents();
    EXPECT_EQ(openMessage(), nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, LongWaitMilliseconds));
    QApplication::processEvents();
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &w);
    // In the language of the start: French.
    EXPECT_EQ(takeMessage(),
              QStringLiteral("Le fichier de paramètres n'a pas pu être lu\u00A0:\n") +
                  nativePath() +
                  QStringLiteral("\nCe fichier n'est pas une base de données.\n"
                                 "Le programme démarre avec les valeurs initiales "
                                 "et ne modifiera pas le fichier."));
}

// Permission bits do not stop root, so these run only for an ordinary user.
TEST_F(WindowStartTest, AFileThatMayNotBeReadIsReportedAndLeftAsItWas) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    setStored({{"Langue", "3"}});
    const QByteArray before = fileBytes(settingsPath());
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), {}));
    reopenWindow();
    EXPECT_EQ(takeMessage(), startMessage("1", SettingsErrorKind::NoPermission, settingsPath()));
    EXPECT_TRUE(showsInitialValues(window()));
    editGearAndChooseEnglish(3, "44");
    EXPECT_TRUE(requestClose());
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

TEST_F(WindowStartTest, AReadOnlyFileShowsTheStoredSettingsAndSaysChangesAreNotSaved) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    setStored({{"Langue", "3"}, {"G13", "24"}});
    const QByteArray before = fileBytes(settingsPath());
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFile::ReadOwner));
    reopenWindow();
    // In the stored language, German.
    EXPECT_EQ(takeMessage(), startMessage("3", SettingsErrorKind::ReadOnly, settingsPath()));
    EXPECT_EQ(window().Gear_set[13]->text(), "24");
    EXPECT_TRUE(window().Option1->value());
    editGearAndChooseEnglish(3, "44");
    EXPECT_TRUE(requestClose());
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(fileBytes(settingsPath()), before);
}
