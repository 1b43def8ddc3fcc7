// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window/main_window_link.h"

class Vortan;

namespace ui {

// The main window's side of its link: reads and writes its controls.
class VortanLink final : public MainWindowLink {
    Q_OBJECT
public:
    explicit VortanLink(Vortan& window);

    QWidget& window() override;
    calc::Outcome<calc::GearTable> readGears() const override;
    calc::Outcome<calc::LeadScrew> readLeadScrew() const override;
    QString leadScrewCaption() const override;
    Language language() const override;
    void sendPitch(double pitch, calc::PitchUnit unit) override;
    void fillMachine(const calc::GearTable& gears, const calc::LeadScrew& lead) override;

private:
    Vortan& window_;
};

} // namespace ui
