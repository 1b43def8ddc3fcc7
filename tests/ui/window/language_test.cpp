// SPDX-License-Identifier: GPL-3.0-or-later
// The language buttons rewrite the texts of both windows, in their order, and
// record the language code.

#include "window_fixture.h"

#include "report/rapport.h"

#include <QEvent>

#include <vector>

namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

struct LanguageCase {
    const char* language;
    toolkit::OptionButton* Vortan::*button;
    QString lang, Data1, GS, CGS, LSP, TTC, RP, tpi, Tpi6, Metr, Impe, Pr, Calcul, Sortir, Mod_gear,
        Mod_fin, Label3, Imprimer;
    QString titleEnd;    // the blanks and the version mark that end the title
    QString avertStart;  // the warning of the main window begins so
    QString reportAvert; // the warning of the report page
    QString label4Start; // the usability note begins so
};

std::vector<LanguageCase> languageCases() {
    return {
        {"French",
         &Vortan::Option5,
         "1",
         "Liste d'engrenages à utiliser",
         "Liste des engrenages disponibles",
         "Liste des engrenages combinés disponibles",
         "Pas de la vis mère",
         "Pas à calculer",
         "Pas réel",
         "16 F/po",
         blanks(11) + "F/po",
         "Métrique",
         "/pouce",
         "ENTRER LA PAS DE FILETS À CALCULER",
         "Calculer",
         "Quitter",
         "Modification de la liste",
         "Modification terminée",
         "Si B=0 et C=0 alors B peut être n'importe quel engrenage",
         "I m p r i m e r",
         blanks(5) + "V 2",
         "ATTENTION!!! Vous utilisez ce programme à vos risques.",
         "ATTENTION!!! Vous utilisez ce rapport à vos risques. Aucune garantie de bon "
         "fonctionnement n'est donnée.",
         "NOTE:" + blanks(26) + "Certaines combinaisons"},
        {"English",
         &Vortan::Option6,
         "2",
         "Gears set to be used",
         "Gears set available",
         "Combo gears set available",
         "Lead screw pitch",
         "Pitch to calculate",
         "real pitch",
         "16 Tpi",
         blanks(11) + "Tpi",
         "Metric",
         "/inch",
         "ENTER PITCH TO CALCULATE",
         "Calculate",
         "Exit",
         "Modify list of gears",
         "End modification",
         "If B=0 and C=0 then B can be any gear",
         "P r i n t",
         blanks(5) + "V 2",
         "WARNING!!! This software is to be used at your own risk.",
         "WARNING!!! This report is to be used at your own risk. No accuracy is stated nor is "
         "implied.",
         "NOTE:" + blanks(26) + "Some gears sets"},
        {"German",
         &Vortan::Option1,
         "3",
         "Wechselradsatz zur Berechnung",
         "Vorhandene Wechselräder",
         "Verfügbare Combo-Radsätze",
         "Leitspindelsteigung",
         "Zu berechnende Steigung",
         "Reale Steigung",
         "16 GpZ",
         blanks(11) + "GpZ",
         "Metrisch",
         "/Zoll",
         "GEWÜNSCHTE STEIGUNG EINGEBEN",
         "Berechnen",
         "Ende",
         "Wechselradsatz ändern",
         "Änderung übernehmen",
         "Wenn B=C=0 ist B ein beliebiges Zahnrad",
         "D r u c k e n",
         blanks(4) + "V 2",
         "ACHTUNG!!! Diese Software verwenden Sie auf eigenes Risiko.",
         "ACHTUNG!!! Diese Berechnungen verwenden Sie auf eigenes Risiko. Die Richtigkeit der "
         "Berechnungen wird nicht garantiert!",
         "ANMERKUNG:" + blanks(21) + "Dieses Programm"},
        {"Hungarian",
         &Vortan::Option2,
         "4",
         "Használni kívánt fogaskerék készlet",
         "Rendelkezésre álló fogaskerekek",
         "Rendelkezésre álló kombinált fogaskerék készlet",
         "Vezérorsó menetemelkedése",
         "Kívánt menetemelkedés",
         "Valós menetemelkedés",
         "16 Tpi",
         blanks(11) + "Fordulat per coll",
         "Metrikus",
         "/coll",
         "ADJA MEG A MENETEMELKEDÉST A SZÁMÍTÁSHOZ",
         "Számítás",
         "Kilépés",
         "Fogaskerék lista módosítása",
         "Módosítás befejezése",
         "Ha B=0 és C=0, akkor B bármelyik fogaskerék lehet",
         "Nyomtatás",
         blanks(1) + "V 2.0",
         "FIGYELMEZTETÉS!!! Csak a saját felelõsségére használja ezt a szoftvert!",
         "FIGYELMEZTETÉS!!! Ezt a jelentést csak a sját felel-sségére használja! Az eredmények "
         "tökéletessége nem garantált.",
         "Megjegyzés: bizonyos fogaskerék összeállítások"},
    };
}

