// SPDX-License-Identifier: GPL-3.0-or-later
// The report page as built: a hidden fixed tool window with every control at
// its design place, in its design look, with its design text.
#include "report/rapport.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 15 twips to the pixel of the 96-dpi design, rounded to the nearest pixel.
int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect pixels(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QWidget* control(const Rapport& page, const char* name) {
    return page.findChild<QWidget*>(QString::fromLatin1(name));
}

QImage picture(Rapport& page) {
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    page.render(&image);
    return image;
}

bool dark(const QImage& image, QPoint at) {
    return qGray(image.pixel(at)) < 128;
}

class RapportPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::installFontSubstitutions(); }
    Rapport page;
};

TEST_F(RapportPage, IsAHiddenFixedToolWindowTitledRapport) {
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Rapport"));
    EXPECT_TRUE(page.isWindow());
    EXPECT_EQ(page.windowType(), Qt::Tool);
    EXPECT_FALSE(page.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(page.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(page.size(), QSize(px(7230), px(8160)));
    EXPECT_EQ(page.minimumSize(), page.size());
    EXPECT_EQ(page.maximumSize(), page.size());
    EXPECT_TRUE(page.autoFillBackground());
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.testAttribute(Qt::WA_WState_Created)) << "no window was made for it";
}

TEST_F(RapportPage, ControlsStandWhereTheDesignPutsThem) {
    struct Place {
        const char* name;
        int left, top, width, height; // twips
    };
    const Place design[] = {
        {"Avert", 120, 120, 6495, 795},
        {"LSP", 120, 1080, 3015, 255},
        {"ls", 3240, 1080, 2775, 255},
        {"TTC", 120, 1560, 3015, 255},
        {"ptc", 3240, 1560, 2775, 255},
        {"RP", 5400, 2325, 1305, 480},
        {"Label1(4)", 2520, 2565, 390, 240},
        {"Label1(11)", 3480, 2565, 390, 240},
        {"Label1(13)", 4440, 2565, 915, 240},
        {"Numero(0)", 2040, 2880, 390, 300},
        {"Numero(8)", 2040, 6720, 390, 300},
        {"Gear_A(1)", 2520, 3360, 390, 315},
        {"Gear_C(4)", 3465, 4800, 390, 315},
        {"Gear_D(7)", 3960, 6240, 390, 315},
        {"Marge(8)", 4440, 6720, 915, 315},
        {"Real_pitch(0)", 5400, 2880, 1065, 315},
        {"Real_pitch(5)", 5400, 5280, 1065, 315},
        {"Shape1(1)", 315, 3360, 240, 765},
        {"Shape1(3)", 1215, 5010, 240, 1665},
        {"Shape1(6)", 1440, 4035, 240, 1215},
        {"Shape2(0)", 90, 5835, 690, 165},
        {"Shape2(4)", 990, 4560, 915, 165},
        {"Label1(0)", 90, 5610, 240, 240},
        {"Label1(3)", 540, 3435, 240, 240},
        {"Label1(9)", 990, 4335, 240, 240},
        {"Label1(10)", 990, 5535, 240, 240},
    };
    for (const Place& place : design) {
        SCOPED_TRACE(place.name);
        const QWidget* widget = control(page, place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), pixels(place.left, place.top, place.width, place.height));
    }
}

