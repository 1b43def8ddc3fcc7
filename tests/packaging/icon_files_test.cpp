// SPDX-License-Identifier: GPL-3.0-or-later
// The installed icon files are valid images of their stated sizes, and all
// are the program's own drawing of two change gears, as its window icon is.
#include "ui/window/gear_icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The staging folder of the installed files, given by CTest.
QString iconFolder() {
    return qEnvironmentVariable("VORTAN_STAGE") + QStringLiteral("/usr/share/icons/hicolor/");
}

std::vector<int> installedSizes() {
    std::vector<int> sizes;
    for (const QString& size : qEnvironmentVariable("VORTAN_ICON_SIZES").split(QLatin1Char(','))) {
        sizes.push_back(size.toInt());
    }
    return sizes;
}

// The sizes in pixels of the parts of `image` that are opaque (alpha at least
// half) or, with `opaque` false, transparent and not joined to the border:
// the solid pieces of a picture, or the holes in them.
std::vector<int> regionSizes(const QImage& image, bool opaque) {
    const int w = image.width();
    const int h = image.height();
    const auto isPart = [&](int x, int y) { return (qAlpha(image.pixel(x, y)) >= 128) == opaque; };
    std::vector<int> region(static_cast<std::size_t>(w * h), -1);
    std::vector<int> sizes;
    std::vector<bool> touchesBorder;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (!isPart(x0, y0) || region[static_cast<std::size_t>(y0 * w + x0)] >= 0) {
                continue;
            }
            const int label = static_cast<int>(sizes.size());
            sizes.push_back(0);
            touchesBorder.push_back(false);
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            region[static_cast<std::size_t>(y0 * w + x0)] = label;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                ++sizes.back();
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    touchesBorder.back() = true;
                }
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        // Solid parts join along edges, holes also at corners,
                        // so that two parts touching at a corner close no hole.
                        const bool neighbour = opaque ? (dx == 0) != (dy == 0) : dx != 0 || dy != 0;
                        if (neighbour && nx >= 0 && ny >= 0 && nx < w && ny < h && isPart(nx, ny) &&
                            region[static_cast<std::size_t>(ny * w + nx)] < 0) {
                            region[static_cast<std::size_t>(ny * w + nx)] = label;
                            todo.emplace_back(nx, ny);
                        }
                    }
                }
            }
        }
    }
    std::vector<int> kept;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (opaque || !touchesBorder[i]) {
            kept.push_back(sizes[i]);
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

// A settings cog is one wheel; change gears are two wheels of different
// sizes, each with its bore, that mesh without touching (seen at the largest
// size: in the small images the play between them is less than a pixel).
TEST(IconFiles, TheDrawingIsTwoGearsOfDifferentSizesEachWithItsBore) {
    const QImage image = GearImage(GearIconSizes.back());
    const std::vector<int> gears = regionSizes(image, true);
    ASSERT_EQ(gears.size(), 2u);
    EXPECT_GT(gears[1], gears[0] * 3 / 2);
    EXPECT_EQ(regionSizes(image, false).size(), 2u);
}

TEST(IconFiles, TheInstalledSizesAreTheDrawingsSizes) {
    ASSERT_FALSE(qEnvironmentVariable("VORTAN_STAGE").isEmpty());
    EXPECT_EQ(installedSizes(), std::vector<int>(GearIconSizes.begin(), GearIconSizes.end()));
}

TEST(IconFiles, EachImageHasItsSizeAndIsTheGearsDrawing) {
    for (const int size : GearIconSizes) {
        const QString name = QStringLiteral("%1x%1/apps/org.example.Vortan.png").arg(size);
        QImage image;
        ASSERT_TRUE(image.load(iconFolder() + name, "PNG")) << name.toStdString();
        EXPECT_EQ(image.width(), size) << name.toStdString();
        EXPECT_EQ(image.height(), size) << name.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << name.toStdString();
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), GearImage(size))
            << name.toStdString();
    }
}

TEST(IconFiles, TheScalableIconIsAnSvgOfTheGearsDrawing) {
    QFile file(iconFolder() + QStringLiteral("scalable/apps/org.example.Vortan.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_EQ(svg, GearSvg());

    QXmlStreamReader xml(svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    int paths = 0;
    while (xml.readNextStartElement()) {
        paths += xml.name() == QStringLiteral("path");
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(paths, 2);
}

// The window's icon, drawn at once or on a thread of its own while the window
// is built, carries the same images at the same sizes.
TEST(IconFiles, TheWindowIconCarriesTheSameImages) {
    for (const QIcon& icon : {GearIcon(), GearIconDrawnAside()}) {
        EXPECT_FALSE(icon.isNull());
        QList<QSize> sizes;
        for (const int size : WindowIconSizes) {
            sizes << QSize(size, size);
            const QImage image = icon.pixmap(size, size).toImage();
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), GearImage(size))
                << size;
        }
        EXPECT_EQ(icon.availableSizes(), sizes);
    }
}
