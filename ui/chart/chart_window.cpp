// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_window.h"

#include "calc/thread_series.h"
#include "report/chart_page.h"
#include "report/report_printer.h"
#include "settings/lathe_machine.h"
#include "settings/lathe_store.h"
#include "settings/preferences.h"
#include "toolkit/colours.h"
#include "toolkit/message_box.h"
#include "ui/chart/chart_csv.h"
#include "ui/chart/chart_geometry.h"
#include "ui/chart/chart_headings.h"
#include "ui/chart/chart_panels_area.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/chart_run.h"
#include "ui/chart/elided_label.h"
#include "ui/chart/gear_suggestion_panel.h"
#include "ui/chart/lathe_choice.h"
#include "ui/chart/lathe_editor.h"
#include "ui/chart/series_choice.h"
#include "ui/chart/table_keys.h"
#include "ui/chart/train_check_panel.h"
#include "ui/chart/train_drawing_panel.h"
#include "ui/chart/train_list_panel.h"
#include "ui/chart/write_failure_text.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/lathe_editor_texts.h"
#include "ui/texts/lathe_messages.h"
#include "ui/texts/number_text.h"
#include "ui/texts/print_messages.h"
#include "ui/window/main_window_link.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The name of the printed document and of its saved PDF file.
const QString DocumentName = QStringLiteral("Chart");

// Row colours by mark, then for a row whose search stopped.
QColor rowColour(const calc::ChartRow& row) {
    if (row.error) {
        return {217, 217, 217};
    }
    switch (row.mark) {
    case calc::ChartMark::Exact:
        return {198, 239, 206};
    case calc::ChartMark::WithinTenthPercent:
        return {230, 245, 200};
    case calc::ChartMark::WithinOnePercent:
        return {255, 240, 170};
    case calc::ChartMark::NoneWithinOnePercent:
        break;
    }
    return {255, 205, 205};
}

} // namespace

