// SPDX-License-Identifier: GPL-3.0-or-later
// The train drawing as an SVG document: well-formed XML in the drawing's own
// millimetres, every mark of the painted picture with its place, colour and
// line width, its texts as text, numbers in the C locale whatever the user's,
// and any text escaped for XML.

#include "calc/banjo_geometry.h"
#include "ui/chart/train_drawing.h"
#include "ui/chart/train_drawing_svg.h"
#include "ui/texts/drawing_texts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using Kind = ui::DrawingItem::Kind;

// One element of the document, with the text within it (a text's lines included).
struct Element {
    // The local name, without a namespace prefix; the namespace is kept beside it.
    QString name;
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    QString text;

    // A missing attribute reads as an empty string, the same as an empty one.
    QString attribute(const char* name) const { return attributes.value(name).toString(); }
    double number(const char* name) const { return attribute(name).toDouble(); }
};

struct Svg {
    QString error; // empty when the document is well-formed
    // In the order of their start tags, so the root is at the front and an enclosing element comes
    // before those within it.
    std::vector<Element> elements;

    // The pointers lead into elements, so they hold as long as this Svg lives and its list is not
    // changed.
    std::vector<const Element*> named(const QString& name) const {
        std::vector<const Element*> found;
        for (const Element& e : elements) {
            if (e.name == name) {
                found.push_back(&e);
            }
        }
        return found;
    }
    // The marks and texts, in the order they are drawn.
    std::vector<const Element*> marks() const {
        // A tspan is left out because its words are already gathered in the text around it;
        // counting it as well would put the marks out of step with the picture's items.
        std::vector<const Element*> found;
        for (const Element& e : elements) {
            if (e.name == "circle" || e.name == "line" || e.name == "text") {
                found.push_back(&e);
            }
        }
        return found;
    }
};

Svg parse(const QByteArray& bytes) {
    Svg svg;
    QXmlStreamReader xml(bytes);
    // Indices and not pointers: the list grows while elements are still open, and growing may move
    // them.
    std::vector<std::size_t> open; // the elements that enclose the reader's place
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The size before the push is the index that the new element is about to get.
            open.push_back(svg.elements.size());
            // The reader's strings are copied here, since its views hold no longer than until the
            // next read.
            svg.elements.push_back(
                {xml.name().toString(), xml.namespaceUri().toString(), xml.attributes(), {}});
        } else if (xml.isEndElement()) {
            open.pop_back();
        } else if (xml.isCharacters()) {
            // Characters go to any enclosing text or title, not just to the innermost element. A
            // text with two tspans "ab" and "cd" thus holds "abcd", while the tspans' own text
            // stays empty.
            for (const std::size_t i : open) {
                if (svg.elements[i].name == "text" || svg.elements[i].name == "title") {
                    svg.elements[i].text += xml.text();
                }
            }
        }
    }
    // An error also ends the loop above, so a broken document leaves the elements read before the
    // break. Tests check the error before they rely on the list.
    if (xml.hasError()) {
        svg.error = xml.errorString();
    }
    return svg;
}

QString colourOf(const QColor& colour) {
    // Gives "#rrggbb" in lower case without the alpha, the form that the document's attributes are
    // compared in.
    return colour.name();
}

struct DrawnCase {
    // The first four numbers are the gears A to D. A zero stands for an empty place, as B and C in
    // the two-gear train.
    calc::ResultSlot train;
    // Chooses between slottedBanjo() and the default geometry in drawn().
    bool slotted;
    std::vector<int> failed;
};

calc::BanjoGeometry slottedBanjo() {
    // Starts from the default values; just the limits and the placement check below are changed.
    calc::BanjoGeometry geometry;
    geometry.longestCentres = 60;
    geometry.largestDiameter = 100;
    geometry.checksPlacement = true;
    return geometry;
}

