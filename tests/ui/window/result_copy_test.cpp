// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C on the main window copies the result rows shown, under their
// headings, as tab-separated text; the +/- % heading explains its sign.

#include "long_wait.h"
#include "window_fixture.h"

#include "ui/texts/window_additions.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

class ResultCopy : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds));
    }
    // The rows as the window shows them, with the headings over them.
    QString shownRows() {
        const Vortan& w = window();
        QString text = QStringLiteral("\tA\tB\tC\tD\t+/- %\t") + w.RP->caption() + u'\n';
        for (int r = 0; r < 9; ++r) {
            if (!rowIsEmpty(r)) {
                text += row(r).join(u'\t') + u'\n';
            }
        }
        return text;
    }
};

} // namespace

TEST_F(ResultCopy, CtrlCCopiesTheRowsShownWithTheirHeadings) {
    calculate("1.25");
    ASSERT_FALSE(rowIsEmpty(8));
    QApplication::clipboard()->clear();
    // With the focus on the result bar, as after Tab, and after scrolling.
    window().VScroll1->setFocus();
    QTest::keyClick(window().VScroll1, Qt::Key_Down);
    QTest::keyClick(window().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, shownRows());
    EXPECT_TRUE(copied.startsWith("\tA\tB\tC\tD\t+/- %\t"));
    EXPECT_EQ(copied.count(u'\n'), 10);
    EXPECT_TRUE(copied.section(u'\n', 1, 1).startsWith("2\t")) << "the first row shown";

    // Clicked into a result box, without a selection of its own.
    QApplication::clipboard()->clear();
    QTest::mouseClick(window().Gear_A[3], Qt::LeftButton);
    QTest::keyClick(window().Gear_A[3], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shownRows());
}

TEST_F(ResultCopy, AFewRowsAreCopiedAsTheyAreShownAndTheGearBoxesCopyTheirOwnText) {
    // A list of a few trains only: the empty rows are left out.
    std::array<const char*, 32> gears{};
    gears.fill("");
    gears[0] = "40";
    gears[1] = "50";
    gears[2] = "60";
    typeGearList(gears);
    calculate("1.25");
    int filled = 0;
    while (filled < 9 && !rowIsEmpty(filled)) {
        ++filled;
    }
    window().VScroll1->setFocus();
    QTest::keyClick(window().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shownRows());
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), filled + 1);

    // The pitch box copies its own selection.
    window().Pitch->setFocus();
    window().Pitch->selectAll();
    QTest::keyClick(window().Pitch, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), window().Pitch->text());
}

TEST_F(ResultCopy, TheDeviationHeadingExplainsItsSignInEveryLanguage) {
    const Vortan& w = window();
    const struct {
        toolkit::OptionButton* Vortan::*button;
        ui::Language language;
    } cases[] = {{&Vortan::Option6, ui::Language::English},
                 {&Vortan::Option1, ui::Language::German},
                 {&Vortan::Option2, ui::Language::Hungarian},
                 {&Vortan::Option5, ui::Language::French}};
    const QRect before = w.Label1[13]->geometry();
    for (const auto& c : cases) {
        choose(window().*c.button);
        EXPECT_EQ(w.Label1[13]->toolTip(), ui::WindowAdditionTextsFor(c.language).deviationTip);
        EXPECT_FALSE(w.Label1[13]->toolTip().isEmpty());
        EXPECT_EQ(w.Label1[13]->caption(), "+/- %");
        EXPECT_EQ(w.Label1[13]->geometry(), before);
    }
}
