// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes of the main window's controls, in twips, typed from the
// window's design independently of the layout table of the program.

#include "designed_places.h"
#include "window_fixture.h"

#include "toolkit/twips.h"

#include <algorithm>

namespace {

struct Stroke {
    const char* name;
    int x1, y1, x2, y2;
};

constexpr Stroke DesignedStrokes[] = {
    {"Line4", 3375, 4200, 3825, 4200},    {"Line3(0)", 3375, 4200, 3375, 4425},
    {"Line3(1)", 3825, 4200, 3825, 4425}, {"Line1(0)", 3375, 4425, 3300, 4350},
    {"Line2(0)", 3375, 4425, 3450, 4350}, {"Line1(1)", 3825, 4425, 3750, 4350},
    {"Line2(1)", 3825, 4425, 3900, 4350},
};

} // namespace

TEST_F(WindowTest, EveryControlStandsWhereTheDesignPutsIt) {
    const QList<Place> places = designedPlaces();
    for (const Place& place : places) {
        SCOPED_TRACE(place.name.toStdString());
        QWidget* control = window().findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), place.container);
        EXPECT_EQ(control->geometry(),
                  toolkit::twipsRect(place.left, place.top, place.width, place.height));
    }
}

TEST_F(WindowTest, TheBracketAndArrowLinesSpanTheirDesignedEnds) {
    for (const Stroke& stroke : DesignedStrokes) {
        SCOPED_TRACE(stroke.name);
        QWidget* line = window().findChild<QWidget*>(stroke.name);
        ASSERT_NE(line, nullptr);
        const QPoint a = toolkit::twipsPoint(stroke.x1, stroke.y1);
        const QPoint b = toolkit::twipsPoint(stroke.x2, stroke.y2);
        const QRect span(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                         QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        EXPECT_EQ(line->geometry().topLeft(), span.topLeft());
        EXPECT_EQ(line->geometry().bottomRight(), span.bottomRight());
    }
}

TEST_F(WindowTest, TheTwoGearNoteStartsAtItsPlaceAndFitsItsText) {
    const toolkit::Label* note = window().Label3;
    EXPECT_EQ(note->pos(), toolkit::twipsPoint(3375, 3975));
    EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->caption()));
}

TEST_F(WindowTest, EveryControlOfTheWindowIsInTheDesign) {
    // Nothing stands on the window that the design does not name.
    QStringList named;
    for (const Place& place : designedPlaces()) {
        named << place.name;
    }
    for (const Stroke& stroke : DesignedStrokes) {
        named << QString::fromLatin1(stroke.name);
    }
    named << "Label3";
    for (QWidget* control : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) {
            continue; // the report page and message boxes are windows of their own
        }
        EXPECT_TRUE(named.contains(control->objectName())) << control->objectName().toStdString();
    }
}