// A train that fits, one failing each of the five tests, a two-gear train,
// and on a banjo with a slot: one that fits, one beyond the slot and too large
// for the cover.
const DrawnCase DrawnCases[] = {
    {{40, 50, 30, 60, 0, 0}, false, {}},     {{70, 127, 40, 35, 0, 0}, false, {1}},
    {{35, 65, 127, 80, 0, 0}, false, {2}},   {{36, 34, 33, 36, 0, 0}, false, {3}},
    {{40, 28, 50, 35, 0, 0}, false, {4}},    {{80, 20, 30, 35, 0, 0}, false, {5}},
    {{40, 0, 0, 50, 0, 0}, false, {}},       {{40, 50, 30, 65, 0, 0}, true, {}},
    {{127, 50, 60, 75, 0, 0}, true, {7, 8}},
};

// Rounding to three decimals is off by at most 0.0005; the rest leaves room for floating-point
// error.
constexpr double Tolerance = 0.0006; // the three decimals written, rounded

ui::TrainDrawing drawn(const DrawnCase& c, ui::Language language = ui::Language::French) {
    return ui::DrawTrain(c.train, c.slotted ? slottedBanjo() : calc::DefaultGeometry, language);
}

// Whitespace as the SVG's text shows it: runs of spaces as one.
QString shown(const QString& text) {
    // Also trims both ends and turns line breaks into spaces, so a wrapped note can be compared
    // with its unwrapped source.
    return text.simplified();
}

} // namespace

