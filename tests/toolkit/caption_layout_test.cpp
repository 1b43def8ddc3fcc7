// SPDX-License-Identifier: GPL-3.0-or-later
// How a label lays out its caption: runs of blanks end lines, long words are
// set closer, tall captions are set solid, one-line captions keep their blanks.
#include "toolkit/caption_layout.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

TEST(CaptionLayout, WrapsAtWordsAndEndsTheLineAtARunOfBlanks) {
    installFontSubstitutions();
    const QFont font = designFont();
    const qreal wordWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("gears set"));
    struct Case {
        QString caption;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"NOTE:" + blanks(26) + "Some gears set", 400, {"NOTE:", "Some gears set"}},
        {"one  two" + blanks(4) + "three", 400, {"one", "two", "three"}},
        {"gears set gears set", int(wordWidth) + 2, {"gears set", "gears set"}},
        {"  leading and trailing blanks go ", 400, {"leading and trailing blanks go"}},
        {"Thank you" + blanks(41) + "Orvel", 400, {"Thank you", "Orvel"}},
    };
    for (const Case& c : cases) {
        const CaptionLayout layout = wrapCaption(c.caption, font, QSize(c.width, 100));
        EXPECT_EQ(layout.lines, c.lines) << c.caption.toStdString();
        EXPECT_TRUE(layout.fits) << c.caption.toStdString();
        EXPECT_EQ(layout.font.letterSpacing(), 0) << c.caption.toStdString();
    }
}

TEST(CaptionLayout, SetsALongWordCloserOnlyAsFarAsAPixelALetter) {
    const QFont font = boldFont(FontSize::Small);
    const QString word = QStringLiteral("menetemelkedés");
    const qreal natural = QFontMetricsF(font).horizontalAdvance(word);

    const CaptionLayout closer = wrapCaption(word, font, QSize(int(natural) - 4, 40));
    EXPECT_TRUE(closer.fits);
    EXPECT_LT(closer.font.letterSpacing(), 0);
    EXPECT_LE(QFontMetricsF(closer.font).horizontalAdvance(word), natural - 4);

    const CaptionLayout tooLong = wrapCaption(word, font, QSize(int(natural / 2), 40));
    EXPECT_FALSE(tooLong.fits);
}

TEST(CaptionLayout, SetsTallCaptionsSolidWhenThatIsEnough) {
    const QFont font = designFont(); // 11 pixels, lines 12 apart
    const QString fourLines = "a" + blanks(2) + "b" + blanks(2) + "c" + blanks(2) + "d";
    const qreal natural = QFontMetricsF(font).height();

    const CaptionLayout roomy =
        wrapCaption(fourLines, font, QSize(100, int(std::ceil(4 * natural))));
    EXPECT_EQ(roomy.lineStep, natural);
    const CaptionLayout solid = wrapCaption(fourLines, font, QSize(100, 44));
    EXPECT_TRUE(solid.fits);
    EXPECT_EQ(solid.lineStep, 11);
    const CaptionLayout cramped = wrapCaption(fourLines, font, QSize(100, 40));
    EXPECT_FALSE(cramped.fits);
}

TEST(CaptionLayout, AOneLineCaptionKeepsItsBlanks) {
    const QString line = "1.5" + blanks(11) + "mm";
    const CaptionLayout layout = singleLineCaption(line, designFont(), QSize(200, 17));
    EXPECT_EQ(layout.lines, QStringList{line});
    EXPECT_TRUE(layout.fits);
    EXPECT_FALSE(singleLineCaption(line, designFont(), QSize(20, 17)).fits);
}

} // namespace
