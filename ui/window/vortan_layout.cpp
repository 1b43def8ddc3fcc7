// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window: one table in twips, built by one loop.

#include "ui/window/vortan.h"

#include "toolkit/colours.h"
#include "toolkit/control_table.h"

using namespace toolkit;

namespace {

// How the controls look: the colours, fonts and borders of the design. What a
// look leaves unset is the platform's own for that kind of control.
namespace L {
const Look BorderFrame{.background = Peach, .border = true};
const Look PlainFrame{.background = Peach};
const Look PeachOption{.background = Peach};
const Look GreyOption{.background = LightGrey};
const Look Warning{
    .background = LightYellow, .text = Red, .bold = true, .border = true, .centred = true};
const Look Heading{
    .background = Peach, .size = FontSize::Medium, .bold = true, .border = true, .centred = true};
const Look Button{.bold = true};
const Look PeachButton{.background = Peach, .bold = true};
const Look GearBox{.centred = true, .locked = true};
const Look ValueBox{.centred = true};
const Look PitchBox{.background = Peach};
const Look Prompt{.transparent = true, .text = Red, .size = FontSize::Medium, .bold = true};
const Look UsabilityNote{.background = Red, .text = Yellow, .bold = true, .border = true};
const Look TwoGearNote{.background = Peach, .text = Blue, .bold = true, .sizedToText = true};
const Look ColumnHeading{.transparent = true, .bold = true, .border = true, .centred = true};
const Look RowBox{.locked = true};
const Look CentredRowBox{.centred = true, .locked = true};
const Look Bar{};
const Look RedIndicator{.fill = Red, .outline = 2};
const Look GreenIndicator{.fill = Green, .outline = 2};
const Look Gear{.outline = 2};
const Look Shaft{.outline = 1, .dotted = true};
const Look Letter{.transparent = true, .size = FontSize::Medium, .bold = true, .centred = true};
const Look Credit{
    .background = White, .size = FontSize::Medium, .bold = true, .border = true, .centred = true};
const Look BlueCredit{.background = White,
                      .text = Blue,
                      .size = FontSize::Medium,
                      .bold = true,
                      .border = true,
                      .centred = true};
const Look PlainCredit{.background = White, .border = true, .centred = true};
const Look Code{};
const Look PeachCode{.background = Peach};
const Look Stroke{};
} // namespace L

} // namespace

