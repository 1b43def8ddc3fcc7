// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"

#include <QWidget>

#include <array>

// The report page: one sheet that sums up a calculation, laid out once and
// printed with its texts as text (recorded as a picture and played onto the
// printer, see page_render.h). It is never shown. The main window writes the
// captions of its labels and the texts of its row boxes, and nothing else.
// The chart's printed pages are ChartPage, in chart_page.h.
//
// Controls keep their design names; a control array is a std::array indexed as
// in the design, and each widget's object name is its name, with "(i)" for an
// array element.
class Rapport : public QWidget {
    Q_OBJECT
public:
    explicit Rapport(QWidget* parent = nullptr);

    // Top of the page: warning, the two input lines and the note on two-gear trains.
    toolkit::Label* Avert = nullptr;
    toolkit::Label* LSP = nullptr;
    toolkit::Label* ls = nullptr;
    toolkit::Label* TTC = nullptr;
    toolkit::Label* ptc = nullptr;
    toolkit::Label* Label3 = nullptr; // sized to its text
    toolkit::Line* Line5 = nullptr;
    toolkit::Line* Line6 = nullptr;

    // The bracket under Label3 that points at the B and C columns.
    toolkit::Line* Line4 = nullptr;
    std::array<toolkit::Line*, 2> Line3{};
    std::array<toolkit::Line*, 2> Line1{};
    std::array<toolkit::Line*, 2> Line2{};

    // Column headings: Label1(4), (5), (11), (12), (13), and the real-pitch heading.
    toolkit::Label* RP = nullptr;

    // Label1 holds the column headings (4, 5, 11, 12, 13) and the letters of the
    // sketch (0, 2, 3 and 7 to 10). The design has no elements 1 and 6: they stay null.
    std::array<toolkit::Label*, 14> Label1{};

    // The nine result rows, read-only.
    std::array<toolkit::TextBox*, 9> Numero{};
    std::array<toolkit::TextBox*, 9> Gear_A{};
    std::array<toolkit::TextBox*, 9> Gear_B{};
    std::array<toolkit::TextBox*, 9> Gear_C{};
    std::array<toolkit::TextBox*, 9> Gear_D{};
    std::array<toolkit::TextBox*, 9> Marge{};
    std::array<toolkit::TextBox*, 9> Real_pitch{};

    // The sketch of the two kinds of train: gear wheels and dotted shafts.
    std::array<toolkit::Shape*, 7> Shape1{};
    std::array<toolkit::Shape*, 6> Shape2{};
};
