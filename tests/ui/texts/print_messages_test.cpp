// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words for each outcome of a print, in the four languages: the
// file or folder and the print server's answer stand on lines of their own.
#include "ui/texts/print_messages.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

void PrintTo(const QString& text, std::ostream* os) {
    *os << '[' << text.toStdString() << ']';
}

namespace {

using Kind = PrintOutcome::Kind;

const QString Printer = QStringLiteral("Atelier");
const QString File = QStringLiteral("/home/u/Documents/Rapport (2).pdf");
const QString Folder = QStringLiteral("/home/u/Documents");
const QString Answer = QStringLiteral("The printer or class is not accepting jobs.");

struct Language {
    const char* code;
    QString title;
};

const Language Languages[] = {
    {"1", QStringLiteral("Impression")},
    {"2", QStringLiteral("Printing")},
    {"3", QStringLiteral("Drucken")},
    {"4", QStringLiteral("Nyomtatás")},
};

struct Case {
    PrintOutcome outcome;
    bool warning;
    QString lastLine; // the path or the answer on the last line; empty: one line only
};

const Case Cases[] = {
    {{Kind::SavedAsPdf, {}, File, {}}, false, File},
    {{Kind::PrinterUnavailable, Printer, {}, {}}, true, {}},
    {{Kind::PrinterRefused, Printer, {}, Answer}, true, Answer},
    {{Kind::PrinterRefused, Printer, {}, {}}, true, {}},
    {{Kind::NoDocumentsFolder, {}, {}, {}}, true, {}},
    {{Kind::FolderNotMade, {}, Folder, {}}, true, Folder},
    {{Kind::FileNotMade, {}, File, {}}, true, File},
    {{Kind::NoFreeFileName, {}, Folder, {}}, true, Folder},
    {{Kind::FileNotWritten, {}, File, {}}, true, File},
    {{Kind::DiskFull, {}, File, {}}, true, File},
};

ui::PrintMessage messageFor(const PrintOutcome& outcome, const char* code) {
    const std::optional<ui::PrintMessage> message =
        ui::PrintMessageFor(outcome, ui::LanguageOfCode(code));
    EXPECT_TRUE(message);
    return message.value_or(ui::PrintMessage{});
}

TEST(PrintMessages, APagePrintedSaysNothing) {
    for (const Language& language : Languages) {
        EXPECT_FALSE(ui::PrintMessageFor({Kind::Printed, Printer, {}, {}},
                                         ui::LanguageOfCode(language.code)));
    }
}

TEST(PrintMessages, EveryOutcomeIsWordedInEachLanguageWithItsDataOnLinesOfTheirOwn) {
    for (const Language& language : Languages) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(testing::Message() << "language " << language.code << ", kind "
                                            << static_cast<int>(c.outcome.kind));
            const ui::PrintMessage message = messageFor(c.outcome, language.code);
            EXPECT_EQ(message.title, language.title);
            EXPECT_EQ(message.warning, c.warning);
            EXPECT_FALSE(message.text.contains(u'%')) << "a placeholder left unfilled";
            const QStringList lines = message.text.split(u'\n');
            if (c.lastLine.isEmpty()) {
                EXPECT_EQ(lines.size(), 1) << message.text.toStdString();
            } else {
                EXPECT_EQ(lines.last(), c.lastLine);
                EXPECT_FALSE(lines.first().contains(c.lastLine)) << "named twice";
            }
            if (!c.outcome.printer.isEmpty()) {
                EXPECT_TRUE(lines.first().contains(Printer)) << message.text.toStdString();
            }
        }
    }
}

TEST(PrintMessages, NoLanguageBorrowsAnotherOnesSentence) {
    for (const Case& c : Cases) {
        for (const Language& a : Languages) {
            for (const Language& b : Languages) {
                if (&a != &b) {
                    EXPECT_NE(messageFor(c.outcome, a.code).text,
                              messageFor(c.outcome, b.code).text)
                        << a.code << " and " << b.code << ", kind "
                        << static_cast<int>(c.outcome.kind);
                }
            }
        }
    }
}

TEST(PrintMessages, SentencesAreExact) {
    EXPECT_EQ(messageFor({Kind::SavedAsPdf, {}, File, {}}, "2").text,
              "No printer is installed. The page was saved in the file:\n" + File);
    EXPECT_EQ(messageFor({Kind::PrinterRefused, Printer, {}, Answer}, "2").text,
              "The printer \"Atelier\" did not accept the page.\nThe print server answered:\n" +
                  Answer);
    EXPECT_EQ(messageFor({Kind::SavedAsPdf, {}, File, {}}, "1").text,
              QStringLiteral("Aucune imprimante n'est installée. La page a été enregistrée "
                             "dans le fichier\u00A0:\n") +
                  File);
    EXPECT_EQ(messageFor({Kind::PrinterRefused, Printer, {}, {}}, "3").text,
              QStringLiteral("Der Drucker „Atelier“ hat die Seite nicht angenommen."));
    EXPECT_EQ(messageFor({Kind::FolderNotMade, {}, Folder, {}}, "4").text,
              QStringLiteral("Nincs telepített nyomtató, és nem sikerült létrehozni a mappát, "
                             "ahová az oldalt menteni kellene:\n") +
                  Folder);
}

TEST(PrintMessages, AnUnknownLanguageCodeGetsFrench) {
    EXPECT_EQ(messageFor({Kind::NoDocumentsFolder, {}, {}, {}}, "7").text,
              messageFor({Kind::NoDocumentsFolder, {}, {}, {}}, "1").text);
}

} // namespace
