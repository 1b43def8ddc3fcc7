// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace settings {

void PrintTo(SettingsErrorKind kind, std::ostream* out) {
    static constexpr const char* kNames[] = {
        "None",        "NoFolder",     "CannotCreate", "NotADatabase", "Damaged",
        "WrongSchema", "NewerVersion", "NoPermission", "ReadOnly",     "FolderReadOnly",
        "Locked",      "IoFailure",    "DiskFull",     "NotWritten"};
    *out << kNames[static_cast<int>(kind)];
}

void PrintTo(LoadOutcome outcome, std::ostream* out) {
    static constexpr const char* kNames[] = {"Loaded", "Created", "EmptyTable", "ReadOnly",
                                             "Unavailable"};
    *out << kNames[static_cast<int>(outcome)];
}

} // namespace settings

namespace settings_test {

using settings::kRecordFields;

namespace {

// The texts of a first start, in the order of the record: the gear list,
// the two lead screws and the three codes.
constexpr const char* kInitialTexts[settings::kFieldCount] = {
    "30", "35", "40", "45", "50", "55", "60",  "65", "70", "75", "80", "120", "127",
    "0",  "0",  "0",  "0",  "0",  "0",  "0",   "0",  "0",  "0",  "0",  "0",   "0",
    "0",  "0",  "0",  "0",  "0",  "0",  "1.5", "10", "1",  "1",  "1"};

bool isLabel(const settings::RecordField& field) {
    const std::string name = field.name;
    return name == "FMI" || name == "LST" || name == "Langue";
}

} // namespace

Record initialRecord() {
    Record record;
    for (std::size_t i = 0; i < settings::kFieldCount; ++i) {
        record[i] = QString::fromLatin1(kInitialTexts[i]);
    }
    return record;
}

BoundControls::BoundControls() : window_(std::make_unique<QWidget>()) {
    const Record initial = initialRecord();
    for (std::size_t i = 0; i < settings::kFieldCount; ++i) {
        const settings::RecordField& field = kRecordFields[i];
        QWidget* control = nullptr;
        if (isLabel(field)) {
            control = new QLabel(initial[i], window_.get());
        } else {
            control = new QLineEdit(initial[i], window_.get());
        }
        controls_[field.name] = control;
    }
}

std::vector<settings::Binding> BoundControls::bindings() {
    std::vector<settings::Binding> result;
    for (const settings::RecordField& field : kRecordFields) {
        if (auto* label = qobject_cast<QLabel*>(controls_.at(field.name))) {
            result.push_back({field.name, [label] { return label->text(); },
                              [label](const QString& text) { label->setText(text); }});
        } else {
            auto* box = qobject_cast<QLineEdit*>(controls_.at(field.name));
            result.push_back({field.name, [box] { return box->text(); },
                              [box](const QString& text) { box->setText(text); }});
        }
    }
    return result;
}

QLineEdit* BoundControls::box(const char* field) const {
    return qobject_cast<QLineEdit*>(controls_.at(field));
}

QLabel* BoundControls::label(const char* field) const {
    return qobject_cast<QLabel*>(controls_.at(field));
}

QString BoundControls::text(const char* field) const {
    if (QLabel* l = label(field)) {
        return l->text();
    }
    return box(field)->text();
}

void BoundControls::type(const char* field, const QString& text) {
    QLineEdit* target = box(field);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(target, ch.toLatin1());
        } else { // a key of a national keyboard layout
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void BoundControls::setCaption(const char* field, const QString& caption) {
    label(field)->setText(caption);
}

bool BoundControls::showInitialTexts() const {
    const Record initial = initialRecord();
    for (std::size_t i = 0; i < settings::kFieldCount; ++i) {
        if (text(kRecordFields[i].name) != initial[i]) {
            return false;
        }
    }
    return true;
}

OtherConnection::OtherConnection(const QString& path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db_);
}

OtherConnection::~OtherConnection() {
    sqlite3_close_v2(db_);
}

void OtherConnection::exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

void OtherConnection::setField(const char* field, const QString& value) {
    ASSERT_TRUE(settings::fieldIndex(field).has_value()) << field;
    const QByteArray sql = QByteArray("UPDATE Vortan SET \"") + field +
                           "\" = ?1 WHERE rowid = (SELECT min(rowid) FROM Vortan)";
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
}

QString OtherConnection::field(const char* field) {
    EXPECT_TRUE(settings::fieldIndex(field).has_value()) << field;
    const QByteArray sql =
        QByteArray("SELECT \"") + field + "\" FROM Vortan ORDER BY rowid LIMIT 1";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db_);
        return {};
    }
    QString value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                  sqlite3_column_bytes(statement, 0));
    } else {
        ADD_FAILURE() << "no record: " << sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return value;
}

int OtherConnection::recordCount() {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, "SELECT count(*) FROM Vortan", -1, &statement, nullptr),
              SQLITE_OK);
    int count = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return count;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void SettingsTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
}

void SettingsTest::makeSettingsFile() const {
    const settings::LoadResult made = store().load(initialRecord());
    ASSERT_EQ(made.outcome, settings::LoadOutcome::Created);
}

settings::SettingsStore SettingsTest::store(int waitMs) const {
    return settings::SettingsStore(path(), std::chrono::milliseconds(waitMs));
}

std::unique_ptr<settings::RecordSource> SettingsTest::source(BoundControls& controls,
                                                             int waitMs) const {
    return std::make_unique<settings::RecordSource>(controls.bindings(), store(waitMs));
}

QStringList SettingsTest::folderEntries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace settings_test
