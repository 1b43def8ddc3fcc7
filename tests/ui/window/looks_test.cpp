// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours as they come out in pixels: the colours of the design
// where it gives them, the platform's own control elsewhere, and black text
// whatever palette the desktop hands the application.

#include "window_fixture.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

namespace {

// The window as drawn, one image pixel to one pixel of the design.
QImage shot(Vortan& window) {
    QImage image = window.grab().toImage();
    return image.scaled(window.size());
}

// A pixel inside a control, clear of its frame, its text and the round
// indicator of an option button.
QColor ground(const QImage& image, const QWidget* control) {
    const QPoint inside = qobject_cast<const QRadioButton*>(control)
                              ? QPoint(1, 1)
                              : QPoint(3, control->height() / 2);
    return image.pixelColor(control->mapTo(control->window(), inside));
}

// The darkest pixel of a control: its text.
int darkest(const QImage& image, const QWidget* control) {
    const QRect area(control->mapTo(control->window(), QPoint(2, 2)),
                     control->size() - QSize(4, 4));
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

bool grey(const QColor& colour) {
    return std::abs(colour.red() - colour.blue()) <= 8 &&
           std::abs(colour.red() - colour.green()) <= 8 && colour.red() >= 200;
}

TEST_F(WindowTest, ControlsShowTheColoursOfTheDesignAndThePlatformsElsewhere) {
    const QColor Peach(255, 224, 192);
    const QColor White(255, 255, 255);
    type(window().Pitch, QStringLiteral("1"));
    const QImage image = shot(window());
    struct Case {
        const char* name;
        QWidget* control;
        QColor expected; // invalid: a grey face, the platform's button
    };
    const Case cases[] = {
        {"gear box", window().Gear_set[3], White},
        {"lead screw box", window().vmm, White},
        {"result box", window().Marge[4], White},
        {"pitch box", window().Pitch, Peach},
        {"label", window().GS, Peach},
        {"language button", window().Option6, Peach},
        {"window", window().Frame1, Peach},
        {"exit button", window().Sortir, QColor()},
        {"print button", window().Imprimer, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor seen = ground(image, c.control);
        if (c.expected.isValid()) {
            EXPECT_EQ(seen, c.expected) << seen.name().toStdString();
        } else {
            EXPECT_TRUE(grey(seen)) << seen.name().toStdString();
        }
    }
    // The peach buttons are warm, not grey.
    for (toolkit::CommandButton* button : {window().Calcul, window().Mod_gear}) {
        const QColor seen = ground(image, button);
        EXPECT_GT(seen.red() - seen.blue(), 20) << button->objectName().toStdString();
    }
}

TEST_F(WindowTest, ADarkDesktopPaletteLeavesTheTextsBlack) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkDesktopPalette());
    reopenWindow();
    type(window().Pitch, QStringLiteral("1"));
    const QImage image = shot(window());
    QApplication::setPalette(saved);

    for (QWidget* control : std::initializer_list<QWidget*>{
             window().GS, window().LSP, window().Gear_set[0], window().vmm, window().Option5,
             window().Metr, window().Sortir, window().Calcul, window().Label2[0], window().RP}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_LT(darkest(image, control), 60) << "the text is not black";
    }
    EXPECT_EQ(ground(image, window().Gear_set[0]), QColor(255, 255, 255));
    EXPECT_TRUE(grey(ground(image, window().Sortir)));
}

TEST_F(WindowTest, TheWindowIsNeverSmallerThanItsDesign) {
    const QSize design = toolkit::twipsRect(0, 0, 11325, 8700).size();
    EXPECT_EQ(window().minimumSize(), design);
    window().resize(400, 300);
    EXPECT_EQ(window().size(), design);
    window().resize(design + QSize(100, 50));
    EXPECT_EQ(window().size(), design + QSize(100, 50));
}

} // namespace
