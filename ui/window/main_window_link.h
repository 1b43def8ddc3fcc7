// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/lead_screw.h"
#include "calc/outcome.h"
#include "calc/result_list.h"
#include "calc/thread_series.h"
#include "ui/texts/language.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

// What the threading chart sees of the main window: its gear list and lead
// screw, its language, and a way to send it a pitch to calculate. The chart
// includes this header and nothing else of the main window.
class MainWindowLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The main window itself, the parent of the windows that belong to it.
    virtual QWidget& window() = 0;

    // The 32 gear boxes and the chosen lead screw as given, read as the
    // calculate button reads them, or the kind of error where the calculation
    // would stop.
    virtual calc::Outcome<calc::GearTable> readGears() const = 0;
    virtual calc::Outcome<calc::LeadScrew> readLeadScrew() const = 0;
    // The chosen lead screw as the window shows it ("1.5 mm", "16 Tpi").
    virtual QString leadScrewCaption() const = 0;

    virtual Language language() const = 0;

    // Selects the pitch's unit, writes the pitch and clicks the calculate button.
    virtual void sendPitch(double pitch, calc::PitchUnit unit) = 0;
    // Writes the 32 gear boxes ("0" where the table has none), chooses the
    // lead screw's unit and writes its pitch, as the user would type them.
    virtual void fillMachine(const calc::GearTable& gears, const calc::LeadScrew& lead) = 0;

    // What the main window's ways into the chart (its context menu, Ctrl+T)
    // open. Without an opener they do nothing.
    void setChartOpener(std::function<void()> opener) { chartOpener_ = std::move(opener); }
    void openChart() const {
        if (chartOpener_) {
            chartOpener_();
        }
    }

    // What the main window's ordinary closing asks first about work still
    // open elsewhere (a lathe edited and not saved). True when it asks: the
    // closing stops, and the asker closes the main window again once the
    // answer lets it go. Without such work, or without an asker, nothing waits.
    void setClosingQuestion(std::function<bool()> question) {
        closingQuestion_ = std::move(question);
    }
    bool askBeforeClosing() const { return closingQuestion_ && closingQuestion_(); }

signals:
    void languageChanged();
    // A lead-screw box edited or another lead screw chosen.
    void leadScrewChanged();
    // A gear box edited.
    void gearsChanged();

private:
    std::function<void()> chartOpener_;
    std::function<bool()> closingQuestion_;
};

} // namespace ui
