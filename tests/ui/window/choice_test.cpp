// SPDX-License-Identifier: GPL-3.0-or-later
// The unit and lead-screw buttons record their codes; the gear list opens for
// editing and closes again.

#include "window_fixture.h"

#include <QTest>

TEST_F(WindowTest, EachChoiceButtonRecordsItsCode) {
    Vortan& w = window();
    struct Case {
        toolkit::OptionButton* Vortan::*button;
        toolkit::Label* Vortan::*holder;
        const char* code;
    };
    const Case cases[] = {
        {&Vortan::Impe, &Vortan::FILET_CHOIX, "2"}, {&Vortan::Metr, &Vortan::FILET_CHOIX, "1"},
        {&Vortan::Tpi6, &Vortan::LSP_CHOIX, "3"},   {&Vortan::mm, &Vortan::LSP_CHOIX, "1"},
        {&Vortan::Tpi6, &Vortan::LSP_CHOIX, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        choose(w.*c.button);
        EXPECT_TRUE((w.*c.button)->value());
        EXPECT_EQ((w.*c.holder)->caption(), c.code);
    }
    EXPECT_EQ(w.FILET_CHOIX->caption(), "1") << "the groups are independent";
}

TEST_F(WindowTest, AClickInTheMiddleOfAChoiceButtonSelectsIt) {
    // The middle of Tpi6 lies past its short caption, beyond the indicator and text.
    Vortan& w = window();
    for (toolkit::OptionButton* button : {w.Tpi6, w.Impe, w.mm, w.Metr}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(button->value());
    }
    EXPECT_EQ(w.LSP_CHOIX->caption(), "1");
    EXPECT_EQ(w.FILET_CHOIX->caption(), "1");
    QTest::mouseClick(w.Tpi6, Qt::LeftButton);
    EXPECT_EQ(w.LSP_CHOIX->caption(), "3");
}

TEST_F(WindowTest, TheLeadScrewButtonsFormOneGroupAndTheUnitsAnother) {
    Vortan& w = window();
    choose(w.Tpi6);
    EXPECT_FALSE(w.mm->value());
    EXPECT_FALSE(w.tpi->value());
    EXPECT_TRUE(w.Metr->value());
    choose(w.Impe);
    EXPECT_FALSE(w.Metr->value());
    EXPECT_TRUE(w.Tpi6->value());
}

TEST_F(WindowTest, CustomThreadsPerInchIsRecordedWhileItsBoxIsEmpty) {
    Vortan& w = window();
    type(w.vtpi, "");
    choose(w.Tpi6);
    EXPECT_EQ(w.LSP_CHOIX->caption(), "3");
    EXPECT_EQ(openMessage(), nullptr);
}

TEST_F(WindowTest, TheSixteenTpiButtonRecordsTwoWhenTheProgramSelectsIt) {
    Vortan& w = window();
    w.tpi->select();
    EXPECT_EQ(w.LSP_CHOIX->caption(), "2");
    EXPECT_FALSE(w.mm->value());
    EXPECT_FALSE(w.Tpi6->value());
}

TEST_F(WindowTest, TheGearListTakesKeysOnlyWhileItIsOpen) {
    Vortan& w = window();
    toolkit::TextBox* box = w.Gear_set[13];
    type(box, "48");
    EXPECT_EQ(box->text(), "0") << "closed: the keys do nothing";

    click(w.Mod_gear);
    for (toolkit::TextBox* gear : w.Gear_set) {
        EXPECT_FALSE(gear->isReadOnly()) << gear->objectName().toStdString();
    }
    type(box, "48");
    EXPECT_EQ(box->text(), "48");
    type(w.Gear_set[31], "90");
    EXPECT_EQ(w.Gear_set[31]->text(), "90");
    click(w.Mod_gear);
    EXPECT_FALSE(box->isReadOnly()) << "opening an open list changes nothing";

    click(w.Mod_fin);
    for (toolkit::TextBox* gear : w.Gear_set) {
        EXPECT_TRUE(gear->isReadOnly()) << gear->objectName().toStdString();
    }
    EXPECT_EQ(box->text(), "48") << "the typed text stays";
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "48");
    click(w.Mod_fin);
    EXPECT_TRUE(box->isReadOnly());
}

TEST_F(WindowTest, EditingTheGearListTouchesNeitherTableNorIndicator) {
    Vortan& w = window();
    calculate("1");
    const QStringList first = row(0);
    click(w.Mod_gear);
    type(w.Gear_set[0], "31");
    click(w.Mod_fin);
    EXPECT_EQ(row(0), first);
    EXPECT_TRUE(showsGreen());
}

TEST_F(WindowTest, ValueBoxesAreAlwaysEditable) {
    Vortan& w = window();
    type(w.vmm, "2");
    type(w.vtpi, "12.5");
    EXPECT_EQ(w.vmm->text(), "2");
    EXPECT_EQ(w.vtpi->text(), "12.5");
    choose(w.Tpi6);
    calculate("1");
    EXPECT_EQ(w.LeadPitchInch, 0.08);
    type(w.vtpi, "12,5");
    click(w.Calcul);
    EXPECT_EQ(w.LeadPitchInch, 1.0 / 12) << "a comma ends the number";
}
