// The print button copies the input lines and the nine rows, as they stand on
// screen, to the report page before printing it.

#include "window_fixture.h"

#include "report/rapport.h"
#include "ui/language_texts.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {
QString blanks(int count) {
    return QString(count, u' ');
}
} // namespace

class PrintTest : public WindowTest {
protected:
    // Prints, and closes the message that says where the page went, if any. A
    // printed page needs no message; a page saved for want of a printer does.
    void print() {
        click(window().Imprimer);
        if (QMessageBox* box = openMessage()) {
            const QString text = box->text();
            const ui::MessageTexts& messages = ui::MessagesForCode(window().lang->caption());
            EXPECT_EQ(box->windowTitle(), messages.printedTitle);
            const QString saved = takeMessage();
            const QString prefix = messages.savedAsPdf.section(QStringLiteral("%1"), 0, 0);
            EXPECT_TRUE(saved.startsWith(prefix)) << saved.toStdString();
        }
    }

    Rapport& page() { return window().report(); }

    QStringList pageRow(int k) {
        Rapport& p = page();
        return {p.Numero[k]->text(),    p.Gear_A[k]->text(), p.Gear_B[k]->text(),
                p.Gear_C[k]->text(),    p.Gear_D[k]->text(), p.Marge[k]->text(),
                p.Real_pitch[k]->text()};
    }
};

TEST_F(PrintTest, CopiesTheInputLinesAndTheRowsOnScreen) {
    calculate("1");
    clickScrollDown();
    clickScrollDown();
    print();
    EXPECT_EQ(page().ls->caption(), "1.5" + blanks(11) + "mm");
    EXPECT_EQ(page().ptc->caption(), "1" + blanks(11) + "Métrique");
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(pageRow(k), row(k)) << "row " << k;
    }
    EXPECT_EQ(pageRow(0)[0], "3");
    EXPECT_FALSE(page().isVisible());
}

TEST_F(PrintTest, BeforeAnyCalculationThePageHasEmptyRows) {
    print();
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(pageRow(k), QStringList(7, QString())) << "row " << k;
    }
    EXPECT_EQ(page().ptc->caption(), blanks(11) + "Métrique");
}

TEST_F(PrintTest, TheLinesFollowTheCurrentChoicesAndLanguage) {
    calculate("1");
    const QStringList firstRow = row(0);
    choose(window().Option6);
    choose(window().Impe);
    choose(window().Tpi6);
    type(window().Pitch, "20");
    print();
    EXPECT_EQ(page().ls->caption(), "10" + blanks(11) + "Tpi");
    EXPECT_EQ(page().ptc->caption(), "20" + blanks(11) + "/inch");
    EXPECT_EQ(pageRow(0), firstRow) << "the old rows, not recomputed";
}

TEST_F(PrintTest, TheFixedSixteenTpiScrewIsNamedByItsCaption) {
    window().tpi->select(); // as the start-up restore does: it cannot be clicked
    type(window().vtpi, "8");
    print();
    EXPECT_EQ(page().ls->caption(), "16 F/po");
}