// Walks through the document's marks and the drawing's notes and items in step. Each expected mark
// takes the next one from the document, so a missing, extra or misplaced mark shows up as a
// mismatch from there on.
TEST(DrawingSvg, HoldsEveryMarkOfThePictureInMillimetres) {
    for (const DrawnCase& c : DrawnCases) {
        SCOPED_TRACE(std::to_string(c.train.A) + "-" + std::to_string(c.train.B) + "-" +
                     std::to_string(c.train.C) + "-" + std::to_string(c.train.D));
        const ui::TrainDrawing drawing = drawn(c);
        // An empty drawing would let the loop over the items pass without checking anything.
        ASSERT_FALSE(drawing.items.empty());
        const Svg svg = parse(ui::DrawingSvg(drawing, QStringLiteral("train")));
        // Must stop here on an error: the front of an empty list is read below.
        ASSERT_EQ(svg.error, QString()) << svg.error.toStdString();

        // The picture's area in millimetres at the drawing's scale, as wide and
        // high as the view box.
        const QRectF picture(QPointF(0, 0), QSizeF(ui::DrawingPictureSize));
        // The same layout as the painted picture uses. It maps millimetres to pixels as
        // millimetres times scale plus offset.
        const ui::DrawingLayout layout = ui::LayOutTrainDrawing(picture, drawing);
        ASSERT_GT(layout.scale, 0);
        const double mm = 1 / layout.scale; // millimetres per pixel of the picture
        const Element& root = svg.elements.front();
        EXPECT_EQ(root.name, "svg");
        EXPECT_EQ(root.namespaceUri, "http://www.w3.org/2000/svg");
        EXPECT_EQ(root.attribute("version"), "1.1");
        const QStringList box = root.attribute("viewBox").split(' ');
        ASSERT_EQ(box.size(), 4);
        // The picture's pixel (0, 0) turned back into millimetres. With a scale of 4 and an offset
        // of (20, 10), mm is 0.25 and the corner lies at (-5, -2.5).
        const QPointF corner = -layout.offset * mm;
        EXPECT_NEAR(box[0].toDouble(), corner.x(), Tolerance);
        EXPECT_NEAR(box[1].toDouble(), corner.y(), Tolerance);
        EXPECT_NEAR(box[2].toDouble(), picture.width() * mm, Tolerance);
        EXPECT_NEAR(box[3].toDouble(), picture.height() * mm, Tolerance);
        // The size repeats the view box's own digits, which makes one unit of the document one
        // millimetre.
        EXPECT_EQ(root.attribute("width"), box[2] + "mm");
        EXPECT_EQ(root.attribute("height"), box[3] + "mm");
        const auto bounds = drawing.bounds;
        EXPECT_TRUE(
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
                .contains(bounds));

        // The notes first, in their colour, then every item in its order.
        const std::vector<const Element*> marks = svg.marks();
        std::size_t next = 0;
        const auto take = [&]() -> const Element& {
            // Stands in when the marks run out, so a document with too few marks gives failed
            // expectations instead of a read past the end. It is static because a reference to it
            // is returned.
            static const Element none;
            return next < marks.size() ? *marks[next++] : none;
        };
        for (const ui::TrainDrawing::Note& note : drawing.notes) {
            const Element& text = take();
            EXPECT_EQ(text.name, "text");
            // A wrapped note may have lost or gained spaces at its line ends, so both sides are
            // simplified.
            EXPECT_EQ(shown(text.text), shown(note.text));
            EXPECT_EQ(text.attribute("fill"),
                      colourOf(note.fault ? ui::FaultColour() : QColor(Qt::black)));
        }
        for (const ui::DrawingItem& item : drawing.items) {
            const Element& e = take();
            // Pen widths are in pixels of the picture, the document's are in millimetres: at 0.25
            // mm per pixel a pen of 2 pixels becomes 0.5.
            const double width = ui::DrawingPenWidth(item) * mm;
            switch (item.kind) {
            case Kind::Circle:
            case Kind::Axis:
                EXPECT_EQ(e.name, "circle");
                EXPECT_NEAR(e.number("cx"), item.from.x(), Tolerance);
                EXPECT_NEAR(e.number("cy"), item.from.y(), Tolerance);
                // A circle's size is a radius in millimetres already, while the dot of an axis has
                // a fixed radius in pixels that has to be converted.
                EXPECT_NEAR(e.number("r"),
                            item.kind == Kind::Circle ? item.size : ui::AxisDotRadius * mm,
                            Tolerance);
                // Circles are outlines, so that what lies behind them stays visible; the dot of an
                // axis is filled with its own colour.
                EXPECT_EQ(e.attribute("fill"),
                          item.kind == Kind::Axis ? colourOf(item.colour) : QString("none"));
                break;
            case Kind::Line:
            case Kind::Slot:
                EXPECT_EQ(e.name, "line");
                EXPECT_NEAR(e.number("x1"), item.from.x(), Tolerance);
                EXPECT_NEAR(e.number("y1"), item.from.y(), Tolerance);
                EXPECT_NEAR(e.number("x2"), item.to.x(), Tolerance);
                EXPECT_NEAR(e.number("y2"), item.to.y(), Tolerance);
                break;
            case Kind::Label:
                EXPECT_EQ(e.name, "text");
                // Labels are compared exactly, without simplifying. Of their position just x is
                // checked.
                EXPECT_EQ(e.text, item.text);
                EXPECT_EQ(e.attribute("fill"), colourOf(item.colour));
                EXPECT_EQ(e.attribute("text-anchor"), "middle");
                EXPECT_NEAR(e.number("x"), item.from.x(), Tolerance);
                // Goes on to the next item, past the stroke checks below: a label has a fill and
                // no stroke.
                continue;
            }
            EXPECT_EQ(e.attribute("stroke"), colourOf(item.colour));
            // A slot is drawn as one line as thick as the slot is wide, so its size in millimetres
            // takes the place of the pen width.
            EXPECT_NEAR(e.number("stroke-width"), item.kind == Kind::Slot ? item.size : width,
                        Tolerance);
            // Whether there are dashes is checked, not their lengths.
            EXPECT_EQ(e.attributes.hasAttribute("stroke-dasharray"), item.dashed);
            // A line that belongs to a failed test is followed by two circles, at its start and
            // then at its end. They have to be taken here, or the items after it would be compared
            // with the wrong marks.
            if (item.kind == Kind::Line && item.test != 0) { // a ring at each end
                for (const QPointF end : {item.from, item.to}) {
                    const Element& ring = take();
                    EXPECT_EQ(ring.name, "circle");
                    EXPECT_NEAR(ring.number("cx"), end.x(), Tolerance);
                    EXPECT_NEAR(ring.number("cy"), end.y(), Tolerance);
                    EXPECT_NEAR(ring.number("r"), ui::FaultRingRadius * mm, Tolerance);
                    EXPECT_EQ(ring.attribute("stroke"), colourOf(ui::FaultColour()));
                }
            }
        }
        // The other direction: with the expected marks taken, none may be left over.
        EXPECT_EQ(next, marks.size()) << "marks that the picture does not have";
    }
}

