// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_drawing_panel.h"

#include "report/chart_page.h"
#include "toolkit/message_box.h"
#include "ui/chart/write_failure_text.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/drawing_texts.h"
#include "ui/texts/number_text.h"
#include "ui/window/main_window_link.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ui {

TrainDrawingView::TrainDrawingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trainDrawing"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TrainDrawingView::setDrawing(TrainDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

QSize TrainDrawingView::sizeHint() const {
    return {300, 300};
}

QSize TrainDrawingView::minimumSizeHint() const {
    return {160, 240};
}

void TrainDrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTrainDrawing(painter, QRectF(rect()), drawing_);
}

TrainDrawingPanel::TrainDrawingPanel(const MainWindowLink& main, QWidget* parent)
    : QGroupBox(parent), main_(main) {
    setObjectName(QStringLiteral("drawingPanel"));
    view = new TrainDrawingView(this);
    saveSvg = new QPushButton(this);
    saveSvg->setObjectName(QStringLiteral("saveDrawingSvg"));
    savePng = new QPushButton(this);
    savePng->setObjectName(QStringLiteral("saveDrawingPng"));
    auto* saveLabel = new QLabel(this);
    saveLabel->setObjectName(QStringLiteral("saveDrawingLabel"));
    // The label over the buttons: the panel is no wider than the check panel.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveSvg);
    buttons->addWidget(savePng);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addWidget(saveLabel);
    layout->addLayout(buttons);
    connect(saveSvg, &QPushButton::clicked, this, [this] { askForFile(DrawingFormat::Svg); });
    connect(savePng, &QPushButton::clicked, this, [this] { askForFile(DrawingFormat::Png); });
    connect(&main, &MainWindowLink::languageChanged, this, &TrainDrawingPanel::applyLanguage);
    applyLanguage();
}

void TrainDrawingPanel::applyLanguage() {
    const DrawingTexts& texts = DrawingTextsFor(main_.language());
    setTitle(texts.title);
    findChild<QLabel*>(QStringLiteral("saveDrawingLabel"))->setText(texts.saveLabel);
    saveSvg->setText(texts.saveSvg);
    savePng->setText(texts.savePng);
    view->setDrawing(DrawTrain(train_, geometry_, main_.language()));
}

void TrainDrawingPanel::showTrain(const std::optional<calc::ResultSlot>& train,
                                  const calc::BanjoGeometry& geometry) {
    train_ = train;
    geometry_ = geometry;
    view->setDrawing(DrawTrain(train_, geometry_, main_.language()));
}

TrainDrawing TrainDrawingPanel::drawingOf(const calc::ResultSlot& train) const {
    return DrawTrain(train, geometry_, main_.language());
}

QString TrainDrawingPanel::TrainText(const calc::ResultSlot& train) {
    return QStringLiteral("A %1  B %2  C %3  D %4")
        .arg(GeneralNumberText(train.A), GeneralNumberText(train.B), GeneralNumberText(train.C),
             GeneralNumberText(train.D));
}

std::optional<ChartPageDrawing> TrainDrawingPanel::pageDrawing(const calc::ChartRow& row) const {
    if (!row.best) {
        return std::nullopt;
    }
    return ChartPageDrawing{
        DrawingTextsFor(main_.language())
            .printTitle.arg(QString::fromStdString(row.thread.designation), TrainText(*row.best)),
        TrainDrawingPicture(drawingOf(*row.best))};
}

void TrainDrawingPanel::askForFile(DrawingFormat format) {
    const DrawingTexts& texts = DrawingTextsFor(main_.language());
    const bool svg = format == DrawingFormat::Svg;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = svg ? QStringLiteral("train.svg") : QStringLiteral("train.png");
    auto* dialog =
        new QFileDialog(this, svg ? texts.svgTitle : texts.pngTitle, QDir(folder).filePath(name),
                        svg ? texts.svgFilter : texts.pngFilter);
    dialog->setObjectName(svg ? QStringLiteral("drawingSvgDialog")
                              : QStringLiteral("drawingPngDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, format](const QString& path) { saveAs(path, format); });
    dialog->open();
}

void TrainDrawingPanel::saveAs(const QString& path, DrawingFormat format) {
    const DrawingTexts& texts = DrawingTextsFor(main_.language());
    const QString title = train_ ? TrainText(*train_) : texts.title;
    const files::WriteResult saved = SaveDrawing(path, format, drawing(), title);
    const QString shown = QDir::toNativeSeparators(path);
    if (!saved.failed()) {
        toolkit::ShowMessage(this, QMessageBox::Information, texts.title, texts.saved.arg(shown));
    } else {
        const ChartTexts& chart = ChartTextsFor(main_.language());
        toolkit::ShowMessage(this, QMessageBox::Warning, texts.title,
                             texts.failed.arg(shown, WriteFailureText(chart, saved.failure)));
    }
}

} // namespace ui
