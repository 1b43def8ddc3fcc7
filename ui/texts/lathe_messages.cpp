// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/lathe_messages.h"

namespace ui {
namespace {

using settings::LatheStoreFault;
using settings::ProfileFaultKind;

// %1 stands for the field's name, quoted as the language quotes.
struct ProfileFaultTexts {
    QString quoted; // the field's name in quotes
    QString notJson, otherFormat, newerVersion, missingField, wrongType, notPositive, notWhole,
        tooLarge, unknownUnit, emptyName, tooManyGears, tooManyCombos, nothingImported;
};

// French puts a no-break space inside its quotes and before a colon.
const PerLanguage<ProfileFaultTexts> kProfileFaultTexts{{
    {QStringLiteral("«\u00A0%1\u00A0»"), QStringLiteral("Ce fichier n'est pas un objet JSON."),
     QStringLiteral("%1\u00A0: ce n'est pas un profil de tour de ce programme."),
     QStringLiteral("%1\u00A0: le fichier a été écrit par une version plus récente du programme."),
     QStringLiteral("Le champ %1 manque."), QStringLiteral("Le champ %1 n'a pas le bon type."),
     QStringLiteral("%1 doit être un nombre supérieur à zéro."),
     QStringLiteral("%1 doit être un nombre entier."), QStringLiteral("%1 doit être au plus 9999."),
     QStringLiteral("%1 doit être «\u00A0mm\u00A0» ou «\u00A0tpi\u00A0»."),
     QStringLiteral("Le nom %1 est vide."), QStringLiteral("%1 contient plus de 24 pignons."),
     QStringLiteral("%1 contient plus de 4 paires."), QStringLiteral("Rien n'a été importé.")},
    {QStringLiteral("\u201C%1\u201D"), QStringLiteral("The file is not a JSON object."),
     QStringLiteral("%1: it is not a lathe profile of this program."),
     QStringLiteral("%1: the file was written by a newer version of the program."),
     QStringLiteral("The field %1 is missing."), QStringLiteral("The field %1 has the wrong type."),
     QStringLiteral("%1 must be a number above zero."),
     QStringLiteral("%1 must be a whole number."), QStringLiteral("%1 must be at most 9999."),
     QStringLiteral("%1 must be \u201Cmm\u201D or \u201Ctpi\u201D."),
     QStringLiteral("The name %1 is empty."), QStringLiteral("%1 holds more than 24 gears."),
     QStringLiteral("%1 holds more than 4 pairs."), QStringLiteral("Nothing was imported.")},
    {QStringLiteral("\u201E%1\u201C"), QStringLiteral("Die Datei ist kein JSON-Objekt."),
     QStringLiteral("%1: Das ist kein Drehmaschinenprofil dieses Programms."),
     QStringLiteral("%1: Die Datei wurde von einer neueren Version des Programms geschrieben."),
     QStringLiteral("Das Feld %1 fehlt."), QStringLiteral("Das Feld %1 hat den falschen Typ."),
     QStringLiteral("%1 muss eine Zahl größer als null sein."),
     QStringLiteral("%1 muss eine ganze Zahl sein."),
     QStringLiteral("%1 darf höchstens 9999 sein."),
     QStringLiteral("%1 muss \u201Emm\u201C oder \u201Etpi\u201C sein."),
     QStringLiteral("Der Name %1 ist leer."), QStringLiteral("%1 enthält mehr als 24 Zahnräder."),
     QStringLiteral("%1 enthält mehr als 4 Paare."), QStringLiteral("Es wurde nichts importiert.")},
    {QStringLiteral("\u201E%1\u201D"), QStringLiteral("A fájl nem JSON-objektum."),
     QStringLiteral("%1: ez nem a program esztergaprofilja."),
     QStringLiteral("%1: a fájlt a program egy újabb változata írta."),
     QStringLiteral("A(z) %1 mező hiányzik."), QStringLiteral("A(z) %1 mező típusa hibás."),
     QStringLiteral("A(z) %1 értékének nullánál nagyobb számnak kell lennie."),
     QStringLiteral("A(z) %1 értékének egész számnak kell lennie."),
     QStringLiteral("A(z) %1 értéke legfeljebb 9999 lehet."),
     QStringLiteral("A(z) %1 értéke csak \u201Emm\u201D vagy \u201Etpi\u201D lehet."),
     QStringLiteral("A(z) %1 név üres."),
     QStringLiteral("A(z) %1 több mint 24 fogaskereket tartalmaz."),
     QStringLiteral("A(z) %1 több mint 4 párt tartalmaz."),
     QStringLiteral("Semmi sem lett importálva.")},
}};

struct StoreFaultTexts {
    QString noFolder, cannotCreate, notADatabase, damaged, foreign, newerVersion, noPermission,
        locked, ioFailure, diskFull, notWritten, nameTaken, noSuchProfile, invalidProfile;
};

const PerLanguage<StoreFaultTexts> kStoreFaultTexts{{
    {QStringLiteral("Les profils de tour ne peuvent pas être conservés\u00A0: la variable HOME "
                    "n'est pas définie."),
     QStringLiteral("Le fichier des profils de tour n'a pas pu être créé."),
     QStringLiteral("Le fichier des profils de tour n'est pas une base de données."),
     QStringLiteral("Le fichier des profils de tour est endommagé."),
     QStringLiteral("Le fichier ne contient pas les profils de tour de ce programme."),
     QStringLiteral("Le fichier des profils de tour a été écrit par une version plus récente du "
                    "programme."),
     QStringLiteral("Le programme n'a pas le droit de lire ou d'écrire le fichier des profils de "
                    "tour."),
     QStringLiteral("Le fichier des profils de tour est utilisé par un autre programme."),
     QStringLiteral("Le système n'a pas pu lire ou écrire le fichier des profils de tour (le "
                    "disque est peut-être défaillant)."),
     QStringLiteral("Le disque est plein\u00A0: il n'y a plus de place pour la modification des "
                    "profils de tour."),
     QStringLiteral("Le fichier des profils de tour n'a pas gardé la modification."),
     QStringLiteral("Un profil de tour porte déjà ce nom."),
     QStringLiteral("Aucun profil de tour ne porte ce nom."),
     QStringLiteral("Le profil de tour enfreint une règle du format de fichier.")},
    {QStringLiteral("The lathe profiles cannot be kept: the HOME variable is not set."),
     QStringLiteral("The lathe profiles' file could not be created."),
     QStringLiteral("The lathe profiles' file is not a database."),
     QStringLiteral("The lathe profiles' file is damaged."),
     QStringLiteral("The file does not hold this program's lathe profiles."),
     QStringLiteral("The lathe profiles' file was written by a newer version of the program."),
     QStringLiteral("The program may not read or write the lathe profiles' file."),
     QStringLiteral("The lathe profiles' file is in use by another program."),
     QStringLiteral("The system could not read or write the lathe profiles' file (the disk may be "
                    "failing)."),
     QStringLiteral("The disk is full: there is no room left for the change of the lathe "
                    "profiles."),
     QStringLiteral("The lathe profiles' file did not keep the change."),
     QStringLiteral("A lathe profile of that name exists already."),
     QStringLiteral("No lathe profile has that name."),
     QStringLiteral("The lathe profile breaks a rule of the file format.")},
    {QStringLiteral("Die Drehmaschinenprofile können nicht gespeichert werden: Die Variable HOME "
                    "ist nicht gesetzt."),
     QStringLiteral("Die Datei der Drehmaschinenprofile konnte nicht angelegt werden."),
     QStringLiteral("Die Datei der Drehmaschinenprofile ist keine Datenbank."),
     QStringLiteral("Die Datei der Drehmaschinenprofile ist beschädigt."),
     QStringLiteral("Die Datei enthält nicht die Drehmaschinenprofile dieses Programms."),
     QStringLiteral("Die Datei der Drehmaschinenprofile wurde von einer neueren Version des "
                    "Programms geschrieben."),
     QStringLiteral("Das Programm darf die Datei der Drehmaschinenprofile nicht lesen oder "
                    "schreiben."),
     QStringLiteral("Die Datei der Drehmaschinenprofile wird von einem anderen Programm benutzt."),
     QStringLiteral("Das System konnte die Datei der Drehmaschinenprofile nicht lesen oder "
                    "schreiben (die Festplatte ist vielleicht defekt)."),
     QStringLiteral("Der Datenträger ist voll: Für die Änderung der Drehmaschinenprofile ist kein "
                    "Platz mehr."),
     QStringLiteral("Die Datei der Drehmaschinenprofile hat die Änderung nicht behalten."),
     QStringLiteral("Ein Drehmaschinenprofil dieses Namens gibt es schon."),
     QStringLiteral("Kein Drehmaschinenprofil hat diesen Namen."),
     QStringLiteral("Das Drehmaschinenprofil verletzt eine Regel des Dateiformats.")},
    {QStringLiteral("Az esztergaprofilok nem őrizhetők meg: a HOME változó nincs beállítva."),
     QStringLiteral("Az esztergaprofilok fájlját nem sikerült létrehozni."),
     QStringLiteral("Az esztergaprofilok fájlja nem adatbázis."),
     QStringLiteral("Az esztergaprofilok fájlja sérült."),
     QStringLiteral("A fájl nem a program esztergaprofiljait tartalmazza."),
     QStringLiteral("Az esztergaprofilok fájlját a program egy újabb változata írta."),
     QStringLiteral("A programnak nincs joga olvasni vagy írni az esztergaprofilok fájlját."),
     QStringLiteral("Az esztergaprofilok fájlját egy másik program használja."),
     QStringLiteral("A rendszer nem tudta olvasni vagy írni az esztergaprofilok fájlját (a lemez "
                    "talán hibás)."),
     QStringLiteral("A lemez megtelt: nincs több hely az esztergaprofilok módosítása számára."),
     QStringLiteral("Az esztergaprofilok fájlja nem őrizte meg a változtatást."),
     QStringLiteral("Már van ilyen nevű esztergaprofil."),
     QStringLiteral("Nincs ilyen nevű esztergaprofil."),
     QStringLiteral("Az esztergaprofil megsérti a fájlformátum egy szabályát.")},
}};

const QString& profileSentence(const ProfileFaultTexts& t, ProfileFaultKind kind) {
    switch (kind) {
    case ProfileFaultKind::NotJson:
    case ProfileFaultKind::None:
        break;
    case ProfileFaultKind::OtherFormat:
        return t.otherFormat;
    case ProfileFaultKind::NewerVersion:
        return t.newerVersion;
    case ProfileFaultKind::MissingField:
        return t.missingField;
    case ProfileFaultKind::WrongType:
        return t.wrongType;
    case ProfileFaultKind::NotPositive:
        return t.notPositive;
    case ProfileFaultKind::NotWhole:
        return t.notWhole;
    case ProfileFaultKind::TooLarge:
        return t.tooLarge;
    case ProfileFaultKind::UnknownUnit:
        return t.unknownUnit;
    case ProfileFaultKind::EmptyName:
        return t.emptyName;
    case ProfileFaultKind::TooManyGears:
        return t.tooManyGears;
    case ProfileFaultKind::TooManyCombos:
        return t.tooManyCombos;
    }
    return t.notJson;
}

} // namespace

QString ProfileFaultMessage(Language language, const settings::ProfileFault& fault) {
    const ProfileFaultTexts& t = InLanguage(kProfileFaultTexts, language);
    QString sentence = profileSentence(t, fault.kind);
    if (fault.kind != ProfileFaultKind::NotJson && fault.kind != ProfileFaultKind::None) {
        sentence = sentence.arg(t.quoted.arg(fault.field));
    }
    return sentence + QLatin1Char(' ') + t.nothingImported;
}

QString LatheStoreFaultMessage(Language language, LatheStoreFault fault) {
    const StoreFaultTexts& t = InLanguage(kStoreFaultTexts, language);
    switch (fault) {
    case LatheStoreFault::None:
        return {};
    case LatheStoreFault::NoFolder:
        return t.noFolder;
    case LatheStoreFault::CannotCreate:
        return t.cannotCreate;
    case LatheStoreFault::NotADatabase:
        return t.notADatabase;
    case LatheStoreFault::Damaged:
        return t.damaged;
    case LatheStoreFault::Foreign:
        return t.foreign;
    case LatheStoreFault::NewerVersion:
        return t.newerVersion;
    case LatheStoreFault::NoPermission:
        return t.noPermission;
    case LatheStoreFault::Locked:
        return t.locked;
    case LatheStoreFault::IoFailure:
        return t.ioFailure;
    case LatheStoreFault::DiskFull:
        return t.diskFull;
    case LatheStoreFault::NotWritten:
        return t.notWritten;
    case LatheStoreFault::NameTaken:
        return t.nameTaken;
    case LatheStoreFault::NoSuchProfile:
        return t.noSuchProfile;
    case LatheStoreFault::InvalidProfile:
        return t.invalidProfile;
    }
    return {};
}

} // namespace ui
