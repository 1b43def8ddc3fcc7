// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/settings_messages.h"

#include <QDir>
#include <QStringList>

namespace ui {
namespace {

using settings::SettingsErrorKind;

// The sentences of the settings messages in one language. A headline ends
// where the file's path follows on its own line.
struct SettingsTexts {
    QString title;
    QString readHeadline, createHeadline, writeHeadline, saveHeadline;
    QString noFolder; // a whole first line: there is no path to show
    QString startsUnchanged, startsUnsaved, changesUnsaved, closeAgain;
    // Why, one sentence per kind.
    QString cannotCreate, notADatabase, damaged, wrongSchema, newerVersion, noPermission, readOnly,
        folderReadOnly, locked, ioFailure, diskFull, notWritten;
};

// French puts a no-break space before a colon or a semicolon.
const SettingsTexts& French() {
    static const SettingsTexts texts{
        .title = QStringLiteral("Paramètres"),
        .readHeadline = QStringLiteral("Le fichier de paramètres n'a pas pu être lu\u00A0:"),
        .createHeadline = QStringLiteral("Le fichier de paramètres n'a pas pu être créé\u00A0:"),
        .writeHeadline = QStringLiteral("Le fichier de paramètres ne peut pas être modifié\u00A0:"),
        .saveHeadline = QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans\u00A0:"),
        .noFolder = QStringLiteral("Les paramètres ne peuvent pas être conservés\u00A0: la "
                                   "variable HOME n'est pas définie, il n'y a donc pas de "
                                   "dossier pour eux."),
        .startsUnchanged = QStringLiteral("Le programme démarre avec les valeurs initiales et ne "
                                          "modifiera pas le fichier."),
        .startsUnsaved = QStringLiteral("Le programme démarre avec les valeurs initiales\u00A0; "
                                        "les modifications ne seront pas enregistrées."),
        .changesUnsaved = QStringLiteral("Les modifications ne seront pas enregistrées."),
        .closeAgain = QStringLiteral("Fermez à nouveau le programme pour réessayer\u00A0; il se "
                                     "terminera dans tous les cas."),
        .cannotCreate = QStringLiteral("Le fichier avait disparu et n'a pas pu être recréé."),
        .notADatabase = QStringLiteral("Ce fichier n'est pas une base de données."),
        .damaged = QStringLiteral("Le fichier est endommagé."),
        .wrongSchema =
            QStringLiteral("Le fichier ne contient pas la table de paramètres de ce programme."),
        .newerVersion =
            QStringLiteral("Le fichier a été écrit par une version plus récente du programme."),
        .noPermission =
            QStringLiteral("Le programme n'a pas le droit de lire ou d'écrire ce fichier."),
        .readOnly = QStringLiteral("Le fichier ne peut pas être modifié."),
        .folderReadOnly = QStringLiteral("Le programme n'a pas le droit d'écrire dans le dossier "
                                         "du fichier, dont il a besoin pour enregistrer sans "
                                         "risque."),
        .locked = QStringLiteral("Le fichier est utilisé par un autre programme."),
        .ioFailure = QStringLiteral("Le système n'a pas pu lire ou écrire le fichier (le disque "
                                    "est peut-être défaillant)."),
        .diskFull = QStringLiteral("Le disque est plein\u00A0: il n'y a plus de place pour la "
                                   "modification."),
        .notWritten = QStringLiteral("Le fichier n'a pas pris en compte la modification."),
    };
    return texts;
}

const SettingsTexts& English() {
    static const SettingsTexts texts{
        .title = QStringLiteral("Settings"),
        .readHeadline = QStringLiteral("The settings file could not be read:"),
        .createHeadline = QStringLiteral("The settings file could not be created:"),
        .writeHeadline = QStringLiteral("The settings file cannot be written:"),
        .saveHeadline = QStringLiteral("The settings could not be saved in:"),
        .noFolder = QStringLiteral("The settings cannot be kept: the HOME variable is not set, "
                                   "so there is no folder for them."),
        .startsUnchanged = QStringLiteral("The program starts with the initial values and will "
                                          "not change the file."),
        .startsUnsaved = QStringLiteral("The program starts with the initial values; changes "
                                        "will not be saved."),
        .changesUnsaved = QStringLiteral("Changes will not be saved."),
        .closeAgain = QStringLiteral("Close the program again to try once more; it then ends in "
                                     "any case."),
        .cannotCreate = QStringLiteral("The file was missing and could not be made again."),
        .notADatabase = QStringLiteral("The file is not a database."),
        .damaged = QStringLiteral("The file is damaged."),
        .wrongSchema = QStringLiteral("The file does not hold the settings table of this program."),
        .newerVersion = QStringLiteral("The file was written by a newer version of the program."),
        .noPermission = QStringLiteral("The program may not read or write the file."),
        .readOnly = QStringLiteral("The file cannot be written."),
        .folderReadOnly = QStringLiteral("The program may not write in the file's folder, which it "
                                         "needs to save safely."),
        .locked = QStringLiteral("The file is in use by another program."),
        .ioFailure = QStringLiteral("The system could not read or write the file (the disk may "
                                    "be failing)."),
        .diskFull = QStringLiteral("The disk is full: there is no room left for the change."),
        .notWritten = QStringLiteral("The file did not take the change."),
    };
    return texts;
}

const SettingsTexts& German() {
    static const SettingsTexts texts{
        .title = QStringLiteral("Einstellungen"),
        .readHeadline = QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden:"),
        .createHeadline = QStringLiteral("Die Einstellungsdatei konnte nicht angelegt werden:"),
        .writeHeadline = QStringLiteral("Die Einstellungsdatei kann nicht geschrieben werden:"),
        .saveHeadline = QStringLiteral("Die Einstellungen konnten nicht gespeichert werden in:"),
        .noFolder = QStringLiteral("Die Einstellungen können nicht aufbewahrt werden: Die "
                                   "Variable HOME ist nicht gesetzt, daher gibt es keinen Ordner "
                                   "für sie."),
        .startsUnchanged = QStringLiteral("Das Programm startet mit den Anfangswerten und ändert "
                                          "die Datei nicht."),
        .startsUnsaved = QStringLiteral("Das Programm startet mit den Anfangswerten; Änderungen "
                                        "werden nicht gespeichert."),
        .changesUnsaved = QStringLiteral("Änderungen werden nicht gespeichert."),
        .closeAgain = QStringLiteral("Schließen Sie das Programm erneut, um es noch einmal zu "
                                     "versuchen; es endet dann auf jeden Fall."),
        .cannotCreate = QStringLiteral("Die Datei fehlte und konnte nicht neu angelegt werden."),
        .notADatabase = QStringLiteral("Die Datei ist keine Datenbank."),
        .damaged = QStringLiteral("Die Datei ist beschädigt."),
        .wrongSchema =
            QStringLiteral("Die Datei enthält nicht die Einstellungstabelle dieses Programms."),
        .newerVersion =
            QStringLiteral("Die Datei wurde von einer neueren Version des Programms geschrieben."),
        .noPermission = QStringLiteral("Das Programm darf die Datei nicht lesen oder schreiben."),
        .readOnly = QStringLiteral("Die Datei kann nicht geschrieben werden."),
        .folderReadOnly = QStringLiteral("Das Programm darf im Ordner der Datei nicht schreiben; "
                                         "das braucht es, um sicher zu speichern."),
        .locked = QStringLiteral("Die Datei wird von einem anderen Programm verwendet."),
        .ioFailure = QStringLiteral("Das System konnte die Datei nicht lesen oder schreiben (der "
                                    "Datenträger ist vielleicht defekt)."),
        .diskFull = QStringLiteral("Der Datenträger ist voll: Für die Änderung ist kein Platz "
                                   "mehr."),
        .notWritten = QStringLiteral("Die Datei hat die Änderung nicht übernommen."),
    };
    return texts;
}

const SettingsTexts& Hungarian() {
    static const SettingsTexts texts{
        .title = QStringLiteral("Beállítások"),
        .readHeadline = QStringLiteral("Nem sikerült beolvasni a beállításfájlt:"),
        .createHeadline = QStringLiteral("Nem sikerült létrehozni a beállításfájlt:"),
        .writeHeadline = QStringLiteral("A beállításfájl nem írható:"),
        .saveHeadline = QStringLiteral("Nem sikerült menteni a beállításokat ide:"),
        .noFolder = QStringLiteral("A beállítások nem tárolhatók: a HOME változó nincs "
                                   "beállítva, ezért nincs mappa számukra."),
        .startsUnchanged = QStringLiteral("A program a kezdeti értékekkel indul, és nem "
                                          "módosítja a fájlt."),
        .startsUnsaved = QStringLiteral("A program a kezdeti értékekkel indul; a módosítások "
                                        "nem kerülnek mentésre."),
        .changesUnsaved = QStringLiteral("A módosítások nem kerülnek mentésre."),
        .closeAgain = QStringLiteral("Zárja be újra a programot egy újabb próbálkozáshoz; "
                                     "ezután a program mindenképpen kilép."),
        .cannotCreate = QStringLiteral("A fájl hiányzott, és nem sikerült újra létrehozni."),
        .notADatabase = QStringLiteral("A fájl nem adatbázis."),
        .damaged = QStringLiteral("A fájl sérült."),
        .wrongSchema = QStringLiteral("A fájl nem tartalmazza a program beállítástábláját."),
        .newerVersion = QStringLiteral("A fájlt a program egy újabb változata írta."),
        .noPermission = QStringLiteral("A programnak nincs joga olvasni vagy írni a fájlt."),
        .readOnly = QStringLiteral("A fájl nem írható."),
        .folderReadOnly = QStringLiteral("A programnak nincs joga írni a fájl mappájába, pedig a "
                                         "biztonságos mentéshez szüksége van rá."),
        .locked = QStringLiteral("A fájlt egy másik program használja."),
        .ioFailure = QStringLiteral("A rendszer nem tudta olvasni vagy írni a fájlt (a lemez "
                                    "talán hibás)."),
        .diskFull = QStringLiteral("A lemez megtelt: nincs több hely a módosítás számára."),
        .notWritten = QStringLiteral("A fájl nem fogadta el a módosítást."),
    };
    return texts;
}

const QString& Reason(const SettingsTexts& texts, SettingsErrorKind kind) {
    switch (kind) {
    case SettingsErrorKind::NoFolder:
        return texts.noFolder;
    case SettingsErrorKind::CannotCreate:
        return texts.cannotCreate;
    case SettingsErrorKind::NotADatabase:
        return texts.notADatabase;
    case SettingsErrorKind::Damaged:
        return texts.damaged;
    case SettingsErrorKind::WrongSchema:
        return texts.wrongSchema;
    case SettingsErrorKind::NewerVersion:
        return texts.newerVersion;
    case SettingsErrorKind::NoPermission:
        return texts.noPermission;
    case SettingsErrorKind::ReadOnly:
        return texts.readOnly;
    case SettingsErrorKind::FolderReadOnly:
        return texts.folderReadOnly;
    case SettingsErrorKind::DiskFull:
        return texts.diskFull;
    case SettingsErrorKind::Locked:
        return texts.locked;
    case SettingsErrorKind::NotWritten:
        return texts.notWritten;
    case SettingsErrorKind::IoFailure:
    case SettingsErrorKind::None:
        break;
    }
    return texts.ioFailure;
}

} // namespace

SettingsMessage SettingsProblemMessage(Language language, SettingsMoment moment,
                                       SettingsErrorKind kind, const QString& path) {
    static const PerLanguage<const SettingsTexts*> tables{&French(), &English(), &German(),
                                                          &Hungarian()};
    const SettingsTexts& texts = *InLanguage(tables, language);
    const QString file = QDir::toNativeSeparators(path);
    QStringList lines;
    if (kind == SettingsErrorKind::NoFolder) {
        lines = {texts.noFolder,
                 moment == SettingsMoment::Start ? texts.startsUnsaved : texts.closeAgain};
    } else if (moment == SettingsMoment::Save) {
        lines = {texts.saveHeadline, file, Reason(texts, kind), texts.closeAgain};
    } else if (kind == SettingsErrorKind::CannotCreate) {
        lines = {texts.createHeadline, file, texts.startsUnsaved};
    } else if (kind == SettingsErrorKind::DiskFull) {
        // At start-up only the first start writes: it made the file.
        lines = {texts.createHeadline, file, texts.diskFull, texts.startsUnsaved};
    } else if (kind == SettingsErrorKind::ReadOnly) {
        lines = {texts.writeHeadline, file, texts.changesUnsaved};
    } else if (kind == SettingsErrorKind::FolderReadOnly) {
        lines = {texts.writeHeadline, file, texts.folderReadOnly, texts.changesUnsaved};
    } else {
        lines = {texts.readHeadline, file, Reason(texts, kind), texts.startsUnchanged};
    }
    return {texts.title, lines.join(QLatin1Char('\n'))};
}

} // namespace ui
