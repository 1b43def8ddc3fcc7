// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up restore: the codes that the settings record leaves in the
// hidden labels choose the language and the buttons.

#include "ui/window/vortan.h"

#include <gtest/gtest.h>

namespace {

struct RestoreCase {
    const char* lang;
    const char* unit; // FILET_CHOIX
    const char* lead; // LSP_CHOIX
    toolkit::OptionButton* Vortan::*language;
    const char* calculCaption; // shows which texts are applied
    toolkit::OptionButton* Vortan::*unitButton;
    toolkit::OptionButton* Vortan::*leadButton;
};

const RestoreCase RestoreCases[] = {
    {"1", "1", "1", &Vortan::Option5, "Calculer", &Vortan::Metr, &Vortan::mm},
    {"2", "2", "3", &Vortan::Option6, "Calculate", &Vortan::Impe, &Vortan::Tpi6},
    {"3", "1", "2", &Vortan::Option1, "Berechnen", &Vortan::Metr, &Vortan::tpi},
    {"4", "2", "1", &Vortan::Option2, "Számítás", &Vortan::Impe, &Vortan::mm},
    // Codes of no known value leave the design's selection and the French texts.
    {"7", "5", "9", &Vortan::Option2, "Calculer", &Vortan::Impe, &Vortan::mm},
    // Empty codes and codes that are not numbers match nothing, without an error.
    {"", "abc", " ", &Vortan::Option2, "Calculer", &Vortan::Impe, &Vortan::mm},
    // The codes are read as numbers.
    {"3.0", "01", "3", &Vortan::Option1, "Berechnen", &Vortan::Metr, &Vortan::Tpi6},
};

} // namespace

TEST(StartUp, StoredCodesChooseTheLanguageAndTheButtons) {
    for (const RestoreCase& c : RestoreCases) {
        SCOPED_TRACE(std::string("lang ") + c.lang + ", unit " + c.unit + ", lead " + c.lead);
        Vortan w;
        w.Load();
        ASSERT_EQ(w.Calcul->caption(), "Calculer");
        // What the settings record writes into the hidden labels.
        w.lang->setCaption(QString::fromUtf8(c.lang));
        w.FILET_CHOIX->setCaption(QString::fromUtf8(c.unit));
        w.LSP_CHOIX->setCaption(QString::fromUtf8(c.lead));
        w.Initialize();

        EXPECT_TRUE((w.*c.language)->value());
        EXPECT_EQ(w.Calcul->caption(), QString::fromUtf8(c.calculCaption));
        EXPECT_TRUE((w.*c.unitButton)->value());
        EXPECT_TRUE((w.*c.leadButton)->value());
    }
}

TEST(StartUp, AnUnknownCodeIsKeptAsStored) {
    Vortan w;
    w.Load();
    w.lang->setCaption("7");
    w.FILET_CHOIX->setCaption("5");
    w.LSP_CHOIX->setCaption("9");
    w.Initialize();
    EXPECT_EQ(w.lang->caption(), "7");
    EXPECT_EQ(w.FILET_CHOIX->caption(), "5");
    EXPECT_EQ(w.LSP_CHOIX->caption(), "9");
}

TEST(StartUp, AStoredSixteenTpiCodeSelectsTheHiddenButton) {
    Vortan w;
    w.Load();
    w.LSP_CHOIX->setCaption("2");
    w.Initialize();
    EXPECT_TRUE(w.tpi->value());
    EXPECT_FALSE(w.mm->value());
    EXPECT_FALSE(w.Tpi6->value());
    EXPECT_EQ(w.LSP_CHOIX->caption(), "2");
}

TEST(StartUp, LoadResetsTheScrollOffsetAndAppliesFrench) {
    Vortan w;
    w.ScrollOffset = 5;
    w.Load();
    EXPECT_EQ(w.ScrollOffset, 0);
    EXPECT_EQ(w.lang->caption(), "1");
    EXPECT_EQ(w.GS->caption(), "Liste des engrenages disponibles");
    EXPECT_TRUE(w.Option2->value()) << "Load chooses no button";
}