TEST(DrawingSvg, AFailedTestIsThereInRedWithItsNumberAndReason) {
    // This train fails test 3 alone, so the counts of red marks below are exact.
    const DrawnCase failing{{36, 34, 33, 36, 0, 0}, false, {3}};
    for (const ui::Language language : {ui::Language::French, ui::Language::German}) {
        const ui::TrainDrawing drawing = drawn(failing, language);
        const Svg svg = parse(ui::DrawingSvg(drawing, QStringLiteral("A 36  B 34  C 33  D 36")));
        ASSERT_EQ(svg.error, QString());
        const QString red = colourOf(ui::FaultColour());
        EXPECT_EQ(red, "#ff0000");
        int redLines = 0;
        // Just the lines are counted; the red rings at the ends are circles.
        for (const Element* line : svg.named("line")) {
            redLines += line->attribute("stroke") == red ? 1 : 0;
        }
        EXPECT_EQ(redLines, 1);
        QStringList redTexts;
        QStringList texts;
        for (const Element* text : svg.named("text")) {
            texts << shown(text->text);
            if (text->attribute("fill") == red) {
                redTexts << shown(text->text);
            }
        }
        // The reason in the notes and the number beside the line. The notes are written before the
        // items, which fixes the order of the two.
        ASSERT_EQ(redTexts.size(), 2) << redTexts.join(" | ").toStdString();
        EXPECT_EQ(redTexts[0], shown(drawing.notes[0].text));
        EXPECT_TRUE(redTexts[0].startsWith("3. ")) << redTexts[0].toStdString();
        EXPECT_EQ(redTexts[1], "3");
        // The four gears keep their labels in both languages, whether or not the train fails.
        for (const char* label : {"A 36", "B 34", "C 33", "D 36"}) {
            EXPECT_TRUE(texts.contains(label)) << label;
        }
        if (language == ui::Language::German) {
            // Just the start of the sentence is compared; what follows it is left open.
            EXPECT_TRUE(redTexts[0].startsWith("3. Der Räderzug erreicht die Leitspindel nicht"))
                << redTexts[0].toStdString();
        }
    }
}

