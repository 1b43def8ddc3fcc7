// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/lathe_editor.h"

#include "files/checked_file.h"
#include "settings/lathe_json.h"
#include "settings/lathe_machine.h"
#include "settings/preferences.h"
#include "toolkit/colours.h"
#include "toolkit/message_box.h"
#include "ui/chart/lathe_choice.h"
#include "ui/chart/lathe_form.h"
#include "ui/chart/write_failure_text.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/lathe_messages.h"
#include "ui/window/main_window_link.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

namespace ui {

LatheEditor::LatheEditor(MainWindowLink& main, QWidget* parent)
    : QWidget(parent, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("LatheEditor"));
    setWindowIcon(main.window().windowIcon());
    toolkit::useProgramPalette(this, toolkit::ButtonFace);

    lathes = new QListWidget(this);
    lathes->setObjectName(QStringLiteral("lathes"));
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    add = button("addLathe");
    duplicate = button("duplicateLathe");
    rename = button("renameLathe");
    remove = button("deleteLathe");
    fromMain = button("saveMainGears");
    useInMain = button("useInMain");
    importFile = button("importLathe");
    exportFile = button("exportLathe");
    save = button("saveLathe");
    revert = button("revertLathe");
    closeButton = button("closeLatheEditor");
    fileFault = new QLabel(this);
    fileFault->setObjectName(QStringLiteral("lathesFileFault"));
    fileFault->setWordWrap(true);
    toolkit::setForeground(fileFault, toolkit::Red);
    fileFault->hide();
    form = new LatheForm(this);

    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {add, duplicate, rename, remove}) {
        listButtons->addWidget(b);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(lathes, 1);
    left->addLayout(listButtons);
    left->addWidget(fromMain);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(importFile);
    fileButtons->addWidget(exportFile);
    fileButtons->addStretch();
    left->addLayout(fileButtons);
    auto* sides = new QHBoxLayout;
    sides->addLayout(left, 2);
    sides->addWidget(form, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(useInMain);
    bottom->addStretch();
    bottom->addWidget(save);
    bottom->addWidget(revert);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileFault);
    layout->addLayout(sides, 1);
    layout->addLayout(bottom);

    connect(lathes, &QListWidget::currentRowChanged, this, &LatheEditor::showChosen);
    connect(form, &LatheForm::edited, this, [this] {
        const settings::LatheProfile* stored = chosen();
        edited_ = stored && (!form->profile() || *form->profile() != *stored);
        updateButtons();
    });
    connect(add, &QPushButton::clicked, this, &LatheEditor::addLathe);
    connect(duplicate, &QPushButton::clicked, this, &LatheEditor::duplicateLathe);
    connect(rename, &QPushButton::clicked, this, &LatheEditor::askNewName);
    connect(remove, &QPushButton::clicked, this, &LatheEditor::askRemove);
    connect(fromMain, &QPushButton::clicked, this, &LatheEditor::saveMainGears);
    connect(useInMain, &QPushButton::clicked, this, &LatheEditor::useChosenInMain);
    connect(importFile, &QPushButton::clicked, this, &LatheEditor::askImportFile);
    connect(exportFile, &QPushButton::clicked, this, &LatheEditor::askExportFile);
    connect(save, &QPushButton::clicked, this, &LatheEditor::saveChosen);
    connect(revert, &QPushButton::clicked, this, &LatheEditor::showChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&main, &MainWindowLink::languageChanged, this, &LatheEditor::applyLanguage);

    applyLanguage();
    reload();
}

void LatheEditor::closeEvent(QCloseEvent* event) {
    if (askAboutUnsavedEdits()) {
        event->ignore(); // closed once the edits are saved or let go
        return;
    }
    QWidget::closeEvent(event);
}

bool LatheEditor::holdsUnsavedEdits() const {
    return edited_ && chosen() != nullptr;
}

