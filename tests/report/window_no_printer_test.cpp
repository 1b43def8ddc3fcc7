// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the main window when there is no printer. Each click on the
// print button fills the report page from the window, saves it as a new PDF in
// the documents folder and says where in a message; the PDF is read back to
// see that it holds the two input lines and the nine rows as they stood.
#include "file_bytes.h"
#include "pdf_probe.h"
#include "report/pdf_file.h"
#include "sample_page.h"
#include "tests/support/no_print_server.h"
#include "ui/texts/print_messages.h"
#include "window_print_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

constexpr qreal PointsPerPixel = 72.0 / 96.0;

class WindowNoPrinter : public WindowPrintTest {
protected:
    static void SetUpTestSuite() {
        WindowPrintTest::SetUpTestSuite();
        UseNoPrintServer();
    }

    void SetUp() override {
        WindowPrintTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull())
            << "a default printer is still visible: the print would not take the no-printer road";
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ASSERT_TRUE(documents.startsWith(homePath() + u'/'))
            << "the documents folder " << documents.toStdString()
            << " is not in the test's own home";
    }

    // Clicks the print button, checks and closes the message that names the
    // saved file, and returns that file: the one new PDF in the documents
    // folder. Empty, with a failure, if there is none.
    QString print() {
        const QStringList before = pdfFiles();
        click(window().Imprimer);
        EXPECT_FALSE(page().isVisible()) << "the page was shown";
        QStringList made;
        for (const QString& name : pdfFiles()) {
            if (!before.contains(name)) {
                made << QDir(documents).filePath(name);
            }
        }
        QMessageBox* box = openMessage();
        if (!box) {
            ADD_FAILURE() << "no message says where the page went";
            return {};
        }
        const QString title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        const QString text = takeMessage();
        if (made.size() != 1) {
            ADD_FAILURE() << "not one new PDF in the documents folder but "
                          << made.join(QStringLiteral(", ")).toStdString() << "; the message says "
                          << text.toStdString();
            return {};
        }
        const std::optional<ui::PrintMessage> expected = ui::PrintMessageFor(
            {PrintOutcome::Kind::SavedAsPdf, {}, made.first(), {}}, window().language());
        EXPECT_EQ(title, expected->title);
        EXPECT_EQ(text, expected->text);
        return made.first();
    }

    QStringList pdfFiles() const {
        return QDir(documents).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Where the page's top left lies on the saved sheet, in points.
    static QPointF origin() { return ReportPdfLayout().paintRectPoints().topLeft(); }

    // The words printed over rows `first` to 8 of the page, from the row
    // number column to the real-pitch column.
    QStringList wordsOverRows(const std::vector<PdfWord>& words, int first) {
        const QRect pixels = page().Numero[first]->geometry() | page().Real_pitch[8]->geometry();
        const QRectF area(origin() + QPointF(pixels.topLeft()) * PointsPerPixel,
                          QSizeF(pixels.size()) * PointsPerPixel);
        QStringList found;
        for (const PdfWord& word : words) {
            if (area.contains(word.box.center())) {
                found << word.text;
            }
        }
        return found;
    }

    QString documents;
};

TEST_F(WindowNoPrinter, BeforeAnyCalculationThePageHasNineEmptyRowsUnderTheBoxTexts) {
    const QString first = print();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QFileInfo(first).fileName(), "Rapport.pdf");
    EXPECT_EQ(page().ls->caption(), "1.5" + Blanks(11) + "mm");
    EXPECT_EQ(page().ptc->caption(), Blanks(11) + "Métrique") << "the pitch box is empty";
    EXPECT_EQ(pageRows(), std::vector<QStringList>(9, QStringList(7, QString())));
    std::vector<PdfWord> words = PdfWords(first);
    EXPECT_TRUE(WordsInPlace(page(), words, origin()));
    EXPECT_EQ(wordsOverRows(words, 0), QStringList());

    // Still no calculation: the lines follow the boxes, the rows stay empty.
    type(window().Pitch, "2.5");
    type(window().vmm, "1.75");
    const QString second = print();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(QFileInfo(second).fileName(), "Rapport (2).pdf");
    EXPECT_EQ(page().ls->caption(), "1.75" + Blanks(11) + "mm");
    EXPECT_EQ(page().ptc->caption(), "2.5" + Blanks(11) + "Métrique");
    EXPECT_EQ(pageRows(), std::vector<QStringList>(9, QStringList(7, QString())));
    words = PdfWords(second);
    EXPECT_TRUE(WordsInPlace(page(), words, origin()));
    EXPECT_EQ(wordsOverRows(words, 0), QStringList());
}

TEST_F(WindowNoPrinter, AfterScrollingThePagePrintsTheNineRowsOnScreen) {
    calculate(TwentyOneTrainsPitch);
    ASSERT_EQ(window().ResultCount, 21);
    scrollTo(11);

    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pageRows(), tableRows());
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(pageRow(k)[0], QString::number(12 + k)) << "row " << k;
        EXPECT_FALSE(pageRow(k)[1].isEmpty()) << "row " << k;
    }
    EXPECT_EQ(page().ls->caption(), "1.5" + Blanks(11) + "mm");
    EXPECT_EQ(page().ptc->caption(), "0.6" + Blanks(11) + "Métrique");
    EXPECT_TRUE(WordsInPlace(page(), PdfWords(pdf), origin()));
}

