// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: its title-bar icon, and the screenshot that the
// metainfo shows.
#include "ui/window/gear_icon.h"
#include "window_fixture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

TEST_F(WindowTest, TitleBarIconIsTheGearDrawing) {
    const QIcon icon = window().windowIcon();
    for (const int size : WindowIconSizes) {
        EXPECT_EQ(
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            GearImage(size))
            << size;
    }
}

// The window in English after a calculation, rendered offscreen. The test
// writes it to its build folder as main-window.png; packaging/screenshots/
// keeps a copy.
TEST_F(WindowTest, MainWindowScreenshot) {
    choose(window().Option6);
    calculate(QStringLiteral("1.25"));
    ASSERT_TRUE(showsGreen());

    const QImage shot = window().grab().toImage();
    EXPECT_EQ(shot.size(), window().size());
    ASSERT_TRUE(shot.save(QStringLiteral(VORTAN_SCREENSHOT), "PNG"));

    // What the metainfo states: the committed copy has the same size.
    QImage committed;
    ASSERT_TRUE(committed.load(QStringLiteral(VORTAN_COMMITTED_SCREENSHOT), "PNG"));
    EXPECT_EQ(committed.size(), shot.size());
}
