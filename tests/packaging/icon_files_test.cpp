// The installed icon files are valid images of their stated sizes, and all
// are the program's own gear drawing, as its window icon is.
#include "ui/window/gear_icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>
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

} // namespace

TEST(IconFiles, TheInstalledSizesAreTheDrawingsSizes) {
    ASSERT_FALSE(qEnvironmentVariable("VORTAN_STAGE").isEmpty());
    EXPECT_EQ(installedSizes(), std::vector<int>(GearIconSizes.begin(), GearIconSizes.end()));
}

TEST(IconFiles, EachImageHasItsSizeAndIsTheGearDrawing) {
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

TEST(IconFiles, TheScalableIconIsAnSvgOfTheGearDrawing) {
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
    EXPECT_EQ(paths, 1);
}

TEST(IconFiles, TheWindowIconCarriesTheSameImages) {
    const QIcon icon = GearIcon();
    for (const int size : GearIconSizes) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), GearImage(size))
            << size;
    }
}
