// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/gear_meshes.h"
#include "calc/result_list.h"
#include "calc/run_error.h"
#include "settings/record_source.h"
#include "settings/settings_store.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "ui/texts/language.h"
#include "ui/texts/qt_translation.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class Rapport;
namespace settings {
class Preferences;
}
namespace ui {
class MainWindowLink;
class SettingsSession;
class VortanLink;
} // namespace ui

// The main window. Its controls keep their design names; a control array is a
// std::array indexed as designed, and each widget's object name is its name,
// with "(i)" for an array element ("Gear_set(12)").
//
// Every entry into the program's logic is one of the handlers below, named
// control, underscore, event. They run one at a time, each to its end.
class Vortan : public QWidget {
    Q_OBJECT
public:
    // Creates the window with its initial values, not yet shown. Its settings
    // record lives in the store given, by default the user's Agearset.db.
    explicit Vortan(QWidget* parent = nullptr);
    explicit Vortan(settings::SettingsStore store, QWidget* parent = nullptr);
    ~Vortan() override;

    // The start-up sequence before the window is shown: Load, the settings
    // record filling the bound controls, Initialize. A record already read
    // from this window's store stands for reading it again.
    void start(std::optional<settings::LoadResult> readAhead = std::nullopt);

    // The report page, created hidden the first time it is used.
    Rapport& report();

    // Top band: the language choice, the warning, the exit button.
    toolkit::Frame* Frame3 = nullptr;
    toolkit::OptionButton* Option5 = nullptr; // Français
    toolkit::OptionButton* Option1 = nullptr; // Deutsch
    toolkit::OptionButton* Option2 = nullptr; // Magyar
    toolkit::OptionButton* Option6 = nullptr; // English
    toolkit::Label* Avert = nullptr;
    toolkit::CommandButton* Sortir = nullptr;
    toolkit::Label* GS = nullptr;

    // The gear list: 0-23 single gears, 24/25, 26/27, 28/29, 30/31 combo pairs.
    std::array<toolkit::TextBox*, 32> Gear_set{};
    toolkit::Label* CGS = nullptr;
    toolkit::CommandButton* Mod_gear = nullptr;
    toolkit::CommandButton* Mod_fin = nullptr;

    // Lead screw.
    toolkit::Label* LSP = nullptr;
    toolkit::Frame* Frame1 = nullptr;
    toolkit::OptionButton* mm = nullptr;
    toolkit::TextBox* vmm = nullptr;
    toolkit::OptionButton* Tpi6 = nullptr;
    toolkit::TextBox* vtpi = nullptr;
    toolkit::OptionButton* tpi = nullptr; // beyond Frame1's edge: never visible

    // Pitch to cut.
    toolkit::Label* TTC = nullptr;
    toolkit::TextBox* Pitch = nullptr;
    toolkit::Frame* Frame2 = nullptr;
    toolkit::OptionButton* Metr = nullptr;
    toolkit::OptionButton* Impe = nullptr;
    toolkit::Label* Pr = nullptr; // prompt, in Calcul's place
    toolkit::CommandButton* Calcul = nullptr;
    toolkit::Label* Label4 = nullptr;

    // Result area: the note on two-gear trains with its bracket, the headings,
    // the nine rows, the scroll bar and the status indicator.
    toolkit::Label* Label3 = nullptr;
    toolkit::Line* Line4 = nullptr;
    std::array<toolkit::Line*, 2> Line3{};
    std::array<toolkit::Line*, 2> Line1{};
    std::array<toolkit::Line*, 2> Line2{};
    toolkit::Label* RP = nullptr;
    // Column headings (4, 5, 11, 12, 13) and the letters of the gear drawing
    // (0, 2, 3, 7 to 10). The design has no elements 1 and 6: they stay null.
    std::array<toolkit::Label*, 14> Label1{};
    std::array<toolkit::TextBox*, 9> Numero{};
    std::array<toolkit::TextBox*, 9> Gear_A{};
    std::array<toolkit::TextBox*, 9> Gear_B{};
    std::array<toolkit::TextBox*, 9> Gear_C{};
    std::array<toolkit::TextBox*, 9> Gear_D{};
    std::array<toolkit::TextBox*, 9> Marge{};
    std::array<toolkit::TextBox*, 9> Real_pitch{};
    toolkit::ScrollBar* VScroll1 = nullptr;
    toolkit::Shape* temoin_attend = nullptr; // red: the table is not current
    toolkit::Shape* temoin_OK = nullptr;     // green: the table shows the last run

