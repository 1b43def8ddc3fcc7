#include "report/rapport.h"

#include "toolkit/colours.h"
#include "toolkit/control_name.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

#include <type_traits>
#include <variant>

namespace {

// How a control of the page looks. Which widget it is follows from where the
// table keeps it.
enum class Look {
    Warning,       // label: light yellow, red text, border, centred, bold 8.25
    LineHeading,   // label: transparent, bold 9.75
    LineValue,     // label: transparent, regular
    Note,          // label: white, black text, bold 8.25, sized to its text
    ColumnHeading, // label: border, centred, transparent, bold 8.25
    Letter,        // label: transparent, centred, bold 9.75
    Line,          // line between two points
    Gear,          // shape: solid outline of width 1, no fill
    Shaft,         // shape: dotted outline, no fill
    RowLeft,       // read-only text box, text on the left
    RowCentred,    // read-only text box, text centred
};

using Slot = std::variant<toolkit::Label**, toolkit::Line**, toolkit::Shape**, toolkit::TextBox**>;

constexpr int Single = -1; // not an element of a control array

// A column of result boxes stands for this many elements, each RowPitch lower.
constexpr int RowCount = 9;
constexpr int RowPitch = 480;

struct PageControl {
    Slot slot; // where the created control is kept
    const char* name;
    int index; // element of a control array, or Single
    // Left, top, width, height in twips; for a line, its two ends: x1, y1, x2, y2.
    int a, b, c, d;
    Look look;
    const char* text = "";
    int elements = 1; // RowCount for a column of result boxes
};

QString controlName(const PageControl& control, int index) {
    return index == Single ? QString::fromLatin1(control.name)
                           : toolkit::arrayMemberName(control.name, index);
}

void applyLook(toolkit::Label* label, Look look) {
    switch (look) {
    case Look::Warning:
        label->setFont(toolkit::boldFont(toolkit::FontSize::Small));
        label->setBorder(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        toolkit::setBackground(label, toolkit::LightYellow);
        toolkit::setForeground(label, toolkit::Red);
        break;
    case Look::LineHeading:
        label->setFont(toolkit::boldFont(toolkit::FontSize::Medium));
        toolkit::setTransparent(label);
        break;
    case Look::LineValue:
        toolkit::setTransparent(label);
        break;
    case Look::Note:
        label->setFont(toolkit::boldFont(toolkit::FontSize::Small));
        toolkit::setBackground(label, toolkit::White);
        toolkit::setForeground(label, toolkit::Black);
        label->setSizedToText(true);
        break;
    case Look::ColumnHeading:
        label->setFont(toolkit::boldFont(toolkit::FontSize::Small));
        label->setBorder(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        toolkit::setTransparent(label);
        break;
    case Look::Letter:
        label->setFont(toolkit::boldFont(toolkit::FontSize::Medium));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        toolkit::setTransparent(label);
        break;
    default:
        Q_ASSERT_X(false, "Rapport", "not a label look");
    }
}

void applyLook(toolkit::Shape* shape, Look look) {
    Q_ASSERT(look == Look::Gear || look == Look::Shaft);
    shape->setFill(std::nullopt);
    shape->setBorder(1, look == Look::Shaft);
}

void applyLook(toolkit::TextBox* box, Look look) {
    Q_ASSERT(look == Look::RowLeft || look == Look::RowCentred);
    box->setLocked(true);
    box->setAlignment((look == Look::RowCentred ? Qt::AlignHCenter : Qt::AlignLeft) |
                      Qt::AlignVCenter);
}

// Creates one control of the table (one element of it, for a column of boxes).
void createControl(QWidget* page, const PageControl& control, int element) {
    const int index = control.index == Single ? Single : control.index + element;
    const toolkit::TwipsPlace place{control.a, control.b + RowPitch * element, control.c,
                                    control.d};
    QWidget* created = std::visit(
        [&]<typename Widget>(Widget** slot) -> QWidget* {
            Widget* widget = nullptr;
            if constexpr (std::is_same_v<Widget, toolkit::Line>) {
                Q_ASSERT(control.look == Look::Line);
                widget = new toolkit::Line(page, QPoint(control.a, control.b),
                                           QPoint(control.c, control.d));
            } else {
                widget = new Widget(page);
                toolkit::placeInTwips(widget, place);
                if constexpr (std::is_same_v<Widget, toolkit::Label>) {
                    widget->setCaption(QString::fromUtf8(control.text));
                } else if constexpr (std::is_same_v<Widget, toolkit::TextBox>) {
                    widget->setText(QString::fromUtf8(control.text));
                }
                applyLook(widget, control.look);
            }
            slot[element] = widget;
            return widget;
        },
        control.slot);
    created->setObjectName(controlName(control, index));
}

} // namespace

Rapport::Rapport(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Rapport"));
    setWindowTitle(QStringLiteral("Rapport"));
    setFont(toolkit::designFont());
    toolkit::setBackground(this, toolkit::White);
    setFixedSize(toolkit::twipsToPixels(7230), toolkit::twipsToPixels(8160));

    using L = Look;
    // The page as designed, in twips; a control lies over those before it.
    // Each row: slot, name, index, left, top, width, height (a line: x1, y1,
    // x2, y2), look, text at design.
    const PageControl design[] = {
        {&Avert, "Avert", Single, 120, 120, 6495, 795, L::Warning, "Label4"},
        {&LSP, "LSP", Single, 120, 1080, 3015, 255, L::LineHeading, "Lead screw pitch"},
        {&ls, "ls", Single, 3240, 1080, 2775, 255, L::LineValue, "Label2"},
        {&Line5, "Line5", Single, 120, 1320, 6600, 1320, L::Line},
        {&TTC, "TTC", Single, 120, 1560, 3015, 255, L::LineHeading, "Pitch to calculate"},
        {&ptc, "ptc", Single, 3240, 1560, 2775, 255, L::LineValue, "Label2"},
        {&Line6, "Line6", Single, 120, 1800, 6600, 1800, L::Line},
        {&Label3, "Label3", Single, 3120, 2040, 3315, 195, L::Note,
         "If B=0 and C=0 then use any gear as B"},

        // The bracket from Label3 down to the B and C columns, with its arrow heads.
        {&Line4, "Line4", Single, 3120, 2265, 3570, 2265, L::Line},
        {&Line3[0], "Line3", 0, 3120, 2265, 3120, 2490, L::Line},
        {&Line3[1], "Line3", 1, 3570, 2265, 3570, 2490, L::Line},
        {&Line1[0], "Line1", 0, 3120, 2490, 3045, 2415, L::Line},
        {&Line2[0], "Line2", 0, 3120, 2490, 3195, 2415, L::Line},
        {&Line1[1], "Line1", 1, 3570, 2490, 3495, 2415, L::Line},
        {&Line2[1], "Line2", 1, 3570, 2490, 3645, 2415, L::Line},

        // Column headings; the row number column has none.
        {&Label1[4], "Label1", 4, 2520, 2565, 390, 240, L::ColumnHeading, "A"},
        {&Label1[5], "Label1", 5, 3000, 2565, 390, 240, L::ColumnHeading, "B"},
        {&Label1[11], "Label1", 11, 3480, 2565, 390, 240, L::ColumnHeading, "C"},
        {&Label1[12], "Label1", 12, 3960, 2565, 390, 240, L::ColumnHeading, "D"},
        {&Label1[13], "Label1", 13, 4440, 2565, 915, 240, L::ColumnHeading, "+/- %"},
        {&RP, "RP", Single, 5400, 2325, 1305, 480, L::ColumnHeading, "Real pitch"},

        // Result rows: the top given is element 0's.
        {Numero.data(), "Numero", 0, 2040, 2880, 390, 300, L::RowLeft, "", RowCount},
        {Gear_A.data(), "Gear_A", 0, 2520, 2880, 390, 315, L::RowLeft, "", RowCount},
        {Gear_B.data(), "Gear_B", 0, 3000, 2880, 390, 315, L::RowLeft, "", RowCount},
        {Gear_C.data(), "Gear_C", 0, 3465, 2880, 390, 315, L::RowLeft, "", RowCount},
        {Gear_D.data(), "Gear_D", 0, 3960, 2880, 390, 315, L::RowLeft, "", RowCount},
        {Marge.data(), "Marge", 0, 4440, 2880, 915, 315, L::RowLeft, "", RowCount},
        {Real_pitch.data(), "Real_pitch", 0, 5400, 2880, 1065, 315, L::RowCentred, "", RowCount},

        // Sketch, left: the train with an idler (A drives B, B drives D).
        {&Shape1[1], "Shape1", 1, 315, 3360, 240, 765, L::Gear},
        {&Shape1[0], "Shape1", 0, 315, 4035, 240, 1215, L::Gear},
        {&Shape1[5], "Shape1", 5, 315, 5160, 240, 1515, L::Gear},
        {&Shape2[3], "Shape2", 3, 90, 3660, 690, 165, L::Shaft},
        {&Shape2[1], "Shape2", 1, 90, 4560, 690, 165, L::Shaft},
        {&Shape2[0], "Shape2", 0, 90, 5835, 690, 165, L::Shaft},
        {&Label1[3], "Label1", 3, 540, 3435, 240, 240, L::Letter, "A"},
        {&Label1[2], "Label1", 2, 540, 4335, 240, 240, L::Letter, "B"},
        {&Label1[0], "Label1", 0, 90, 5610, 240, 240, L::Letter, "D"},

        // Sketch, right: the full train (B and C share a shaft).
        {&Shape1[4], "Shape1", 4, 1440, 3360, 240, 765, L::Gear},
        {&Shape1[6], "Shape1", 6, 1440, 4035, 240, 1215, L::Gear},
        {&Shape1[2], "Shape1", 2, 1215, 4185, 240, 915, L::Gear},
        {&Shape1[3], "Shape1", 3, 1215, 5010, 240, 1665, L::Gear},
        {&Shape2[2], "Shape2", 2, 1215, 3660, 690, 165, L::Shaft},
        {&Shape2[4], "Shape2", 4, 990, 4560, 915, 165, L::Shaft},
        {&Shape2[5], "Shape2", 5, 990, 5760, 690, 165, L::Shaft},
        {&Label1[7], "Label1", 7, 1665, 3435, 240, 240, L::Letter, "A"},
        {&Label1[8], "Label1", 8, 1665, 4335, 240, 240, L::Letter, "B"},
        {&Label1[9], "Label1", 9, 990, 4335, 240, 240, L::Letter, "C"},
        {&Label1[10], "Label1", 10, 990, 5535, 240, 240, L::Letter, "D"},
    };

    for (const PageControl& control : design) {
        for (int element = 0; element < control.elements; ++element) {
            createControl(this, control, element);
        }
    }
}
