// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/chart_texts.h"

// French puts a no-break space before a colon and inside its quotation marks,
// as the main window's messages do. The Hungarian texts here are the
// program's own and use the proper letters ő and ű.

namespace ui {

namespace {

// 4 as "4th", "21st", "12th".
QString englishOrdinal(qulonglong n) {
    const qulonglong lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return QString::number(n) + QLatin1String(suffix);
}

// 4 as "4.", as German and Hungarian write ordinals.
QString pointOrdinal(qulonglong n) {
    return QString::number(n) + u'.';
}

// 4 as "4", where the sentence needs no ordinal.
QString plainOrdinal(qulonglong n) {
    return QString::number(n);
}

} // namespace

const ChartTexts& FrenchChartTexts() {
    static const ChartTexts texts{
        .openChart = QStringLiteral("Tableau des filetages..."),
        .title = QStringLiteral("Tableau des filetages"),
        .seriesLabel = QStringLiteral("Série de filetages"),
        .seriesNames =
            {QStringLiteral("ISO métrique, pas gros"), QStringLiteral("ISO métrique, pas fin"),
             QStringLiteral("UNC, unifié à pas gros"), QStringLiteral("UNF, unifié à pas fin"),
             QStringLiteral("BSW, Whitworth"), QStringLiteral("BSF, Whitworth à pas fin"),
             QStringLiteral("BA, British Association"), QStringLiteral("BSP (G), filetage gaz"),
             QStringLiteral("NPT, filetage gaz conique"), QStringLiteral("Vis sans fin, module"),
             QStringLiteral("Vis sans fin, diametral pitch"), QStringLiteral("Avances fines")},
        .ownList = QStringLiteral("Liste personnelle de pas"),
        .ownListHint = QStringLiteral("pas en mm ou en tpi, par exemple %1"),
        .makeChart = QStringLiteral("&Calculer le tableau"),
        .machineLine = QStringLiteral("Vis mère\u00A0: %1     Engrenages\u00A0: %2     "
                                      "Combinés\u00A0: %3"),
        .noGears = QStringLiteral("aucun"),
        .designation = QStringLiteral("Désignation"),
        .pitch = QStringLiteral("Pas"),
        .train = QStringLiteral("Engrenages A-B-C-D"),
        .deviation = QStringLiteral("+/- %"),
        .realPitch = QStringLiteral("Pas réel"),
        .others = QStringLiteral("Autres trains"),
        .mark = QStringLiteral("Précision"),
        .millimetres = QStringLiteral("mm"),
        .threadsPerInch = QStringLiteral("F/po"),
        .anyGear = QStringLiteral("quelconque"),
        .marks = {QStringLiteral("exact"), QStringLiteral("à 0,1\u00A0% près"),
                  QStringLiteral("à 1\u00A0% près"), QStringLiteral("aucun à 1\u00A0% près")},
        .rowStopped = QStringLiteral("calcul interrompu"),
        .tableHeadings = {QStringLiteral("Désignation"), QStringLiteral("Pas"),
                          QStringLiteral("Engrenages\nA-B-C-D"), QStringLiteral("+/- %"),
                          QStringLiteral("Pas réel"), QStringLiteral("Autres\ntrains"),
                          QStringLiteral("Précision"), QStringLiteral("Longueur\nutile"),
                          QStringLiteral("Indicateur"), QStringLiteral("Division")},
        .sendToMain = QStringLiteral("En&voyer à la fenêtre principale"),
        .listTitle = QStringLiteral("Tous les trains montables"),
        .listChooseRow =
            QStringLiteral("Choisir une ligne du tableau pour voir tous les trains de son pas."),
        .listCount = QStringLiteral("%1\u00A0: %2 trains, le plus proche en premier"),
        .listNone = QStringLiteral("%1\u00A0: aucun train montable pour ce pas."),
        .listFitTest = QStringLiteral("Essai %1"),
        .deviationTip = QStringLiteral(
            "Écart du train par rapport au pas visé, en pour cent\u00A0: positif, le pas obtenu "
            "est plus long que le pas visé\u00A0; négatif, il est plus court."),
        .othersTip = QStringLiteral("Nombre d'autres trains montables qui taillent ce pas\u00A0; "
                                    "la liste sous le tableau les montre tous."),
        .markTips = {QStringLiteral("le train taille exactement le pas visé"),
                     QStringLiteral("l'écart ne dépasse pas 0,1\u00A0%"),
                     QStringLiteral("l'écart ne dépasse pas 1\u00A0%"),
                     QStringLiteral("aucun train montable à moins de 1\u00A0% du pas visé")},
        .checkTitle = QStringLiteral("Vérifier un train"),
        .checkPitch = QStringLiteral("Pas visé"),
        .checkCut = QStringLiteral("Pas obtenu\u00A0: %1, soit %2"),
        .checkDeviation = QStringLiteral("Écart\u00A0: %1"),
        .checkNoPitch = QStringLiteral("Écart\u00A0: entrer le pas visé"),
        .checkNotNumber = QStringLiteral("La case %1 ne contient pas de nombre\u00A0: entrer les "
                                         "dents de chaque engrenage (0 pour B et C d'un train à "
                                         "deux engrenages)."),
        .checkPitchNotNumber = QStringLiteral("Écart\u00A0: écrire le pas visé en nombre, par "
                                              "exemple %1"),
        .passed = QStringLiteral("réussi"),
        .failed = QStringLiteral("échoué"),
        .fitRules = {QStringLiteral("C + D ≥ B + 18\u00A0: B ne touche pas l'axe de D"),
                     QStringLiteral("A + B ≥ C + 18\u00A0: C ne touche pas l'axe de A"),
                     QStringLiteral(
                         "A + B + C + D ≥ 140 si les quatre engrenages sont montés\u00A0: "
                         "le train atteint la vis mère"),
                     QStringLiteral("A + B ≥ 69 si A et B sont montés\u00A0: assez d'entraxe "
                                    "entre A et B"),
                     QStringLiteral("C + D ≥ 69 si C et D sont montés\u00A0: assez d'entraxe "
                                    "entre C et D")},
        .suggestTitle = QStringLiteral("Quel engrenage ajouter\u00A0?"),
        .suggest = QStringLiteral("C&hercher"),
        .cancel = QStringLiteral("A&nnuler"),
        .cancelChart = QStringLiteral("&Annuler"),
        .suggestFrom = QStringLiteral("Dents de"),
        .suggestTo = QStringLiteral("à"),
        .suggestionFound = QStringLiteral(
            "%1 pas exacts sur %2 aujourd'hui. Les meilleurs engrenages de %3 à %4 dents\u00A0:"),
        .suggestedTeeth = QStringLiteral("Dents"),
        .suggestedExact = QStringLiteral("Pas exacts"),
        .suggestedPitches = QStringLiteral("Rendus exacts"),
        .noBetterGear = QStringLiteral(
            "Aucun engrenage de %1 à %2 dents ne donne plus de pas exacts (%3 aujourd'hui)."),
        .rangeReversed = QStringLiteral(
            "Le premier nombre de dents dépasse le second\u00A0: corrigez la plage."),
        .noEmptySlot = QStringLiteral("Les 24 places d'engrenages simples sont occupées\u00A0: "
                                      "libérez-en une dans la liste."),
        .suggestionStopped = QStringLiteral("Recherche annulée."),
        .print = QStringLiteral("&Imprimer"),
        .exportCsv = QStringLiteral("&Exporter en CSV"),
        .close = QStringLiteral("&Fermer"),
        .csvTitle = QStringLiteral("Exporter le tableau"),
        .csvFilter = QStringLiteral("Fichiers CSV (*.csv)"),
        .csvSaved = QStringLiteral("Le tableau a été enregistré sous\n%1"),
        .csvFailed = QStringLiteral("Le tableau n'a pas pu être enregistré sous\n%1\n(%2)"),
        .fileNoFolder = QStringLiteral("le dossier n'existe pas"),
        .fileNoPermission =
            QStringLiteral("le programme n'a pas le droit d'écrire dans ce dossier"),
        .fileReadOnlyDisk = QStringLiteral("le disque est en lecture seule"),
        .fileDiskFull = QStringLiteral("le disque est plein"),
        .fileNameTaken = QStringLiteral("un dossier porte déjà ce nom"),
        .fileIoError = QStringLiteral("le système n'a pas pu écrire le fichier"),
        .badPitch = QStringLiteral("La liste personnelle de pas contient «\u00A0%1\u00A0», qui "
                                   "n'est pas un pas. Écrire chaque pas comme un nombre suivi de "
                                   "mm ou de tpi, par exemple\u00A0: %2"),
        .badPitches = QStringLiteral("La liste personnelle de pas contient des mots qui ne sont "
                                     "pas des pas\u00A0: %1. Écrire chaque pas comme un nombre "
                                     "suivi de mm ou de tpi, par exemple\u00A0: %2"),
        .quoted = QStringLiteral("«\u00A0%1\u00A0»"),
        .pageNumber = QStringLiteral("Page %1 sur %2"),
        .dialLabel = QStringLiteral("Indicateur de filetage"),
        .dialTeeth = QStringLiteral("dents"),
        .dialLines = QStringLiteral("traits"),
        .dialNone = QStringLiteral("aucun"),
        .startsLabel = QStringLiteral("Filets"),
        .fitHeading = QStringLiteral("Longueur utile"),
        .dialHeading = QStringLiteral("Indicateur"),
        .indexHeading = QStringLiteral("Division"),
        .fitGood = QStringLiteral("bon sur %1\u00A0mm"),
        .fitAny = QStringLiteral("toute longueur"),
        .dialAnyMoment = QStringLiteral("à tout moment"),
        .dialEveryLine = QStringLiteral("chaque trait"),
        .dialEveryNth = QStringLiteral("un trait sur %1"),
        .ordinal = plainOrdinal,
        .dialSameLineEachTurn = QStringLiteral("même trait à chaque tour"),
        .dialSameLineAfter = QStringLiteral("même trait après %1 tours"),
        .dialSafer = QStringLiteral("plus sûr\u00A0: garder l'écrou embrayé et inverser"),
        .indexTurnGear = QStringLiteral("tourner la roue A de %1 dents"),
        .indexTopSlide = QStringLiteral("avancer le chariot supérieur d'un pas, %1"),
    };
    return texts;
}

const ChartTexts& EnglishChartTexts() {
    static const ChartTexts texts{
        .openChart = QStringLiteral("Threading chart..."),
        .title = QStringLiteral("Threading chart"),
        .seriesLabel = QStringLiteral("Thread series"),
        .seriesNames = {QStringLiteral("ISO metric coarse"), QStringLiteral("ISO metric fine"),
                        QStringLiteral("UNC, unified coarse"), QStringLiteral("UNF, unified fine"),
                        QStringLiteral("BSW, Whitworth"), QStringLiteral("BSF, British fine"),
                        QStringLiteral("BA, British Association"), QStringLiteral("BSP (G), pipe"),
                        QStringLiteral("NPT, taper pipe"), QStringLiteral("Worms, module"),
                        QStringLiteral("Worms, diametral pitch"), QStringLiteral("Fine feeds")},
        .ownList = QStringLiteral("Own list of pitches"),
        .ownListHint = QStringLiteral("pitches in mm or tpi, for example %1"),
        .makeChart = QStringLiteral("C&alculate chart"),
        .machineLine = QStringLiteral("Lead screw: %1     Gears: %2     Combo gears: %3"),
        .noGears = QStringLiteral("none"),
        .designation = QStringLiteral("Designation"),
        .pitch = QStringLiteral("Pitch"),
        .train = QStringLiteral("Gears A-B-C-D"),
        .deviation = QStringLiteral("+/- %"),
        .realPitch = QStringLiteral("Real pitch"),
        .others = QStringLiteral("Other trains"),
        .mark = QStringLiteral("Accuracy"),
        .millimetres = QStringLiteral("mm"),
        .threadsPerInch = QStringLiteral("tpi"),
        .anyGear = QStringLiteral("any"),
        .marks = {QStringLiteral("exact"), QStringLiteral("within 0.1 %"),
                  QStringLiteral("within 1 %"), QStringLiteral("none within 1 %")},
        .rowStopped = QStringLiteral("calculation stopped"),
        .tableHeadings = {QStringLiteral("Designation"), QStringLiteral("Pitch"),
                          QStringLiteral("Gears\nA-B-C-D"), QStringLiteral("+/- %"),
                          QStringLiteral("Real\npitch"), QStringLiteral("Other\ntrains"),
                          QStringLiteral("Accuracy"), QStringLiteral("Fit"), QStringLiteral("Dial"),
                          QStringLiteral("Indexing")},
        .sendToMain = QStringLiteral("Send to &main window"),
        .listTitle = QStringLiteral("Every mountable train"),
        .listChooseRow =
            QStringLiteral("Choose a row of the chart to see every train for its pitch."),
        .listCount = QStringLiteral("%1: %2 trains, closest first"),
        .listNone = QStringLiteral("%1: no mountable train for this pitch."),
        .listFitTest = QStringLiteral("Fit %1"),
        .deviationTip =
            QStringLiteral("The train's deviation from the pitch wanted, in per cent: positive, "
                           "the pitch cut is longer than wanted; negative, it is shorter."),
        .othersTip = QStringLiteral("How many other mountable trains cut this pitch; the list "
                                    "under the chart shows them all."),
        .markTips = {QStringLiteral("the train cuts the pitch wanted exactly"),
                     QStringLiteral("the deviation is at most 0.1 %"),
                     QStringLiteral("the deviation is at most 1 %"),
                     QStringLiteral("no mountable train within 1 % of the pitch wanted")},
        .checkTitle = QStringLiteral("Check a train"),
        .checkPitch = QStringLiteral("Wanted pitch"),
        .checkCut = QStringLiteral("Pitch cut: %1, that is %2"),
        .checkDeviation = QStringLiteral("Deviation: %1"),
        .checkNoPitch = QStringLiteral("Deviation: enter the wanted pitch"),
        .checkNotNumber = QStringLiteral("Box %1 holds no number: enter the teeth of each gear "
                                         "(0 in B and C for a two-gear train)."),
        .checkPitchNotNumber = QStringLiteral("Deviation: write the wanted pitch as a number, "
                                              "such as %1"),
        .passed = QStringLiteral("passed"),
        .failed = QStringLiteral("failed"),
        .fitRules = {QStringLiteral("C + D ≥ B + 18: gear B clears the shaft of gear D"),
                     QStringLiteral("A + B ≥ C + 18: gear C clears the shaft of gear A"),
                     QStringLiteral("A + B + C + D ≥ 140 when all four gears are mounted: the "
                                    "train reaches the lead screw"),
                     QStringLiteral("A + B ≥ 69 when A and B are mounted: enough room between "
                                    "the shafts of A and B"),
                     QStringLiteral("C + D ≥ 69 when C and D are mounted: enough room between "
                                    "the shafts of C and D")},
        .suggestTitle = QStringLiteral("Which gear to add?"),
        .suggest = QStringLiteral("&Search"),
        .cancel = QStringLiteral("Cance&l"),
        .cancelChart = QStringLiteral("Ca&ncel"),
        .suggestFrom = QStringLiteral("Teeth from"),
        .suggestTo = QStringLiteral("to"),
        .suggestionFound =
            QStringLiteral("%1 of %2 pitches are exact now. The best gears of %3 to %4 teeth:"),
        .suggestedTeeth = QStringLiteral("Teeth"),
        .suggestedExact = QStringLiteral("Exact pitches"),
        .suggestedPitches = QStringLiteral("Made exact"),
        .noBetterGear =
            QStringLiteral("No gear of %1 to %2 teeth gives more exact pitches (%3 now)."),
        .rangeReversed =
            QStringLiteral("The first tooth count is above the second: correct the range."),
        .noEmptySlot = QStringLiteral("All 24 places of single gears are taken: free one in the "
                                      "gear list first."),
        .suggestionStopped = QStringLiteral("Search cancelled."),
        .print = QStringLiteral("&Print"),
        .exportCsv = QStringLiteral("&Export CSV"),
        .close = QStringLiteral("&Close"),
        .csvTitle = QStringLiteral("Export the chart"),
        .csvFilter = QStringLiteral("CSV files (*.csv)"),
        .csvSaved = QStringLiteral("The chart was saved as\n%1"),
        .csvFailed = QStringLiteral("The chart could not be saved as\n%1\n(%2)"),
        .fileNoFolder = QStringLiteral("the folder does not exist"),
        .fileNoPermission = QStringLiteral("the program may not write in this folder"),
        .fileReadOnlyDisk = QStringLiteral("the disk is read-only"),
        .fileDiskFull = QStringLiteral("the disk is full"),
        .fileNameTaken = QStringLiteral("a folder already has this name"),
        .fileIoError = QStringLiteral("the system could not write the file"),
        .badPitch = QStringLiteral("The own list of pitches holds \"%1\", which is not a pitch. "
                                   "Write each pitch as a number followed by mm or tpi, for "
                                   "example: %2"),
        .badPitches = QStringLiteral("The own list of pitches holds words that are not pitches: "
                                     "%1. Write each pitch as a number followed by mm or tpi, for "
                                     "example: %2"),
        .quoted = QStringLiteral("\"%1\""),
        .pageNumber = QStringLiteral("Page %1 of %2"),
        .dialLabel = QStringLiteral("Thread dial"),
        .dialTeeth = QStringLiteral("teeth"),
        .dialLines = QStringLiteral("lines"),
        .dialNone = QStringLiteral("none"),
        .startsLabel = QStringLiteral("Starts"),
        .fitHeading = QStringLiteral("Fit"),
        .dialHeading = QStringLiteral("Dial"),
        .indexHeading = QStringLiteral("Indexing"),
        .fitGood = QStringLiteral("good for %1 mm"),
        .fitAny = QStringLiteral("any length"),
        .dialAnyMoment = QStringLiteral("any moment"),
        .dialEveryLine = QStringLiteral("every line"),
        .dialEveryNth = QStringLiteral("every %1 line"),
        .ordinal = englishOrdinal,
        .dialSameLineEachTurn = QStringLiteral("the same line each turn"),
        .dialSameLineAfter = QStringLiteral("the same line after %1 turns"),
        .dialSafer = QStringLiteral("safer: keep the half nut closed and reverse"),
        .indexTurnGear = QStringLiteral("turn gear A by %1 teeth"),
        .indexTopSlide = QStringLiteral("advance the top slide by one pitch, %1"),
    };
    return texts;
}

const ChartTexts& GermanChartTexts() {
    static const ChartTexts texts{
        .openChart = QStringLiteral("Gewindetabelle..."),
        .title = QStringLiteral("Gewindetabelle"),
        .seriesLabel = QStringLiteral("Gewindereihe"),
        .seriesNames =
            {QStringLiteral("ISO metrisches Regelgewinde"),
             QStringLiteral("ISO metrisches Feingewinde"),
             QStringLiteral("UNC, Unified Grobgewinde"), QStringLiteral("UNF, Unified Feingewinde"),
             QStringLiteral("BSW, Whitworth"), QStringLiteral("BSF, Whitworth fein"),
             QStringLiteral("BA, British Association"), QStringLiteral("BSP (G), Rohrgewinde"),
             QStringLiteral("NPT, kegeliges Rohrgewinde"), QStringLiteral("Schnecken, Modul"),
             QStringLiteral("Schnecken, Diametral Pitch"), QStringLiteral("Feine Vorschübe")},
        .ownList = QStringLiteral("Eigene Steigungen"),
        .ownListHint = QStringLiteral("Steigungen in mm oder tpi, zum Beispiel %1"),
        .makeChart = QStringLiteral("Tabelle &berechnen"),
        .machineLine = QStringLiteral("Leitspindel: %1     Wechselräder: %2     Combo-Räder: %3"),
        .noGears = QStringLiteral("keine"),
        .designation = QStringLiteral("Bezeichnung"),
        .pitch = QStringLiteral("Steigung"),
        .train = QStringLiteral("Räder A-B-C-D"),
        .deviation = QStringLiteral("+/- %"),
        .realPitch = QStringLiteral("Reale Steigung"),
        .others = QStringLiteral("Weitere Radsätze"),
        .mark = QStringLiteral("Genauigkeit"),
        .millimetres = QStringLiteral("mm"),
        .threadsPerInch = QStringLiteral("GpZ"),
        .anyGear = QStringLiteral("beliebig"),
        .marks = {QStringLiteral("genau"), QStringLiteral("innerhalb 0,1 %"),
                  QStringLiteral("innerhalb 1 %"), QStringLiteral("keiner innerhalb 1 %")},
        .rowStopped = QStringLiteral("Berechnung abgebrochen"),
        .tableHeadings = {QStringLiteral("Bezeichnung"), QStringLiteral("Steigung"),
                          QStringLiteral("Räder\nA-B-C-D"), QStringLiteral("+/- %"),
                          QStringLiteral("Reale\nSteigung"), QStringLiteral("Weitere"),
                          QStringLiteral("Genauigkeit"), QStringLiteral("Passlänge"),
                          QStringLiteral("Gewindeuhr"), QStringLiteral("Teilen")},
        .sendToMain = QStringLiteral("Ins &Hauptfenster übernehmen"),
        .listTitle = QStringLiteral("Alle montierbaren Radsätze"),
        .listChooseRow = QStringLiteral(
            "Eine Zeile der Tabelle wählen, um alle Radsätze ihrer Steigung zu sehen."),
        .listCount = QStringLiteral("%1: %2 Radsätze, der nächste zuerst"),
        .listNone = QStringLiteral("%1: kein montierbarer Radsatz für diese Steigung."),
        .listFitTest = QStringLiteral("Prüfung %1"),
        .deviationTip = QStringLiteral(
            "Abweichung des Radsatzes von der gewünschten Steigung in Prozent: positiv, die "
            "geschnittene Steigung ist größer als gewünscht; negativ, sie ist kleiner."),
        .othersTip = QStringLiteral("Wie viele andere montierbare Radsätze diese Steigung "
                                    "schneiden; die Liste unter der Tabelle zeigt sie alle."),
        .markTips = {QStringLiteral("der Radsatz schneidet genau die gewünschte Steigung"),
                     QStringLiteral("die Abweichung beträgt höchstens 0,1 %"),
                     QStringLiteral("die Abweichung beträgt höchstens 1 %"),
                     QStringLiteral(
                         "kein montierbarer Radsatz innerhalb 1 % der gewünschten Steigung")},
        .checkTitle = QStringLiteral("Radsatz prüfen"),
        .checkPitch = QStringLiteral("Gewünschte Steigung"),
        .checkCut = QStringLiteral("Geschnittene Steigung: %1, das sind %2"),
        .checkDeviation = QStringLiteral("Abweichung: %1"),
        .checkNoPitch = QStringLiteral("Abweichung: gewünschte Steigung eingeben"),
        .checkNotNumber = QStringLiteral("Feld %1 enthält keine Zahl: für jedes Rad die "
                                         "Zähnezahl eingeben (0 bei B und C für einen Radsatz aus "
                                         "zwei Rädern)."),
        .checkPitchNotNumber = QStringLiteral("Abweichung: gewünschte Steigung als Zahl eingeben, "
                                              "zum Beispiel %1"),
        .passed = QStringLiteral("bestanden"),
        .failed = QStringLiteral("nicht bestanden"),
        .fitRules = {QStringLiteral("C + D ≥ B + 18: Rad B berührt die Welle von Rad D nicht"),
                     QStringLiteral("A + B ≥ C + 18: Rad C berührt die Welle von Rad A nicht"),
                     QStringLiteral("A + B + C + D ≥ 140, wenn alle vier Räder montiert sind: "
                                    "der Radsatz reicht bis zur Leitspindel"),
                     QStringLiteral("A + B ≥ 69, wenn A und B montiert sind: genug Achsabstand "
                                    "zwischen A und B"),
                     QStringLiteral("C + D ≥ 69, wenn C und D montiert sind: genug Achsabstand "
                                    "zwischen C und D")},
        .suggestTitle = QStringLiteral("Welches Rad ergänzen?"),
        .suggest = QStringLiteral("S&uchen"),
        .cancel = QStringLiteral("Abb&rechen"),
        .cancelChart = QStringLiteral("&Abbrechen"),
        .suggestFrom = QStringLiteral("Zähne von"),
        .suggestTo = QStringLiteral("bis"),
        .suggestionFound = QStringLiteral(
            "Jetzt %1 von %2 Steigungen genau. Die besten Räder mit %3 bis %4 Zähnen:"),
        .suggestedTeeth = QStringLiteral("Zähne"),
        .suggestedExact = QStringLiteral("Genaue Steigungen"),
        .suggestedPitches = QStringLiteral("Neu genau"),
        .noBetterGear = QStringLiteral(
            "Kein Rad mit %1 bis %2 Zähnen ergibt mehr genaue Steigungen (jetzt %3)."),
        .rangeReversed = QStringLiteral(
            "Die erste Zähnezahl ist größer als die zweite: bitte den Bereich berichtigen."),
        .noEmptySlot = QStringLiteral("Alle 24 Plätze für einzelne Räder sind belegt: zuerst "
                                      "einen in der Liste freimachen."),
        .suggestionStopped = QStringLiteral("Suche abgebrochen."),
        .print = QStringLiteral("&Drucken"),
        .exportCsv = QStringLiteral("Als &CSV exportieren"),
        .close = QStringLiteral("&Schließen"),
        .csvTitle = QStringLiteral("Tabelle exportieren"),
        .csvFilter = QStringLiteral("CSV-Dateien (*.csv)"),
        .csvSaved = QStringLiteral("Die Tabelle wurde gespeichert unter\n%1"),
        .csvFailed = QStringLiteral("Die Tabelle konnte nicht gespeichert werden unter\n%1\n(%2)"),
        .fileNoFolder = QStringLiteral("der Ordner existiert nicht"),
        .fileNoPermission = QStringLiteral("das Programm darf in diesem Ordner nicht schreiben"),
        .fileReadOnlyDisk = QStringLiteral("der Datenträger ist schreibgeschützt"),
        .fileDiskFull = QStringLiteral("der Datenträger ist voll"),
        .fileNameTaken = QStringLiteral("ein Ordner hat bereits diesen Namen"),
        .fileIoError = QStringLiteral("das System konnte die Datei nicht schreiben"),
        .badPitch = QStringLiteral("Die Liste der eigenen Steigungen enthält „%1“, das ist keine "
                                   "Steigung. Jede Steigung als Zahl mit mm oder tpi dahinter "
                                   "eingeben, zum Beispiel: %2"),
        .badPitches = QStringLiteral("Die Liste der eigenen Steigungen enthält Wörter, die keine "
                                     "Steigungen sind: %1. Jede Steigung als Zahl mit mm oder tpi "
                                     "dahinter eingeben, zum Beispiel: %2"),
        .quoted = QStringLiteral("„%1“"),
        .pageNumber = QStringLiteral("Seite %1 von %2"),
        .dialLabel = QStringLiteral("Gewindeuhr"),
        .dialTeeth = QStringLiteral("Zähne"),
        .dialLines = QStringLiteral("Striche"),
        .dialNone = QStringLiteral("keine"),
        .startsLabel = QStringLiteral("Gänge"),
        .fitHeading = QStringLiteral("Passlänge"),
        .dialHeading = QStringLiteral("Gewindeuhr"),
        .indexHeading = QStringLiteral("Teilen"),
        .fitGood = QStringLiteral("passt auf %1 mm"),
        .fitAny = QStringLiteral("jede Länge"),
        .dialAnyMoment = QStringLiteral("jederzeit"),
        .dialEveryLine = QStringLiteral("jeder Strich"),
        .dialEveryNth = QStringLiteral("jeder %1 Strich"),
        .ordinal = pointOrdinal,
        .dialSameLineEachTurn = QStringLiteral("gleicher Strich bei jeder Umdrehung"),
        .dialSameLineAfter = QStringLiteral("gleicher Strich nach %1 Umdrehungen"),
        .dialSafer = QStringLiteral("sicherer: Schlossmutter geschlossen lassen und umsteuern"),
        .indexTurnGear = QStringLiteral("Rad A um %1 Zähne weiterdrehen"),
        .indexTopSlide = QStringLiteral("Oberschlitten um eine Steigung vorschieben, %1"),
    };
    return texts;
}

const ChartTexts& HungarianChartTexts() {
    static const ChartTexts texts{
        .openChart = QStringLiteral("Menettáblázat..."),
        .title = QStringLiteral("Menettáblázat"),
        .seriesLabel = QStringLiteral("Menetsorozat"),
        .seriesNames = {QStringLiteral("ISO metrikus normál menet"),
                        QStringLiteral("ISO metrikus finommenet"),
                        QStringLiteral("UNC, egységes normál menet"),
                        QStringLiteral("UNF, egységes finommenet"),
                        QStringLiteral("BSW, Whitworth-menet"),
                        QStringLiteral("BSF, finom Whitworth-menet"),
                        QStringLiteral("BA, British Association"),
                        QStringLiteral("BSP (G), csőmenet"), QStringLiteral("NPT, kúpos csőmenet"),
                        QStringLiteral("Csigák, modul"), QStringLiteral("Csigák, diametral pitch"),
                        QStringLiteral("Finom előtolások")},
        .ownList = QStringLiteral("Saját menetemelkedések"),
        .ownListHint = QStringLiteral("menetemelkedések mm-ben vagy tpi-ben, például %1"),
        .makeChart = QStringLiteral("&Táblázat számítása"),
        .machineLine = QStringLiteral("Vezérorsó: %1     Fogaskerekek: %2     "
                                      "Kombinált kerekek: %3"),
        .noGears = QStringLiteral("nincs"),
        .designation = QStringLiteral("Megnevezés"),
        .pitch = QStringLiteral("Menetemelkedés"),
        .train = QStringLiteral("Kerekek A-B-C-D"),
        .deviation = QStringLiteral("+/- %"),
        .realPitch = QStringLiteral("Valós menetemelkedés"),
        .others = QStringLiteral("További összeállítások"),
        .mark = QStringLiteral("Pontosság"),
        .millimetres = QStringLiteral("mm"),
        .threadsPerInch = QStringLiteral("tpi"),
        .anyGear = QStringLiteral("bármely"),
        .marks = {QStringLiteral("pontos"), QStringLiteral("0,1 %-on belül"),
                  QStringLiteral("1 %-on belül"), QStringLiteral("nincs 1 %-on belül")},
        .rowStopped = QStringLiteral("a számítás leállt"),
        .tableHeadings = {QStringLiteral("Megnevezés"), QStringLiteral("Menet-\nemelkedés"),
                          QStringLiteral("Kerekek\nA-B-C-D"), QStringLiteral("+/- %"),
                          QStringLiteral("Valós\nemelkedés"), QStringLiteral("Többi"),
                          QStringLiteral("Pontosság"), QStringLiteral("Tűréshossz"),
                          QStringLiteral("Menetóra"), QStringLiteral("Osztás")},
        .sendToMain = QStringLiteral("&Küldés a főablakba"),
        .listTitle = QStringLiteral("Minden szerelhető összeállítás"),
        .listChooseRow = QStringLiteral("Válasszon egy sort a táblázatban, és itt látja a "
                                        "menetemelkedés minden összeállítását."),
        .listCount = QStringLiteral("%1: %2 összeállítás, a legközelebbi elöl"),
        .listNone = QStringLiteral("%1: ehhez a menetemelkedéshez nincs szerelhető összeállítás."),
        .listFitTest = QStringLiteral("%1. próba"),
        .deviationTip = QStringLiteral(
            "Az összeállítás eltérése a kívánt menetemelkedéstől, százalékban: pozitív, a vágott "
            "menetemelkedés nagyobb a kívántnál; negatív, kisebb."),
        .othersTip = QStringLiteral("Hány más szerelhető összeállítás vágja ezt a menetemelkedést; "
                                    "a táblázat alatti lista mind megmutatja."),
        .markTips = {QStringLiteral("az összeállítás pontosan a kívánt menetemelkedést vágja"),
                     QStringLiteral("az eltérés legfeljebb 0,1 %"),
                     QStringLiteral("az eltérés legfeljebb 1 %"),
                     QStringLiteral(
                         "nincs szerelhető összeállítás a kívánt menetemelkedés 1 %-án belül")},
        .checkTitle = QStringLiteral("Összeállítás ellenőrzése"),
        .checkPitch = QStringLiteral("Kívánt menetemelkedés"),
        .checkCut = QStringLiteral("Vágott menetemelkedés: %1, azaz %2"),
        .checkDeviation = QStringLiteral("Eltérés: %1"),
        .checkNoPitch = QStringLiteral("Eltérés: adja meg a kívánt menetemelkedést"),
        .checkNotNumber = QStringLiteral("Nincs szám ebben a mezőben: %1. Minden kerékhez írja "
                                         "be a fogszámot (két kerekes összeállításnál B és C "
                                         "legyen 0)."),
        .checkPitchNotNumber = QStringLiteral("Eltérés: a kívánt menetemelkedést számmal adja "
                                              "meg, például %1"),
        .passed = QStringLiteral("megfelel"),
        .failed = QStringLiteral("nem felel meg"),
        .fitRules = {QStringLiteral("C + D ≥ B + 18: a B kerék nem ér a D kerék tengelyéhez"),
                     QStringLiteral("A + B ≥ C + 18: a C kerék nem ér az A kerék tengelyéhez"),
                     QStringLiteral("A + B + C + D ≥ 140, ha mind a négy kerék fel van "
                                    "szerelve: az összeállítás elér a vezérorsóig"),
                     QStringLiteral("A + B ≥ 69, ha A és B fel van szerelve: elég tengelytáv "
                                    "A és B között"),
                     QStringLiteral("C + D ≥ 69, ha C és D fel van szerelve: elég tengelytáv "
                                    "C és D között")},
        .suggestTitle = QStringLiteral("Melyik kereket érdemes hozzáadni?"),
        .suggest = QStringLiteral("Kere&sés"),
        .cancel = QStringLiteral("Mé&gse"),
        .cancelChart = QStringLiteral("&Mégse"),
        .suggestFrom = QStringLiteral("Fogszám:"),
        .suggestTo = QStringLiteral("–"),
        .suggestionFound =
            QStringLiteral("Most %2 menetemelkedésből %1 pontos. A legjobb %3–%4 fogú kerekek:"),
        .suggestedTeeth = QStringLiteral("Fog"),
        .suggestedExact = QStringLiteral("Pontos"),
        .suggestedPitches = QStringLiteral("Pontossá válik"),
        .noBetterGear = QStringLiteral(
            "Egyetlen %1–%2 fogú kerék sem ad több pontos menetemelkedést (most %3)."),
        .rangeReversed =
            QStringLiteral("Az első fogszám nagyobb a másodiknál: javítsa a tartományt."),
        .noEmptySlot = QStringLiteral("Mind a 24 egyes fogaskerék hely foglalt: előbb "
                                      "szabadítson fel egyet a listában."),
        .suggestionStopped = QStringLiteral("A keresés megszakadt."),
        .print = QStringLiteral("&Nyomtatás"),
        .exportCsv = QStringLiteral("&Exportálás CSV-be"),
        .close = QStringLiteral("&Bezárás"),
        .csvTitle = QStringLiteral("A táblázat exportálása"),
        .csvFilter = QStringLiteral("CSV-fájlok (*.csv)"),
        .csvSaved = QStringLiteral("A táblázat mentése kész:\n%1"),
        .csvFailed = QStringLiteral("Nem sikerült menteni a táblázatot ide:\n%1\n(%2)"),
        .fileNoFolder = QStringLiteral("a mappa nem létezik"),
        .fileNoPermission = QStringLiteral("a programnak nincs joga írni ebbe a mappába"),
        .fileReadOnlyDisk = QStringLiteral("a lemez csak olvasható"),
        .fileDiskFull = QStringLiteral("a lemez megtelt"),
        .fileNameTaken = QStringLiteral("már van ilyen nevű mappa"),
        .fileIoError = QStringLiteral("a rendszer nem tudta írni a fájlt"),
        .badPitch = QStringLiteral("A saját menetemelkedések listájában „%1” nem "
                                   "menetemelkedés. Minden menetemelkedéshez írjon egy számot, "
                                   "utána mm vagy tpi egységet, például: %2"),
        .badPitches = QStringLiteral("A saját menetemelkedések listájában ezek nem "
                                     "menetemelkedések: %1. Minden menetemelkedéshez írjon egy "
                                     "számot, utána mm vagy tpi egységet, például: %2"),
        .quoted = QStringLiteral("„%1”"),
        .pageNumber = QStringLiteral("%1. oldal, összesen %2"),
        .dialLabel = QStringLiteral("Menetóra"),
        .dialTeeth = QStringLiteral("fog"),
        .dialLines = QStringLiteral("vonás"),
        .dialNone = QStringLiteral("nincs"),
        .startsLabel = QStringLiteral("Bekezdések"),
        .fitHeading = QStringLiteral("Tűréshossz"),
        .dialHeading = QStringLiteral("Menetóra"),
        .indexHeading = QStringLiteral("Osztás"),
        .fitGood = QStringLiteral("%1 mm-en jó"),
        .fitAny = QStringLiteral("bármilyen hosszon"),
        .dialAnyMoment = QStringLiteral("bármikor"),
        .dialEveryLine = QStringLiteral("minden vonásnál"),
        .dialEveryNth = QStringLiteral("minden %1 vonásnál"),
        .ordinal = pointOrdinal,
        .dialSameLineEachTurn = QStringLiteral("ugyanannál a vonásnál minden fordulatnál"),
        .dialSameLineAfter = QStringLiteral("ugyanannál a vonásnál %1 fordulat után"),
        .dialSafer =
            QStringLiteral("biztonságosabb: az osztott anyát zárva tartani és irányt váltani"),
        .indexTurnGear = QStringLiteral("az A kereket %1 foggal elfordítani"),
        .indexTopSlide = QStringLiteral("a felső szánt egy menetemelkedéssel előtolni, %1"),
    };
    return texts;
}

const ChartTexts& ChartTextsFor(Language language) {
    static const PerLanguage<const ChartTexts*> texts{&FrenchChartTexts(), &EnglishChartTexts(),
                                                      &GermanChartTexts(), &HungarianChartTexts()};
    return *InLanguage(texts, language);
}

} // namespace ui
