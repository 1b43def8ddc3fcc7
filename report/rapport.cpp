// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/rapport.h"

#include "toolkit/colours.h"
#include "toolkit/control_table.h"
#include "toolkit/twips.h"

namespace {

using toolkit::FontSize;
using toolkit::Look;

// How the controls of the page look; what a look leaves unset is the
// platform's own for that kind of control.
namespace L {
const Look Warning{.background = toolkit::LightYellow,
                   .text = toolkit::Red,
                   .bold = true,
                   .border = true,
                   .centred = true};
const Look LineHeading{
    .transparent = true, .size = FontSize::Medium, .bold = true, .oneLine = true};
const Look LineValue{.transparent = true, .oneLine = true};
const Look Note{
    .background = toolkit::White, .text = toolkit::Black, .bold = true, .sizedToText = true};
const Look ColumnHeading{.transparent = true, .bold = true, .border = true, .centred = true};
const Look Letter{.transparent = true, .size = FontSize::Medium, .bold = true, .centred = true};
const Look Line{};
const Look Gear{.outline = 1};
const Look Shaft{.outline = 1, .dotted = true};
const Look RowLeft{.locked = true};
const Look RowCentred{.centred = true, .locked = true};
} // namespace L

// A column of result boxes: nine elements, each this much lower than the last.
constexpr toolkit::Run RowColumn{9, 0, 480};

} // namespace