    // The gear-train drawing: gears and dotted shafts.
    std::array<toolkit::Shape*, 7> Shape1{};
    std::array<toolkit::Shape*, 6> Shape2{};

    // Credits panel.
    toolkit::Frame* Frame4 = nullptr;
    std::array<toolkit::Label*, 5> Label2{};

    toolkit::CommandButton* Imprimer = nullptr;

    // Hidden labels holding the stored codes: language, lead screw, pitch unit.
    toolkit::Label* lang = nullptr;
    toolkit::Label* LSP_CHOIX = nullptr;
    toolkit::Label* FILET_CHOIX = nullptr;

    // The record source's control: hidden, it holds the source's caption.
    toolkit::Label* Data1 = nullptr;

    // The values of the calculation, overwritten by each run.
    calc::GearTable GearTable{};
    calc::ResultList ResultList{};
    double ResultCount = 0;
    double TargetTpi = 0;
    double LeadPitchInch = 0;
    double LowBound = 0;
    double HighBound = 0;
    double ScrollOffset = 0; // slot shown in the first row

    // Start-up.
    void Load();
    void Initialize();

    // The calculation run and the result table.
    void Calcul_Click();
    void PresentResults();
    void ShowResultRows();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void Pitch_Change();
    void RP_Change();

    // Languages.
    void Option5_Click(); // French
    void Option6_Click(); // English
    void Option1_Click(); // German
    void Option2_Click(); // Hungarian

    // Input choices and the gear list.
    void Metr_Click();
    void Impe_Click();
    void mm_Click();
    void tpi_Click();
    void Tpi6_Click();
    void Mod_gear_Click();
    void Mod_fin_Click();

    void Imprimer_Click();
    void Sortir_Click();

    // The language of the window's texts, by the code in lang.
    ui::Language language() const;

    // What the threading chart sees of this window. The chart is opened from
    // the context menu and by Ctrl+T, through the link's chart opener.
    ui::MainWindowLink& link();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // The initial texts, written through the settings record's bindings.
    void setInitialValues(const std::vector<settings::Binding>& bound);
    void connectEvents();
    // Focus, tab order, Enter in the pitch box, the print and quit shortcuts,
    // the wheel over the result rows.
    void setUpKeyboard();

    // Writes every text of a language onto both windows.
    void applyLanguage(ui::Language language);

    // Steps 1 to 4 of presenting a list: count, scroll range, top, rows.
    void showListFromTop();
    void showWaiting();
    void showRunError(calc::ErrorKind kind);

    // The settings record of this run: bound to the gear list, vmm, vtpi and
    // the three code labels, loaded at start-up, written at the program's end.
    std::unique_ptr<ui::SettingsSession> settings_;

    Rapport* report_ = nullptr;
    ui::QtTranslation qtTranslation_; // follows the language of the window

    // The meshes of the last run's gear table, kept while the gears stay the same.
    std::unique_ptr<calc::GearMeshes> gearMeshes_;

    void installChartAccess();
    ui::VortanLink* link_ = nullptr; // a child of the window

    // The program's preferences beyond the settings record.
    std::unique_ptr<settings::Preferences> preferences_;
    bool preferencesProblemShown_ = false;

    // "Closest trains first": the context-menu choice, and while it is off the
    // closest mountable train of the last run when it beats the first row.
    void installClosestFirst(QMenu& menu);
    void fillFromClosestTrains(const std::vector<calc::ResultSlot>& trains);
    void noteCloserTrain(const std::vector<calc::ResultSlot>& trains);
    void showCloserTrainTip();
    bool closestFirst_ = false;
    std::optional<calc::ResultSlot> closerTrain_;
};
