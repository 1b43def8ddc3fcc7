// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/settings_session.h"

#include "toolkit/message_box.h"

#include <QTimer>

namespace ui {

SettingsSession::SettingsSession(QWidget& window, std::vector<settings::Binding> bindings,
                                 settings::SettingsStore store)
    : window_(window), source_(std::move(bindings), std::move(store)) {}

void SettingsSession::load(std::optional<settings::LoadResult> readAhead) {
    startProblem_ = source_.load(std::move(readAhead));
}

void SettingsSession::windowShown(Language language) {
    if (!startProblem_.failed() || startProblemShown_) {
        return;
    }
    startProblemShown_ = true;
    // Once the window is on screen, so that the message stands over it.
    QTimer::singleShot(0, &window_, [this, language] {
        showProblem(language, SettingsMoment::Start, startProblem_.kind);
    });
}

bool SettingsSession::saveBeforeEnd(Language language) {
    const settings::SettingsError error = source_.writeBack();
    if (!error.failed() || saveFailureShown_) {
        return true;
    }
    saveFailureShown_ = true;
    showProblem(language, SettingsMoment::Save, error.kind);
    return false;
}

void SettingsSession::showProblem(Language language, SettingsMoment moment,
                                  settings::SettingsErrorKind kind) {
    const SettingsMessage message =
        SettingsProblemMessage(language, moment, kind, source_.store().filePath());
    toolkit::ShowMessage(&window_, QMessageBox::Warning, message.title, message.text);
}

} // namespace ui
