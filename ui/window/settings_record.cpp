// The window's side of the settings record: the problems of the settings
// file shown over the window, and the write at the program's end.

#include "ui/window/vortan.h"

#include "ui/texts/settings_messages.h"

#include <QShowEvent>
#include <QTimer>

void Vortan::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (settingsProblem_.failed() && !settingsProblemShown_) {
        settingsProblemShown_ = true;
        // Once the window is on screen, so that the message stands over it.
        QTimer::singleShot(0, this, &Vortan::ShowSettingsProblem);
    }
}

void Vortan::ShowSettingsProblem() {
    const ui::SettingsMessage message =
        ui::SettingsProblemMessage(language(), ui::SettingsMoment::Start, settingsProblem_.kind,
                                   Data1Record->store().filePath());
    ShowMessage(message.title, message.text, true);
}

bool Vortan::SaveSettingsBeforeEnd() {
    const settings::SettingsError error = Data1Record->writeBack();
    if (!error.failed() || saveFailureShown_) {
        return true;
    }
    saveFailureShown_ = true;
    const ui::SettingsMessage message = ui::SettingsProblemMessage(
        language(), ui::SettingsMoment::Save, error.kind, Data1Record->store().filePath());
    ShowMessage(message.title, message.text, true);
    return false;
}