ChartWindow::ChartWindow(MainWindowLink& main) : QWidget(&main.window(), Qt::Window), main_(main) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowIcon(main.window().windowIcon());
    // Black text on grey whatever the desktop's theme, as in the main window.
    toolkit::useProgramPalette(this, toolkit::ButtonFace);
    const ChartTexts& t = texts();

    series = new QComboBox(this);
    series->setObjectName(QStringLiteral("series"));
    series->setSizeAdjustPolicy(QComboBox::AdjustToContents); // the whole name, in each language
    for (int i = 0; i <= OwnListEntry; ++i) {
        series->addItem(QString());
    }
    ownPitches = new QLineEdit(this);
    ownPitches->setObjectName(QStringLiteral("ownPitches"));
    ownPitches->setEnabled(false);
    makeChart = new QPushButton(this);
    makeChart->setObjectName(QStringLiteral("makeChart"));
    auto* seriesLabel = new QLabel(this);
    seriesLabel->setObjectName(QStringLiteral("seriesLabel"));
    seriesLabel->setBuddy(series);
    auto* top = new QHBoxLayout;
    top->addWidget(seriesLabel);
    top->addWidget(series);
    top->addWidget(ownPitches, 1);
    // The thread dial (teeth, lines) and the starts, as they were last time.
    const settings::Preferences preferences;
    dialTeeth = new QSpinBox(this);
    dialTeeth->setObjectName(QStringLiteral("dialTeeth"));
    dialTeeth->setRange(0, calc::LargestDialNumber);
    dialTeeth->setValue(preferences.value(settings::preference::ChartDialTeeth, 0).toInt());
    dialLines = new QSpinBox(this);
    dialLines->setObjectName(QStringLiteral("dialLines"));
    dialLines->setRange(1, calc::LargestDialNumber);
    dialLines->setValue(preferences.value(settings::preference::ChartDialLines, 1).toInt());
    starts = new QSpinBox(this);
    starts->setObjectName(QStringLiteral("starts"));
    starts->setRange(1, calc::LargestStartCount);
    starts->setValue(preferences.value(settings::preference::ChartStarts, 1).toInt());
    auto* dialLabel = new QLabel(this);
    dialLabel->setObjectName(QStringLiteral("dialLabel"));
    dialLabel->setBuddy(dialTeeth);
    auto* startsLabel = new QLabel(this);
    startsLabel->setObjectName(QStringLiteral("startsLabel"));
    startsLabel->setBuddy(starts);
    auto* workshop = new QHBoxLayout;
    workshop->addWidget(dialLabel);
    workshop->addWidget(dialTeeth);
    workshop->addWidget(dialLines);
    workshop->addWidget(startsLabel);
    workshop->addWidget(starts);
    lathe = new QComboBox(this);
    lathe->setObjectName(QStringLiteral("lathe"));
    // Long profile names do not widen the window.
    lathe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lathe->setMinimumContentsLength(12);
    auto* latheLabel = new QLabel(this);
    latheLabel->setObjectName(QStringLiteral("latheLabel"));
    latheLabel->setBuddy(lathe);
    latheFault = new QLabel(this);
    latheFault->setObjectName(QStringLiteral("latheFault"));
    latheFault->hide();
    workshop->addWidget(latheLabel);
    workshop->addWidget(lathe);
    editLathes = new QPushButton(this);
    editLathes->setObjectName(QStringLiteral("editLathes"));
    workshop->addWidget(editLathes);
    workshop->addWidget(latheFault);
    workshop->addStretch();
    top->addWidget(makeChart);
    // Shown while a chart takes long enough to be watched.
    chartProgress = new QProgressBar(this);
    chartProgress->setObjectName(QStringLiteral("chartProgress"));
    chartProgress->hide();
    cancelChart = new QPushButton(this);
    cancelChart->setObjectName(QStringLiteral("cancelChart"));
    cancelChart->hide();
    top->addWidget(chartProgress);
    top->addWidget(cancelChart);

    machine = new ElidedLabel(this);
    machine->setObjectName(QStringLiteral("machine"));

    table = new QTableWidget(0, ChartColumnCount, this);
    table->setObjectName(QStringLiteral("chartTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddTableKeys(*table, [this](int row) { sendRowToMain(row); });
    table->verticalHeader()->setVisible(false);
    // Every column as wide as its heading and texts, in every language.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    sendToMain = new QPushButton(this);
    sendToMain->setObjectName(QStringLiteral("sendToMain"));
    sendToMain->setEnabled(false);
    print = new QPushButton(this);
    print->setObjectName(QStringLiteral("printChart"));
    exportCsv = new QPushButton(this);
    exportCsv->setObjectName(QStringLiteral("exportCsv"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeChart"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sendToMain);
    buttons->addWidget(print);
    buttons->addWidget(exportCsv);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* leftSide = new QWidget(this);
    auto* left = new QVBoxLayout(leftSide);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(table, 1);
    left->addLayout(buttons);
    trainList = new TrainListPanel(this);
    left->addWidget(trainList, 1);

    check = new TrainCheckPanel(main, this);
    check->setThreading(threading());
    loadLathes();
    suggestion = new GearSuggestionPanel(t, this);
    drawing = new TrainDrawingPanel(main, this);
    const auto drawCheckedTrain = [this] {
        drawing->showTrain(check->trainInBoxes(), check->geometry());
    };
    connect(check, &TrainCheckPanel::rechecked, drawing, drawCheckedTrain);
    drawCheckedTrain();
    panels = new ChartPanelsArea({check, suggestion, drawing}, this);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("chartSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(leftSide);
    splitter->addWidget(panels);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(workshop);
    layout->addWidget(machine);
    layout->addWidget(splitter, 1);
    splitterPlaced_ = RestoreChartGeometry(*this, *splitter, main.window(), preferences);
    RestoreSeriesChoice(*series, *ownPitches, preferences);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { splitterPlaced_ = true; });

    connect(series, &QComboBox::currentIndexChanged, this, [this](int index) {
        ownPitches->setEnabled(index == OwnListEntry);
        RememberSeriesChoice(*series, *ownPitches);
        if (index != OwnListEntry || !ownPitches->text().trimmed().isEmpty()) {
            workOutChart();
        }
    });
    connect(ownPitches, &QLineEdit::returnPressed, this, [this] { workOutChart(); });
    connect(ownPitches, &QLineEdit::editingFinished, this,
            [this] { RememberSeriesChoice(*series, *ownPitches); });
    connect(makeChart, &QPushButton::clicked, this, [this] { workOutChart(); });
    for (QSpinBox* box : {dialTeeth, dialLines, starts}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            rememberThreading();
            check->setThreading(threading());
            workOutChart();
        });
    }
    connect(lathe, &QComboBox::currentIndexChanged, this, [this] {
        const settings::LatheProfile* profile = chosenProfile();
        settings::Preferences().setValue(settings::preference::ChartLathe,
                                         profile ? profile->name : QString());
        if (profile && profile->dial) {
            takeDial(*profile->dial);
        }
        check->setLathe(profile ? std::optional(chosenMachine()) : std::nullopt, chosenGeometry());
        workOutChart();
    });
    connect(editLathes, &QPushButton::clicked, this, &ChartWindow::openLatheEditor);
    connect(cancelChart, &QPushButton::clicked, this, [this] {
        if (chartRun_) {
            chartRun_->cancel();
        }
    });
    connect(table, &QTableWidget::itemSelectionChanged, this, &ChartWindow::showSelectedRow);
    connect(table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { sendRowToMain(row); });
    connect(sendToMain, &QPushButton::clicked, this,
            [this] { sendRowToMain(table->currentRow()); });
    connect(print, &QPushButton::clicked, this, &ChartWindow::printChart);
    // The platform's print shortcut, as on the main window.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, print,
            &QPushButton::click);
    connect(exportCsv, &QPushButton::clicked, this, &ChartWindow::exportChart);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(suggestion, &GearSuggestionPanel::searchRequested, this, &ChartWindow::startSuggestion);
    connect(&main, &MainWindowLink::languageChanged, this, &ChartWindow::applyLanguage);
    // The chart shown follows the main window's machine as it is edited.
    followTimer_.setSingleShot(true);
    followTimer_.setInterval(0);
    connect(&followTimer_, &QTimer::timeout, this, &ChartWindow::followMain);
    for (auto changed : {&MainWindowLink::gearsChanged, &MainWindowLink::leadScrewChanged}) {
        connect(&main, changed, &followTimer_, qOverload<>(&QTimer::start));
    }
    main.window().installEventFilter(this);

    applyLanguage();
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // A hide by the program (the window closed), not by the window system
    // (minimised). Nothing is asked then: the main window's closing asked
    // about a lathe edited and not saved, and its end at once asks nothing.
    if (watched == &main_.window() && event->type() == QEvent::Hide && !event->spontaneous()) {
        closingWithMain_ = true;
        close();
        closingWithMain_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::closeEvent(QCloseEvent* event) {
    // A lathe edited and not saved is asked about first; the chart closes
    // once the edits are saved or let go.
    if (!closingWithMain_ && latheEditor_ &&
        latheEditor_->askAboutUnsavedEdits([this] { close(); })) {
        event->ignore();
        return;
    }
    settings::Preferences preferences;
    RememberChartGeometry(*this, *splitter, preferences);
    RememberSeriesChoice(*series, *ownPitches);
    suggestion->stop();
    if (chartRun_) {
        chartRun_->cancel();
    }
    QWidget::closeEvent(event);
}

calc::Threading ChartWindow::threading() const {
    calc::Threading threading;
    if (dialTeeth->value() > 0) {
        threading.dial = calc::ThreadDial{dialTeeth->value(), dialLines->value()};
    }
    threading.starts = starts->value();
    return threading;
}

void ChartWindow::rememberThreading() const {
    settings::Preferences preferences;
    preferences.setValue(settings::preference::ChartDialTeeth, dialTeeth->value());
    preferences.setValue(settings::preference::ChartDialLines, dialLines->value());
    preferences.setValue(settings::preference::ChartStarts, starts->value());
}

const ChartTexts& ChartWindow::texts() const {
    return ChartTextsFor(main_.language());
}

void ChartWindow::applyLanguage() {
    const ChartTexts& t = texts();
    // The lead screw's unit word is the main window's, in its language.
    if (reading_) {
        reading_->leadScrew = main_.leadScrewCaption();
    }
    pendingReading_.leadScrew = main_.leadScrewCaption();
    setWindowTitle(t.title);
    findChild<QLabel*>(QStringLiteral("seriesLabel"))->setText(t.seriesLabel);
    for (int i = 0; i < OwnListEntry; ++i) {
        series->setItemText(i, t.seriesNames[static_cast<std::size_t>(i)]);
    }
    series->setItemText(OwnListEntry, t.ownList);
    ownPitches->setPlaceholderText(t.ownListHint.arg(OwnPitchesExample()));
    makeChart->setText(t.makeChart);
    findChild<QLabel*>(QStringLiteral("dialLabel"))->setText(t.dialLabel);
    findChild<QLabel*>(QStringLiteral("startsLabel"))->setText(t.startsLabel);
    findChild<QLabel*>(QStringLiteral("latheLabel"))->setText(LatheChoiceLabel(main_.language()));
    lathe->setItemText(0, MainWindowGearsText(main_.language()));
    editLathes->setText(LatheEditorTextsFor(main_.language()).openEditor);
    if (!latheFault->text().isEmpty()) { // the fault in the new language
        loadLathes();
    }
    dialTeeth->setSuffix(u' ' + t.dialTeeth);
    dialTeeth->setSpecialValueText(t.dialNone);
    dialLines->setSuffix(u' ' + t.dialLines);
    cancelChart->setText(t.cancelChart);
    ShowChartHeadings(*table, t);
    sendToMain->setText(t.sendToMain);
    print->setText(t.print);
    exportCsv->setText(t.exportCsv);
    closeButton->setText(t.close);
    check->applyTexts(t);
    suggestion->applyTexts(t);
    trainList->applyTexts(t, main_.language());
    showRows();
}

void ChartWindow::loadLathes() {
    const settings::LatheListing listing = settings::LatheStore().load();
    const QString remembered =
        settings::Preferences().value(settings::preference::ChartLathe, QString()).toString();
    const QSignalBlocker quiet(lathe);
    lathe->clear();
    lathe->addItem(MainWindowGearsText(main_.language()));
    lathes_ = listing.profiles;
    for (const settings::LatheProfile& profile : lathes_) {
        lathe->addItem(profile.name);
        if (profile.name == remembered) {
            lathe->setCurrentIndex(lathe->count() - 1);
        }
    }
    if (listing.fault != settings::LatheStoreFault::None) {
        latheFault->setText(LatheStoreFaultMessage(main_.language(), listing.fault));
        toolkit::setForeground(latheFault, toolkit::Red);
        latheFault->show();
    } else {
        latheFault->clear();
        latheFault->hide();
    }
    const settings::LatheProfile* profile = chosenProfile();
    check->setLathe(profile ? std::optional(chosenMachine()) : std::nullopt, chosenGeometry());
}

void ChartWindow::takeDial(const settings::ProfileDial& dial) {
    // One change of the threading, not two charts.
    {
        const QSignalBlocker quietTeeth(dialTeeth);
        const QSignalBlocker quietLines(dialLines);
        dialTeeth->setValue(dial.teeth);
        dialLines->setValue(dial.lines);
    }
    rememberThreading();
    check->setThreading(threading());
}

void ChartWindow::openLatheEditor() {
    if (!latheEditor_) {
        latheEditor_ = new LatheEditor(main_, this);
        // The lathe choice and the chart follow the edited profiles.
        connect(latheEditor_, &LatheEditor::lathesChanged, this, [this] {
            loadLathes();
            workOutChart(false);
        });
    }
    latheEditor_->show();
    latheEditor_->raise();
    latheEditor_->activateWindow();
}

const settings::LatheProfile* ChartWindow::chosenProfile() const {
    const int index = lathe->currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(lathes_.size())) {
        return nullptr;
    }
    return &lathes_[static_cast<std::size_t>(index)];
}

calc::Outcome<MachineReading> ChartWindow::chosenMachine() const {
    const settings::LatheProfile* profile = chosenProfile();
    return profile ? ReadProfile(*profile) : ReadMachine(main_);
}

calc::BanjoGeometry ChartWindow::chosenGeometry() const {
    const settings::LatheProfile* profile = chosenProfile();
    return profile ? settings::GeometryOf(profile->geometry) : calc::DefaultGeometry;
}

std::optional<std::vector<calc::ThreadPitch>> ChartWindow::chosenPitches(bool reportErrors) {
    const int index = series->currentIndex();
    if (index != OwnListEntry) {
        return calc::SeriesPitches(calc::AllThreadSeries[static_cast<std::size_t>(index)]);
    }
    OwnPitches own = ReadOwnPitches(ownPitches->text());
    if (!own.badWords.isEmpty()) {
        if (reportErrors) {
            showMessage(texts().title, BadPitchesText(texts(), own.badWords), true);
        }
        return std::nullopt;
    }
    return std::move(own.pitches);
}

void ChartWindow::followMain() {
    followTimer_.stop();
    if (isVisible()) {
        workOutChart(false);
    }
}

void ChartWindow::workOutChart() {
    workOutChart(true);
}

void ChartWindow::workOutChart(bool reportErrors) {
    followTimer_.stop();
    std::optional<std::vector<calc::ThreadPitch>> pitches = chosenPitches(reportErrors);
    if (!pitches) {
        if (!reportErrors) {
            // No rows of a machine that is gone.
            chartRun_.reset();
            endChartRun();
            rows_.clear();
            reading_.reset();
            showRows();
            showTrainList();
        }
        return;
    }
    // A chart of other pitches starts with no row chosen; the same pitches
    // worked out again keep the row.
    const bool samePitches =
        std::equal(rows_.begin(), rows_.end(), pitches->begin(), pitches->end(),
                   [](const calc::ChartRow& row, const calc::ThreadPitch& thread) {
                       return row.thread.designation == thread.designation;
                   });
    if (!samePitches) {
        table->clearSelection();
        table->setCurrentCell(-1, -1);
    }
    rows_.clear();
    reading_.reset();
    machineError_.reset();
    chartRun_.reset(); // a chart still under way gives way to this one
    const calc::Outcome<MachineReading> reading = chosenMachine();
    if (!reading) {
        endChartRun();
        machineError_ = reading.error();
        if (reportErrors) {
            showMessage(MessagesFor(main_.language()).errorTitle,
                        ErrorKindText(*machineError_, main_.language()), true);
        }
        showRows();
        showTrainList();
        return;
    }
    // Off the window's thread; most charts end at once and are shown so, a
    // long one shows its progress and may be cancelled.
    rowsThreading_ = threading();
    chartRun_ = std::make_unique<ChartRun>(reading->gears, reading->lead, std::move(*pitches),
                                           rowsThreading_, chosenGeometry());
    pendingReading_ = *reading;
    if (auto rows = chartRun_->waitFor(std::chrono::milliseconds(90))) {
        chartRun_.reset();
        showChart(std::move(*rows));
        return;
    }
    showRows();
    chartProgress->setRange(0, 0);
    chartProgress->show();
    cancelChart->show();
    connect(chartRun_.get(), &ChartRun::progressed, this, [this](int done, int total) {
        chartProgress->setRange(0, total);
        chartProgress->setValue(done);
    });
    connect(chartRun_.get(), &ChartRun::finished, this, [this] {
        std::optional<std::vector<calc::ChartRow>> rows = chartRun_->takeRows();
        // The run goes once it has finished handling this signal.
        chartRun_.release()->deleteLater();
        showChart(std::move(rows));
    });
}

void ChartWindow::showChart(std::optional<std::vector<calc::ChartRow>> rows) {
    endChartRun();
    if (rows) {
        rows_ = std::move(*rows);
        reading_ = pendingReading_;
    }
    showRows();
    showTrainList();
    emit chartShown();
}

void ChartWindow::endChartRun() {
    chartProgress->hide();
    cancelChart->hide();
}

void ChartWindow::showRows() {
    const ChartTexts& t = texts();
    if (reading_) {
        // An empty part of the line says so.
        const QString singles = SingleGearsText(reading_->gears);
        const QString combos = ComboPairsText(reading_->gears);
        machine->setText(t.machineLine.arg(reading_->leadScrew,
                                           singles.isEmpty() ? t.noGears : singles,
                                           combos.isEmpty() ? t.noGears : combos));
    } else {
        machine->setText(machineError_ ? ErrorKindText(*machineError_, main_.language())
                                       : QString());
    }
    machine->setToolTip(machine->text());

    const int selected = table->currentRow();
    table->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const ChartRowTexts cells = RowTexts(rows_[r], t, rowsThreading_);
        const QColor colour = rowColour(rows_[r]);
        for (int c = 0; c < ChartColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(c)]);
            item->setBackground(colour);
            item->setForeground(QColor(0, 0, 0));
            table->setItem(static_cast<int>(r), c, item);
        }
        if (rows_[r].error) {
            table->item(static_cast<int>(r), PrintedColumnCount - 1)
                ->setToolTip(ErrorKindText(*rows_[r].error, main_.language()));
        }
    }
    table->setColumnHidden(DialColumn, !rowsThreading_.dial);
    table->setColumnHidden(IndexColumn, rowsThreading_.starts <= 1);
    if (selected >= 0 && selected < table->rowCount()) {
        table->selectRow(selected);
    }
    sendToMain->setEnabled(table->currentRow() >= 0 && !rows_.empty());
    if (!splitterPlaced_) {
        layout()->activate();
        GiveTableItsWidth(*this, *splitter, *table);
    }
}

