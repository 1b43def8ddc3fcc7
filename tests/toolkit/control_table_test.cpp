// SPDX-License-Identifier: GPL-3.0-or-later
// The builder of a window's controls from its table: names, places, runs of
// array elements, containers, looks and initial texts.
#include "toolkit/colours.h"
#include "toolkit/control_table.h"
#include "toolkit/twips.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <array>

using namespace toolkit;

namespace {

struct Form : QWidget {
    Frame* Box = nullptr;
    std::array<TextBox*, 3> Cell{};
    Label* Title = nullptr;
    OptionButton* Choice = nullptr;
    Line* Rule = nullptr;
    Shape* Dot = nullptr;
};

TEST(ControlTable, BuildsEveryRowAsItsTableSays) {
    const Look Framed{.background = Peach, .border = true};
    const Look Cells{.centred = true, .locked = true};
    const Look Heading{.text = Red, .size = FontSize::Medium, .bold = true, .border = true};
    const Look Plain{};
    const Look Filled{.fill = Green, .outline = 2};
    Form form;
    // clang-format off
    const ControlRow table[] = {
        {&form.Box, "Box", Single, nullptr, 150, 150, 1500, 600, Framed},
        {&form.Choice, "Choice", Single, &form.Box, 75, 75, 900, 240, Plain, "Oui", Shown::No},
        {&form.Cell[0], "Cell", 0, nullptr, 300, 900, 390, 285, Cells, "7", Shown::Yes,
         toolkit::Run{3, 450, 15}},
        {&form.Title, "Title", Single, nullptr, 0, 0, 3000, 300, Heading, "Titre"},
        {&form.Rule, "Rule", Single, nullptr, 0, 1500, 1500, 1500, Plain},
        {&form.Dot, "Dot", Single, nullptr, 30, 30, 60, 60, Filled},
    };
    // clang-format on
    buildControls(&form, table);

    EXPECT_EQ(form.Box->geometry(), twipsRect(150, 150, 1500, 600));
    EXPECT_TRUE(form.Box->hasBorder());
    EXPECT_EQ(form.Box->palette().color(QPalette::Window), Peach);
    EXPECT_EQ(form.Choice->parentWidget(), form.Box);
    EXPECT_EQ(form.Choice->caption(), "Oui");
    EXPECT_TRUE(form.Choice->isHidden());
    for (int i = 0; i < 3; ++i) {
        const TextBox* cell = form.Cell[i];
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->objectName(), QStringLiteral("Cell(%1)").arg(i));
        EXPECT_EQ(cell->geometry(), twipsRect(300 + 450 * i, 900 + 15 * i, 390, 285));
        EXPECT_EQ(cell->text(), "7");
        EXPECT_TRUE(cell->locked());
        EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(form.Title->objectName(), "Title");
    EXPECT_EQ(form.Title->caption(), "Titre");
    EXPECT_TRUE(form.Title->font().bold());
    EXPECT_EQ(form.Title->font().pixelSize(), 13);
    EXPECT_EQ(form.Title->palette().color(QPalette::WindowText), Red);
    EXPECT_TRUE(form.Title->hasBorder());
    EXPECT_EQ(form.Rule->geometry(), QRect(0, 100, 101, 1));
    EXPECT_EQ(form.Dot->fill(), Green);
}

} // namespace
