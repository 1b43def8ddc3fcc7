// SPDX-License-Identifier: GPL-3.0-or-later
// The four language buttons rewrite every text of both windows.

#include "ui/window/vortan.h"

#include "report/rapport.h"
#include "ui/texts/language_texts.h"

void Vortan::Option5_Click() {
    applyLanguage(ui::Language::French);
}

void Vortan::Option6_Click() {
    applyLanguage(ui::Language::English);
}

void Vortan::Option1_Click() {
    applyLanguage(ui::Language::German);
}

void Vortan::Option2_Click() {
    applyLanguage(ui::Language::Hungarian);
}

// The real-pitch heading of the report page follows the window's.
void Vortan::RP_Change() {
    report().RP->setCaption(RP->caption());
}

void Vortan::applyLanguage(ui::Language language) {
    const ui::LanguageTexts& texts = ui::LanguageTextsFor(language);
    qtTranslation_.use(language);
    Data1->setCaption(texts.Data1);
    setWindowTitle(texts.title);
    GS->setCaption(texts.GS);
    CGS->setCaption(texts.CGS);
    LSP->setCaption(texts.LSP);
    TTC->setCaption(texts.TTC);
    report().LSP->setCaption(texts.LSP);
    report().TTC->setCaption(texts.TTC);
    RP->setCaption(texts.RP); // its Change copies it to the report page
    tpi->setCaption(texts.tpi);
    Tpi6->setCaption(texts.Tpi6);
    Metr->setCaption(texts.Metr);
    Impe->setCaption(texts.Impe);
    Pr->setCaption(texts.Pr);
    Calcul->setCaption(texts.Calcul);
    Sortir->setCaption(texts.Sortir);
    Label2[2]->setCaption(texts.Label2_2);
    Label2[3]->setCaption(texts.Label2_3);
    Label2[4]->setCaption(texts.Label2_4);
    Mod_gear->setCaption(texts.Mod_gear);
    Mod_fin->setCaption(texts.Mod_fin);
    Label3->setCaption(texts.Label3);
    lang->setCaption(texts.lang);
    Avert->setCaption(texts.Avert);
    report().Avert->setCaption(texts.ReportAvert);
    Label4->setCaption(texts.Label4);
    Imprimer->setCaption(texts.Imprimer);
    report().Label3->setCaption(Label3->caption());
}
