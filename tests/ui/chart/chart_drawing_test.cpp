// SPDX-License-Identifier: GPL-3.0-or-later
// The train drawn on its banjo beside the check panel: the train typed in or
// of the selected row, each gear with its tooth count, a failed test in red
// where it fails with its reason, in the window's language; saved as SVG and
// PNG through the save dialog.

#include "chart_fixture.h"
#include "fresh_lathes_file.h"

#include "calc/train_placement.h"
#include "settings/lathe_store.h"
#include "ui/chart/train_check_panel.h"
#include "ui/chart/train_drawing.h"
#include "ui/chart/train_drawing_panel.h"
#include "ui/chart/train_drawing_svg.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/drawing_texts.h"
#include "ui/window/vortan.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

using Kind = ui::DrawingItem::Kind;

constexpr int IsoCoarse = 0;

struct DrawnCase {
    const char* train[4];
    std::set<int> failed; // the tests drawn in red
};

// A train that fits, one failing each of the five tests, a two-gear train and
// one whose D is too small for the idler to clear the lead screw's shaft.
const DrawnCase DrawnCases[] = {
    {{"40", "50", "30", "60"}, {}},   {{"70", "127", "40", "35"}, {1}},
    {{"35", "65", "127", "80"}, {2}}, {{"36", "34", "33", "36"}, {3}},
    {{"40", "28", "50", "35"}, {4}},  {{"80", "20", "30", "35"}, {5}},
    {{"40", "0", "0", "50"}, {}},     {{"40", "0", "0", "12"}, {1}},
};

std::set<int> redTests(const ui::TrainDrawing& drawing) {
    std::set<int> tests;
    for (const ui::DrawingItem& item : drawing.items) {
        if (item.test != 0) {
            EXPECT_EQ(item.colour, ui::FaultColour());
            tests.insert(item.test);
        }
    }
    return tests;
}

