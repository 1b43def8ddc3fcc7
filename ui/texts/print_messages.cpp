// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/print_messages.h"

namespace ui {

namespace {

// The words of the print messages in one language. %1 is the printer's name,
// or the file or folder; a path and the server's answer stand on lines of their own.
struct PrintTexts {
    QString title;
    QString savedAsPdf;         // %1: the saved file
    QString printerUnavailable; // %1: the printer
    QString printerRefused;     // %1: the printer
    QString serverAnswer;       // %1: the print server's own words
    QString noDocumentsFolder;
    QString folderNotMade;  // %1: the folder
    QString fileNotMade;    // %1: the file
    QString noFreeFileName; // %1: the folder
    QString fileNotWritten; // %1: the file
    QString diskFull;       // %1: the file
};

// French puts a no-break space before a colon and inside the guillemets.
const PrintTexts French{
    .title = QStringLiteral("Impression"),
    .savedAsPdf = QStringLiteral("Aucune imprimante n'est installée. La page a été enregistrée "
                                 "dans le fichier\u00A0:\n%1"),
    .printerUnavailable = QStringLiteral("L'imprimante «\u00A0%1\u00A0» n'est pas disponible. "
                                         "La page n'a pas été imprimée."),
    .printerRefused = QStringLiteral("L'imprimante «\u00A0%1\u00A0» n'a pas accepté la page."),
    .serverAnswer = QStringLiteral("Réponse du serveur d'impression\u00A0:\n%1"),
    .noDocumentsFolder = QStringLiteral("Aucune imprimante n'est installée, et il n'y a pas de "
                                        "dossier de documents où enregistrer la page."),
    .folderNotMade = QStringLiteral("Aucune imprimante n'est installée, et le dossier où "
                                    "enregistrer la page n'a pas pu être créé\u00A0:\n%1"),
    .fileNotMade = QStringLiteral("Aucune imprimante n'est installée, et le fichier où "
                                  "enregistrer la page n'a pas pu être créé\u00A0:\n%1"),
    .noFreeFileName = QStringLiteral("Aucune imprimante n'est installée, et le dossier contient "
                                     "déjà trop de pages enregistrées\u00A0:\n%1"),
    .fileNotWritten = QStringLiteral("Aucune imprimante n'est installée, et la page n'a pas pu "
                                     "être écrite dans le fichier\u00A0:\n%1"),
    .diskFull = QStringLiteral("Aucune imprimante n'est installée, et le disque est plein\u00A0: "
                               "la page n'a pas pu être enregistrée dans le fichier\u00A0:\n%1"),
};

const PrintTexts English{
    .title = QStringLiteral("Printing"),
    .savedAsPdf = QStringLiteral("No printer is installed. The page was saved in the file:\n%1"),
    .printerUnavailable =
        QStringLiteral("The printer \"%1\" is not available. The page was not printed."),
    .printerRefused = QStringLiteral("The printer \"%1\" did not accept the page."),
    .serverAnswer = QStringLiteral("The print server answered:\n%1"),
    .noDocumentsFolder = QStringLiteral("No printer is installed, and there is no documents "
                                        "folder to save the page in."),
    .folderNotMade = QStringLiteral("No printer is installed, and the folder to save the page in "
                                    "could not be created:\n%1"),
    .fileNotMade = QStringLiteral("No printer is installed, and the file to save the page in "
                                  "could not be created:\n%1"),
    .noFreeFileName = QStringLiteral("No printer is installed, and the folder already holds too "
                                     "many saved pages:\n%1"),
    .fileNotWritten = QStringLiteral("No printer is installed, and the page could not be written "
                                     "to the file:\n%1"),
    .diskFull = QStringLiteral("No printer is installed, and the disk is full: the page could not "
                               "be saved in the file:\n%1"),
};

const PrintTexts German{
    .title = QStringLiteral("Drucken"),
    .savedAsPdf = QStringLiteral("Es ist kein Drucker installiert. Die Seite wurde in dieser "
                                 "Datei gespeichert:\n%1"),
    .printerUnavailable = QStringLiteral("Der Drucker „%1“ ist nicht verfügbar. Die Seite wurde "
                                         "nicht gedruckt."),
    .printerRefused = QStringLiteral("Der Drucker „%1“ hat die Seite nicht angenommen."),
    .serverAnswer = QStringLiteral("Antwort des Druckservers:\n%1"),
    .noDocumentsFolder = QStringLiteral("Es ist kein Drucker installiert, und es gibt keinen "
                                        "Dokumentenordner, in dem die Seite gespeichert werden "
                                        "könnte."),
    .folderNotMade = QStringLiteral("Es ist kein Drucker installiert, und der Ordner für die "
                                    "Seite konnte nicht angelegt werden:\n%1"),
    .fileNotMade = QStringLiteral("Es ist kein Drucker installiert, und die Datei für die Seite "
                                  "konnte nicht angelegt werden:\n%1"),
    .noFreeFileName = QStringLiteral("Es ist kein Drucker installiert, und der Ordner enthält "
                                     "schon zu viele gespeicherte Seiten:\n%1"),
    .fileNotWritten = QStringLiteral("Es ist kein Drucker installiert, und die Seite konnte "
                                     "nicht in die Datei geschrieben werden:\n%1"),
    .diskFull = QStringLiteral("Es ist kein Drucker installiert, und der Datenträger ist voll: Die "
                               "Seite konnte nicht in der Datei gespeichert werden:\n%1"),
};

const PrintTexts Hungarian{
    .title = QStringLiteral("Nyomtatás"),
    .savedAsPdf = QStringLiteral("Nincs telepített nyomtató. Az oldalt a program ebbe a fájlba "
                                 "mentette:\n%1"),
    .printerUnavailable = QStringLiteral("A(z) „%1” nyomtató nem érhető el. Az oldalt nem "
                                         "sikerült kinyomtatni."),
    .printerRefused = QStringLiteral("A(z) „%1” nyomtató nem fogadta el az oldalt."),
    .serverAnswer = QStringLiteral("A nyomtatókiszolgáló válasza:\n%1"),
    .noDocumentsFolder = QStringLiteral("Nincs telepített nyomtató, és nincs dokumentummappa, "
                                        "ahová az oldalt menteni lehetne."),
    .folderNotMade = QStringLiteral("Nincs telepített nyomtató, és nem sikerült létrehozni a "
                                    "mappát, ahová az oldalt menteni kellene:\n%1"),
    .fileNotMade = QStringLiteral("Nincs telepített nyomtató, és nem sikerült létrehozni a "
                                  "fájlt, ahová az oldalt menteni kellene:\n%1"),
    .noFreeFileName = QStringLiteral("Nincs telepített nyomtató, és a mappában már túl sok "
                                     "mentett oldal van:\n%1"),
    .fileNotWritten = QStringLiteral("Nincs telepített nyomtató, és nem sikerült az oldalt a "
                                     "fájlba írni:\n%1"),
    .diskFull = QStringLiteral("Nincs telepített nyomtató, és a lemez megtelt: nem sikerült az "
                               "oldalt a fájlba menteni:\n%1"),
};

} // namespace

std::optional<PrintMessage> PrintMessageFor(const PrintOutcome& outcome, Language language) {
    static const PerLanguage<const PrintTexts*> texts{&French, &English, &German, &Hungarian};
    const PrintTexts& t = *InLanguage(texts, language);
    const auto failure = [&](const QString& text) { return PrintMessage{t.title, text, true}; };
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        return std::nullopt;
    case PrintOutcome::Kind::SavedAsPdf:
        return PrintMessage{t.title, t.savedAsPdf.arg(outcome.path), false};
    case PrintOutcome::Kind::PrinterUnavailable:
        return failure(t.printerUnavailable.arg(outcome.printer));
    case PrintOutcome::Kind::PrinterRefused: {
        QString text = t.printerRefused.arg(outcome.printer);
        if (!outcome.reason.isEmpty()) {
            text += u'\n' + t.serverAnswer.arg(outcome.reason);
        }
        return failure(text);
    }
    case PrintOutcome::Kind::NoDocumentsFolder:
        return failure(t.noDocumentsFolder);
    case PrintOutcome::Kind::FolderNotMade:
        return failure(t.folderNotMade.arg(outcome.path));
    case PrintOutcome::Kind::FileNotMade:
        return failure(t.fileNotMade.arg(outcome.path));
    case PrintOutcome::Kind::NoFreeFileName:
        return failure(t.noFreeFileName.arg(outcome.path));
    case PrintOutcome::Kind::FileNotWritten:
        return failure(t.fileNotWritten.arg(outcome.path));
    case PrintOutcome::Kind::DiskFull:
        return failure(t.diskFull.arg(outcome.path));
    }
    return failure(t.printerRefused.arg(outcome.printer));
}

} // namespace ui