TEST_F(RapportPage, LinesRunBetweenTheirDesignEnds) {
    struct Ends {
        const char* name;
        int x1, y1, x2, y2; // twips
    };
    const Ends design[] = {
        {"Line5", 120, 1320, 6600, 1320},     {"Line6", 120, 1800, 6600, 1800},
        {"Line4", 3120, 2265, 3570, 2265},    {"Line3(0)", 3120, 2265, 3120, 2490},
        {"Line3(1)", 3570, 2265, 3570, 2490}, {"Line1(0)", 3120, 2490, 3045, 2415},
        {"Line2(0)", 3120, 2490, 3195, 2415}, {"Line1(1)", 3570, 2490, 3495, 2415},
        {"Line2(1)", 3570, 2490, 3645, 2415},
    };
    const QImage image = picture(page);
    for (const Ends& line : design) {
        SCOPED_TRACE(line.name);
        const QWidget* widget = control(page, line.name);
        ASSERT_NE(widget, nullptr);
        const QPoint from(px(line.x1), px(line.y1));
        const QPoint to(px(line.x2), px(line.y2));
        EXPECT_EQ(widget->geometry(),
                  QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
        EXPECT_TRUE(dark(image, from));
        EXPECT_TRUE(dark(image, to));
        if (from.x() != to.x() && from.y() != to.y()) {
            // An arrow head slants away from the corner beside its tip (the
            // corner above the tip lies on the bracket's upright).
            EXPECT_FALSE(dark(image, QPoint(to.x(), from.y())));
        }
    }
}

TEST_F(RapportPage, MembersAreTheNamedControls) {
    const std::pair<const QWidget*, const char*> singles[] = {
        {page.Avert, "Avert"}, {page.LSP, "LSP"},       {page.ls, "ls"}, {page.TTC, "TTC"},
        {page.ptc, "ptc"},     {page.Label3, "Label3"}, {page.RP, "RP"}, {page.Line4, "Line4"},
        {page.Line5, "Line5"}, {page.Line6, "Line6"},
    };
    for (const auto& [widget, name] : singles) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(widget->parentWidget(), &page);
    }
    auto expectArray = [&](const auto& members, const char* name) {
        for (int i = 0; i < int(members.size()); ++i) {
            ASSERT_NE(members[i], nullptr) << name << "(" << i << ")";
            EXPECT_EQ(members[i]->objectName(), QStringLiteral("%1(%2)").arg(name).arg(i));
        }
    };
    expectArray(page.Numero, "Numero");
    expectArray(page.Gear_A, "Gear_A");
    expectArray(page.Gear_B, "Gear_B");
    expectArray(page.Gear_C, "Gear_C");
    expectArray(page.Gear_D, "Gear_D");
    expectArray(page.Marge, "Marge");
    expectArray(page.Real_pitch, "Real_pitch");
    expectArray(page.Shape1, "Shape1");
    expectArray(page.Shape2, "Shape2");
    expectArray(page.Line1, "Line1");
    expectArray(page.Line2, "Line2");
    expectArray(page.Line3, "Line3");
    for (int i = 0; i < int(page.Label1.size()); ++i) {
        const bool inDesign = i != 1 && i != 6;
        ASSERT_EQ(page.Label1[i] != nullptr, inDesign) << "Label1(" << i << ")";
        if (inDesign) {
            EXPECT_EQ(page.Label1[i]->objectName(), QStringLiteral("Label1(%1)").arg(i));
        }
    }
    EXPECT_EQ(page.findChildren<toolkit::TextBox*>().size(), 63);
    EXPECT_EQ(page.findChildren<toolkit::Label*>().size(), 19);
}

TEST_F(RapportPage, CarriesItsDesignTexts) {
    const std::pair<const char*, const char*> design[] = {
        {"Avert", "Label4"},  {"LSP", "Lead screw pitch"},
        {"ls", "Label2"},     {"TTC", "Pitch to calculate"},
        {"ptc", "Label2"},    {"Label3", "If B=0 and C=0 then use any gear as B"},
        {"RP", "Real pitch"}, {"Label1(4)", "A"},
        {"Label1(5)", "B"},   {"Label1(11)", "C"},
        {"Label1(12)", "D"},  {"Label1(13)", "+/- %"},
        {"Label1(3)", "A"},   {"Label1(2)", "B"},
        {"Label1(0)", "D"},   {"Label1(7)", "A"},
        {"Label1(8)", "B"},   {"Label1(9)", "C"},
        {"Label1(10)", "D"},
    };
    for (const auto& [name, text] : design) {
        const auto* label = page.findChild<toolkit::Label*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->caption(), QString::fromLatin1(text)) << name;
    }
    for (const toolkit::TextBox* box : page.findChildren<toolkit::TextBox*>()) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
}