void ChartWindow::showSelectedRow() {
    const int row = table->currentRow();
    const bool valid = row >= 0 && row < static_cast<int>(rows_.size());
    sendToMain->setEnabled(valid);
    showTrainList();
    if (!valid) {
        return;
    }
    const calc::ChartRow& chartRow = rows_[static_cast<std::size_t>(row)];
    check->setWantedPitch(chartRow.thread.pitch, chartRow.thread.unit);
    if (chartRow.best) {
        check->setTrain(*chartRow.best);
    }
}

void ChartWindow::showTrainList() {
    const int row = table->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !reading_) {
        trainList->clearList();
        return;
    }
    trainList->showPitch(rows_[static_cast<std::size_t>(row)].thread, *reading_,
                         rowsThreading_.starts);
}

void ChartWindow::sendRowToMain(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    const calc::ThreadPitch& thread = rows_[static_cast<std::size_t>(row)].thread;
    main_.sendPitch(thread.pitch, thread.unit);
}

void ChartWindow::startSuggestion() {
    std::optional<std::vector<calc::ThreadPitch>> pitches = chosenPitches();
    if (!pitches) {
        return;
    }
    // The gears, banjo and starts of the chart shown.
    const calc::Outcome<MachineReading> reading = chosenMachine();
    if (!reading) {
        suggestion->showText(ErrorKindText(reading.error(), main_.language()));
        return;
    }
    suggestion->start({.gears = reading->gears,
                       .lead = reading->lead,
                       .pitches = std::move(*pitches),
                       .starts = threading().starts,
                       .geometry = reading->geometry});
}

