// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of the main window: French texts first, then the stored codes.

#include "ui/window/vortan.h"

#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"
#include "ui/window/settings_session.h"

#include <optional>

namespace {

// True when the code held by the label reads, in the user's locale, as exactly
// this number. An empty caption or one that is no number matches no code.
bool codeIs(const toolkit::Label* holder, double code) {
    const std::optional<double> value = settings::ReadStrict(holder->caption());
    return value && *value == code;
}

} // namespace

void Vortan::start(std::optional<settings::LoadResult> readAhead) {
    Load();
    // The settings record fills the bound controls: the gear list, vmm, vtpi
    // and the three codes in lang, FILET_CHOIX and LSP_CHOIX. A file that
    // cannot be used leaves the initial values; the message waits until the
    // window is shown.
    settings_->load(std::move(readAhead));
    Initialize();
}

void Vortan::Load() {
    ScrollOffset = 0;
    Option5_Click();
}

void Vortan::Initialize() {
    // Selecting a button that was not selected runs its Click handler, which
    // writes the same code again: no test changes the outcome of a later one.
    if (codeIs(lang, 1)) {
        Option5_Click();
        Option5->select();
    }
    if (codeIs(lang, 2)) {
        Option6_Click();
        Option6->select();
    }
    if (codeIs(lang, 3)) {
        Option1_Click();
        Option1->select();
    }
    if (codeIs(lang, 4)) {
        Option2_Click();
        Option2->select();
    }
    if (codeIs(FILET_CHOIX, 1)) {
        Metr->select();
    }
    if (codeIs(FILET_CHOIX, 2)) {
        Impe->select();
    }
    if (codeIs(LSP_CHOIX, 1)) {
        mm->select();
    }
    if (codeIs(LSP_CHOIX, 2)) {
        tpi->select();
    }
    if (codeIs(LSP_CHOIX, 3)) {
        Tpi6->select();
    }
}
