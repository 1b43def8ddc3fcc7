// SPDX-License-Identifier: GPL-3.0-or-later
#include "designed_places.h"

QList<Place> designedPlaces() {
    // clang-format off
    QList<Place> places = {
        {"Frame3", "Vortan", 120, 0, 2295, 975},
        {"Option5", "Frame3", 120, 150, 990, 195},
        {"Option1", "Frame3", 1200, 150, 960, 195},
        {"Option2", "Frame3", 120, 480, 1095, 195},
        {"Option6", "Frame3", 1320, 480, 840, 195},
        {"Avert", "Vortan", 2460, 75, 7110, 675},
        {"Sortir", "Vortan", 9600, 225, 1665, 315},
        {"GS", "Vortan", 2460, 765, 7140, 300},
        {"Gear_set(23)", "Vortan", 10620, 1065, 390, 285},
        {"CGS", "Vortan", 120, 1500, 5460, 300},
        {"Gear_set(24)", "Vortan", 5700, 1500, 390, 285},
        {"Gear_set(25)", "Vortan", 6120, 1500, 390, 285},
        {"Gear_set(26)", "Vortan", 6720, 1500, 390, 285},
        {"Gear_set(27)", "Vortan", 7140, 1500, 390, 285},
        {"Gear_set(28)", "Vortan", 7740, 1500, 390, 285},
        {"Gear_set(29)", "Vortan", 8160, 1500, 390, 285},
        {"Gear_set(30)", "Vortan", 8760, 1500, 390, 285},
        {"Gear_set(31)", "Vortan", 9180, 1500, 390, 285},
        {"Mod_gear", "Vortan", 5040, 1860, 2655, 315},
        {"Mod_fin", "Vortan", 8340, 1860, 2670, 315},
        {"LSP", "Vortan", 60, 2340, 3390, 315},
        {"Frame1", "Vortan", 3480, 2250, 4260, 465},
        {"mm", "Frame1", 75, 150, 1080, 240},
        {"vmm", "Frame1", 300, 120, 495, 285},
        {"Tpi6", "Frame1", 1260, 150, 2835, 240},
        {"vtpi", "Frame1", 1500, 120, 495, 285},
        {"tpi", "Frame1", 4320, 150, 915, 240},
        {"TTC", "Vortan", 60, 3180, 2790, 315},
        {"Pitch", "Vortan", 2880, 3180, 615, 315},
        {"Frame2", "Vortan", 3600, 3075, 2265, 465},
        {"Metr", "Frame2", 75, 150, 990, 240},
        {"Impe", "Frame2", 1200, 150, 990, 240},
        {"Pr", "Vortan", 6000, 3120, 2370, 705},
        {"Calcul", "Vortan", 6120, 3225, 1665, 315},
        {"Label4", "Vortan", 8430, 2400, 2610, 2010},
        {"RP", "Vortan", 5550, 4260, 1665, 480},
        {"Label1(4)", "Vortan", 2775, 4500, 390, 240},
        {"Label1(5)", "Vortan", 3225, 4500, 390, 240},
        {"Label1(11)", "Vortan", 3675, 4500, 390, 240},
        {"Label1(12)", "Vortan", 4125, 4500, 390, 240},
        {"Label1(13)", "Vortan", 4575, 4500, 915, 240},
        {"VScroll1", "Vortan", 6825, 4800, 240, 3315},
        {"temoin_attend", "Vortan", 6675, 4740, 540, 3375},
        {"temoin_OK", "Vortan", 6675, 4740, 540, 3375},
        {"Shape1(1)", "Vortan", 450, 4800, 240, 765},
        {"Shape1(0)", "Vortan", 450, 5475, 240, 1215},
        {"Shape1(5)", "Vortan", 450, 6600, 240, 1515},
        {"Shape2(3)", "Vortan", 225, 5100, 690, 165},
        {"Shape2(1)", "Vortan", 225, 6000, 690, 165},
        {"Shape2(0)", "Vortan", 225, 7275, 690, 165},
        {"Label1(3)", "Vortan", 675, 4875, 240, 240},
        {"Label1(2)", "Vortan", 675, 5775, 240, 240},
        {"Label1(0)", "Vortan", 225, 7050, 240, 240},
        {"Shape1(4)", "Vortan", 1575, 4800, 240, 765},
        {"Shape1(6)", "Vortan", 1575, 5475, 240, 1215},
        {"Shape1(2)", "Vortan", 1350, 5625, 240, 915},
        {"Shape1(3)", "Vortan", 1350, 6450, 240, 1665},
        {"Shape2(2)", "Vortan", 1350, 5100, 690, 165},
        {"Shape2(4)", "Vortan", 1125, 6000, 915, 165},
        {"Shape2(5)", "Vortan", 1125, 7200, 690, 165},
        {"Label1(7)", "Vortan", 1800, 4875, 240, 240},
        {"Label1(8)", "Vortan", 1800, 5775, 240, 240},
        {"Label1(9)", "Vortan", 1125, 5775, 240, 240},
        {"Label1(10)", "Vortan", 1125, 6975, 240, 240},
        {"Frame4", "Vortan", 7275, 4305, 3765, 4170},
        {"Label2(0)", "Frame4", 150, 240, 3465, 315},
        {"Label2(1)", "Frame4", 150, 600, 3465, 315},
        {"Label2(2)", "Frame4", 150, 960, 3465, 315},
        {"Label2(3)", "Frame4", 150, 1320, 3465, 1995},
        {"Label2(4)", "Frame4", 150, 3360, 3465, 690},
        {"Imprimer", "Vortan", 2280, 8160, 4335, 255},
        {"lang", "Vortan", 0, 1800, 765, 240},
        {"Data1", "Vortan", 0, 3660, 2835, 345},
        {"LSP_CHOIX", "Vortan", 2550, 2700, 915, 240},
        {"FILET_CHOIX", "Vortan", 3225, 3525, 1065, 240},
    };
    // clang-format on
    for (int i = 0; i <= 22; ++i) {
        places.append(
            {QStringLiteral("Gear_set(%1)").arg(i), "Vortan", 300 + 448 * i, 1065, 390, 285});
    }
    for (int k = 0; k <= 8; ++k) {
        const int top = 4800 + 375 * k;
        const auto add = [&](const char* name, int left, int width, int height) {
            places.append({QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k), "Vortan", left,
                           top, width, height});
        };
        add("Numero", 2250, 390, 300);
        add("Gear_A", 2775, 390, 315);
        add("Gear_B", 3225, 390, 315);
        add("Gear_C", 3675, 390, 315);
        add("Gear_D", 4125, 390, 315);
        add("Marge", 4575, 915, 315);
        add("Real_pitch", 5550, 1065, 315);
    }
    return places;
}