Rapport::Rapport(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Rapport"));
    setWindowTitle(QStringLiteral("Rapport"));
    setFont(toolkit::designFont());
    toolkit::useProgramPalette(this, toolkit::White);
    setFixedSize(toolkit::twipsToPixels(7230), toolkit::twipsToPixels(8160));

    // The page as designed, in twips; a control lies over those before it.
    // Each row: slot, name, index, container, left, top, width, height (a
    // line: x1, y1, x2, y2), look, text at design.
    using toolkit::Shown;
    using toolkit::Single;
    // clang-format off
    const toolkit::ControlRow design[] = {
        {&Avert, "Avert", Single, nullptr, 120, 120, 6495, 795, L::Warning, "Label4"},
        {&LSP, "LSP", Single, nullptr, 120, 1080, 3015, 255, L::LineHeading, "Lead screw pitch"},
        {&ls, "ls", Single, nullptr, 3240, 1080, 2775, 255, L::LineValue, "Label2"},
        {&Line5, "Line5", Single, nullptr, 120, 1320, 6600, 1320, L::Line},
        {&TTC, "TTC", Single, nullptr, 120, 1560, 3015, 255, L::LineHeading, "Pitch to calculate"},
        {&ptc, "ptc", Single, nullptr, 3240, 1560, 2775, 255, L::LineValue, "Label2"},
        {&Line6, "Line6", Single, nullptr, 120, 1800, 6600, 1800, L::Line},
        {&Label3, "Label3", Single, nullptr, 3120, 2040, 3315, 195, L::Note,
         "If B=0 and C=0 then use any gear as B"},

        // The bracket from Label3 down to the B and C columns, with its arrow heads.
        {&Line4, "Line4", Single, nullptr, 3120, 2265, 3570, 2265, L::Line},
        {&Line3[0], "Line3", 0, nullptr, 3120, 2265, 3120, 2490, L::Line},
        {&Line3[1], "Line3", 1, nullptr, 3570, 2265, 3570, 2490, L::Line},
        {&Line1[0], "Line1", 0, nullptr, 3120, 2490, 3045, 2415, L::Line},
        {&Line2[0], "Line2", 0, nullptr, 3120, 2490, 3195, 2415, L::Line},
        {&Line1[1], "Line1", 1, nullptr, 3570, 2490, 3495, 2415, L::Line},
        {&Line2[1], "Line2", 1, nullptr, 3570, 2490, 3645, 2415, L::Line},

        // Column headings; the row number column has none.
        {&Label1[4], "Label1", 4, nullptr, 2520, 2565, 390, 240, L::ColumnHeading, "A"},
        {&Label1[5], "Label1", 5, nullptr, 3000, 2565, 390, 240, L::ColumnHeading, "B"},
        {&Label1[11], "Label1", 11, nullptr, 3480, 2565, 390, 240, L::ColumnHeading, "C"},
        {&Label1[12], "Label1", 12, nullptr, 3960, 2565, 390, 240, L::ColumnHeading, "D"},
        {&Label1[13], "Label1", 13, nullptr, 4440, 2565, 915, 240, L::ColumnHeading, "+/- %"},
        {&RP, "RP", Single, nullptr, 5400, 2325, 1305, 480, L::ColumnHeading, "Real pitch"},

        // Result rows: the top given is element 0's.
        {Numero.data(), "Numero", 0, nullptr, 2040, 2880, 390, 300, L::RowLeft, "", Shown::Yes, RowColumn},
        {Gear_A.data(), "Gear_A", 0, nullptr, 2520, 2880, 390, 315, L::RowLeft, "", Shown::Yes, RowColumn},
        {Gear_B.data(), "Gear_B", 0, nullptr, 3000, 2880, 390, 315, L::RowLeft, "", Shown::Yes, RowColumn},
        {Gear_C.data(), "Gear_C", 0, nullptr, 3465, 2880, 390, 315, L::RowLeft, "", Shown::Yes, RowColumn},
        {Gear_D.data(), "Gear_D", 0, nullptr, 3960, 2880, 390, 315, L::RowLeft, "", Shown::Yes, RowColumn},
        {Marge.data(), "Marge", 0, nullptr, 4440, 2880, 915, 315, L::RowLeft, "", Shown::Yes, RowColumn},
        {Real_pitch.data(), "Real_pitch", 0, nullptr, 5400, 2880, 1065, 315, L::RowCentred, "", Shown::Yes, RowColumn},

        // Sketch, left: the train with an idler (A drives B, B drives D).
        {&Shape1[1], "Shape1", 1, nullptr, 315, 3360, 240, 765, L::Gear},
        {&Shape1[0], "Shape1", 0, nullptr, 315, 4035, 240, 1215, L::Gear},
        {&Shape1[5], "Shape1", 5, nullptr, 315, 5160, 240, 1515, L::Gear},
        {&Shape2[3], "Shape2", 3, nullptr, 90, 3660, 690, 165, L::Shaft},
        {&Shape2[1], "Shape2", 1, nullptr, 90, 4560, 690, 165, L::Shaft},
        {&Shape2[0], "Shape2", 0, nullptr, 90, 5835, 690, 165, L::Shaft},
        {&Label1[3], "Label1", 3, nullptr, 540, 3435, 240, 240, L::Letter, "A"},
        {&Label1[2], "Label1", 2, nullptr, 540, 4335, 240, 240, L::Letter, "B"},
        {&Label1[0], "Label1", 0, nullptr, 90, 5610, 240, 240, L::Letter, "D"},

        // Sketch, right: the full train (B and C share a shaft).
        {&Shape1[4], "Shape1", 4, nullptr, 1440, 3360, 240, 765, L::Gear},
        {&Shape1[6], "Shape1", 6, nullptr, 1440, 4035, 240, 1215, L::Gear},
        {&Shape1[2], "Shape1", 2, nullptr, 1215, 4185, 240, 915, L::Gear},
        {&Shape1[3], "Shape1", 3, nullptr, 1215, 5010, 240, 1665, L::Gear},
        {&Shape2[2], "Shape2", 2, nullptr, 1215, 3660, 690, 165, L::Shaft},
        {&Shape2[4], "Shape2", 4, nullptr, 990, 4560, 915, 165, L::Shaft},
        {&Shape2[5], "Shape2", 5, nullptr, 990, 5760, 690, 165, L::Shaft},
        {&Label1[7], "Label1", 7, nullptr, 1665, 3435, 240, 240, L::Letter, "A"},
        {&Label1[8], "Label1", 8, nullptr, 1665, 4335, 240, 240, L::Letter, "B"},
        {&Label1[9], "Label1", 9, nullptr, 990, 4335, 240, 240, L::Letter, "C"},
        {&Label1[10], "Label1", 10, nullptr, 990, 5535, 240, 240, L::Letter, "D"},
    };
    // clang-format on

    toolkit::buildControls(this, design);
}