bool LatheEditor::askAboutUnsavedEdits(std::function<void()> closed) {
    if (!holdsUnsavedEdits()) {
        return false;
    }
    if (closed) { // the latest closing that waits for the answer
        afterClosed_ = std::move(closed);
    }
    show();
    raise();
    activateWindow();
    if (question_) { // asked already: one question, in front
        question_->raise();
        question_->activateWindow();
        return true;
    }
    question_ = toolkit::ShowMessage(this, QMessageBox::Question, texts().title,
                                     texts().saveQuestion.arg(chosen()->name));
    question_->setObjectName(QStringLiteral("saveQuestion"));
    question_->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    question_->setDefaultButton(QMessageBox::Save);
    // Answered once the box has gone, by a button, Escape or its close box (Cancel).
    QMessageBox* box = question_;
    connect(box, &QDialog::finished, this, [this, box] {
        question_.clear(); // the box itself goes later
        QAbstractButton* clicked = box->clickedButton();
        answered(clicked ? box->standardButton(clicked) : QMessageBox::Cancel);
    });
    return true;
}

void LatheEditor::answered(QMessageBox::StandardButton answer) {
    std::function<void()> then = std::exchange(afterClosed_, nullptr);
    if (answer == QMessageBox::Save) {
        if (!saveEdits()) {
            return; // said; the editor and what waited for it stay open
        }
    } else if (answer == QMessageBox::Discard) {
        showChosen(); // the stored profile back in the form
    } else {
        // Editing goes on, in front.
        raise();
        activateWindow();
        return;
    }
    close();
    if (then) {
        then();
    }
}

const LatheEditorTexts& LatheEditor::texts() const {
    return LatheEditorTextsFor(main_.language());
}

void LatheEditor::applyLanguage() {
    const LatheEditorTexts& t = texts();
    setWindowTitle(t.title);
    add->setText(t.add);
    duplicate->setText(t.duplicate);
    rename->setText(t.rename);
    remove->setText(t.remove);
    fromMain->setText(t.fromMain);
    useInMain->setText(t.useInMain);
    importFile->setText(t.importProfile);
    exportFile->setText(t.exportProfile);
    save->setText(t.save);
    revert->setText(t.revert);
    closeButton->setText(t.close);
    if (loadFault_ != settings::LatheStoreFault::None) {
        fileFault->setText(LatheStoreFaultMessage(main_.language(), loadFault_));
    }
    form->applyTexts(t, ChartTextsFor(main_.language()));
}

void LatheEditor::reload(const QString& chosenName) {
    const settings::LatheListing listing = store_.load();
    loadFault_ = listing.fault;
    profiles_ = listing.profiles;
    if (loadFault_ != settings::LatheStoreFault::None) {
        fileFault->setText(LatheStoreFaultMessage(main_.language(), loadFault_));
        fileFault->show();
    } else {
        fileFault->clear();
        fileFault->hide();
    }
    {
        const QSignalBlocker quiet(lathes);
        lathes->clear();
        int row = profiles_.empty() ? -1 : 0;
        for (std::size_t i = 0; i < profiles_.size(); ++i) {
            lathes->addItem(profiles_[i].name);
            if (profiles_[i].name == chosenName) {
                row = static_cast<int>(i);
            }
        }
        lathes->setCurrentRow(row);
    }
    showChosen();
}

const settings::LatheProfile* LatheEditor::chosen() const {
    const int row = lathes->currentRow();
    if (row < 0 || row >= static_cast<int>(profiles_.size())) {
        return nullptr;
    }
    return &profiles_[static_cast<std::size_t>(row)];
}

void LatheEditor::showChosen() {
    const settings::LatheProfile* profile = chosen();
    QStringList others;
    for (const settings::LatheProfile& p : profiles_) {
        if (!profile || p.name != profile->name) {
            others << p.name;
        }
    }
    edited_ = false;
    form->setEnabled(profile != nullptr);
    form->setTakenNames(others);
    form->showProfile(profile ? *profile : settings::LatheProfile{});
    updateButtons();
}

