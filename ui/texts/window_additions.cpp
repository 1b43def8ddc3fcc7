// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/window_additions.h"

namespace ui {

const WindowAdditionTexts& WindowAdditionTextsFor(Language language) {
    static const PerLanguage<WindowAdditionTexts> texts{{
        {
            .closestTrainsFirst = QStringLiteral("Trains les plus précis d'abord"),
            .closerTrainExists = QStringLiteral(
                "Un train plus précis existe : %1, écart %2.\nClic droit sur la fenêtre, "
                "puis « %3 », pour lister les trains les plus précis en tête."),
            .deviationTip = QStringLiteral(
                "Écart du train par rapport au pas visé, en pour cent\u00A0: positif, le pas "
                "obtenu est plus long que le pas visé\u00A0; négatif, il est plus court."),
            .preferencesTitle = QStringLiteral("Préférences"),
            .preferencesUnreadable = QStringLiteral(
                "Le fichier des préférences ne peut pas être lu :\n%1\nLes choix par défaut "
                "sont pris ; le fichier reste tel quel."),
        },
        {
            .closestTrainsFirst = QStringLiteral("Closest trains first"),
            .closerTrainExists = QStringLiteral(
                "A closer train exists: %1, deviation %2.\nRight-click the window and "
                "choose \u201c%3\u201d to list the closest trains first."),
            .deviationTip = QStringLiteral(
                "The train's deviation from the pitch wanted, in per cent: positive, the pitch cut "
                "is longer than wanted; negative, it is shorter."),
            .preferencesTitle = QStringLiteral("Preferences"),
            .preferencesUnreadable = QStringLiteral(
                "The preferences file cannot be read:\n%1\nThe default choices are used; the "
                "file is left as it is."),
        },
        {
            .closestTrainsFirst = QStringLiteral("Genaueste Räderzüge zuerst"),
            .closerTrainExists = QStringLiteral(
                "Es gibt einen genaueren Räderzug: %1, Abweichung %2.\nRechtsklick auf das "
                "Fenster und \u201e%3\u201c wählen, um die genauesten Räderzüge zuerst zu zeigen."),
            .deviationTip = QStringLiteral(
                "Abweichung des Räderzugs von der gewünschten Steigung in Prozent: positiv, die "
                "geschnittene Steigung ist größer als gewünscht; negativ, sie ist kleiner."),
            .preferencesTitle = QStringLiteral("Voreinstellungen"),
            .preferencesUnreadable = QStringLiteral(
                "Die Datei der Voreinstellungen kann nicht gelesen werden:\n%1\nEs gelten die "
                "Standardwerte; die Datei bleibt unverändert."),
        },
        {
            .closestTrainsFirst = QStringLiteral("Legpontosabb kerékkapcsolások elöl"),
            .closerTrainExists = QStringLiteral(
                "Van pontosabb kerékkapcsolás: %1, eltérés %2.\nKattintson jobb gombbal az "
                "ablakra, és válassza a(z) \u201e%3\u201d pontot, hogy a legpontosabbak "
                "legyenek elöl."),
            .deviationTip = QStringLiteral(
                "A kerékkapcsolás eltérése a kívánt menetemelkedéstől, százalékban: pozitív, a "
                "vágott menetemelkedés nagyobb a kívántnál; negatív, kisebb."),
            .preferencesTitle = QStringLiteral("Preferenciák"),
            .preferencesUnreadable = QStringLiteral(
                "A beállításfájl nem olvasható:\n%1\nAz alapértelmezett értékek érvényesek; a "
                "fájl változatlan marad."),
        },
    }};
    return InLanguage(texts, language);
}

} // namespace ui
