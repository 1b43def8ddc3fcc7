// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/language_texts.h"

// The texts are kept exactly as the window shows them, odd spellings and all. Runs of
// blanks are written as spaces(n): some labels wrap only because a run of blanks fills the
// rest of a line, and a counted run is easier to check than a literal one. The Hungarian
// window texts write õ and û for ő and ű, as the window always has; the messages, which
// are the program's own, use the proper letters ő and ű.

namespace ui {

namespace {

QString spaces(int count) {
    return QString(count, u' ');
}

} // namespace

const LanguageTexts& FrenchTexts() {
    static const LanguageTexts texts{
        .Data1 = QStringLiteral("Liste d'engrenages à utiliser"),
        .title =
            QStringLiteral("Calcul des engrenages de filetage") + spaces(5) + QStringLiteral("V 2"),
        .GS = QStringLiteral("Liste des engrenages disponibles"),
        .CGS = QStringLiteral("Liste des engrenages combinés disponibles"),
        .LSP = QStringLiteral("Pas de la vis mère"),
        .TTC = QStringLiteral("Pas à calculer"),
        .RP = QStringLiteral("Pas réel"),
        .tpi = QStringLiteral("16 F/po"),
        .Tpi6 = spaces(11) + QStringLiteral("F/po"),
        .Metr = QStringLiteral("Métrique"),
        .Impe = QStringLiteral("/pouce"),
        .Pr = QStringLiteral("ENTRER LA PAS DE FILETS À CALCULER"),
        .Calcul = QStringLiteral("Calculer"),
        .Sortir = QStringLiteral("Quitter"),
        .Label2_2 = QStringLiteral("Réalisé avec Qt et C++"),
        .Label2_3 = QStringLiteral("Si vous trouvez des erreur ou que vous pensez à des "
                                   "améliorations, envoyez moi un petit mail explicatif."),
        .Label2_4 = QStringLiteral("J'espère que je n'ai pas fait de faute dans les textes. "
                                   "Si oui, pardonnez-moi.") +
                    spaces(20) + QStringLiteral("Merci") + spaces(41) + QStringLiteral("Orvel"),
        .Mod_gear = QStringLiteral("Modification de la liste"),
        .Mod_fin = QStringLiteral("Modification terminée"),
        .Label3 = QStringLiteral("Si B=0 et C=0 alors B peut être n'importe quel engrenage"),
        .lang = QStringLiteral("1"),
        .Avert = QStringLiteral("ATTENTION!!! Vous utilisez ce programme à vos risques. "
                                "Aucune garantie de bon fonctionnement n'est donnée. "
                                "Si vous n'êtes pas d'accord, cliquez sur QUITTER immédiatement."),
        .ReportAvert = QStringLiteral("ATTENTION!!! Vous utilisez ce rapport à vos risques. "
                                      "Aucune garantie de bon fonctionnement n'est donnée."),
        .Label4 = QStringLiteral("NOTE:") + spaces(26) +
                  QStringLiteral("Certaines combinaisons d'engrenages peuvent être "
                                 "inutilisable sur votre tour.") +
                  spaces(4) +
                  QStringLiteral("Ce logiciel a été conçu pour une grande variété de tours "
                                 "et d'engrenages"),
        .Imprimer = QStringLiteral("I m p r i m e r"),
    };
    return texts;
}

const LanguageTexts& EnglishTexts() {
    static const LanguageTexts texts{
        .Data1 = QStringLiteral("Gears set to be used"),
        .title =
            QStringLiteral("Change gears for thread cutting") + spaces(5) + QStringLiteral("V 2"),
        .GS = QStringLiteral("Gears set available"),
        .CGS = QStringLiteral("Combo gears set available"),
        .LSP = QStringLiteral("Lead screw pitch"),
        .TTC = QStringLiteral("Pitch to calculate"),
        .RP = QStringLiteral("real pitch"),
        .tpi = QStringLiteral("16 Tpi"),
        .Tpi6 = spaces(11) + QStringLiteral("Tpi"),
        .Metr = QStringLiteral("Metric"),
        .Impe = QStringLiteral("/inch"),
        .Pr = QStringLiteral("ENTER PITCH TO CALCULATE"),
        .Calcul = QStringLiteral("Calculate"),
        .Sortir = QStringLiteral("Exit"),
        .Label2_2 = QStringLiteral("Made with Qt and C++"),
        .Label2_3 = QStringLiteral("If you find an error or want to suggest an improvement, "
                                   "please send me an E-mail with an example of the error or "
                                   "explanation of your suggestion."),
        .Label2_4 = QStringLiteral("If you find some language mistake, please forgive me. "
                                   "I don't speak english very well. Thank you") +
                    spaces(41) + QStringLiteral("Orvel"),
        .Mod_gear = QStringLiteral("Modify list of gears"),
        .Mod_fin = QStringLiteral("End modification"),
        .Label3 = QStringLiteral("If B=0 and C=0 then B can be any gear"),
        .lang = QStringLiteral("2"),
        .Avert = QStringLiteral("WARNING!!! This software is to be used at your own risk. "
                                "No accuracy is stated nor is implied. "
                                "If you are not agree with this statement, click on EXIT now."),
        .ReportAvert = QStringLiteral("WARNING!!! This report is to be used at your own risk. "
                                      "No accuracy is stated nor is implied."),
        .Label4 = QStringLiteral("NOTE:") + spaces(26) +
                  QStringLiteral("Some gears sets giving in the result area may be unusable on "
                                 "your lathe. This program can be used to calculate gears for "
                                 "a wide range of lathes and also a wide range of gears set."),
        .Imprimer = QStringLiteral("P r i n t"),
    };
    return texts;
}

const LanguageTexts& GermanTexts() {
    static const LanguageTexts texts{
        .Data1 = QStringLiteral("Wechselradsatz zur Berechnung"),
        .title = QStringLiteral("Wechselräder für das Gewindeschneiden") + spaces(4) +
                 QStringLiteral("V 2"),
        .GS = QStringLiteral("Vorhandene Wechselräder"),
        .CGS = QStringLiteral("Verfügbare Combo-Radsätze"),
        .LSP = QStringLiteral("Leitspindelsteigung"),
        .TTC = QStringLiteral("Zu berechnende Steigung"),
        .RP = QStringLiteral("Reale Steigung"),
        .tpi = QStringLiteral("16 GpZ"),
        .Tpi6 = spaces(11) + QStringLiteral("GpZ"),
        .Metr = QStringLiteral("Metrisch"),
        .Impe = QStringLiteral("/Zoll"),
        .Pr = QStringLiteral("GEWÜNSCHTE STEIGUNG EINGEBEN"),
        .Calcul = QStringLiteral("Berechnen"),
        .Sortir = QStringLiteral("Ende"),
        .Label2_2 = QStringLiteral("Erstellt mit Qt und C++"),
        .Label2_3 = QStringLiteral("Wenn Sie Fehler finden oder Verbesserungsvorschläge haben, "
                                   "bitte senden Sie mir eine Email (nur englisch oder "
                                   "französisch!!) mit einer Fehlerbeschreibung."),
        .Label2_4 = QStringLiteral("Bitte entschuldigen Sie mögliche sprachliche Fehler. "
                                   "Mein Deutsch ist nicht so gut.") +
                    spaces(9) + QStringLiteral("Vielen Dank,") + spaces(35) +
                    QStringLiteral("Orvel."),
        .Mod_gear = QStringLiteral("Wechselradsatz ändern"),
        .Mod_fin = QStringLiteral("Änderung übernehmen"),
        .Label3 = QStringLiteral("Wenn B=C=0 ist B ein beliebiges Zahnrad"),
        .lang = QStringLiteral("3"),
        .Avert = QStringLiteral("ACHTUNG!!! Diese Software verwenden Sie auf eigenes Risiko. "
                                "Die Richtigkeit der Berechnungen wird nicht garantiert! "
                                "Sind Sie mit dieser Bedingung nicht einverstanden, beenden Sie "
                                "jetzt das Programm."),
        .ReportAvert = QStringLiteral("ACHTUNG!!! Diese Berechnungen verwenden Sie auf eigenes "
                                      "Risiko. Die Richtigkeit der Berechnungen wird nicht "
                                      "garantiert!"),
        .Label4 = QStringLiteral("ANMERKUNG:") + spaces(21) +
                  QStringLiteral("Dieses Programm kann zur Berechnung vieler "
                                 "Drehmaschinentypen und Wechselradsätze verwendet werden. "
                                 "Einige der berechneten Zahnradkombinationen sind eventuell "
                                 "auf Ihrer Maschine nicht einsetzbar."),
        .Imprimer = QStringLiteral("D r u c k e n"),
    };
    return texts;
}

const LanguageTexts& HungarianTexts() {
    static const LanguageTexts texts{
        .Data1 = QStringLiteral("Használni kívánt fogaskerék készlet"),
        .title = QStringLiteral("Menetvágó fogaskerekek") + spaces(1) + QStringLiteral("V 2.0"),
        .GS = QStringLiteral("Rendelkezésre álló fogaskerekek"),
        .CGS = QStringLiteral("Rendelkezésre álló kombinált fogaskerék készlet"),
        .LSP = QStringLiteral("Vezérorsó menetemelkedése"),
        .TTC = QStringLiteral("Kívánt menetemelkedés"),
        .RP = QStringLiteral("Valós menetemelkedés"),
        .tpi = QStringLiteral("16 Tpi"),
        .Tpi6 = spaces(11) + QStringLiteral("Fordulat per coll"),
        .Metr = QStringLiteral("Metrikus"),
        .Impe = QStringLiteral("/coll"),
        .Pr = QStringLiteral("ADJA MEG A MENETEMELKEDÉST A SZÁMÍTÁSHOZ"),
        .Calcul = QStringLiteral("Számítás"),
        .Sortir = QStringLiteral("Kilépés"),
        .Label2_2 = QStringLiteral("Készült Qt és C++ felhasználásával"),
        .Label2_3 = QStringLiteral("Ha hibát talál, vagy fejlesztési javaslata van, akkor kérem "
                                   "küldjön egy e-mail a megtalált hiba leírásával (esetleg "
                                   "képernyõképével), vagy a fejlesztési javaslat leírásával. "
                                   "(Az e-maileket lehetõleg angol, vagy francia nyelven kérem."),
        .Label2_4 = QStringLiteral("Ha talál pár nyelvi hibát, azért elnézést kérek! "
                                   "Nem beszélek túl jól idegen nyelveket.") +
                    spaces(3) + QStringLiteral("Köszönöm: Orvel") + spaces(1) +
                    QStringLiteral("\""),
        .Mod_gear = QStringLiteral("Fogaskerék lista módosítása"),
        .Mod_fin = QStringLiteral("Módosítás befejezése"),
        .Label3 = QStringLiteral("Ha B=0 és C=0, akkor B bármelyik fogaskerék lehet"),
        .lang = QStringLiteral("4"),
        .Avert = QStringLiteral("FIGYELMEZTETÉS!!! Csak a saját felelõsségére használja ezt a "
                                "szoftvert! A program tökéletes mûködése nem garantált. "
                                "Ha nem ért egyet az elõbbivel, akkor kérem haladéktalanul "
                                "lépjen ki a programból!") +
                 spaces(1),
        .ReportAvert = QStringLiteral("FIGYELMEZTETÉS!!! Ezt a jelentést csak a sját "
                                      "felel-sségére használja! Az eredmények tökéletessége "
                                      "nem garantált."),
        .Label4 = QStringLiteral("Megjegyzés: bizonyos fogaskerék összeállítások, amelyek "
                                 "eredményként jelennek meg, nem biztos, hogy használhatók az "
                                 "ön esztergáján. Ez a program többféle esztergához, fogaskerék "
                                 "összeállítások széles skáláját számolja ki"),
        .Imprimer = QStringLiteral("Nyomtatás"),
    };
    return texts;
}

// French puts a no-break space before a colon, so that the colon never starts a line.
const LanguageTexts& LanguageTextsFor(Language language) {
    static const PerLanguage<const LanguageTexts*> texts{&FrenchTexts(), &EnglishTexts(),
                                                         &GermanTexts(), &HungarianTexts()};
    return *InLanguage(texts, language);
}

const MessageTexts& FrenchMessages() {
    static const MessageTexts texts{
        .errorTitle = QStringLiteral("Calcul interrompu"),
        .typeMismatch = QStringLiteral("Type incompatible\u00A0: une valeur n'est pas un nombre."),
        .divisionByZero =
            QStringLiteral("Division par zéro\u00A0: une valeur nulle sert de diviseur."),
        .overflow = QStringLiteral("Dépassement de capacité\u00A0: une valeur est trop grande "
                                   "pour être calculée."),
        .invalidOperation = QStringLiteral("Opération non valide\u00A0: une valeur ne peut pas "
                                           "être calculée."),
    };
    return texts;
}

const MessageTexts& EnglishMessages() {
    static const MessageTexts texts{
        .errorTitle = QStringLiteral("Calculation stopped"),
        .typeMismatch = QStringLiteral("Type mismatch: a value is not a number."),
        .divisionByZero =
            QStringLiteral("Division by zero: a value of zero was used as a divisor."),
        .overflow = QStringLiteral("Overflow: a value is too large to be calculated."),
        .invalidOperation = QStringLiteral("Invalid operation: a value cannot be calculated."),
    };
    return texts;
}

const MessageTexts& GermanMessages() {
    static const MessageTexts texts{
        .errorTitle = QStringLiteral("Berechnung abgebrochen"),
        .typeMismatch = QStringLiteral("Typen unverträglich: Ein Wert ist keine Zahl."),
        .divisionByZero = QStringLiteral("Division durch null: Ein Wert von null wurde als "
                                         "Teiler verwendet."),
        .overflow = QStringLiteral("Überlauf: Ein Wert ist zu groß für die Berechnung."),
        .invalidOperation =
            QStringLiteral("Ungültige Operation: Ein Wert lässt sich nicht berechnen."),
    };
    return texts;
}

const MessageTexts& HungarianMessages() {
    static const MessageTexts texts{
        .errorTitle = QStringLiteral("A számítás leállt"),
        .typeMismatch = QStringLiteral("Típuseltérés: egy érték nem szám."),
        .divisionByZero = QStringLiteral("Nullával való osztás: egy osztó értéke nulla."),
        .overflow = QStringLiteral("Túlcsordulás: egy érték túl nagy a számításhoz."),
        .invalidOperation = QStringLiteral("Érvénytelen művelet: egy érték nem számítható ki."),
    };
    return texts;
}

const MessageTexts& MessagesFor(Language language) {
    static const PerLanguage<const MessageTexts*> messages{&FrenchMessages(), &EnglishMessages(),
                                                           &GermanMessages(), &HungarianMessages()};
    return *InLanguage(messages, language);
}

QString ErrorKindText(calc::ErrorKind kind, Language language) {
    const MessageTexts& messages = MessagesFor(language);
    switch (kind) {
    case calc::ErrorKind::TypeMismatch:
        return messages.typeMismatch;
    case calc::ErrorKind::DivisionByZero:
        return messages.divisionByZero;
    case calc::ErrorKind::Overflow:
        return messages.overflow;
    case calc::ErrorKind::InvalidOperation:
        break;
    }
    return messages.invalidOperation;
}

QString Label2_0() {
    return QStringLiteral("Vortan change gears");
}

QString Label2_1() {
    return QStringLiteral("Free software, no warranty");
}

} // namespace ui