void LatheEditor::updateButtons() {
    const bool fileUsable = loadFault_ == settings::LatheStoreFault::None;
    const bool listFree = fileUsable && !edited_;
    const bool one = chosen() != nullptr;
    lathes->setEnabled(!edited_);
    add->setEnabled(listFree);
    fromMain->setEnabled(listFree);
    duplicate->setEnabled(listFree && one);
    rename->setEnabled(listFree && one);
    remove->setEnabled(listFree && one);
    importFile->setEnabled(listFree);
    exportFile->setEnabled(!edited_ && one);
    save->setEnabled(fileUsable && edited_ && form->profile().has_value());
    revert->setEnabled(edited_);
    useInMain->setEnabled(one && form->profile().has_value());
}

QString LatheEditor::unusedName(const QString& base) const {
    const auto taken = [this](const QString& name) {
        return std::any_of(profiles_.begin(), profiles_.end(),
                           [&name](const settings::LatheProfile& p) { return p.name == name; });
    };
    QString name = base;
    for (int n = 2; taken(name); ++n) {
        name = base + u' ' + QString::number(n);
    }
    return name;
}

void LatheEditor::addLathe() {
    settings::LatheProfile profile;
    profile.name = unusedName(texts().newName);
    written(store_.add(profile), profile.name);
}

void LatheEditor::duplicateLathe() {
    const settings::LatheProfile* original = chosen();
    if (!original) {
        return;
    }
    settings::LatheProfile copy = *original;
    copy.name = unusedName(texts().copyName.arg(original->name));
    written(store_.add(copy), copy.name);
}

void LatheEditor::askNewName() {
    const settings::LatheProfile* profile = chosen();
    if (!profile) {
        return;
    }
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("renameDialog"));
    dialog->setPalette(toolkit::programPalette());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(texts().title);
    dialog->setLabelText(texts().newNameLabel);
    dialog->setTextValue(profile->name);
    const QString from = profile->name;
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, from](const QString& to) { renameLathe(from, to.trimmed()); });
    dialog->open();
}

void LatheEditor::renameLathe(const QString& from, const QString& to) {
    const LatheEditorTexts& t = texts();
    const settings::LatheProfile* stored = chosen();
    if (to == from || !stored || stored->name != from) {
        return;
    }
    if (to.isEmpty()) {
        showFault(t.needsName.arg(t.name));
        return;
    }
    settings::LatheProfile renamed = *stored;
    renamed.name = to;
    changeLathe(from, renamed);
}

void LatheEditor::changeLathe(const QString& from, const settings::LatheProfile& edited) {
    const settings::LatheStoreFault fault = store_.change(from, edited);
    if (fault == settings::LatheStoreFault::None && edited.name != from) {
        // The chart's remembered lathe keeps up with its new name.
        settings::Preferences preferences;
        if (preferences.value(settings::preference::ChartLathe, QString()).toString() == from) {
            preferences.setValue(settings::preference::ChartLathe, edited.name);
        }
    }
    written(fault, edited.name);
}

void LatheEditor::askRemove() {
    const settings::LatheProfile* profile = chosen();
    if (!profile) {
        return;
    }
    const QString name = profile->name;
    QMessageBox* box = toolkit::ShowMessage(this, QMessageBox::Question, texts().title,
                                            texts().deleteQuestion.arg(name));
    box->setObjectName(QStringLiteral("deleteQuestion"));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, name](QAbstractButton* clicked) {
        if (box->standardButton(clicked) == QMessageBox::Yes) {
            written(store_.remove(name), QString());
        }
    });
}

void LatheEditor::saveMainGears() {
    const calc::Outcome<calc::GearTable> gears = main_.readGears();
    const calc::Outcome<calc::LeadScrew> lead = main_.readLeadScrew();
    if (!gears || !lead) {
        showFault(ErrorKindText(!gears ? gears.error() : lead.error(), main_.language()));
        return;
    }
    settings::LatheProfile profile;
    profile.name = unusedName(MainWindowGearsText(main_.language()));
    settings::SetProfileGears(profile, *gears);
    profile.leadScrew = settings::ProfileLeadScrewOf(*lead);
    written(store_.add(profile), profile.name);
}

