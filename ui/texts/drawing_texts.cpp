// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/drawing_texts.h"

#include "ui/texts/number_text.h"

namespace ui {
namespace {

const PerLanguage<DrawingTexts> kDrawingTexts{{
    {QStringLiteral("Le train sur la lyre"),
     QStringLiteral("intermédiaire"),
     QStringLiteral("fente"),
     QStringLiteral("Aucun train à dessiner."),
     QStringLiteral("Le train se monte."),
     QStringLiteral("%1\u00A0: %2"),
     QStringLiteral("Enregistrer le dessin\u00A0:"),
     QStringLiteral("&SVG..."),
     QStringLiteral("&PNG..."),
     QStringLiteral("Enregistrer le dessin en SVG"),
     QStringLiteral("Images SVG (*.svg)"),
     QStringLiteral("Enregistrer le dessin en PNG"),
     QStringLiteral("Images PNG (*.png)"),
     QStringLiteral("Le dessin a été enregistré sous\n%1"),
     QStringLiteral("Le dessin n'a pas pu être enregistré sous\n%1\n(%2)"),
     {QStringLiteral("B touche l'arbre de la vis mère"), QStringLiteral("C touche l'arbre de A"),
      QStringLiteral("Le train n'atteint pas la vis mère"),
      QStringLiteral("Pas de place entre les arbres (A et B)"),
      QStringLiteral("Pas de place entre les arbres (C et D)"),
      QStringLiteral("La broche intermédiaire ne peut pas être placée"),
      QStringLiteral("La broche intermédiaire sort de la fente"),
      QStringLiteral("Un pignon ne passe pas sous le carter")}},
    {QStringLiteral("The train on the banjo"),
     QStringLiteral("idler"),
     QStringLiteral("slot"),
     QStringLiteral("No train to draw."),
     QStringLiteral("The train fits."),
     QStringLiteral("%1: %2"),
     QStringLiteral("Save the drawing:"),
     QStringLiteral("S&VG..."),
     QStringLiteral("PN&G..."),
     QStringLiteral("Save the drawing as SVG"),
     QStringLiteral("SVG pictures (*.svg)"),
     QStringLiteral("Save the drawing as PNG"),
     QStringLiteral("PNG pictures (*.png)"),
     QStringLiteral("The drawing was saved as\n%1"),
     QStringLiteral("The drawing could not be saved as\n%1\n(%2)"),
     {QStringLiteral("B hits the lead screw's shaft"), QStringLiteral("C hits A's shaft"),
      QStringLiteral("The train does not reach the lead screw"),
      QStringLiteral("No room between the shafts (A and B)"),
      QStringLiteral("No room between the shafts (C and D)"),
      QStringLiteral("The stud cannot be placed"),
      QStringLiteral("The stud is beyond the slot's end"),
      QStringLiteral("A gear does not fit under the cover")}},
    {QStringLiteral("Der Räderzug auf der Schere"),
     QStringLiteral("Zwischenrad"),
     QStringLiteral("Schlitz"),
     QStringLiteral("Kein Räderzug zu zeichnen."),
     QStringLiteral("Der Räderzug passt."),
     QStringLiteral("%1: %2"),
     QStringLiteral("Zeichnung speichern:"),
     QStringLiteral("S&VG..."),
     QStringLiteral("&PNG..."),
     QStringLiteral("Zeichnung als SVG speichern"),
     QStringLiteral("SVG-Bilder (*.svg)"),
     QStringLiteral("Zeichnung als PNG speichern"),
     QStringLiteral("PNG-Bilder (*.png)"),
     QStringLiteral("Die Zeichnung wurde gespeichert unter\n%1"),
     QStringLiteral("Die Zeichnung konnte nicht gespeichert werden unter\n%1\n(%2)"),
     {QStringLiteral("B stößt an die Welle der Leitspindel"),
      QStringLiteral("C stößt an die Welle von A"),
      QStringLiteral("Der Räderzug erreicht die Leitspindel nicht"),
      QStringLiteral("Kein Platz zwischen den Wellen (A und B)"),
      QStringLiteral("Kein Platz zwischen den Wellen (C und D)"),
      QStringLiteral("Der Zwischenbolzen lässt sich nicht setzen"),
      QStringLiteral("Der Zwischenbolzen liegt jenseits des Schlitzes"),
      QStringLiteral("Ein Rad passt nicht unter die Abdeckung")}},
    {QStringLiteral("A kerékvonal a kerékhordozón"),
     QStringLiteral("közbenső kerék"),
     QStringLiteral("horony"),
     QStringLiteral("Nincs rajzolható kerékvonal."),
     QStringLiteral("A kerékvonal felszerelhető."),
     QStringLiteral("%1: %2"),
     QStringLiteral("A rajz mentése:"),
     QStringLiteral("S&VG..."),
     QStringLiteral("&PNG..."),
     QStringLiteral("A rajz mentése SVG-ként"),
     QStringLiteral("SVG-képek (*.svg)"),
     QStringLiteral("A rajz mentése PNG-ként"),
     QStringLiteral("PNG-képek (*.png)"),
     QStringLiteral("A rajz mentve ide:\n%1"),
     QStringLiteral("A rajzot nem sikerült menteni ide:\n%1\n(%2)"),
     {QStringLiteral("B beleütközik a vezérorsó tengelyébe"),
      QStringLiteral("C beleütközik A tengelyébe"),
      QStringLiteral("A kerékvonal nem éri el a vezérorsót"),
      QStringLiteral("Nincs hely a tengelyek között (A és B)"),
      QStringLiteral("Nincs hely a tengelyek között (C és D)"),
      QStringLiteral("A közbenső csap nem helyezhető el"),
      QStringLiteral("A közbenső csap a horonyon túl van"),
      QStringLiteral("Egy kerék nem fér be a burkolat alá")}},
}};

} // namespace

const DrawingTexts& DrawingTextsFor(Language language) {
    return InLanguage(kDrawingTexts, language);
}

QString FaultReasonText(Language language, const calc::BanjoStatement& statement) {
    const QString& reason =
        DrawingTextsFor(language).reasons[static_cast<std::size_t>(statement.test - 1)];
    const QString colon =
        language == Language::French ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
    // The test failed: the opposite of what it asks.
    return reason + colon + GeneralNumberText(statement.left) +
           (statement.atMost ? QStringLiteral(" mm > ") : QStringLiteral(" mm < ")) +
           GeneralNumberText(statement.right) + QStringLiteral(" mm");
}

} // namespace ui
