// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: French texts, the initial gear list, the red frame.

#include "window_fixture.h"

#include "report/rapport.h"
#include "toolkit/colours.h"

#include <QCoreApplication>
#include <QImage>
#include <QPalette>

namespace {

QColor pixelAtTwips(QWidget& window, int left, int top) {
    const QImage image = window.grab().toImage();
    return image.pixelColor(left / 15, top / 15);
}

} // namespace

TEST_F(WindowTest, OpensInFrenchWithTheInitialCodes) {
    Vortan& w = window();
    EXPECT_EQ(w.lang->caption(), "1");
    EXPECT_EQ(w.FILET_CHOIX->caption(), "1");
    EXPECT_EQ(w.LSP_CHOIX->caption(), "1");
    EXPECT_EQ(w.Data1->caption(), "Liste d'engrenages à utiliser");
    EXPECT_TRUE(w.windowTitle().endsWith("     V 2")) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.windowTitle().endsWith("      V 2"));
    EXPECT_EQ(w.GS->caption(), "Liste des engrenages disponibles");
    EXPECT_EQ(w.CGS->caption(), "Liste des engrenages combinés disponibles");
    EXPECT_EQ(w.LSP->caption(), "Pas de la vis mère");
    EXPECT_EQ(w.TTC->caption(), "Pas à calculer");
    EXPECT_EQ(w.RP->caption(), "Pas réel");
    EXPECT_EQ(w.Pr->caption(), "ENTRER LA PAS DE FILETS À CALCULER");
    EXPECT_EQ(w.Calcul->caption(), "Calculer");
    EXPECT_EQ(w.Sortir->caption(), "Quitter");
    EXPECT_EQ(w.Imprimer->caption(), "I m p r i m e r");
    EXPECT_EQ(w.Tpi6->caption(), QString(11, u' ') + "F/po");
    EXPECT_EQ(w.mm->caption(), QString(11, u' ') + "mm");
    EXPECT_EQ(w.tpi->caption(), "16 F/po");

    EXPECT_EQ(w.Option5->caption(), "Français");
    EXPECT_EQ(w.Option6->caption(), "English");
    EXPECT_EQ(w.Option1->caption(), "Deutsch");
    EXPECT_EQ(w.Option2->caption(), "Magyar");
    const std::pair<int, const char*> headings[] = {{4, "A"},      {5, "B"}, {11, "C"}, {12, "D"},
                                                    {13, "+/- %"}, {3, "A"}, {2, "B"},  {0, "D"},
                                                    {7, "A"},      {8, "B"}, {9, "C"},  {10, "D"}};
    for (const auto& [index, text] : headings) {
        EXPECT_EQ(w.Label1[index]->caption(), text) << index;
    }
    EXPECT_EQ(w.Label1[1], nullptr);
    EXPECT_EQ(w.Label1[6], nullptr);
    EXPECT_FALSE(w.Label2[0]->caption().isEmpty());
    EXPECT_FALSE(w.Label2[1]->caption().isEmpty());
}

TEST_F(WindowTest, StartUpSelectsFrenchMetricAndMillimetres) {
    Vortan& w = window();
    EXPECT_TRUE(w.Option5->value());
    EXPECT_FALSE(w.Option6->value() || w.Option1->value() || w.Option2->value());
    EXPECT_TRUE(w.Metr->value());
    EXPECT_FALSE(w.Impe->value());
    EXPECT_TRUE(w.mm->value());
    EXPECT_FALSE(w.Tpi6->value() || w.tpi->value());
}

TEST(WindowBeforeStartUp, HoldsTheDesignSelectionAndNoReportPage) {
    Vortan w;
    EXPECT_TRUE(w.Impe->value());
    EXPECT_TRUE(w.mm->value());
    EXPECT_TRUE(w.Option2->value());
    EXPECT_EQ(w.lang->caption(), "1");
    EXPECT_EQ(w.FILET_CHOIX->caption(), "1");
    EXPECT_EQ(w.LSP_CHOIX->caption(), "1");
    EXPECT_EQ(w.findChild<Rapport*>(), nullptr);
    w.Load();
    EXPECT_NE(w.findChild<Rapport*>(), nullptr);
    EXPECT_FALSE(w.report().isVisible());
}