TEST(DrawingSvg, ALongNoteKeepsItsLinesAsThePictureWrapsThem) {
    ui::TrainDrawing drawing = drawn({{40, 50, 30, 60, 0, 0}, false, {}}, ui::Language::English);
    // Put in front of the drawing's own notes, so that it is the first in the layout and the first
    // text in the document. Four times 45 characters make 180, too many for one line.
    drawing.notes.insert(
        drawing.notes.begin(),
        {QStringLiteral("A note too long for one line of the picture, ").repeated(4), true});
    const Svg svg = parse(ui::DrawingSvg(drawing, QStringLiteral("train")));
    ASSERT_EQ(svg.error, QString());
    const QRectF picture(QPointF(0, 0), QSizeF(ui::DrawingPictureSize));
    const ui::DrawingLayout layout = ui::LayOutTrainDrawing(picture, drawing);
    const double mm = 1 / layout.scale;
    const QRectF box = layout.notes[0];
    // More than one and a half line heights means at least two lines; otherwise the checks below
    // would prove nothing about wrapping.
    ASSERT_GT(box.height(), 1.5 * QFontMetricsF(layout.font).lineSpacing()) << "one line only";
    // The tspans of the whole document are taken, and each has to lie in the long note's box. A
    // tspan in another note would fail here.
    const std::vector<const Element*> lines = svg.named("tspan");
    ASSERT_GE(lines.size(), 2U);
    // Far above the picture, so that the first line passes the comparison.
    double previous = -1e9;
    for (const Element* line : lines) {
        // Each line at the box's left, below the one before, within the box.
        const double x = line->number("x") / mm + layout.offset.x();
        const double y = line->number("y") / mm + layout.offset.y();
        // In pixels. The rounding to 0.0005 mm is 0.002 pixels at a scale of 4, well within this.
        EXPECT_NEAR(x, box.left(), 0.01);
        EXPECT_GT(y, previous);
        EXPECT_GT(y, box.top());
        EXPECT_LT(y, box.bottom());
        previous = y;
    }
    EXPECT_EQ(shown(svg.named("text")[0]->text), shown(drawing.notes[0].text));
}

TEST(DrawingSvg, NumbersHaveAPeriodWhateverTheUsersLocale) {
    const QStringList NumericAttributes{
        "x",        "y",  "cx",    "cy",     "r",       "x1",           "y1",
        "x2",       "y2", "width", "height", "viewBox", "stroke-width", "stroke-dasharray",
        "font-size"};
    const ui::TrainDrawing drawing = drawn({{127, 50, 60, 75, 0, 0}, true, {7, 8}});
    // Written before any locale is changed, as the measure for the second document.
    const QByteArray inC = ui::DrawingSvg(drawing, QStringLiteral("train"));

    const QLocale before;
    // Passing null asks for the locale without changing it. The answer is copied because a later
    // setlocale may overwrite the string it points to.
    const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library's German numbers where the machine has them.
    const bool germanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const QByteArray inGerman = ui::DrawingSvg(drawing, QStringLiteral("train"));
    // Both locales are put back before the checks, since they hold for the whole process and the
    // tests after this one.
    std::setlocale(LC_NUMERIC, numericBefore.c_str());
    QLocale::setDefault(before);
    RecordProperty("german_c_locale", germanC ? "yes" : "no");

    EXPECT_EQ(inGerman, inC);
    const Svg svg = parse(inGerman);
    ASSERT_EQ(svg.error, QString());
    // Accepts "148.167", "148.167mm" and lists such as "0.000 0.000 148.167 137.583"; refuses
    // "148,167" and "1.5", as three decimals are required.
    const QRegularExpression numbers(
        QStringLiteral("^-?[0-9]+\\.[0-9]{3}(mm)?( -?[0-9]+\\.[0-9]{3})*$"));
    int checked = 0;
    for (const Element& e : svg.elements) {
        for (const QXmlStreamAttribute& a : e.attributes) {
            const QString name = a.name().toString();
            if (NumericAttributes.contains(name)) {
                ++checked;
                EXPECT_TRUE(numbers.match(a.value().toString()).hasMatch())
                    << e.name.toStdString() << " " << name.toStdString() << "=\""
                    << a.value().toString().toStdString() << "\"";
            }
        }
    }
    // Keeps the loop from passing because the names in the list no longer match the document's
    // attributes.
    EXPECT_GT(checked, 50);
}

