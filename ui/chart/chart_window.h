// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "settings/lathe_profile.h"
#include "ui/chart/chart_inputs.h"
#include "ui/texts/chart_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class ChartRun;
class GearSuggestionPanel;
class LatheEditor;
class MainWindowLink;
class TrainCheckPanel;
class TrainDrawingPanel;
class TrainListPanel;

// The threading chart: for every pitch of a standard series, or of the user's
// own list, the best train that the main window's gears give on its lead
// screw, from the complete search. Beside it the check of one train and the
// search for the gear to add. It speaks the main window's language and
// follows its changes; a row can be sent to the main window's calculation.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window.
    explicit ChartWindow(MainWindowLink& main);
    ~ChartWindow() override;

    QComboBox* series = nullptr;     // the nine series, then the own list
    QLineEdit* ownPitches = nullptr; // read when the own list is chosen
    QPushButton* makeChart = nullptr;
    // The main window's gears, then each named lathe profile of the lathes file.
    QComboBox* lathe = nullptr;
    QLabel* latheFault = nullptr;      // why the lathes file could not be read, if so
    QPushButton* editLathes = nullptr; // opens the lathe editor
    // The lathe's thread dial (teeth 0: none) and the thread's starts,
    // remembered between runs.
    QSpinBox* dialTeeth = nullptr;
    QSpinBox* dialLines = nullptr;
    QSpinBox* starts = nullptr;
    QProgressBar* chartProgress = nullptr; // shown while a long chart is worked out
    QPushButton* cancelChart = nullptr;    // shown with it
    QLabel* machine = nullptr;             // the lead screw and gears of the chart shown
    QTableWidget* table = nullptr;
    QPushButton* sendToMain = nullptr;
    QPushButton* print = nullptr;
    QPushButton* exportCsv = nullptr;
    QPushButton* closeButton = nullptr;
    TrainCheckPanel* check = nullptr;
    TrainDrawingPanel* drawing = nullptr; // the check panel's train on the banjo
    GearSuggestionPanel* suggestion = nullptr;
    QScrollArea* panels = nullptr; // the panels beside the table, scrolled when the window is low
    QSplitter* splitter = nullptr; // between the table and the panels
    TrainListPanel* trainList = nullptr; // every train of the chosen row's pitch

    // The rows shown, in the order of their pitches.
    const std::vector<calc::ChartRow>& rows() const { return rows_; }

    // Reads the main window's gears and lead screw and the chosen pitches,
    // and shows the chart: at once when it is worked out within 90 ms, else
    // when it ends (chartShown), with its progress and a cancel button
    // meanwhile. A refused input empties it and says why.
    void workOutChart();
    // The main window's gears or lead screw have changed and the chart shown
    // is not yet worked out again from them (it is, once events are handled).
    bool followPending() const { return followTimer_.isActive(); }
    // A chart is being worked out.
    bool chartRunning() const { return chartRun_ != nullptr; }
    // The row's unit and pitch into the main window, then its calculation.
    void sendRowToMain(int row);
    // Shows the lathe editor, made the first time.
    void openLatheEditor();
    // The lathe editor once opened, or nullptr.
    LatheEditor* latheEditor() const { return latheEditor_; }
    // Prints the chart as shown, on one or more pages, as the report page is printed.
    void printChart();
    // Asks for a file, without blocking, and writes the chart into it as CSV.
    void exportChart();
    void saveChartAs(const QString& path);

signals:
    // The rows of a chart begun by workOutChart are shown (none when cancelled).
    void chartShown();

protected:
    // Closes with the main window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A search for the gear to add stops when the window closes. A lathe
    // edited and not saved is asked about first.
    void closeEvent(QCloseEvent* event) override;

private:
    const ChartTexts& texts() const;
    // The dial and the starts of the inputs.
    calc::Threading threading() const;
    void rememberThreading() const;
    // The pitches chosen, or none when the own list holds a word that is no pitch.
    std::optional<std::vector<calc::ThreadPitch>> chosenPitches(bool reportErrors = true);
    // The chart worked out again from the main window as it is now, without a
    // message box: a refused input empties it and the machine line says why.
    void followMain();
    void workOutChart(bool reportErrors);
    void applyLanguage();
    // The profiles of the lathes file into the lathe choice, the remembered one chosen.
    void loadLathes();
    // The chosen lathe's gears and lead screw, or the main window's.
    calc::Outcome<MachineReading> chosenMachine() const;
    calc::BanjoGeometry chosenGeometry() const;
    const settings::LatheProfile* chosenProfile() const;
    // A chosen lathe's thread dial into the dial boxes.
    void takeDial(const settings::ProfileDial& dial);
    void showRows();
    void showChart(std::optional<std::vector<calc::ChartRow>> rows);
    void endChartRun();
    void showSelectedRow();
    // The complete list of the chosen row, none when no row is chosen.
    void showTrainList();
    void startSuggestion();
    void showMessage(const QString& title, const QString& text, bool warning);

    MainWindowLink& main_;
    std::vector<settings::LatheProfile> lathes_; // the lathe choice's entries after the first
    std::vector<calc::ChartRow> rows_;
    std::optional<MachineReading> reading_;       // what the rows were worked out from
    calc::Threading rowsThreading_;               // the dial and starts of the rows
    std::unique_ptr<ChartRun> chartRun_;          // the chart under way, if any
    MachineReading pendingReading_;               // what it is worked out from
    std::optional<calc::ErrorKind> machineError_; // why the main window's machine cannot be read
    QTimer followTimer_;                          // gathers the main window's edits into one chart
    bool splitterPlaced_ = false;                 // by the user, now or in an earlier run
    LatheEditor* latheEditor_ = nullptr;
    bool closingWithMain_ = false; // closed because the main window has gone
};

} // namespace ui
