// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lathe_texts.h"

namespace cli {

std::string ProfileFaultText(const settings::ProfileFault& fault) {
    using settings::ProfileFaultKind;
    const std::string field = "\"" + fault.field.toStdString() + "\"";
    switch (fault.kind) {
    case ProfileFaultKind::None:
        break;
    case ProfileFaultKind::NotJson:
        return "it is not a JSON object";
    case ProfileFaultKind::OtherFormat:
        return field + ": it is not a lathe profile of this program (\"format\": "
                       "\"vortan-lathe\", \"version\": 1)";
    case ProfileFaultKind::NewerVersion:
        return field + ": it was written by a newer version of the program";
    case ProfileFaultKind::MissingField:
        return field + " is missing";
    case ProfileFaultKind::WrongType:
        return field + " has the wrong type";
    case ProfileFaultKind::NotPositive:
        return field + " must be a number above zero";
    case ProfileFaultKind::NotWhole:
        return field + " must be a whole number";
    case ProfileFaultKind::TooLarge:
        return field + " must be at most " + std::to_string(settings::kLargestDialNumber);
    case ProfileFaultKind::UnknownUnit:
        return field + " must be \"mm\" or \"tpi\"";
    case ProfileFaultKind::EmptyName:
        return field + " is empty";
    case ProfileFaultKind::TooManyGears:
        return field + " holds more than 24 gears";
    case ProfileFaultKind::TooManyCombos:
        return field + " holds more than 4 pairs";
    }
    return {};
}

std::string LatheStoreFaultText(settings::LatheStoreFault fault) {
    using settings::LatheStoreFault;
    switch (fault) {
    case LatheStoreFault::None:
        break;
    case LatheStoreFault::NoFolder:
        return "there is no folder for it: HOME is not set";
    case LatheStoreFault::CannotCreate:
        return "it could not be created";
    case LatheStoreFault::NotADatabase:
        return "it is not a database";
    case LatheStoreFault::Damaged:
        return "it is damaged";
    case LatheStoreFault::Foreign:
        return "it holds no lathe profiles of this program";
    case LatheStoreFault::NewerVersion:
        return "it was written by a newer version of the program";
    case LatheStoreFault::NoPermission:
        return "it may not be read or written";
    case LatheStoreFault::Locked:
        return "it is in use by another program";
    case LatheStoreFault::IoFailure:
        return "the system could not read or write it";
    case LatheStoreFault::DiskFull:
        return "the disk is full";
    case LatheStoreFault::NotWritten:
        return "it did not keep what was written";
    case LatheStoreFault::NameTaken:
        return "a profile of that name exists";
    case LatheStoreFault::NoSuchProfile:
        return "no profile has that name";
    case LatheStoreFault::InvalidProfile:
        return "the profile breaks a rule of the file format";
    }
    return {};
}

} // namespace cli
