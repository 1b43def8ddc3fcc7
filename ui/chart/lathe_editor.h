// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/lathe_faults.h"
#include "settings/lathe_profile.h"
#include "settings/lathe_store.h"
#include "ui/texts/lathe_editor_texts.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace ui {

class LatheForm;
class MainWindowLink;

// The lathe profiles of the lathes file, to add, duplicate, rename, delete
// and edit; the main window's gears saved as a lathe, and a lathe's gears and
// lead screw put into the main window. Every change is written to the file at
// once; while the form holds edits not yet saved, the list waits for them to
// be saved or undone. A file that cannot be read is reported and left alone.
class LatheEditor : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent`.
    LatheEditor(MainWindowLink& main, QWidget* parent);

    QListWidget* lathes = nullptr; // the profiles by name
    QPushButton* add = nullptr;
    QPushButton* duplicate = nullptr;
    QPushButton* rename = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* fromMain = nullptr;   // the main window's gears as a new lathe
    QPushButton* useInMain = nullptr;  // the form's gears and lead screw into the main window
    QPushButton* importFile = nullptr; // a profile from a JSON file
    QPushButton* exportFile = nullptr; // the chosen profile into a JSON file
    QPushButton* save = nullptr;
    QPushButton* revert = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* fileFault = nullptr; // why the lathes file cannot be used, if so
    LatheForm* form = nullptr;

    // The profiles as the file holds them, by name.
    const std::vector<settings::LatheProfile>& profiles() const { return profiles_; }
    // Reads the file again and shows the named profile (the first without it).
    void reload(const QString& chosen = QString());

    // The form holds edits of a stored profile that are not saved.
    bool holdsUnsavedEdits() const;
    // With edits not saved, shows the editor in front and asks whether to
    // save them, let them go or go on editing; true when it asks, false (and
    // nothing asked) without such edits. Saved or let go, the editor closes
    // and then `closed` runs; a save that fails is said and nothing closes.
    bool askAboutUnsavedEdits(std::function<void()> closed = {});

signals:
    // The lathes file was changed.
    void lathesChanged();

protected:
    // With edits not saved, asks first whether they may go.
    void closeEvent(QCloseEvent* event) override;

private:
    const LatheEditorTexts& texts() const;
    void applyLanguage();
    // The profile chosen in the list, or nullptr.
    const settings::LatheProfile* chosen() const;
    void showChosen();
    void updateButtons();
    // A name that no profile has: `base`, else `base` 2, 3, ...
    QString unusedName(const QString& base) const;

    void addLathe();
    void duplicateLathe();
    void askNewName();
    void renameLathe(const QString& from, const QString& to);
    // Writes `edited` in place of the profile called `from`.
    void changeLathe(const QString& from, const settings::LatheProfile& edited);
    void askRemove();
    void saveMainGears();
    void useChosenInMain();
    void saveChosen();
    // Saves the form's edits: true once saved; else the reason is said.
    bool saveEdits();
    // The answer to the question about edits not saved.
    void answered(QMessageBox::StandardButton answer);
    void askImportFile();
    void askExportFile();
    // A file dialog over the editor, opened without blocking.
    QFileDialog* openFileDialog(const QString& objectName, const QString& title,
                                const QString& path, QFileDialog::AcceptMode mode);

public:
    // Adds the profile of a JSON file; a refused file or name is said in a
    // message and nothing is added.
    void importFrom(const QString& path);
    // Writes the chosen profile as a JSON file; says where, or why not.
    void exportTo(const QString& path);

private:
    // A written change: the list shows `chosen` and the chart hears of it;
    // a refused one is said in a message.
    void written(settings::LatheStoreFault fault, const QString& chosen);
    void showFault(const QString& text);

    MainWindowLink& main_;
    settings::LatheStore store_;
    std::vector<settings::LatheProfile> profiles_;
    settings::LatheStoreFault loadFault_ = settings::LatheStoreFault::None;
    bool edited_ = false;               // the form differs from the chosen profile as stored
    QPointer<QMessageBox> question_;    // about edits not saved, while it is open
    std::function<void()> afterClosed_; // what closes next once the question lets the editor close
};

} // namespace ui
