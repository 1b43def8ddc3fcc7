// The window's side of the settings record: the problems of the settings
// file shown over the window, and the write at the program's end.

#include "ui/vortan.h"

#include <QDir>
#include <QShowEvent>
#include <QTimer>

namespace {

QString fileName(const settings::RecordSource& source) {
    return QDir::toNativeSeparators(source.store().filePath());
}

} // namespace

void Vortan::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (settingsProblem_.failed() && !settingsProblemShown_) {
        settingsProblemShown_ = true;
        // Once the window is on screen, so that the message stands over it.
        QTimer::singleShot(0, this, &Vortan::ShowSettingsProblem);
    }
}

void Vortan::ShowSettingsProblem() {
    const ui::MessageTexts& messages = ui::MessagesForCode(lang->caption());
    // A file that was read but cannot be written shows the stored settings:
    // only the saving is lost.
    const QString& text = settingsProblem_.kind == settings::SettingsErrorKind::ReadOnly
                              ? messages.settingsNotSaved
                              : messages.settingsUnreadable;
    ShowMessage(messages.settingsTitle, text.arg(fileName(*Data1Record), settingsProblem_.reason),
                true);
}

bool Vortan::SaveSettingsBeforeEnd() {
    const settings::SettingsError error = Data1Record->writeBack();
    if (!error.failed() || saveFailureShown_) {
        return true;
    }
    saveFailureShown_ = true;
    const ui::MessageTexts& messages = ui::MessagesForCode(lang->caption());
    ShowMessage(messages.settingsTitle,
                messages.settingsNotSaved.arg(fileName(*Data1Record), error.reason), true);
    return false;
}