TEST_F(WindowTest, GearListHoldsTheInitialGearsAndIsLocked) {
    const char* expected[] = {"30", "35", "40", "45", "50",  "55", "60",
                              "65", "70", "75", "80", "120", "127"};
    Vortan& w = window();
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(w.Gear_set[i]->text(), i < 13 ? expected[i] : "0") << i;
        EXPECT_TRUE(w.Gear_set[i]->isReadOnly()) << i;
        EXPECT_EQ(w.Gear_set[i]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << i;
    }
    EXPECT_EQ(w.vmm->text(), "1.5");
    EXPECT_EQ(w.vtpi->text(), "10");
    EXPECT_EQ(w.Pitch->text(), "");
    EXPECT_FALSE(w.vmm->isReadOnly());
    EXPECT_FALSE(w.vtpi->isReadOnly());
    EXPECT_FALSE(w.Pitch->isReadOnly());
}

TEST_F(WindowTest, ShowsThePromptTheRedFrameAndAnEmptyTable) {
    Vortan& w = window();
    EXPECT_TRUE(w.Pr->isVisible());
    EXPECT_FALSE(w.Calcul->isVisible());
    EXPECT_TRUE(showsRed());
    for (int r = 0; r < 9; ++r) {
        EXPECT_TRUE(rowIsEmpty(r)) << r;
        EXPECT_TRUE(w.Numero[r]->isReadOnly());
        EXPECT_TRUE(w.Real_pitch[r]->isReadOnly());
    }
    EXPECT_EQ(w.VScroll1->minimum(), 0);
    EXPECT_EQ(w.VScroll1->maximum(), 100);
    EXPECT_EQ(w.VScroll1->singleStep(), 1);
    EXPECT_EQ(w.VScroll1->pageStep(), 8);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.ScrollOffset, 0);

    // The red shape shows as a frame around the scroll bar, which stands in front of it.
    EXPECT_EQ(pixelAtTwips(w, 6720, 6400), toolkit::Red);
    EXPECT_EQ(pixelAtTwips(w, 7170, 6400), toolkit::Red);
    EXPECT_NE(pixelAtTwips(w, 6945, 6400), toolkit::Red);
    const QObjectList stack = w.children();
    EXPECT_GT(stack.indexOf(w.VScroll1), stack.indexOf(w.temoin_attend));
    EXPECT_GT(stack.indexOf(w.VScroll1), stack.indexOf(w.temoin_OK));
}

TEST_F(WindowTest, HidesTheCodeHoldersAndTheSixteenTpiButton) {
    Vortan& w = window();
    EXPECT_FALSE(w.lang->isVisible());
    EXPECT_FALSE(w.LSP_CHOIX->isVisible());
    EXPECT_FALSE(w.FILET_CHOIX->isVisible());
    // tpi lies wholly beyond the right edge of its frame.
    EXPECT_EQ(w.tpi->parentWidget(), w.Frame1);
    EXPECT_GE(w.tpi->x(), w.Frame1->width());
    EXPECT_TRUE(w.tpi->visibleRegion().isEmpty());
    EXPECT_FALSE(w.tpi->isVisible());
    w.resize(1600, 1200);
    EXPECT_TRUE(w.tpi->visibleRegion().isEmpty()) << "whatever the window size";
}

TEST_F(WindowTest, IsAPeachWindowOpeningAtItsClientSizeWithAnIcon) {
    Vortan& w = window();
    EXPECT_EQ(w.size(), QSize(755, 580));
    EXPECT_NE(w.minimumSize(), w.maximumSize()) << "the window can be resized";
    EXPECT_EQ(w.palette().color(QPalette::Window), toolkit::Peach);
    EXPECT_EQ(pixelAtTwips(w, 11200, 8600), toolkit::Peach);
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_FALSE(w.windowIcon().pixmap(32, 32).isNull());
}

TEST_F(WindowTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    Vortan& w = window();
    const QRect calcul = w.Calcul->geometry();
    const QRect scroll = w.VScroll1->geometry();
    w.resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1000, 800));
    EXPECT_EQ(w.Calcul->geometry(), calcul);
    EXPECT_EQ(w.VScroll1->geometry(), scroll);
    EXPECT_GE(w.tpi->x(), w.Frame1->width()) << "tpi stays beyond its frame's edge";
}

TEST_F(WindowTest, ReportPageExistsHiddenWithTheFrenchTexts) {
    Vortan& w = window();
    ASSERT_NE(w.findChild<Rapport*>(), nullptr);
    Rapport& page = w.report();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.LSP->caption(), "Pas de la vis mère");
    EXPECT_EQ(page.TTC->caption(), "Pas à calculer");
    EXPECT_EQ(page.RP->caption(), "Pas réel");
    EXPECT_EQ(page.Label3->caption(), "Si B=0 et C=0 alors B peut être n'importe quel engrenage");
    EXPECT_EQ(page.Avert->caption(), "ATTENTION!!! Vous utilisez ce rapport à vos risques. Aucune "
                                     "garantie de bon fonctionnement n'est donnée.");
}
