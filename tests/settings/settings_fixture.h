// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the settings tests: a folder of its own per test, a set of
// real widgets bound to the record as the window binds its controls, and a
// direct SQLite connection that plays "another program" on the same file.
#include "settings/record_fields.h"
#include "settings/record_source.h"
#include "settings/settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace settings {
// Readable kinds in failure messages.
void PrintTo(SettingsErrorKind kind, std::ostream* out);
void PrintTo(LoadOutcome outcome, std::ostream* out);
} // namespace settings

namespace settings_test {

using settings::Record;

// How long the stores of the tests that meet a lock wait for it: long
// enough for a free file, short enough to keep the tests quick.
inline constexpr std::chrono::milliseconds kShortWait{200};

// The record of initial texts, as a first start of the window writes it.
Record initialRecord();

// Text boxes for the gear list and the two lead screws, and labels for the
// three codes, filled with the initial texts.
class BoundControls {
public:
    BoundControls();

    std::vector<settings::Binding> bindings();

    QLineEdit* box(const char* field) const;
    QLabel* label(const char* field) const;
    // The text or caption of the control bound to field.
    QString text(const char* field) const;
    // Replaces the text of a box as the user does: select all, type.
    void type(const char* field, const QString& text);
    // Writes a code the way the program's handlers do.
    void setCaption(const char* field, const QString& caption);
    // Every control still shows its initial text.
    bool showInitialTexts() const;

private:
    std::unique_ptr<QWidget> window_;
    std::map<std::string, QWidget*> controls_;
};

// A connection of "another program" to the settings file.
class OtherConnection {
public:
    explicit OtherConnection(const QString& path);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs fixed SQL; fails the test on error.
    void exec(const char* sql);
    // Sets one field of the first record.
    void setField(const char* field, const QString& value);
    // The text of one field of the first record.
    QString field(const char* field);
    int recordCount();

private:
    sqlite3* db_ = nullptr;
};

QByteArray fileBytes(const QString& path);

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    QString path() const { return dir_.filePath("Agearset.db"); }
    // A valid settings file holding the initial record.
    void makeSettingsFile() const;
    // A store on the test file that gives up on a lock after waitMs.
    settings::SettingsStore store(int waitMs = 2000) const;
    // A record source on the test file bound to controls.
    std::unique_ptr<settings::RecordSource> source(BoundControls& controls,
                                                   int waitMs = 2000) const;
    // The names of the files in the test folder.
    QStringList folderEntries() const;

    QTemporaryDir dir_;
};

} // namespace settings_test
