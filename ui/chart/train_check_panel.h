// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/result_list.h"
#include "calc/thread_series.h"
#include "calc/train_check.h"
#include "calc/workshop_answers.h"
#include "ui/chart/chart_inputs.h"
#include "ui/texts/chart_texts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

namespace ui {

class MainWindowLink;

// The check of one train typed in by the user: the pitch it cuts on the main
// window's lead screw, in millimetres and threads per inch, its deviation from
// a wanted pitch, and the five fit tests with their rules. Worked out again at
// every edit, of its own boxes or of the main window's lead screw.
class TrainCheckPanel : public QGroupBox {
    Q_OBJECT
public:
    TrainCheckPanel(const MainWindowLink& main, QWidget* parent);

    // Tooth counts, read in the user's locale; 0 in B and C for a two-gear train.
    QLineEdit* A = nullptr;
    QLineEdit* B = nullptr;
    QLineEdit* C = nullptr;
    QLineEdit* D = nullptr;
    QLineEdit* wantedPitch = nullptr; // empty: no deviation
    QComboBox* wantedUnit = nullptr;  // millimetres, threads per inch
    QLabel* cut = nullptr;
    QLabel* deviation = nullptr;
    std::array<QLabel*, 5> rules{};
    std::array<QLabel*, 5> results{}; // passed or failed, empty when nothing can be checked
    QLabel* fitLength = nullptr;      // how long the thread stays in tolerance
    QLabel* dialAdvice = nullptr;     // where the half nut may close again (with a dial)
    QLabel* indexing = nullptr;       // how to index the starts (more than one)

    // Fills the boxes, which checks the train.
    void setTrain(const calc::ResultSlot& train);
    void setWantedPitch(double pitch, calc::PitchUnit unit);

    void applyTexts(const ChartTexts& texts);
    // The chart's dial and starts: the check then works on the lead, starts * pitch.
    void setThreading(const calc::Threading& threading);
    // A named lathe's gears, lead screw and banjo instead of the main
    // window's (nullopt: the main window's, on the default banjo).
    void setLathe(std::optional<calc::Outcome<MachineReading>> machine,
                  const calc::BanjoGeometry& geometry);
    // Checks the train in the boxes on the main window's lead screw as it is now.
    void recheck();
    // The tooth counts in the boxes, nullopt while one is no number.
    std::optional<calc::ResultSlot> trainInBoxes() const;
    // The banjo the train is checked on.
    const calc::BanjoGeometry& geometry() const { return geometry_; }

signals:
    // The train in the boxes, or the banjo, has been checked again.
    void rechecked();

private:
    void showCheck();
    void clearResults();
    // The train's check on the main window's machine and the wanted pitch, if
    // any, and whether it cuts that pitch exactly (calc::IsExactTrain).
    struct CheckedTrain {
        calc::TrainCheck check;
        bool exact = false;
        calc::WorkshopAnswers answers;
        calc::ThreadPitch thread; // the pitch wanted (0 without one)
        // The tests stated on a named lathe's banjo, in millimetres.
        std::optional<std::array<calc::BanjoStatement, calc::BanjoTestCount>> statements;
    };
    CheckedTrain checkOf(const std::array<double, 4>& teeth) const;

    const MainWindowLink& main_;
    calc::Threading threading_;
    std::optional<calc::Outcome<MachineReading>> lathe_;
    calc::BanjoGeometry geometry_;
    const ChartTexts* texts_;
};

} // namespace ui
