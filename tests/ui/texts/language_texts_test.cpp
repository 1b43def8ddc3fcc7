// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/language_texts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

// Failure messages show the text itself, with its blanks visible between brackets.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '[' << text.toStdString() << ']';
}

namespace {

using namespace Qt::StringLiterals;

QString blanks(int count) {
    return QString(count, u' ');
}

// Lengths of the runs of two or more blanks, in the order they appear.
std::vector<int> longBlankRuns(const QString& text) {
    std::vector<int> runs;
    int run = 0;
    for (QChar c : text) {
        if (c == u' ') {
            ++run;
            continue;
        }
        if (run > 1)
            runs.push_back(run);
        run = 0;
    }
    if (run > 1)
        runs.push_back(run);
    return runs;
}

struct ShortTexts {
    const char* language;
    const ui::LanguageTexts& (*texts)();
    QString lang, Data1, GS, CGS, LSP, TTC, RP, tpi, tpi6Unit, Metr, Impe, Pr, Calcul, Sortir,
        Mod_gear, Mod_fin, Label3, Imprimer;
    QString titleEnd; // the run of blanks and the version mark that close the title
};

const std::vector<ShortTexts>& shortTextCases() {
    static const std::vector<ShortTexts> cases{
        {"French",
         &ui::FrenchTexts,
         "1",
         u"Liste d'engrenages à utiliser"_s,
         u"Liste des engrenages disponibles"_s,
         u"Liste des engrenages combinés disponibles"_s,
         u"Pas de la vis mère"_s,
         u"Pas à calculer"_s,
         u"Pas réel"_s,
         "16 F/po",
         "F/po",
         u"Métrique"_s,
         "/pouce",
         u"ENTRER LA PAS DE FILETS À CALCULER"_s,
         "Calculer",
         "Quitter",
         "Modification de la liste",
         u"Modification terminée"_s,
         u"Si B=0 et C=0 alors B peut être n'importe quel engrenage"_s,
         "I m p r i m e r",
         "     V 2"},
        {"English",
         &ui::EnglishTexts,
         "2",
         "Gears set to be used",
         "Gears set available",
         "Combo gears set available",
         "Lead screw pitch",
         "Pitch to calculate",
         "real pitch",
         "16 Tpi",
         "Tpi",
         "Metric",
         "/inch",
         "ENTER PITCH TO CALCULATE",
         "Calculate",
         "Exit",
         "Modify list of gears",
         "End modification",
         "If B=0 and C=0 then B can be any gear",
         "P r i n t",
         "     V 2"},
        {"German",
         &ui::GermanTexts,
         "3",
         "Wechselradsatz zur Berechnung",
         u"Vorhandene Wechselräder"_s,
         u"Verfügbare Combo-Radsätze"_s,
         "Leitspindelsteigung",
         "Zu berechnende Steigung",
         "Reale Steigung",
         "16 GpZ",
         "GpZ",
         "Metrisch",
         "/Zoll",
         u"GEWÜNSCHTE STEIGUNG EINGEBEN"_s,
         "Berechnen",
         "Ende",
         u"Wechselradsatz ändern"_s,
         u"Änderung übernehmen"_s,
         "Wenn B=C=0 ist B ein beliebiges Zahnrad",
         "D r u c k e n",
         "    V 2"},
        {"Hungarian",
         &ui::HungarianTexts,
         "4",
         u"Használni kívánt fogaskerék készlet"_s,
         u"Rendelkezésre álló fogaskerekek"_s,
         u"Rendelkezésre álló kombinált fogaskerék készlet"_s,
         u"Vezérorsó menetemelkedése"_s,
         u"Kívánt menetemelkedés"_s,
         u"Valós menetemelkedés"_s,
         "16 Tpi",
         "Fordulat per coll",
         "Metrikus",
         "/coll",
         u"ADJA MEG A MENETEMELKEDÉST A SZÁMÍTÁSHOZ"_s,
         u"Számítás"_s,
         u"Kilépés"_s,
         u"Fogaskerék lista módosítása"_s,
         u"Módosítás befejezése"_s,
         u"Ha B=0 és C=0, akkor B bármelyik fogaskerék lehet"_s,
         u"Nyomtatás"_s,
         " V 2.0"},
    };
    return cases;
}

void PrintTo(const ShortTexts& c, std::ostream* os) {
    *os << c.language;
}

class ShortTextsTest : public ::testing::TestWithParam<ShortTexts> {};

TEST_P(ShortTextsTest, EveryShortTextIsExact) {
    const ShortTexts& want = GetParam();
    const ui::LanguageTexts& got = want.texts();
    EXPECT_EQ(got.lang, want.lang);
    EXPECT_EQ(got.Data1, want.Data1);
    EXPECT_EQ(got.GS, want.GS);
    EXPECT_EQ(got.CGS, want.CGS);
    EXPECT_EQ(got.LSP, want.LSP);
    EXPECT_EQ(got.TTC, want.TTC);
    EXPECT_EQ(got.RP, want.RP);
    EXPECT_EQ(got.tpi, want.tpi);
    EXPECT_EQ(got.Tpi6, "           " + want.tpi6Unit); // eleven blanks over the value box
    EXPECT_EQ(got.Metr, want.Metr);
    EXPECT_EQ(got.Impe, want.Impe);
    EXPECT_EQ(got.Pr, want.Pr);
    EXPECT_EQ(got.Calcul, want.Calcul);
    EXPECT_EQ(got.Sortir, want.Sortir);
    EXPECT_EQ(got.Mod_gear, want.Mod_gear);
    EXPECT_EQ(got.Mod_fin, want.Mod_fin);
    EXPECT_EQ(got.Label3, want.Label3);
    EXPECT_EQ(got.Imprimer, want.Imprimer);
}

TEST_P(ShortTextsTest, TitleIsAProductTitleThenTheExactRunAndVersionMark) {
    const ShortTexts& want = GetParam();
    const QString title = want.texts().title;
    ASSERT_TRUE(title.endsWith(want.titleEnd)) << title.toStdString();
    const QString product = title.chopped(want.titleEnd.size());
    EXPECT_FALSE(product.trimmed().isEmpty());
    // The run is exactly as long as given: the product title itself neither starts nor
    // ends with a blank.
    EXPECT_EQ(product, product.trimmed());
}

TEST_P(ShortTextsTest, CreditsLinesAreTheProgramsOwnAndNamePlatformAndTools) {
    const ui::LanguageTexts& got = GetParam().texts();
    EXPECT_TRUE(got.Label2_2.contains(u"Qt"));
    EXPECT_TRUE(got.Label2_2.contains(u"C++"));
    EXPECT_FALSE(got.Label2_2.contains(u'@'));
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShortTextsTest, ::testing::ValuesIn(shortTextCases()),
                         [](const auto& info) { return std::string(info.param.language); });

struct LongTexts {
    const char* language;
    const ui::LanguageTexts& (*texts)();
    QString Avert, ReportAvert, Label4, Label2_3, Label2_4;
    std::vector<int> label4Runs, label2_4Runs;
};

const std::vector<LongTexts>& longTextCases() {
    static const std::vector<LongTexts> cases{
        {"French",
         &ui::FrenchTexts,
         u"ATTENTION!!! Vous utilisez ce programme à vos risques. Aucune garantie de bon "
         u"fonctionnement n'est donnée. Si vous n'êtes pas d'accord, cliquez sur QUITTER "
         u"immédiatement."_s,
         u"ATTENTION!!! Vous utilisez ce rapport à vos risques. Aucune garantie de bon "
         u"fonctionnement n'est donnée."_s,
         "NOTE:" + blanks(26) +
             u"Certaines combinaisons d'engrenages peuvent être inutilisable sur votre tour."_s +
             blanks(4) +
             u"Ce logiciel a été conçu pour une grande variété de tours et d'engrenages"_s,
         u"Si vous trouvez des erreur ou que vous pensez à des améliorations, envoyez moi un "
         u"petit mail explicatif."_s,
         u"J'espère que je n'ai pas fait de faute dans les textes. Si oui, pardonnez-moi."_s +
             blanks(20) + "Merci" + blanks(41) + "Orvel",
         {26, 4},
         {20, 41}},
        {"English",
         &ui::EnglishTexts,
         "WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is "
         "implied. If you are not agree with this statement, click on EXIT now.",
         "WARNING!!! This report is to be used at your own risk. No accuracy is stated nor is "
         "implied.",
         "NOTE:                          Some gears sets giving in the result area may be "
         "unusable on your lathe. This program can be used to calculate gears for a wide range "
         "of lathes and also a wide range of gears set.",
         "If you find an error or want to suggest an improvement, please send me an E-mail with "
         "an example of the error or explanation of your suggestion.",
         "If you find some language mistake, please forgive me. I don't speak english very well. "
         "Thank you" +
             blanks(41) + "Orvel",
         {26},
         {41}},
        {"German",
         &ui::GermanTexts,
         "ACHTUNG!!! Diese Software verwenden Sie auf eigenes Risiko. Die Richtigkeit der "
         "Berechnungen wird nicht garantiert! Sind Sie mit dieser Bedingung nicht einverstanden, "
         "beenden Sie jetzt das Programm.",
         "ACHTUNG!!! Diese Berechnungen verwenden Sie auf eigenes Risiko. Die Richtigkeit der "
         "Berechnungen wird nicht garantiert!",
         "ANMERKUNG:" + blanks(21) +
             u"Dieses Programm kann zur Berechnung vieler Drehmaschinentypen und Wechselradsätze "
             u"verwendet werden. Einige der berechneten Zahnradkombinationen sind eventuell auf "
             u"Ihrer Maschine nicht einsetzbar."_s,
         u"Wenn Sie Fehler finden oder Verbesserungsvorschläge haben, bitte senden Sie mir eine "
         u"Email (nur englisch oder französisch!!) mit einer Fehlerbeschreibung."_s,
         u"Bitte entschuldigen Sie mögliche sprachliche Fehler. Mein Deutsch ist nicht so "
         u"gut.         Vielen Dank,                                   Orvel."_s,
         {21},
         {9, 35}},
        {"Hungarian",
         &ui::HungarianTexts,
         u"FIGYELMEZTETÉS!!! Csak a saját felelõsségére használja ezt a szoftvert! A program "
         u"tökéletes mûködése nem garantált. Ha nem ért egyet az elõbbivel, akkor kérem "
         u"haladéktalanul lépjen ki a programból! "_s,
         u"FIGYELMEZTETÉS!!! Ezt a jelentést csak a sját felel-sségére használja! Az eredmények "
         u"tökéletessége nem garantált."_s,
         u"Megjegyzés: bizonyos fogaskerék összeállítások, amelyek eredményként jelennek meg, "
         u"nem biztos, hogy használhatók az ön esztergáján. Ez a program többféle esztergához, "
         u"fogaskerék összeállítások széles skáláját számolja ki"_s,
         u"Ha hibát talál, vagy fejlesztési javaslata van, akkor kérem küldjön egy e-mail a "
         u"megtalált hiba leírásával (esetleg képernyõképével), vagy a fejlesztési javaslat "
         u"leírásával. (Az e-maileket lehetõleg angol, vagy francia nyelven kérem."_s,
         u"Ha talál pár nyelvi hibát, azért elnézést kérek! Nem beszélek túl jól idegen "
         u"nyelveket.   Köszönöm: Orvel \""_s,
         {},
         {3}},
    };
    return cases;
}

void PrintTo(const LongTexts& c, std::ostream* os) {
    *os << c.language;
}

class LongTextsTest : public ::testing::TestWithParam<LongTexts> {};

TEST_P(LongTextsTest, EveryLongTextIsExactWhole) {
    const LongTexts& want = GetParam();
    const ui::LanguageTexts& got = want.texts();
    EXPECT_EQ(got.Avert, want.Avert);
    EXPECT_EQ(got.ReportAvert, want.ReportAvert);
    EXPECT_EQ(got.Label4, want.Label4);
    EXPECT_EQ(got.Label2_3, want.Label2_3);
    EXPECT_EQ(got.Label2_4, want.Label2_4);
}

// The label wraps its text where a run of blanks fills a line: a run one blank short or long
// moves the words.
TEST_P(LongTextsTest, RunsOfBlanksHaveTheirExactLengths) {
    const LongTexts& want = GetParam();
    const ui::LanguageTexts& got = want.texts();
    EXPECT_EQ(longBlankRuns(got.Label4), want.label4Runs);
    EXPECT_EQ(longBlankRuns(got.Label2_4), want.label2_4Runs);
    for (const QString* text : {&got.Avert, &got.ReportAvert, &got.Label2_3, &got.Label3})
        EXPECT_TRUE(longBlankRuns(*text).empty()) << text->toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LongTextsTest, ::testing::ValuesIn(longTextCases()),
                         [](const auto& info) { return std::string(info.param.language); });

QList<QString> allTexts(const ui::LanguageTexts& t) {
    return {t.Data1,    t.title,       t.GS,       t.CGS,      t.LSP,     t.TTC,    t.RP,
            t.tpi,      t.Tpi6,        t.Metr,     t.Impe,     t.Pr,      t.Calcul, t.Sortir,
            t.Label2_2, t.Label2_3,    t.Label2_4, t.Mod_gear, t.Mod_fin, t.Label3, t.lang,
            t.Avert,    t.ReportAvert, t.Label4,   t.Imprimer};
}

TEST(LanguageTexts, OnlyTheGivenTextsStartOrEndWithABlank) {
    for (const auto* texts :
         {&ui::FrenchTexts(), &ui::EnglishTexts(), &ui::GermanTexts(), &ui::HungarianTexts()}) {
        for (const QString& text : allTexts(*texts)) {
            EXPECT_FALSE(text.isEmpty());
            if (text == texts->Tpi6)
                continue;
            EXPECT_FALSE(text.startsWith(u' ')) << text.toStdString();
            const bool endsWithBlankByDesign =
                texts == &ui::HungarianTexts() && (text == texts->Avert || text == texts->Label2_4);
            if (!endsWithBlankByDesign) {
                EXPECT_FALSE(text.endsWith(u' ')) << text.toStdString();
            }
        }
    }
    EXPECT_TRUE(ui::HungarianTexts().Avert.endsWith(u"programból! "_s));
    EXPECT_FALSE(ui::HungarianTexts().Avert.endsWith(u"  "));
    EXPECT_TRUE(ui::HungarianTexts().Label2_4.endsWith(u"Orvel \""));
}

TEST(LanguageTexts, HungarianWindowTextsWriteTildeOAndCircumflexU) {
    int tildeO = 0;
    int circumflexU = 0;
    for (const QString& text : allTexts(ui::HungarianTexts())) {
        EXPECT_FALSE(text.contains(u'ő')) << text.toStdString();
        EXPECT_FALSE(text.contains(u'ű')) << text.toStdString();
        tildeO += text.count(u'õ');
        circumflexU += text.count(u'û');
    }
    EXPECT_EQ(tildeO, 4);      // felelõsségére, elõbbivel, képernyõképével, lehetõleg
    EXPECT_EQ(circumflexU, 1); // mûködése
}

TEST(LanguageTexts, CreditsLinesAreTheSameProgramNameAndLicenceInEveryLanguage) {
    EXPECT_EQ(ui::Label2_0(), "Vortan change gears");
    EXPECT_EQ(ui::Label2_1(), "Free software, no warranty");
}

TEST(MessageTexts, EnglishMessagesAreExact) {
    const ui::MessageTexts& m = ui::EnglishMessages();
    EXPECT_EQ(m.errorTitle, "Calculation stopped");
    EXPECT_EQ(m.typeMismatch, "Type mismatch: a value is not a number.");
    EXPECT_EQ(m.divisionByZero, "Division by zero: a value of zero was used as a divisor.");
    EXPECT_EQ(m.overflow, "Overflow: a value is too large to be calculated.");
    EXPECT_EQ(m.invalidOperation, "Invalid operation: a value cannot be calculated.");
}

TEST(MessageTexts, EachLanguageWordsEveryMessageAndFillsItsPlaceholders) {
    const ui::MessageTexts* languages[] = {&ui::FrenchMessages(), &ui::EnglishMessages(),
                                           &ui::GermanMessages(), &ui::HungarianMessages()};
    for (const ui::MessageTexts* m : languages) {
        for (const QString* text : {&m->errorTitle, &m->typeMismatch, &m->divisionByZero,
                                    &m->overflow, &m->invalidOperation}) {
            EXPECT_FALSE(text->isEmpty());
            EXPECT_FALSE(text->contains(u'%')) << text->toStdString();
        }
    }
    // Translated, not copied: no two languages share an error name.
    for (const ui::MessageTexts* a : languages) {
        for (const ui::MessageTexts* b : languages) {
            if (a != b) {
                EXPECT_NE(a->typeMismatch, b->typeMismatch);
            }
        }
    }
    EXPECT_EQ(ui::FrenchMessages().typeMismatch,
              u"Type incompatible\u00A0: une valeur n'est pas un nombre."_s);
    EXPECT_EQ(ui::GermanMessages().divisionByZero,
              u"Division durch null: Ein Wert von null wurde als Teiler verwendet."_s);
    // The program's own Hungarian sentences use the proper letters.
    EXPECT_EQ(ui::HungarianMessages().invalidOperation,
              u"Érvénytelen művelet: egy érték nem számítható ki."_s);
}

TEST(Language, TheCodeChoosesTheLanguageAndAnyOtherCodeIsFrench) {
    EXPECT_EQ(ui::LanguageOfCode("1"), ui::Language::French);
    EXPECT_EQ(ui::LanguageOfCode("2"), ui::Language::English);
    EXPECT_EQ(ui::LanguageOfCode("3"), ui::Language::German);
    EXPECT_EQ(ui::LanguageOfCode("4"), ui::Language::Hungarian);
    for (const char* other : {"", "0", "5", " 2", "2 ", "2.0", "+3", "x"})
        EXPECT_EQ(ui::LanguageOfCode(other), ui::Language::French) << other;
}

TEST(Language, EachTableOfALanguageIsThatLanguages) {
    EXPECT_EQ(&ui::LanguageTextsFor(ui::Language::French), &ui::FrenchTexts());
    EXPECT_EQ(&ui::LanguageTextsFor(ui::Language::English), &ui::EnglishTexts());
    EXPECT_EQ(&ui::LanguageTextsFor(ui::Language::German), &ui::GermanTexts());
    EXPECT_EQ(&ui::LanguageTextsFor(ui::Language::Hungarian), &ui::HungarianTexts());
    EXPECT_EQ(&ui::MessagesFor(ui::Language::French), &ui::FrenchMessages());
    EXPECT_EQ(&ui::MessagesFor(ui::Language::English), &ui::EnglishMessages());
    EXPECT_EQ(&ui::MessagesFor(ui::Language::German), &ui::GermanMessages());
    EXPECT_EQ(&ui::MessagesFor(ui::Language::Hungarian), &ui::HungarianMessages());
    EXPECT_EQ(ui::ErrorKindText(calc::ErrorKind::Overflow, ui::Language::English),
              ui::EnglishMessages().overflow);
    EXPECT_EQ(ui::ErrorKindText(calc::ErrorKind::DivisionByZero, ui::Language::German),
              ui::GermanMessages().divisionByZero);
}

} // namespace