// Records, in order, which labels change their caption and when the title changes.
class ChangeRecorder : public QObject {
public:
    explicit ChangeRecorder(Vortan& w) {
        w.installEventFilter(this);
        Rapport& page = w.report();
        const std::pair<toolkit::Label*, const char*> labels[] = {
            {w.GS, "GS"},
            {w.CGS, "CGS"},
            {w.LSP, "LSP"},
            {w.TTC, "TTC"},
            {page.LSP, "report LSP"},
            {page.TTC, "report TTC"},
            {w.RP, "RP"},
            {page.RP, "report RP"},
            {w.Pr, "Pr"},
            {w.Label2[2], "Label2(2)"},
            {w.Label2[3], "Label2(3)"},
            {w.Label2[4], "Label2(4)"},
            {w.Label3, "Label3"},
            {w.lang, "lang"},
            {w.Avert, "Avert"},
            {page.Avert, "report Avert"},
            {w.Label4, "Label4"},
            {page.Label3, "report Label3"},
        };
        for (const auto& [label, name] : labels) {
            QObject::connect(label, &toolkit::Label::Change, this,
                             [this, name = name] { order.push_back(name); });
        }
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) {
            order.push_back("title");
        }
        return false;
    }
    std::vector<std::string> order;
};

} // namespace

TEST_F(WindowTest, EachLanguageButtonWritesItsTexts) {
    // From English, so that French too is chosen by a click.
    choose(window().Option6);
    for (const LanguageCase& c : languageCases()) {
        SCOPED_TRACE(c.language);
        Vortan& w = window();
        toolkit::OptionButton* button = w.*c.button;
        choose(button);
        EXPECT_TRUE(button->value());
        EXPECT_EQ(w.lang->caption(), c.lang);
        EXPECT_EQ(w.Data1->caption(), c.Data1);
        EXPECT_EQ(w.GS->caption(), c.GS);
        EXPECT_EQ(w.CGS->caption(), c.CGS);
        EXPECT_EQ(w.LSP->caption(), c.LSP);
        EXPECT_EQ(w.TTC->caption(), c.TTC);
        EXPECT_EQ(w.RP->caption(), c.RP);
        EXPECT_EQ(w.tpi->caption(), c.tpi);
        EXPECT_EQ(w.Tpi6->caption(), c.Tpi6);
        EXPECT_EQ(w.Metr->caption(), c.Metr);
        EXPECT_EQ(w.Impe->caption(), c.Impe);
        EXPECT_EQ(w.Pr->caption(), c.Pr);
        EXPECT_EQ(w.Calcul->caption(), c.Calcul);
        EXPECT_EQ(w.Sortir->caption(), c.Sortir);
        EXPECT_EQ(w.Mod_gear->caption(), c.Mod_gear);
        EXPECT_EQ(w.Mod_fin->caption(), c.Mod_fin);
        EXPECT_EQ(w.Label3->caption(), c.Label3);
        EXPECT_EQ(w.Imprimer->caption(), c.Imprimer);
        EXPECT_TRUE(w.windowTitle().endsWith(c.titleEnd)) << w.windowTitle().toStdString();
        EXPECT_NE(w.windowTitle().chopped(c.titleEnd.size()).back(), u' ');
        EXPECT_TRUE(w.Avert->caption().startsWith(c.avertStart));
        EXPECT_TRUE(w.Label4->caption().startsWith(c.label4Start));
        EXPECT_FALSE(w.Label2[2]->caption().isEmpty());

        Rapport& page = w.report();
        EXPECT_EQ(page.LSP->caption(), c.LSP);
        EXPECT_EQ(page.TTC->caption(), c.TTC);
        EXPECT_EQ(page.RP->caption(), c.RP);
        EXPECT_EQ(page.Label3->caption(), c.Label3);
        EXPECT_EQ(page.Avert->caption(), c.reportAvert);

        // Captions that no language changes.
        EXPECT_EQ(w.Option5->caption(), "Français");
        EXPECT_EQ(w.Option2->caption(), "Magyar");
        EXPECT_EQ(w.mm->caption(), blanks(11) + "mm");
        EXPECT_EQ(w.Label1[13]->caption(), "+/- %");
    }
}

TEST_F(WindowTest, TheLanguageButtonsFormOneExclusiveGroup) {
    Vortan& w = window();
    choose(w.Option1);
    EXPECT_TRUE(w.Option1->value());
    EXPECT_FALSE(w.Option5->value() || w.Option6->value() || w.Option2->value());
    EXPECT_TRUE(w.Metr->value()) << "another group is not touched";
    EXPECT_TRUE(w.mm->value());
}

TEST_F(WindowTest, TextsAreWrittenInTheirFixedOrder) {
    ChangeRecorder recorder(window());
    choose(window().Option6);
    // The report page's RP is written by RP's own Change handler, which runs
    // before the recorder hears of RP.
    const std::vector<std::string> expected = {
        "title",      "GS",           "CGS",       "LSP",          "TTC",
        "report LSP", "report TTC",   "report RP", "RP",           "Pr",
        "Label2(2)",  "Label2(3)",    "Label2(4)", "Label3",       "lang",
        "Avert",      "report Avert", "Label4",    "report Label3"};
    EXPECT_EQ(recorder.order, expected);
}

TEST_F(WindowTest, ALanguageChangeLeavesResultsAndChoicesAlone) {
    Vortan& w = window();
    choose(w.Impe);
    calculate("25.4");
    choose(w.Tpi6);
    const QStringList first = row(0);
    ASSERT_EQ(first[1], "40");
    choose(w.Option2);
    EXPECT_EQ(row(0), first);
    EXPECT_TRUE(showsGreen());
    EXPECT_TRUE(w.Tpi6->value());
    EXPECT_TRUE(w.Impe->value());
    EXPECT_EQ(w.FILET_CHOIX->caption(), "2");
    EXPECT_EQ(w.LSP_CHOIX->caption(), "3");
    EXPECT_EQ(w.Pitch->text(), "25.4");
}