void LatheEditor::useChosenInMain() {
    const std::optional<settings::LatheProfile>& profile = form->profile();
    if (!profile) {
        return;
    }
    main_.fillMachine(settings::GearTableOf(*profile), settings::LeadScrewOf(profile->leadScrew));
}

void LatheEditor::saveChosen() {
    const settings::LatheProfile* stored = chosen();
    const std::optional<settings::LatheProfile>& edited = form->profile();
    if (stored && edited) {
        changeLathe(stored->name, *edited);
    }
}

bool LatheEditor::saveEdits() {
    if (!form->profile()) {
        showFault(form->fault->text()); // the first field that cannot be saved
        return false;
    }
    saveChosen();
    return !edited_; // a refused change is said, and the edits stay
}

QFileDialog* LatheEditor::openFileDialog(const QString& objectName, const QString& title,
                                         const QString& path, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(this, title, path, texts().jsonFilter);
    dialog->setObjectName(objectName);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("json"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void LatheEditor::askImportFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog* dialog = openFileDialog(QStringLiteral("importDialog"), texts().importTitle,
                                         folder, QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, &LatheEditor::importFrom);
}

void LatheEditor::askExportFile() {
    const settings::LatheProfile* profile = chosen();
    if (!profile) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The lathe's name, without what a file name cannot hold.
    QString name = profile->name;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    QFileDialog* dialog = openFileDialog(QStringLiteral("exportDialog"), texts().exportTitle,
                                         QDir(folder).filePath(name + QStringLiteral(".json")),
                                         QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, &LatheEditor::exportTo);
}

void LatheEditor::importFrom(const QString& path) {
    const LatheEditorTexts& t = texts();
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // A profile is a few hundred bytes: anything far larger is not one.
    constexpr qint64 LargestProfileFile = 1 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestProfileFile) {
        showFault(t.notRead.arg(shown));
        return;
    }
    const QByteArray json = file.read(LargestProfileFile + 1);
    if (file.error() != QFileDevice::NoError || json.size() > LargestProfileFile) {
        showFault(t.notRead.arg(shown));
        return;
    }
    const settings::ProfileReading reading = settings::readProfileJson(json);
    if (reading.fault.failed()) {
        showFault(ProfileFaultMessage(main_.language(), reading.fault));
        return;
    }
    const settings::LatheStoreFault fault = store_.add(reading.profile);
    if (fault != settings::LatheStoreFault::None) {
        showFault(LatheStoreFaultMessage(main_.language(), fault));
        return;
    }
    written(fault, reading.profile.name);
    toolkit::ShowMessage(this, QMessageBox::Information, t.title,
                         t.imported.arg(reading.profile.name));
}

void LatheEditor::exportTo(const QString& path) {
    const settings::LatheProfile* profile = chosen();
    if (!profile) {
        return;
    }
    const LatheEditorTexts& t = texts();
    const QString shown = QDir::toNativeSeparators(path);
    const files::WriteResult saved = files::ReplaceFile(path, settings::writeProfileJson(*profile));
    if (saved.failed()) {
        showFault(t.notWritten.arg(
            shown, WriteFailureText(ChartTextsFor(main_.language()), saved.failure)));
        return;
    }
    toolkit::ShowMessage(this, QMessageBox::Information, t.title, t.exported.arg(shown));
}

void LatheEditor::written(settings::LatheStoreFault fault, const QString& chosenName) {
    if (fault != settings::LatheStoreFault::None) {
        showFault(LatheStoreFaultMessage(main_.language(), fault));
        return;
    }
    reload(chosenName);
    emit lathesChanged();
}

void LatheEditor::showFault(const QString& text) {
    toolkit::ShowMessage(this, QMessageBox::Warning, texts().title, text);
}

} // namespace ui