TEST_F(WindowNoPrinter, NewInputsWithoutARecalculationGiveNewLinesOverTheOldRows) {
    calculate(TwentyOneTrainsPitch);
    const std::vector<QStringList> shown = tableRows();
    ASSERT_EQ(shown[8][0], "9");
    type(window().Pitch, "20");
    choose(window().Impe);
    choose(window().Tpi6);
    type(window().vtpi, "8");
    ASSERT_TRUE(showsRed()) << "the table no longer matches the inputs";

    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(page().ls->caption(), "8" + Blanks(11) + "F/po");
    EXPECT_EQ(page().ptc->caption(), "20" + Blanks(11) + "/pouce");
    EXPECT_EQ(pageRows(), shown) << "the rows of the last calculation, not recomputed";
    EXPECT_EQ(tableRows(), shown);
    EXPECT_TRUE(WordsInPlace(page(), PdfWords(pdf), origin()));
}

TEST_F(WindowNoPrinter, EachPrintWritesEveryRowAgain) {
    calculate(TwentyOneTrainsPitch);
    ASSERT_FALSE(print().isEmpty());
    ASSERT_EQ(pageRow(8)[0], "9");

    calculate("0.25");
    ASSERT_EQ(window().ResultCount, 3);
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pageRows(), tableRows());
    EXPECT_EQ(pageRow(2)[0], "3");
    for (int k = 3; k < 9; ++k) {
        EXPECT_EQ(pageRow(k), QStringList(7, QString())) << "row " << k << " kept an old train";
    }
    const std::vector<PdfWord> words = PdfWords(pdf);
    EXPECT_TRUE(WordsInPlace(page(), words, origin()));
    EXPECT_EQ(wordsOverRows(words, 3), QStringList());
}

struct LineCase {
    const char* what;
    toolkit::OptionButton* Vortan::*language;
    toolkit::OptionButton* Vortan::*leadScrew; // mm, Tpi6 or tpi
    const char* vmm;
    const char* vtpi;
    toolkit::OptionButton* Vortan::*pitchUnit; // Metr or Impe
    const char* pitch;
    QString ls, ptc;
};

std::vector<LineCase> lineCases() {
    return {
        {"millimetre screw of 1.5", &Vortan::Option5, &Vortan::mm, "1.5", "10", &Vortan::Metr, "1",
         "1.5" + Blanks(11) + "mm", "1" + Blanks(11) + "Métrique"},
        {"inch pitch in English", &Vortan::Option6, &Vortan::mm, "1.5", "10", &Vortan::Impe, "20",
         "1.5" + Blanks(11) + "mm", "20" + Blanks(11) + "/inch"},
        {"threads-per-inch screw in German", &Vortan::Option1, &Vortan::Tpi6, "1.5", "12",
         &Vortan::Metr, "0.75", "12" + Blanks(11) + "GpZ", "0.75" + Blanks(11) + "Metrisch"},
        {"threads-per-inch screw in Hungarian", &Vortan::Option2, &Vortan::Tpi6, "1.5", "10",
         &Vortan::Impe, "11.5", "10" + Blanks(11) + "Fordulat per coll",
         "11.5" + Blanks(11) + "/coll"},
        {"fixed 16 tpi screw, its box left over", &Vortan::Option5, &Vortan::tpi, "1.5", "12",
         &Vortan::Impe, "8", "16 F/po", "8" + Blanks(11) + "/pouce"},
        {"fixed 16 tpi screw in English", &Vortan::Option6, &Vortan::tpi, "1.5", "10",
         &Vortan::Metr, "1.25", "16 Tpi", "1.25" + Blanks(11) + "Metric"},
        {"box texts unconverted", &Vortan::Option5, &Vortan::mm, "01.50", "10", &Vortan::Metr,
         "2.0", "01.50" + Blanks(11) + "mm", "2.0" + Blanks(11) + "Métrique"},
        {"empty boxes", &Vortan::Option6, &Vortan::mm, "", "10", &Vortan::Impe, "",
         Blanks(11) + "mm", Blanks(11) + "/inch"},
    };
}

TEST_F(WindowNoPrinter, TheLinesJoinTheBoxTextsAndTheUnitCaptions) {
    for (const LineCase& c : lineCases()) {
        SCOPED_TRACE(c.what);
        Vortan& w = window();
        choose(w.*c.language);
        type(w.vmm, QString::fromUtf8(c.vmm));
        type(w.vtpi, QString::fromUtf8(c.vtpi));
        if (c.leadScrew == &Vortan::tpi) {
            // It lies beyond its frame's edge and cannot be clicked: only the
            // start-up restore selects it, as here.
            w.tpi->select();
        } else {
            choose(w.*c.leadScrew);
        }
        ASSERT_TRUE((w.*c.leadScrew)->value());
        choose(w.*c.pitchUnit);
        type(w.Pitch, QString::fromUtf8(c.pitch));

        const QString pdf = print();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(page().ls->caption(), c.ls);
        EXPECT_EQ(page().ptc->caption(), c.ptc);
        EXPECT_TRUE(WordsInPlace(page(), PdfWords(pdf), origin()));
    }
}