TEST_F(RapportPage, RowBoxesTakeTheProgramsTextButRefuseTyping) {
    for (const auto* column : {&page.Numero, &page.Gear_A, &page.Gear_B, &page.Gear_C, &page.Gear_D,
                               &page.Marge, &page.Real_pitch}) {
        const Qt::Alignment expected =
            column == &page.Real_pitch ? Qt::AlignHCenter : Qt::AlignLeft;
        for (toolkit::TextBox* box : *column) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_TRUE(box->locked());
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, expected);
        }
    }
    toolkit::TextBox* box = page.Gear_B[3];
    QTest::keyClicks(box, "48");
    EXPECT_EQ(box->text(), QString());
    box->setText(QStringLiteral("127"));
    EXPECT_EQ(box->text(), QStringLiteral("127"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("127"));
}

TEST_F(RapportPage, NoteIsSizedToItsTextFromItsTopLeftCorner) {
    toolkit::Label* note = page.Label3;
    EXPECT_EQ(note->pos(), QPoint(px(3120), px(2040)));
    EXPECT_EQ(note->size(), note->sizeHint());
    EXPECT_FALSE(note->wordWrap());
    const int designWidth = note->width();

    note->setCaption(QStringLiteral("Wenn B=0 und C=0, dann ist B ein beliebiges Zahnrad "
                                    "und dient nur als Zwischenrad"));
    EXPECT_EQ(note->pos(), QPoint(px(3120), px(2040)));
    EXPECT_EQ(note->size(), note->sizeHint());
    EXPECT_GT(note->width(), designWidth);
}

TEST_F(RapportPage, LooksFollowTheDesign) {
    const toolkit::Label* warning = page.Avert;
    EXPECT_TRUE(warning->autoFillBackground());
    EXPECT_EQ(warning->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(warning->hasBorder());
    EXPECT_EQ(warning->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(warning->wordWrap());

    struct Font {
        const toolkit::Label* label;
        bool bold;
        int pixelSize; // 8.25 point: 11, 9.75 point: 13
        bool border;
        bool centred;
    };
    const Font fonts[] = {
        {page.Avert, true, 11, true, true},       {page.LSP, true, 13, false, false},
        {page.TTC, true, 13, false, false},       {page.ls, false, 11, false, false},
        {page.ptc, false, 11, false, false},      {page.Label3, true, 11, false, false},
        {page.Label1[4], true, 11, true, true},   {page.Label1[13], true, 11, true, true},
        {page.RP, true, 11, true, true},          {page.Label1[3], true, 13, false, true},
        {page.Label1[10], true, 13, false, true},
    };
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.label->objectName().toStdString());
        EXPECT_EQ(font.label->font().bold(), font.bold);
        EXPECT_EQ(font.label->font().pixelSize(), font.pixelSize);
        EXPECT_EQ(font.label->hasBorder(), font.border);
        EXPECT_EQ((font.label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter,
                  font.centred);
    }
    EXPECT_EQ(page.Label3->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(page.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_FALSE(page.Label1[4]->autoFillBackground()) << "column headings are transparent";

    // Gear wheels have a solid outline, shafts a dotted one; neither is filled.
    const QImage image = picture(page);
    const QRect wheel = page.Shape1[1]->geometry();
    for (int y = wheel.top(); y <= wheel.bottom(); ++y) {
        ASSERT_TRUE(dark(image, QPoint(wheel.left(), y))) << "gap in a wheel at y=" << y;
    }
    EXPECT_FALSE(dark(image, wheel.center()));
    const QRect shaft = page.Shape2[3]->geometry();
    int inked = 0;
    for (int x = shaft.left(); x < page.Shape1[1]->x(); ++x) {
        inked += dark(image, QPoint(x, shaft.top())) ? 1 : 0;
    }
    const int span = page.Shape1[1]->x() - shaft.left();
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, span) << "a shaft's outline is dotted";
}

} // namespace
