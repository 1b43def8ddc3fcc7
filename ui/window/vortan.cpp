// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/vortan.h"

#include "report/rapport.h"
#include "settings/preferences.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"
#include "toolkit/twips.h"
#include "ui/texts/window_additions.h"
#include "ui/window/gear_icon.h"
#include "ui/window/result_additions.h"
#include "ui/window/screen_fit.h"
#include "ui/window/settings_binding.h"
#include "ui/window/settings_session.h"
#include "ui/window/vortan_link.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>

namespace {
constexpr int ClientWidth = 11325; // twips
constexpr int ClientHeight = 8700;
} // namespace

Vortan::Vortan(QWidget* parent) : Vortan(settings::SettingsStore(), parent) {}

Vortan::Vortan(settings::SettingsStore store, QWidget* parent)
    : QWidget(parent), preferences_(std::make_unique<settings::Preferences>()) {
    setObjectName(QStringLiteral("Vortan"));
    setFont(toolkit::designFont());
    toolkit::useProgramPalette(this, toolkit::Peach);
    // The program's icon, drawn once: the application's where the program
    // has set it for all its windows, else the window's own.
    if (QGuiApplication::windowIcon().isNull()) {
        setWindowIcon(GearIcon());
    }
    // Opens at its design client size, which is also its smallest; the user
    // may make it larger, and the controls keep their places.
    const QSize designSize(toolkit::twipsToPixels(ClientWidth),
                           toolkit::twipsToPixels(ClientHeight));
    setMinimumSize(designSize);
    resize(designSize);
    // On a screen smaller than that, the controls scroll within the screen.
    new ui::ScreenFit(*this, designSize);

    buildControls();
    std::vector<settings::Binding> bound = ui::BindSettingsRecord(*this);
    setInitialValues(bound);
    settings_ = std::make_unique<ui::SettingsSession>(*this, std::move(bound), std::move(store));
    // Connected last, so that the initial values raise no handler.
    connectEvents();
    link_ = new ui::VortanLink(*this);
    setUpKeyboard();
    installChartAccess();
    ui::AddResultCopy(*this);
    ui::AddDeviationTip(*this);
}

Vortan::~Vortan() = default;

ui::Language Vortan::language() const {
    return ui::LanguageOfCode(lang->caption());
}

ui::MainWindowLink& Vortan::link() {
    return *link_;
}

Rapport& Vortan::report() {
    if (!report_) {
        // A tool window of its own, owned by this one: it never outlives it.
        report_ = new Rapport(this);
        report_->hide();
    }
    return *report_;
}

void Vortan::connectEvents() {
    using toolkit::CommandButton;
    using toolkit::OptionButton;
    connect(Calcul, &CommandButton::Click, this, &Vortan::Calcul_Click);
    connect(VScroll1, &toolkit::ScrollBar::Change, this, &Vortan::VScroll1_Change);
    connect(VScroll1, &toolkit::ScrollBar::Scroll, this, &Vortan::VScroll1_Scroll);
    connect(Pitch, &toolkit::TextBox::Change, this, &Vortan::Pitch_Change);
    connect(RP, &toolkit::Label::Change, this, &Vortan::RP_Change);

    connect(Option5, &OptionButton::Click, this, &Vortan::Option5_Click);
    connect(Option6, &OptionButton::Click, this, &Vortan::Option6_Click);
    connect(Option1, &OptionButton::Click, this, &Vortan::Option1_Click);
    connect(Option2, &OptionButton::Click, this, &Vortan::Option2_Click);

    connect(Metr, &OptionButton::Click, this, &Vortan::Metr_Click);
    connect(Impe, &OptionButton::Click, this, &Vortan::Impe_Click);
    connect(mm, &OptionButton::Click, this, &Vortan::mm_Click);
    connect(tpi, &OptionButton::Click, this, &Vortan::tpi_Click);
    connect(Tpi6, &OptionButton::Click, this, &Vortan::Tpi6_Click);
    connect(Mod_gear, &CommandButton::Click, this, &Vortan::Mod_gear_Click);
    connect(Mod_fin, &CommandButton::Click, this, &Vortan::Mod_fin_Click);

    connect(Imprimer, &CommandButton::Click, this, &Vortan::Imprimer_Click);
    connect(Sortir, &CommandButton::Click, this, &Vortan::Sortir_Click);
}

// Ends the program at once, without closing the window, once the changed
// settings are written.
void Vortan::Sortir_Click() {
    if (settings_->saveBeforeEnd(language())) {
        QCoreApplication::exit(0);
    }
}

// The window's ordinary closing writes the changed settings back. Closing
// the main window ends the program, the report page with it. Work not saved
// in a window of the program's (the lathe editor) is asked about first.
void Vortan::closeEvent(QCloseEvent* event) {
    if (link_->askBeforeClosing()) {
        event->ignore(); // closed again once answered
        return;
    }
    if (settings_->saveBeforeEnd(language())) {
        event->accept();
    } else {
        event->ignore();
    }
}

// The settings file's problem at start-up, if any, stands over the window
// once it is on screen.
void Vortan::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    settings_->windowShown(language());
    if (!preferences_->readable() && !preferencesProblemShown_) {
        preferencesProblemShown_ = true;
        // The defaults are in use and nothing will be written: say so once.
        QTimer::singleShot(0, this, [this] {
            toolkit::ShowMessage(
                this, QMessageBox::Warning, ui::WindowAdditionTextsFor(language()).preferencesTitle,
                ui::WindowAdditionTextsFor(language())
                    .preferencesUnreadable.arg(QDir::toNativeSeparators(preferences_->filePath())));
        });
    }
}
