// The picture of the main window that the metainfo shows: the window in
// English after a calculation, rendered offscreen. The test writes it to its
// build folder as main-window.png; packaging/screenshots/ keeps a copy.
#include "window_fixture.h"

#include <QImage>
#include <QPixmap>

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