QStringList labels(const ui::TrainDrawing& drawing) {
    QStringList texts;
    for (const ui::DrawingItem& item : drawing.items) {
        if (item.kind == Kind::Label && item.test == 0) {
            texts << item.text;
        }
    }
    return texts;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Whether a pixel within `radius` of `at` is red.
bool redNear(const QImage& image, QPoint at, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (image.rect().contains(x, y) && isRed(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// A lathe whose banjo has a slot and a cover.
settings::LatheProfile slottedLathe() {
    settings::LatheProfile profile;
    profile.name = QStringLiteral("Slotted lathe");
    profile.leadScrew = {2, settings::ProfileLeadScrew::Unit::Millimetres};
    profile.gears = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
    profile.geometry.longestCentres = 60;
    profile.geometry.largestDiameter = 100;
    return profile;
}

} // namespace

class ChartDrawingTest : public ChartTest {
protected:
    ui::TrainDrawingPanel& panel() { return *chart().drawing; }
    const ui::TrainDrawing& drawing() { return panel().drawing(); }

    void typeTrain(const char* const (&train)[4]) {
        ui::TrainCheckPanel& p = *chart().check;
        const std::array<QLineEdit*, 4> boxes{p.A, p.B, p.C, p.D};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            typeText(boxes[i], QString::fromLatin1(train[i]));
        }
    }

    // The drawing as the widget shows it on the screen.
    QImage shown() {
        panel().view->repaint();
        return panel().view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The pixel where the widget paints a point of the drawing.
    QPoint onScreen(QPointF mm) {
        const QImage image = shown();
        const QPointF p = ui::DrawingPointOnDevice(QRectF(panel().view->rect()), drawing(), mm);
        const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1;
        return (p * ratio).toPoint();
    }

    // Clicks a save button, names the file in the save dialog and returns its path.
    QString saveThroughDialog(QPushButton* button, const char* dialogName, const QString& name) {
        QTest::mouseClick(button, Qt::LeftButton);
        QFileDialog* dialog = shownFileDialog(panel(), dialogName);
        if (dialog == nullptr) {
            return {};
        }
        const QString path = QDir(dialog->directory()).filePath(name);
        QFile::remove(path);
        const QString saved = ui::DrawingTextsFor(ui::Language::French).saved.arg(path);
        return saveInDialog(dialog, name, saved) ? path : QString();
    }

    FreshLathesFile lathesFile_;
};

TEST_F(ChartDrawingTest, TheCheckedTrainIsDrawnWithEachGearAndItsTeeth) {
    openChart();
    const ui::DrawingTexts& texts = ui::DrawingTextsFor(ui::Language::French);
    EXPECT_EQ(panel().title(), texts.title);
    typeTrain({"40", "50", "30", "60"});
    EXPECT_EQ(labels(drawing()), (QStringList{"A 40", "B 50", "C 30", "D 60"}));
    std::vector<double> radii;
    for (const ui::DrawingItem& item : drawing().items) {
        if (item.kind == Kind::Circle) {
            radii.push_back(item.size);
        }
    }
    EXPECT_EQ(radii, (std::vector<double>{20, 25, 15, 30})); // pitch circles, module 1
    ASSERT_EQ(drawing().notes.size(), 1U);
    EXPECT_EQ(drawing().notes[0].text, texts.allFit);
    EXPECT_EQ(redPixels(shown()), 0);

    // The stud away from the bed, where the two centre distances of 45 mm meet.
    const auto placement = calc::PlaceTrain({40, 50, 30, 60, 0, 0}, calc::DefaultGeometry);
    ASSERT_TRUE(placement);
    const QPointF stud(placement->stud.x, placement->stud.y);
    const auto axis = std::find_if(
        drawing().items.begin(), drawing().items.end(),
        [&](const ui::DrawingItem& item) { return item.kind == Kind::Axis && item.from == stud; });
    EXPECT_NE(axis, drawing().items.end());
    EXPECT_LT(stud.x(), 0);

    // A two-gear train: A and D with an idler on the stud.
    typeTrain({"40", "0", "0", "50"});
    EXPECT_EQ(labels(drawing()), (QStringList{"A 40", texts.idler, "D 50"}));

    // No train while a box holds no number.
    typeText(chart().check->A, "x");
    EXPECT_TRUE(drawing().items.empty());
    ASSERT_EQ(drawing().notes.size(), 1U);
    EXPECT_EQ(drawing().notes[0].text, texts.noTrain);
}

TEST_F(ChartDrawingTest, AFailedTestIsDrawnInRedWhereItFailsWithItsReason) {
    openChart();
    for (const DrawnCase& c : DrawnCases) {
        SCOPED_TRACE(c.train[0] + std::string("-") + c.train[1] + "-" + c.train[2] + "-" +
                     c.train[3]);
        typeTrain(c.train);
        EXPECT_EQ(redTests(drawing()), c.failed);
        // The check panel fails the same tests.
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(chart().check->results[i]->text() == ui::FrenchChartTexts().failed,
                      c.failed.count(static_cast<int>(i) + 1) == 1)
                << "test " << i + 1;
        }
        const QImage image = shown();
        if (c.failed.empty()) {
            EXPECT_EQ(redPixels(image), 0);
            continue;
        }
        // The reason under the drawing, in red, and the mark red on the screen
        // at both ends of the place where the test fails.
        const int test = *c.failed.begin();
        const calc::ResultSlot train{QString(c.train[0]).toDouble(),
                                     QString(c.train[1]).toDouble(),
                                     QString(c.train[2]).toDouble(),
                                     QString(c.train[3]).toDouble(),
                                     0,
                                     0};
        const auto statements = calc::StateBanjoTests(train, calc::DefaultGeometry);
        ASSERT_TRUE(statements);
        ASSERT_FALSE(drawing().notes.empty());
        EXPECT_TRUE(drawing().notes[0].fault);
        EXPECT_EQ(drawing().notes[0].text,
                  QString::number(test) + ". " +
                      ui::FaultReasonText(ui::Language::French,
                                          (*statements)[static_cast<std::size_t>(test - 1)]));
        for (const ui::DrawingItem& item : drawing().items) {
            if (item.test == test && item.kind == Kind::Line) {
                EXPECT_TRUE(redNear(image, onScreen(item.from), 2));
                EXPECT_TRUE(redNear(image, onScreen(item.to), 2));
            }
        }
    }
}

TEST_F(ChartDrawingTest, TheSelectedRowsTrainIsDrawnAndTheDrawingFollowsTheLanguage) {
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    const int row = clickRowOf("M6");
    ASSERT_GE(row, 0);
    const calc::ChartRow& chartRow = chart().rows()[static_cast<std::size_t>(row)];
    ASSERT_TRUE(chartRow.best);
    const QString a = "A " + QString::number(chartRow.best->A);
    EXPECT_TRUE(labels(drawing()).contains(a)) << labels(drawing()).join(", ").toStdString();
    EXPECT_TRUE(labels(drawing()).contains("D " + QString::number(chartRow.best->D)));

    choose(window().Option6); // English
    EXPECT_EQ(panel().title(), "The train on the banjo");
    EXPECT_EQ(panel().findChild<QLabel*>("saveDrawingLabel")->text(), "Save the drawing:");
    EXPECT_EQ(panel().saveSvg->text(), "S&VG...");
    ASSERT_FALSE(drawing().notes.empty());
    EXPECT_EQ(drawing().notes.back().text, "The train fits.");
    typeTrain({"36", "34", "33", "36"});
    ASSERT_FALSE(drawing().notes.empty());
    EXPECT_TRUE(drawing().notes[0].text.startsWith("3. The train does not reach the lead screw: "))
        << drawing().notes[0].text.toStdString();
    choose(window().Option1); // German
    EXPECT_TRUE(
        drawing().notes[0].text.startsWith("3. Der Räderzug erreicht die Leitspindel nicht"));
    choose(window().Option5); // back to French for the tests after
}

TEST_F(ChartDrawingTest, ANamedLathesSlotAndCoverAreDrawn) {
    ASSERT_EQ(settings::LatheStore().add(slottedLathe()), settings::LatheStoreFault::None);
    openChart();
    QComboBox* box = chart().lathe;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    waitForChart();
    ASSERT_EQ(box->currentIndex(), 1);

    // r2 = (30 + 65) / 2 = 47.5 within the slot's 60; every gear under 100 mm.
    typeTrain({"40", "50", "30", "65"});
    const auto slot =
        std::find_if(drawing().items.begin(), drawing().items.end(),
                     [](const ui::DrawingItem& item) { return item.kind == Kind::Slot; });
    ASSERT_NE(slot, drawing().items.end());
    EXPECT_TRUE(redTests(drawing()).empty());

    // r2 = (60 + 75) / 2 = 67.5 beyond the slot; 127 teeth need 129 mm under the cover.
    typeTrain({"127", "50", "60", "75"});
    const std::set<int> failed = redTests(drawing());
    EXPECT_TRUE(failed.count(7)) << "beyond the slot";
    EXPECT_TRUE(failed.count(8)) << "too large for the cover";
    const auto tip = std::find_if(
        drawing().items.begin(), drawing().items.end(),
        [](const ui::DrawingItem& item) { return item.test == 8 && item.kind == Kind::Circle; });
    ASSERT_NE(tip, drawing().items.end());
    EXPECT_EQ(tip->size, 64.5); // m (z + 2) / 2 around A
    EXPECT_TRUE(redNear(shown(), onScreen(tip->from + QPointF(0, -tip->size)), 2));
}

TEST_F(ChartDrawingTest, TheDrawingIsSavedAsSvgAndAsPng) {
    openChart();
    typeTrain({"36", "34", "33", "36"}); // test 3 fails
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));

    const QString svgPath = saveThroughDialog(panel().saveSvg, "drawingSvgDialog", "drawn.svg");
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svgPath.toStdString();
    // The drawing's own SVG (tests/ui/chart/drawing_svg_test.cpp reads it
    // mark by mark), titled with the train.
    EXPECT_EQ(svg.readAll(), ui::DrawingSvg(drawing(), "A 36  B 34  C 33  D 36"));
    svg.seek(0);
    QXmlStreamReader xml(&svg);
    QStringList texts;
    QString title;
    bool redStroke = false;
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            const QString stroke = xml.attributes().value("stroke").toString();
            redStroke = redStroke || stroke.compare("#ff0000", Qt::CaseInsensitive) == 0;
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            if (element == "text" || element == "tspan") {
                texts << xml.text().toString().trimmed();
            } else if (element == "title") {
                title = xml.text().toString().trimmed();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, "A 36  B 34  C 33  D 36");
    for (const char* label : {"A 36", "B 34", "C 33", "D 36", "3"}) {
        EXPECT_TRUE(texts.contains(label)) << label;
    }
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.startsWith("3. "); }));
    EXPECT_TRUE(redStroke) << "the failed test is drawn in red";
    svg.close();
    QFile::remove(svgPath);

    const QString pngPath = saveThroughDialog(panel().savePng, "drawingPngDialog", "drawn.png");
    const QImage png(pngPath);
    ASSERT_FALSE(png.isNull()) << pngPath.toStdString();
    EXPECT_EQ(png.size(), ui::DrawingPictureSize);
    EXPECT_GT(redPixels(png.convertToFormat(QImage::Format_RGB32)), 50);
    QFile::remove(pngPath);
}