// The texts of the report page that a language writes, and the unit captions
// that a print takes from the window.
struct PageLanguageCase {
    const char* language;
    toolkit::OptionButton* Vortan::*button;
    QString LSP, TTC, Avert, Label3, RP;
    QString Tpi6, Impe, Metr;
};

std::vector<PageLanguageCase> pageLanguageCases() {
    // From French to each other language, then back to French by a click.
    return {
        {"English", &Vortan::Option6, "Lead screw pitch", "Pitch to calculate",
         "WARNING!!! This report is to be used at your own risk. No accuracy is stated nor is "
         "implied.",
         "If B=0 and C=0 then B can be any gear", "real pitch", Blanks(11) + "Tpi", "/inch",
         "Metric"},
        {"German", &Vortan::Option1, "Leitspindelsteigung", "Zu berechnende Steigung",
         "ACHTUNG!!! Diese Berechnungen verwenden Sie auf eigenes Risiko. Die Richtigkeit der "
         "Berechnungen wird nicht garantiert!",
         "Wenn B=C=0 ist B ein beliebiges Zahnrad", "Reale Steigung", Blanks(11) + "GpZ", "/Zoll",
         "Metrisch"},
        {"Hungarian", &Vortan::Option2, "Vezérorsó menetemelkedése", "Kívánt menetemelkedés",
         "FIGYELMEZTETÉS!!! Ezt a jelentést csak a sját felel-sségére használja! Az eredmények "
         "tökéletessége nem garantált.",
         "Ha B=0 és C=0, akkor B bármelyik fogaskerék lehet", "Valós menetemelkedés",
         Blanks(11) + "Fordulat per coll", "/coll", "Metrikus"},
        {"French", &Vortan::Option5, "Pas de la vis mère", "Pas à calculer",
         "ATTENTION!!! Vous utilisez ce rapport à vos risques. Aucune garantie de bon "
         "fonctionnement n'est donnée.",
         "Si B=0 et C=0 alors B peut être n'importe quel engrenage", "Pas réel",
         Blanks(11) + "F/po", "/pouce", "Métrique"},
    };
}

TEST_F(WindowNoPrinter, ALanguageChangeReachesThePageAndTheUnitsOfTheNextPrint) {
    calculate(TwentyOneTrainsPitch);
    const std::vector<QStringList> shown = tableRows();
    choose(window().Tpi6);
    type(window().vtpi, "10");
    for (const PageLanguageCase& c : pageLanguageCases()) {
        SCOPED_TRACE(c.language);
        Vortan& w = window();
        choose(w.*c.button);
        ASSERT_TRUE((w.*c.button)->value());
        EXPECT_EQ(page().LSP->caption(), c.LSP);
        EXPECT_EQ(page().TTC->caption(), c.TTC);
        EXPECT_EQ(page().Avert->caption(), c.Avert);
        EXPECT_EQ(page().Label3->caption(), c.Label3);
        EXPECT_EQ(page().RP->caption(), c.RP);

        choose(w.Impe);
        const QString inInches = print();
        ASSERT_FALSE(inInches.isEmpty());
        EXPECT_EQ(page().ls->caption(), "10" + c.Tpi6);
        EXPECT_EQ(page().ptc->caption(), "0.6" + Blanks(11) + c.Impe);
        EXPECT_EQ(pageRows(), shown) << "a language change recomputes nothing";
        EXPECT_TRUE(WordsInPlace(page(), PdfWords(inInches), origin()));

        choose(w.Metr);
        const QString metric = print();
        ASSERT_FALSE(metric.isEmpty());
        EXPECT_EQ(page().ptc->caption(), "0.6" + Blanks(11) + c.Metr);
        EXPECT_TRUE(WordsInPlace(page(), PdfWords(metric), origin()));
    }
}

TEST_F(WindowNoPrinter, APageThatCannotBeSavedIsReportedAndTheNextPrintWorks) {
    const QByteArray blocker = "a file where the folder should be";
    {
        QFile file(documents);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(blocker);
    }
    click(window().Imprimer);
    EXPECT_FALSE(page().isVisible());
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr) << "the failure was not reported";
    EXPECT_EQ(box->windowTitle(), "Impression");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    const QString text = takeMessage();
    EXPECT_EQ(text, QStringLiteral("Aucune imprimante n'est installée, et le dossier où "
                                   "enregistrer la page n'a pas pu être créé\u00A0:\n") +
                        documents);
    EXPECT_EQ(FileBytes(documents), blocker);

    ASSERT_TRUE(QFile::remove(documents));
    calculate(TwentyOneTrainsPitch);
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QFileInfo(pdf).fileName(), "Rapport.pdf");
    EXPECT_EQ(pageRows(), tableRows());
    EXPECT_TRUE(WordsInPlace(page(), PdfWords(pdf), origin()));
}

} // namespace
