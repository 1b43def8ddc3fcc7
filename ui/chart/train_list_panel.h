// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fit_filter.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/run_error.h"
#include "calc/thread_series.h"
#include "ui/chart/chart_inputs.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/language.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <array>
#include <optional>
#include <vector>

namespace ui {

// The complete list of one pitch of the chart: every train that mounts on the
// banjo of the machine the chart was worked out from, closest first, with its
// deviation, the pitch it really cuts and fit tests 1 to 5.
class TrainListPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TrainListPanel(QWidget* parent);

    QLabel* summary = nullptr; // how many trains, or why there are none
    QTableWidget* trains = nullptr;

    // Train, deviation, real pitch, fit tests 1 to 5.
    static constexpr int ColumnCount = 8;

    // Works out and shows the complete list of the pitch, cut with `starts`
    // starts, on the machine.
    void showPitch(const calc::ThreadPitch& thread, const MachineReading& machine, int starts);
    // No row chosen.
    void clearList();
    void applyTexts(const ChartTexts& texts, Language language);

    // The trains shown, closest first.
    const std::vector<calc::ResultSlot>& shownTrains() const { return list_; }

private:
    void showList();

    const ChartTexts* texts_ = nullptr;
    Language language_ = Language::English;
    std::optional<calc::ThreadPitch> thread_; // the pitch shown, none before a row is chosen
    std::optional<calc::ErrorKind> error_;    // its search stopped
    std::vector<calc::ResultSlot> list_;
    struct TrainMarks {
        bool exact = false;                            // calc::IsExactTrain
        std::array<bool, calc::FitTestCount> fitted{}; // calc::PassesBanjoTest 1 to 5
    };
    std::vector<TrainMarks> marks_; // per train shown
};

} // namespace ui