void Vortan::buildControls() {
    const Shown Hidden = Shown::No;
    const QString mmCaption = QString(11, u' ') + QStringLiteral("mm");
    const QByteArray mmText = mmCaption.toUtf8();

    // The window as designed, in twips. Frames come before the controls they
    // hold, and later rows lie in front of earlier ones.
    // clang-format off
    const ControlRow design[] = {
        // slot, name, index, frame, left, top, width, height, look, text

        // Top band: language choice, warning, exit button.
        {&Frame3, "Frame3", Single, nullptr, 120, 0, 2295, 975, L::BorderFrame},
        {&Option5, "Option5", Single, &Frame3, 120, 150, 990, 195, L::PeachOption, "Français"},
        {&Option1, "Option1", Single, &Frame3, 1200, 150, 960, 195, L::PeachOption, "Deutsch"},
        {&Option2, "Option2", Single, &Frame3, 120, 480, 1095, 195, L::PeachOption, "Magyar"},
        {&Option6, "Option6", Single, &Frame3, 1320, 480, 840, 195, L::PeachOption, "English"},
        {&Avert, "Avert", Single, nullptr, 2460, 75, 7110, 675, L::Warning},
        {&Sortir, "Sortir", Single, nullptr, 9600, 225, 1665, 315, L::Button},
        {&GS, "GS", Single, nullptr, 2460, 765, 7140, 300, L::Heading},

        // Gear list: 24 single gears in one row, the four combo pairs below.
        {&Gear_set[0], "Gear_set", 0, nullptr, 300, 1065, 390, 285, L::GearBox, "", Shown::Yes,
         Run{23, 448, 0}},
        {&Gear_set[23], "Gear_set", 23, nullptr, 10620, 1065, 390, 285, L::GearBox},
        {&CGS, "CGS", Single, nullptr, 120, 1500, 5460, 300, L::Heading},
        {&Gear_set[24], "Gear_set", 24, nullptr, 5700, 1500, 390, 285, L::GearBox},
        {&Gear_set[25], "Gear_set", 25, nullptr, 6120, 1500, 390, 285, L::GearBox},
        {&Gear_set[26], "Gear_set", 26, nullptr, 6720, 1500, 390, 285, L::GearBox},
        {&Gear_set[27], "Gear_set", 27, nullptr, 7140, 1500, 390, 285, L::GearBox},
        {&Gear_set[28], "Gear_set", 28, nullptr, 7740, 1500, 390, 285, L::GearBox},
        {&Gear_set[29], "Gear_set", 29, nullptr, 8160, 1500, 390, 285, L::GearBox},
        {&Gear_set[30], "Gear_set", 30, nullptr, 8760, 1500, 390, 285, L::GearBox},
        {&Gear_set[31], "Gear_set", 31, nullptr, 9180, 1500, 390, 285, L::GearBox},
        {&Mod_gear, "Mod_gear", Single, nullptr, 5040, 1860, 2655, 315, L::PeachButton},
        {&Mod_fin, "Mod_fin", Single, nullptr, 8340, 1860, 2670, 315, L::Button},

        // Lead screw: each value box lies over the blank start of its button's caption.
        {&LSP, "LSP", Single, nullptr, 60, 2340, 3390, 315, L::Heading},
        {&Frame1, "Frame1", Single, nullptr, 3480, 2250, 4260, 465, L::PlainFrame},
        {&mm, "mm", Single, &Frame1, 75, 150, 1080, 240, L::PeachOption, mmText.constData()},
        {&vmm, "vmm", Single, &Frame1, 300, 120, 495, 285, L::ValueBox},
        {&Tpi6, "Tpi6", Single, &Frame1, 1260, 150, 2835, 240, L::PeachOption},
        {&vtpi, "vtpi", Single, &Frame1, 1500, 120, 495, 285, L::ValueBox},
        // Beyond the right edge of its frame (4260 wide), and hidden as well:
        // never seen, never clicked, still selectable by the restore.
        {&tpi, "tpi", Single, &Frame1, 4320, 150, 915, 240, L::GreyOption, "", Hidden},

        // Pitch to cut; the prompt and the calculate button share one place.
        {&TTC, "TTC", Single, nullptr, 60, 3180, 2790, 315, L::Heading},
        {&Pitch, "Pitch", Single, nullptr, 2880, 3180, 615, 315, L::PitchBox},
        {&Frame2, "Frame2", Single, nullptr, 3600, 3075, 2265, 465, L::PlainFrame},
        {&Metr, "Metr", Single, &Frame2, 75, 150, 990, 240, L::PeachOption},
        {&Impe, "Impe", Single, &Frame2, 1200, 150, 990, 240, L::PeachOption},
        {&Pr, "Pr", Single, nullptr, 6000, 3120, 2370, 705, L::Prompt},
        {&Calcul, "Calcul", Single, nullptr, 6120, 3225, 1665, 315, L::PeachButton, "", Hidden},

        // The note on two-gear trains and its bracket with arrows down to B and C.
        {&Label3, "Label3", Single, nullptr, 3375, 3975, 0, 0, L::TwoGearNote},
        {&Line4, "Line4", Single, nullptr, 3375, 4200, 3825, 4200, L::Stroke},
        {&Line3[0], "Line3", 0, nullptr, 3375, 4200, 3375, 4425, L::Stroke},
        {&Line3[1], "Line3", 1, nullptr, 3825, 4200, 3825, 4425, L::Stroke},
        {&Line1[0], "Line1", 0, nullptr, 3375, 4425, 3300, 4350, L::Stroke},
        {&Line2[0], "Line2", 0, nullptr, 3375, 4425, 3450, 4350, L::Stroke},
        {&Line1[1], "Line1", 1, nullptr, 3825, 4425, 3750, 4350, L::Stroke},
        {&Line2[1], "Line2", 1, nullptr, 3825, 4425, 3900, 4350, L::Stroke},

        // Column headings and the nine rows, 375 twips apart.
        {&RP, "RP", Single, nullptr, 5550, 4260, 1665, 480, L::ColumnHeading},
        {&Label1[4], "Label1", 4, nullptr, 2775, 4500, 390, 240, L::ColumnHeading, "A"},
        {&Label1[5], "Label1", 5, nullptr, 3225, 4500, 390, 240, L::ColumnHeading, "B"},
        {&Label1[11], "Label1", 11, nullptr, 3675, 4500, 390, 240, L::ColumnHeading, "C"},
        {&Label1[12], "Label1", 12, nullptr, 4125, 4500, 390, 240, L::ColumnHeading, "D"},
        {&Label1[13], "Label1", 13, nullptr, 4575, 4500, 915, 240, L::ColumnHeading, "+/- %"},
        {&Numero[0], "Numero", 0, nullptr, 2250, 4800, 390, 300, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Gear_A[0], "Gear_A", 0, nullptr, 2775, 4800, 390, 315, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Gear_B[0], "Gear_B", 0, nullptr, 3225, 4800, 390, 315, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Gear_C[0], "Gear_C", 0, nullptr, 3675, 4800, 390, 315, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Gear_D[0], "Gear_D", 0, nullptr, 4125, 4800, 390, 315, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Marge[0], "Marge", 0, nullptr, 4575, 4800, 915, 315, L::RowBox, "", Shown::Yes,
         Run{9, 0, 375}},
        {&Real_pitch[0], "Real_pitch", 0, nullptr, 5550, 4800, 1065, 315, L::CentredRowBox, "",
         Shown::Yes, Run{9, 0, 375}},

        // The status indicator, a little larger than the scroll bar in front of it.
        {&temoin_attend, "temoin_attend", Single, nullptr, 6675, 4740, 540, 3375,
         L::RedIndicator},
        {&temoin_OK, "temoin_OK", Single, nullptr, 6675, 4740, 540, 3375, L::GreenIndicator, "",
         Hidden},
        {&VScroll1, "VScroll1", Single, nullptr, 6825, 4800, 240, 3315, L::Bar},

        // The gear-train drawing. Left: A, B and D in one plane (B an idler).
        {&Shape1[1], "Shape1", 1, nullptr, 450, 4800, 240, 765, L::Gear},
        {&Shape1[0], "Shape1", 0, nullptr, 450, 5475, 240, 1215, L::Gear},
        {&Shape1[5], "Shape1", 5, nullptr, 450, 6600, 240, 1515, L::Gear},
        {&Shape2[3], "Shape2", 3, nullptr, 225, 5100, 690, 165, L::Shaft},
        {&Shape2[1], "Shape2", 1, nullptr, 225, 6000, 690, 165, L::Shaft},
        {&Shape2[0], "Shape2", 0, nullptr, 225, 7275, 690, 165, L::Shaft},
        {&Label1[3], "Label1", 3, nullptr, 675, 4875, 240, 240, L::Letter, "A"},
        {&Label1[2], "Label1", 2, nullptr, 675, 5775, 240, 240, L::Letter, "B"},
        {&Label1[0], "Label1", 0, nullptr, 225, 7050, 240, 240, L::Letter, "D"},
        // Right: the compound train, C in front of B on one shaft.
        {&Shape1[4], "Shape1", 4, nullptr, 1575, 4800, 240, 765, L::Gear},
        {&Shape1[6], "Shape1", 6, nullptr, 1575, 5475, 240, 1215, L::Gear},
        {&Shape1[2], "Shape1", 2, nullptr, 1350, 5625, 240, 915, L::Gear},
        {&Shape1[3], "Shape1", 3, nullptr, 1350, 6450, 240, 1665, L::Gear},
        {&Shape2[2], "Shape2", 2, nullptr, 1350, 5100, 690, 165, L::Shaft},
        {&Shape2[4], "Shape2", 4, nullptr, 1125, 6000, 915, 165, L::Shaft},
        {&Shape2[5], "Shape2", 5, nullptr, 1125, 7200, 690, 165, L::Shaft},
        {&Label1[7], "Label1", 7, nullptr, 1800, 4875, 240, 240, L::Letter, "A"},
        {&Label1[8], "Label1", 8, nullptr, 1800, 5775, 240, 240, L::Letter, "B"},
        {&Label1[9], "Label1", 9, nullptr, 1125, 5775, 240, 240, L::Letter, "C"},
        {&Label1[10], "Label1", 10, nullptr, 1125, 6975, 240, 240, L::Letter, "D"},

        // Credits panel.
        {&Frame4, "Frame4", Single, nullptr, 7275, 4305, 3765, 4170, L::BorderFrame},
        {&Label2[0], "Label2", 0, &Frame4, 150, 240, 3465, 315, L::Credit},
        {&Label2[1], "Label2", 1, &Frame4, 150, 600, 3465, 315, L::BlueCredit},
        {&Label2[2], "Label2", 2, &Frame4, 150, 960, 3465, 315, L::Credit},
        {&Label2[3], "Label2", 3, &Frame4, 150, 1320, 3465, 1995, L::Credit},
        {&Label2[4], "Label2", 4, &Frame4, 150, 3360, 3465, 690, L::PlainCredit},

        // The usability note reaches down over the credits frame's top edge.
        {&Label4, "Label4", Single, nullptr, 8430, 2400, 2610, 2010, L::UsabilityNote},

        {&Imprimer, "Imprimer", Single, nullptr, 2280, 8160, 4335, 255, L::Button},

        // Hidden holders of the stored codes.
        {&lang, "lang", Single, nullptr, 0, 1800, 765, 240, L::Code, "", Hidden},
        {&Data1, "Data1", Single, nullptr, 0, 3660, 2835, 345, L::Code, "", Hidden},
        {&LSP_CHOIX, "LSP_CHOIX", Single, nullptr, 2550, 2700, 915, 240, L::PeachCode, "",
         Hidden},
        {&FILET_CHOIX, "FILET_CHOIX", Single, nullptr, 3225, 3525, 1065, 240, L::PeachCode, "",
         Hidden},
    };
    // clang-format on

    toolkit::buildControls(this, design);
}