TEST_F(ChartDrawingTest, ADrawingThatCannotBeSavedSaysWhy) {
    openChart();
    typeTrain({"40", "50", "30", "60"});
    const QString path = QDir::temp().filePath("no-such-folder-of-vortan/train.svg");
    panel().saveAs(path, ui::DrawingFormat::Svg);
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(takeMessage(),
              ui::DrawingTextsFor(ui::Language::French)
                  .failed.arg(QDir::toNativeSeparators(path), ui::FrenchChartTexts().fileNoFolder));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The pictures of the README and of the notes, under the build tree: the
// drawing as the chart shows it, and as the program saves it.
TEST_F(ChartDrawingTest, Screenshot) {
    ASSERT_EQ(settings::LatheStore().add(slottedLathe()), settings::LatheStoreFault::None);
    choose(window().Option6); // English
    openChart();
    const QString dir = QStringLiteral(VORTAN_SCREENSHOT_DIR);
    typeTrain({"40", "50", "30", "60"});
    EXPECT_TRUE(panel().grab().save(dir + "/train-drawing-panel.png"));
    typeTrain({"40", "28", "50", "35"}); // test 4 fails: the stud too close to A
    EXPECT_TRUE(shown().save(dir + "/train-drawing-failing.png"));

    // On the slotted lathe, r2 = (60 + 75) / 2 = 67.5 mm: beyond the slot's 60.
    QComboBox* box = chart().lathe;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    waitForChart();
    typeTrain({"40", "50", "60", "75"});
    EXPECT_EQ(redTests(drawing()), std::set<int>{7});
    const QString saved = dir + "/train-drawing.png";
    QFile::remove(saved);
    panel().saveAs(saved, ui::DrawingFormat::Png);
    takeMessage();
    EXPECT_FALSE(QImage(saved).isNull());
    choose(window().Option5);
}