void ChartWindow::printChart() {
    const ChartTexts& t = texts();
    const LanguageTexts& language = LanguageTextsFor(main_.language());
    const auto list = [](const ChartRowTexts& cells) {
        return QStringList(cells.begin(), cells.end());
    };
    const ChartPageFrame frame{t.title + QStringLiteral(" - ") + series->currentText(),
                               machine->text(),
                               language.ReportAvert,
                               list(ColumnHeadings(t)),
                               {PrintedColumnWidths.begin(), PrintedColumnWidths.end()},
                               t.pageNumber,
                               true};
    std::vector<QStringList> cells;
    for (const calc::ChartRow& row : rows_) {
        // The seven columns, then the workshop answers on the line under them.
        const ChartRowTexts texts = RowTexts(row, t, rowsThreading_);
        QStringList printed(texts.begin(), texts.begin() + PrintedColumnCount);
        QStringList answers;
        for (const int c : {FitColumn, DialColumn, IndexColumn}) {
            if (!texts[static_cast<std::size_t>(c)].isEmpty()) {
                answers << texts[static_cast<std::size_t>(c)];
            }
        }
        printed << answers.join(QStringLiteral("   "));
        cells.push_back(printed);
    }
    // The selected row's train drawn on its banjo, on a sheet after the rows.
    const int selected = table->currentRow();
    const std::vector<std::unique_ptr<ChartPage>> pages =
        MakeChartPages(frame, cells,
                       selected >= 0 && selected < static_cast<int>(rows_.size())
                           ? drawing->pageDrawing(rows_[static_cast<std::size_t>(selected)])
                           : std::nullopt);
    std::vector<QWidget*> sheets;
    for (const std::unique_ptr<ChartPage>& page : pages) {
        sheets.push_back(page.get());
    }

    const std::optional<PrintMessage> message =
        PrintMessageFor(PrintDocument(sheets, DocumentName), main_.language());
    if (message) {
        showMessage(message->title, message->text, message->warning);
    }
}

void ChartWindow::exportChart() {
    const ChartTexts& t = texts();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = ChartFileName({t.title, series->currentText()});
    auto* dialog = new QFileDialog(this, t.csvTitle, QDir(folder).filePath(name), t.csvFilter);
    dialog->setObjectName(QStringLiteral("csvDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &ChartWindow::saveChartAs);
    dialog->open();
}

void ChartWindow::saveChartAs(const QString& path) {
    const ChartTexts& t = texts();
    const files::WriteResult saved = SaveChartCsv(path, rows_);
    if (!saved.failed()) {
        showMessage(t.title, t.csvSaved.arg(QDir::toNativeSeparators(path)), false);
    } else {
        showMessage(
            t.title,
            t.csvFailed.arg(QDir::toNativeSeparators(path), WriteFailureText(t, saved.failure)),
            true);
    }
}

void ChartWindow::showMessage(const QString& title, const QString& text, bool warning) {
    toolkit::ShowMessage(this, warning ? QMessageBox::Warning : QMessageBox::Information, title,
                         text);
}

} // namespace ui
