// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stored_settings.h"

#include "calc/lenient_reading.h"
#include "cli/run_stopped.h"
#include "settings/locale_reading.h"
#include "settings/stored_record_reader.h"

namespace cli {
namespace {

QString field(const settings::Record& record, std::string_view name) {
    return record[*settings::fieldIndex(name)];
}

double readLenient(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return ValueOrStop(calc::ReadLenient(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

// What was found, in the command line's English.
const char* problemText(settings::SettingsErrorKind kind) {
    switch (kind) {
    case settings::SettingsErrorKind::NotADatabase:
        return "it is not a settings database";
    case settings::SettingsErrorKind::Damaged:
        return "it is damaged";
    case settings::SettingsErrorKind::WrongSchema:
        return "it holds no settings table of this program";
    case settings::SettingsErrorKind::NewerVersion:
        return "it was written by a newer version of the program";
    case settings::SettingsErrorKind::NoPermission:
        return "it may not be read";
    case settings::SettingsErrorKind::Locked:
        return "it is in use by another program";
    default:
        return "the system could not read it";
    }
}

} // namespace

settings::Record LoadStoredRecord(const SettingsSource& source) {
    settings::StoredRecord stored = settings::readStoredRecord(source.path);
    switch (stored.state) {
    case settings::StoredRecordState::Read:
        return stored.record;
    case settings::StoredRecordState::NoFile:
    case settings::StoredRecordState::NoRecord:
        return source.initial;
    case settings::StoredRecordState::Unavailable:
        break;
    }
    throw SettingsUnavailable(source.path.toStdString() + ": " + problemText(stored.problem));
}

calc::GearTable StoredGearTable(const settings::Record& record) {
    calc::GearTable gears{};
    for (std::size_t i = 0; i < gears.size(); ++i) {
        gears[i] = readLenient(record[i]); // the gear fields come first, in slot order
    }
    return gears;
}

LeadScrew StoredLeadScrew(const settings::Record& record) {
    // The window's restore and its calculate button read the codes and the
    // millimetres so: the same functions, the same locale.
    const std::optional<double> code = settings::ReadStrict(field(record, "LST"));
    if (code == 2) {
        return {LeadScrew::Kind::SixteenTpi, 16};
    }
    if (code == 3) {
        return {LeadScrew::Kind::ThreadsPerInch, readLenient(field(record, "tpi"))};
    }
    const std::optional<double> mm = settings::ReadStoredMillimetres(field(record, "dbmm"));
    if (!mm) {
        throw RunStopped{calc::ErrorKind::TypeMismatch};
    }
    return {LeadScrew::Kind::Millimetres, *mm};
}

} // namespace cli
