// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/lathe_editor_texts.h"

namespace ui {
namespace {

LatheEditorTexts french() {
    LatheEditorTexts t;
    t.saveQuestion =
        QStringLiteral("Enregistrer les modifications du tour «\u00A0%1\u00A0»\u00A0?");
    t.importProfile = QStringLiteral("&Importer...");
    t.exportProfile = QStringLiteral("E&xporter...");
    t.importTitle = QStringLiteral("Importer un profil de tour");
    t.exportTitle = QStringLiteral("Exporter le profil de tour");
    t.jsonFilter = QStringLiteral("Profils de tour (*.json)");
    t.imported = QStringLiteral("Le tour «\u00A0%1\u00A0» a été importé.");
    t.exported = QStringLiteral("Le profil a été enregistré dans\n%1");
    t.notWritten = QStringLiteral("Le profil n'a pas pu être enregistré dans\n%1\n%2");
    t.notRead = QStringLiteral("Le fichier ne peut pas être lu\u00A0:\n%1\nRien n'a été importé.");
    t.title = QStringLiteral("Tours");
    t.openEditor = QStringLiteral("&Tours...");
    t.profiles = QStringLiteral("Profils de tour");
    t.add = QStringLiteral("&Ajouter");
    t.duplicate = QStringLiteral("&Dupliquer");
    t.rename = QStringLiteral("&Renommer...");
    t.remove = QStringLiteral("&Supprimer");
    t.fromMain = QStringLiteral("Enregistrer les &pignons de la fenêtre principale comme un tour");
    t.useInMain = QStringLiteral("&Utiliser dans la fenêtre principale");
    t.save = QStringLiteral("&Enregistrer");
    t.revert = QStringLiteral("Annuler les &modifications");
    t.close = QStringLiteral("&Fermer");
    t.name = QStringLiteral("Nom");
    t.leadScrew = QStringLiteral("Vis-mère");
    t.leadScrewPitch = QStringLiteral("Pas de la vis-mère");
    t.singleGears = QStringLiteral("Pignons simples");
    t.comboPairs = QStringLiteral("Paires combinées");
    t.dial = QStringLiteral("Indicateur de filetage");
    t.banjo = QStringLiteral("Lyre");
    t.gear = QStringLiteral("Pignon %1");
    t.comboGear = QStringLiteral("Paire %1, pignon %2");
    t.module = QStringLiteral("Module (mm)");
    t.axisDistance = QStringLiteral("Entraxe broche – vis-mère (mm)");
    t.shortestCentres = QStringLiteral("Entraxe minimal du tourillon (mm)");
    t.shaftClearance = QStringLiteral("Jeu par rapport à un arbre (mm)");
    t.longestCentres = QStringLiteral("Entraxe maximal tourillon – vis-mère (mm)");
    t.largestDiameter = QStringLiteral("Diamètre maximal d'un pignon (mm)");
    t.optionalHint = QStringLiteral("sans limite");
    t.needsNumber = QStringLiteral("%1\u00A0: il faut un nombre supérieur à zéro.");
    t.needsName = QStringLiteral("%1\u00A0: il faut un nom.");
    t.nameTaken = QStringLiteral("%1\u00A0: un autre tour porte déjà ce nom.");
    t.tooLarge = QStringLiteral("%1\u00A0: le nombre est trop grand pour le calcul.");
    t.newName = QStringLiteral("Nouveau tour");
    t.copyName = QStringLiteral("%1 (copie)");
    t.newNameLabel = QStringLiteral("Nouveau nom\u00A0:");
    t.deleteQuestion = QStringLiteral("Supprimer le tour «\u00A0%1\u00A0»\u00A0?");
    return t;
}

LatheEditorTexts english() {
    LatheEditorTexts t;
    t.saveQuestion = QStringLiteral("Save the changes to the lathe \u201C%1\u201D?");
    t.importProfile = QStringLiteral("&Import...");
    t.exportProfile = QStringLiteral("E&xport...");
    t.importTitle = QStringLiteral("Import a lathe profile");
    t.exportTitle = QStringLiteral("Export the lathe profile");
    t.jsonFilter = QStringLiteral("Lathe profiles (*.json)");
    t.imported = QStringLiteral("The lathe \u201C%1\u201D was imported.");
    t.exported = QStringLiteral("The profile was saved in\n%1");
    t.notWritten = QStringLiteral("The profile could not be saved in\n%1\n%2");
    t.notRead = QStringLiteral("The file cannot be read:\n%1\nNothing was imported.");
    t.title = QStringLiteral("Lathes");
    t.openEditor = QStringLiteral("La&thes...");
    t.profiles = QStringLiteral("Lathe profiles");
    t.add = QStringLiteral("&Add");
    t.duplicate = QStringLiteral("&Duplicate");
    t.rename = QStringLiteral("&Rename...");
    t.remove = QStringLiteral("De&lete");
    t.fromMain = QStringLiteral("Save the main window's &gears as a lathe");
    t.useInMain = QStringLiteral("&Use in the main window");
    t.save = QStringLiteral("&Save");
    t.revert = QStringLiteral("Und&o changes");
    t.close = QStringLiteral("&Close");
    t.name = QStringLiteral("Name");
    t.leadScrew = QStringLiteral("Lead screw");
    t.leadScrewPitch = QStringLiteral("Lead screw pitch");
    t.singleGears = QStringLiteral("Single gears");
    t.comboPairs = QStringLiteral("Combination pairs");
    t.dial = QStringLiteral("Thread dial");
    t.banjo = QStringLiteral("Banjo");
    t.gear = QStringLiteral("Gear %1");
    t.comboGear = QStringLiteral("Pair %1, gear %2");
    t.module = QStringLiteral("Module (mm)");
    t.axisDistance = QStringLiteral("Spindle to lead screw axis distance (mm)");
    t.shortestCentres = QStringLiteral("Shortest centre distance of the stud (mm)");
    t.shaftClearance = QStringLiteral("Clearance from a shaft (mm)");
    t.longestCentres = QStringLiteral("Longest stud to lead screw distance (mm)");
    t.largestDiameter = QStringLiteral("Largest gear diameter (mm)");
    t.optionalHint = QStringLiteral("no limit");
    t.needsNumber = QStringLiteral("%1: a number above zero is needed.");
    t.needsName = QStringLiteral("%1: a name is needed.");
    t.nameTaken = QStringLiteral("%1: another lathe has this name.");
    t.tooLarge = QStringLiteral("%1: the number is too large for the calculation.");
    t.newName = QStringLiteral("New lathe");
    t.copyName = QStringLiteral("%1 (copy)");
    t.newNameLabel = QStringLiteral("New name:");
    t.deleteQuestion = QStringLiteral("Delete the lathe \u201C%1\u201D?");
    return t;
}

LatheEditorTexts german() {
    LatheEditorTexts t;
    t.saveQuestion = QStringLiteral("Die Änderungen an der Drehmaschine \u201E%1\u201C speichern?");
    t.importProfile = QStringLiteral("&Importieren...");
    t.exportProfile = QStringLiteral("E&xportieren...");
    t.importTitle = QStringLiteral("Ein Drehmaschinenprofil importieren");
    t.exportTitle = QStringLiteral("Das Drehmaschinenprofil exportieren");
    t.jsonFilter = QStringLiteral("Drehmaschinenprofile (*.json)");
    t.imported = QStringLiteral("Die Drehmaschine \u201E%1\u201C wurde importiert.");
    t.exported = QStringLiteral("Das Profil wurde gespeichert in\n%1");
    t.notWritten = QStringLiteral("Das Profil konnte nicht gespeichert werden in\n%1\n%2");
    t.notRead =
        QStringLiteral("Die Datei kann nicht gelesen werden:\n%1\nEs wurde nichts importiert.");
    t.title = QStringLiteral("Drehmaschinen");
    t.openEditor = QStringLiteral("Dreh&maschinen...");
    t.profiles = QStringLiteral("Drehmaschinenprofile");
    t.add = QStringLiteral("&Hinzufügen");
    t.duplicate = QStringLiteral("&Duplizieren");
    t.rename = QStringLiteral("&Umbenennen...");
    t.remove = QStringLiteral("&Löschen");
    t.fromMain = QStringLiteral("Die &Zahnräder des Hauptfensters als Drehmaschine speichern");
    t.useInMain = QStringLiteral("Im Hauptfenster &verwenden");
    t.save = QStringLiteral("&Speichern");
    t.revert = QStringLiteral("Änderungen ver&werfen");
    t.close = QStringLiteral("S&chließen");
    t.name = QStringLiteral("Name");
    t.leadScrew = QStringLiteral("Leitspindel");
    t.leadScrewPitch = QStringLiteral("Steigung der Leitspindel");
    t.singleGears = QStringLiteral("Einzelne Zahnräder");
    t.comboPairs = QStringLiteral("Kombinierte Paare");
    t.dial = QStringLiteral("Gewindeuhr");
    t.banjo = QStringLiteral("Wechselradschere");
    t.gear = QStringLiteral("Zahnrad %1");
    t.comboGear = QStringLiteral("Paar %1, Zahnrad %2");
    t.module = QStringLiteral("Modul (mm)");
    t.axisDistance = QStringLiteral("Achsabstand Spindel – Leitspindel (mm)");
    t.shortestCentres = QStringLiteral("Kleinster Achsabstand des Bolzens (mm)");
    t.shaftClearance = QStringLiteral("Abstand zu einer Welle (mm)");
    t.longestCentres = QStringLiteral("Größter Abstand Bolzen – Leitspindel (mm)");
    t.largestDiameter = QStringLiteral("Größter Zahnraddurchmesser (mm)");
    t.optionalHint = QStringLiteral("keine Grenze");
    t.needsNumber = QStringLiteral("%1: Eine Zahl größer als null ist nötig.");
    t.needsName = QStringLiteral("%1: Ein Name ist nötig.");
    t.nameTaken = QStringLiteral("%1: Eine andere Drehmaschine hat diesen Namen.");
    t.tooLarge = QStringLiteral("%1: Die Zahl ist für die Berechnung zu groß.");
    t.newName = QStringLiteral("Neue Drehmaschine");
    t.copyName = QStringLiteral("%1 (Kopie)");
    t.newNameLabel = QStringLiteral("Neuer Name:");
    t.deleteQuestion = QStringLiteral("Die Drehmaschine \u201E%1\u201C löschen?");
    return t;
}

LatheEditorTexts hungarian() {
    LatheEditorTexts t;
    t.saveQuestion = QStringLiteral("Menti a(z) \u201E%1\u201D eszterga változtatásait?");
    t.importProfile = QStringLiteral("&Importálás...");
    t.exportProfile = QStringLiteral("&Exportálás...");
    t.importTitle = QStringLiteral("Esztergaprofil importálása");
    t.exportTitle = QStringLiteral("Az esztergaprofil exportálása");
    t.jsonFilter = QStringLiteral("Esztergaprofilok (*.json)");
    t.imported = QStringLiteral("A(z) \u201E%1\u201D eszterga importálva.");
    t.exported = QStringLiteral("A profil mentve ide:\n%1");
    t.notWritten = QStringLiteral("A profilt nem sikerült menteni ide:\n%1\n%2");
    t.notRead = QStringLiteral("A fájl nem olvasható:\n%1\nSemmi sem lett importálva.");
    t.title = QStringLiteral("Esztergák");
    t.openEditor = QStringLiteral("Es&ztergák...");
    t.profiles = QStringLiteral("Esztergaprofilok");
    t.add = QStringLiteral("&Hozzáadás");
    t.duplicate = QStringLiteral("&Másolat");
    t.rename = QStringLiteral("&Átnevezés...");
    t.remove = QStringLiteral("&Törlés");
    t.fromMain = QStringLiteral("A főablak &fogaskerekeinek mentése esztergaként");
    t.useInMain = QStringLiteral("Has&ználat a főablakban");
    t.save = QStringLiteral("Me&ntés");
    t.revert = QStringLiteral("&Változtatások elvetése");
    t.close = QStringLiteral("&Bezárás");
    t.name = QStringLiteral("Név");
    t.leadScrew = QStringLiteral("Vezérorsó");
    t.leadScrewPitch = QStringLiteral("A vezérorsó menetemelkedése");
    t.singleGears = QStringLiteral("Egyes fogaskerekek");
    t.comboPairs = QStringLiteral("Kombinált párok");
    t.dial = QStringLiteral("Menetóra");
    t.banjo = QStringLiteral("Váltókerék-tartó");
    t.gear = QStringLiteral("%1. fogaskerék");
    t.comboGear = QStringLiteral("%1. pár, %2. fogaskerék");
    t.module = QStringLiteral("Modul (mm)");
    t.axisDistance = QStringLiteral("Főorsó – vezérorsó tengelytáv (mm)");
    t.shortestCentres = QStringLiteral("A csap legkisebb tengelytávja (mm)");
    t.shaftClearance = QStringLiteral("Hézag egy tengelytől (mm)");
    t.longestCentres = QStringLiteral("Legnagyobb csap – vezérorsó távolság (mm)");
    t.largestDiameter = QStringLiteral("Legnagyobb fogaskerék-átmérő (mm)");
    t.optionalHint = QStringLiteral("nincs korlát");
    t.needsNumber = QStringLiteral("%1: nullánál nagyobb szám szükséges.");
    t.needsName = QStringLiteral("%1: név szükséges.");
    t.nameTaken = QStringLiteral("%1: egy másik eszterga már ezt a nevet viseli.");
    t.tooLarge = QStringLiteral("%1: a szám túl nagy a számításhoz.");
    t.newName = QStringLiteral("Új eszterga");
    t.copyName = QStringLiteral("%1 (másolat)");
    t.newNameLabel = QStringLiteral("Új név:");
    t.deleteQuestion = QStringLiteral("Törli a(z) \u201E%1\u201D esztergát?");
    return t;
}

} // namespace

const LatheEditorTexts& LatheEditorTextsFor(Language language) {
    static const PerLanguage<LatheEditorTexts> texts{french(), english(), german(), hungarian()};
    return InLanguage(texts, language);
}

} // namespace ui