TEST(DrawingSvg, TheTitleAndTheTextsAreEscapedForXml) {
    // The character 0x01 cannot stand in an XML 1.0 document even when escaped, while the tab can.
    const QString title =
        QStringLiteral("Tom & Jerry's <lathe> \"M6\"") + QChar(0x01) + QStringLiteral("\tend");
    ui::TrainDrawing drawing = drawn({{40, 50, 30, 60, 0, 0}, false, {}});
    // The text holds "]]>", which XML does not allow unescaped in character data.
    drawing.items.push_back({Kind::Label,
                             drawing.bounds.center(),
                             {},
                             0,
                             Qt::black,
                             false,
                             QStringLiteral("A&B <C> \"D\" ]]>"),
                             0});
    drawing.notes.push_back({QStringLiteral("x < y && y > z"), false});
    const QByteArray bytes = ui::DrawingSvg(drawing, title);
    const Svg svg = parse(bytes);
    ASSERT_EQ(svg.error, QString()) << bytes.toStdString();

    const std::vector<const Element*> titles = svg.named("title");
    ASSERT_EQ(titles.size(), 1U);
    // Just the forbidden character is lost, and a replacement character marks its place.
    EXPECT_EQ(titles[0]->text, QStringLiteral("Tom & Jerry's <lathe> \"M6\"") +
                                   QChar(QChar::ReplacementCharacter) + QStringLiteral("\tend"));
    QStringList texts;
    for (const Element* text : svg.named("text")) {
        // Taken without simplifying, so the parsed text must be the very text put in.
        texts << text->text;
    }
    EXPECT_TRUE(texts.contains("A&B <C> \"D\" ]]>")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("x < y && y > z")) << texts.join(" | ").toStdString();
}

TEST(DrawingSvg, XmlEscapingKeepsEveryCharacterThatXmlCanHold) {
    struct Case {
        QString text;
        QByteArray escaped;
    };
    const QChar replacement(QChar::ReplacementCharacter);
    // The apostrophe stays as it is. Tab and line ends become character references, because a
    // parser would turn them into spaces within an attribute and a raw carriage return into a line
    // feed. Forbidden characters are replaced one for one: four go in, four come out. The literal
    // for "Räderzug" is split because its hex escape would otherwise take in the letters after it.
    const Case cases[] = {
        {QStringLiteral("A 40"), "A 40"},
        {QStringLiteral("&<>\"'"), "&amp;&lt;&gt;&quot;'"},
        {QStringLiteral("a\tb\nc\rd"), "a&#9;b&#10;c&#13;d"},
        {QStringLiteral("Räderzug fogaskerék"), "R\xC3\xA4"
                                                "derzug fogasker\xC3\xA9k"},
        {QString(QChar(0x00)) + QChar(0x1F) + QChar(0xFFFE) + QChar(0xFFFF),
         QString(4, replacement).toUtf8()},
        {QString(QChar(0xD83D)) + "x", QString(replacement).toUtf8() + "x"}, // a lone surrogate
        {QString::fromUtf8("\xF0\x9F\x94\xA7"), "\xF0\x9F\x94\xA7"},         // a surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::XmlEscaped(c.text), c.escaped) << c.text.toStdString();
    }
}

TEST(DrawingSvg, ADrawingOfNothingHoldsItsNoteAtNinetySixPixelsToTheInch) {
    const ui::TrainDrawing drawing =
        ui::DrawTrain(std::nullopt, calc::DefaultGeometry, ui::Language::English);
    ASSERT_TRUE(drawing.items.empty());
    const Svg svg =
        parse(ui::DrawingSvg(drawing, ui::DrawingTextsFor(ui::Language::English).title));
    ASSERT_EQ(svg.error, QString());
    const Element& root = svg.elements.front();
    // At 96 pixels to the inch a pixel is 25.4 / 96 mm, so these sizes are a picture of 560 by 520
    // pixels.
    EXPECT_EQ(root.attribute("viewBox"), "0.000 0.000 148.167 137.583");
    EXPECT_EQ(root.attribute("width"), "148.167mm");
    EXPECT_EQ(root.attribute("height"), "137.583mm");
    const std::vector<const Element*> texts = svg.named("text");
    // The one note is the whole content: no marks, and no labels either.
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0]->text, drawing.notes[0].text);
    EXPECT_TRUE(svg.named("line").empty());
    EXPECT_TRUE(svg.named("circle").empty());
}
