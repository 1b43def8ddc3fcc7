// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lathe_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <charconv>
#include <cmath>

namespace settings {
namespace {

constexpr const char* kFormatName = "vortan-lathe";

// Thrown inside the reading only, to stop at the first fault.
struct Refusal {
    ProfileFault fault;
};

[[noreturn]] void refuse(ProfileFaultKind kind, const QString& field) {
    throw Refusal{{kind, field}};
}

QString fieldName(const QString& parent, const char* key) {
    return parent.isEmpty() ? QLatin1String(key) : parent + QLatin1Char('.') + QLatin1String(key);
}

QString itemName(const QString& list, qsizetype index) {
    return list + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QJsonValue member(const QJsonObject& object, const QString& parent, const char* key) {
    const auto found = object.constFind(QLatin1String(key));
    if (found == object.constEnd()) {
        refuse(ProfileFaultKind::MissingField, fieldName(parent, key));
    }
    return *found;
}

double number(const QJsonValue& value, const QString& field) {
    if (!value.isDouble()) {
        refuse(ProfileFaultKind::WrongType, field);
    }
    return value.toDouble();
}

double positive(const QJsonValue& value, const QString& field) {
    const double x = number(value, field);
    if (!(std::isfinite(x) && x > 0)) {
        refuse(ProfileFaultKind::NotPositive, field);
    }
    return x;
}

int positiveWhole(const QJsonValue& value, const QString& field) {
    const double x = positive(value, field);
    if (x != std::floor(x)) {
        refuse(ProfileFaultKind::NotWhole, field);
    }
    if (x > kLargestDialNumber) {
        refuse(ProfileFaultKind::TooLarge, field);
    }
    return static_cast<int>(x);
}

std::optional<double> optionalPositive(const QJsonValue& value, const QString& field) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return positive(value, field);
}

QJsonObject object(const QJsonValue& value, const QString& field) {
    if (!value.isObject()) {
        refuse(ProfileFaultKind::WrongType, field);
    }
    return value.toObject();
}

QJsonArray array(const QJsonValue& value, const QString& field) {
    if (!value.isArray()) {
        refuse(ProfileFaultKind::WrongType, field);
    }
    return value.toArray();
}

ProfileLeadScrew leadScrewOf(const QJsonObject& file) {
    const QString field = QStringLiteral("lead_screw");
    const QJsonObject screw = object(member(file, {}, "lead_screw"), field);
    ProfileLeadScrew lead;
    lead.pitch = positive(member(screw, field, "pitch"), fieldName(field, "pitch"));
    const QJsonValue unit = member(screw, field, "unit");
    if (!unit.isString()) {
        refuse(ProfileFaultKind::WrongType, fieldName(field, "unit"));
    }
    if (unit.toString() == QLatin1String("mm")) {
        lead.unit = ProfileLeadScrew::Unit::Millimetres;
    } else if (unit.toString() == QLatin1String("tpi")) {
        lead.unit = ProfileLeadScrew::Unit::ThreadsPerInch;
    } else {
        refuse(ProfileFaultKind::UnknownUnit, fieldName(field, "unit"));
    }
    return lead;
}

std::vector<double> gearsOf(const QJsonObject& file) {
    const QString field = QStringLiteral("gears");
    const QJsonArray list = array(member(file, {}, "gears"), field);
    if (list.size() > kProfileSingleGears) {
        refuse(ProfileFaultKind::TooManyGears, field);
    }
    std::vector<double> gears;
    for (qsizetype i = 0; i < list.size(); ++i) {
        gears.push_back(positive(list.at(i), itemName(field, i)));
    }
    return gears;
}

std::vector<std::array<double, 2>> combosOf(const QJsonObject& file) {
    const QString field = QStringLiteral("combos");
    const QJsonArray list = array(member(file, {}, "combos"), field);
    if (list.size() > kProfileComboPairs) {
        refuse(ProfileFaultKind::TooManyCombos, field);
    }
    std::vector<std::array<double, 2>> combos;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString pairField = itemName(field, i);
        const QJsonArray pair = array(list.at(i), pairField);
        if (pair.size() != 2) {
            refuse(ProfileFaultKind::WrongType, pairField);
        }
        combos.push_back({positive(pair.at(0), itemName(pairField, 0)),
                          positive(pair.at(1), itemName(pairField, 1))});
    }
    return combos;
}

std::optional<ProfileDial> dialOf(const QJsonObject& file) {
    const QString field = QStringLiteral("dial");
    const QJsonValue value = member(file, {}, "dial");
    if (value.isNull()) {
        return std::nullopt;
    }
    const QJsonObject dial = object(value, field);
    ProfileDial read;
    read.teeth = positiveWhole(member(dial, field, "teeth"), fieldName(field, "teeth"));
    read.lines = positiveWhole(member(dial, field, "lines"), fieldName(field, "lines"));
    return read;
}

ProfileGeometry geometryOf(const QJsonObject& file) {
    const QString field = QStringLiteral("geometry");
    const QJsonObject g = object(member(file, {}, "geometry"), field);
    const auto required = [&](const char* key) {
        return positive(member(g, field, key), fieldName(field, key));
    };
    const auto optional = [&](const char* key) {
        return optionalPositive(member(g, field, key), fieldName(field, key));
    };
    ProfileGeometry geometry;
    geometry.module = required("module");
    geometry.axisDistance = required("axis_distance");
    geometry.shortestCentres = required("shortest_centres");
    geometry.shaftClearance = required("shaft_clearance");
    geometry.longestCentres = optional("longest_centres");
    geometry.largestDiameter = optional("largest_diameter");
    return geometry;
}

void checkHeader(const QJsonObject& file) {
    const QJsonValue format = member(file, {}, "format");
    if (!format.isString()) {
        refuse(ProfileFaultKind::WrongType, QStringLiteral("format"));
    }
    if (format.toString() != QLatin1String(kFormatName)) {
        refuse(ProfileFaultKind::OtherFormat, QStringLiteral("format"));
    }
    const QString versionField = QStringLiteral("version");
    const double version = number(member(file, {}, "version"), versionField);
    if (version > kProfileFormatVersion) {
        refuse(ProfileFaultKind::NewerVersion, versionField);
    }
    if (version != kProfileFormatVersion) {
        refuse(ProfileFaultKind::OtherFormat, versionField); // no version before the first
    }
}

QString nameOf(const QJsonObject& file) {
    const QJsonValue name = member(file, {}, "name");
    if (!name.isString()) {
        refuse(ProfileFaultKind::WrongType, QStringLiteral("name"));
    }
    if (!name.toString().isValidUtf16()) {
        refuse(ProfileFaultKind::WrongType, QStringLiteral("name")); // a lone surrogate
    }
    if (name.toString().trimmed().isEmpty()) {
        refuse(ProfileFaultKind::EmptyName, QStringLiteral("name"));
    }
    return name.toString();
}

// --- writing -------------------------------------------------------------

QByteArray numberText(double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QByteArray optionalNumberText(const std::optional<double>& x) {
    return x ? numberText(*x) : QByteArrayLiteral("null");
}

QByteArray stringText(const QString& text) {
    // QJsonDocument escapes a lone string as JSON does; take it out of its list.
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

} // namespace

ProfileReading readProfileJson(const QByteArray& json) {
    ProfileReading reading;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        reading.fault = {ProfileFaultKind::NotJson, {}};
        return reading;
    }
    const QJsonObject file = document.object();
    try {
        checkHeader(file);
        LatheProfile profile;
        profile.name = nameOf(file);
        profile.leadScrew = leadScrewOf(file);
        profile.gears = gearsOf(file);
        profile.combos = combosOf(file);
        profile.dial = dialOf(file);
        profile.geometry = geometryOf(file);
        if (const ProfileFault fault = checkProfile(profile); fault.failed()) {
            reading.fault = fault;
        } else {
            reading.profile = std::move(profile);
        }
    } catch (const Refusal& refusal) {
        reading.fault = refusal.fault;
    }
    return reading;
}

QByteArray writeProfileJson(const LatheProfile& p) {
    QByteArray out;
    out += "{\n  \"format\": \"";
    out += kFormatName;
    out += "\",\n  \"version\": " + QByteArray::number(kProfileFormatVersion) + ",\n";
    out += "  \"name\": " + stringText(p.name) + ",\n";
    out += "  \"lead_screw\": {\"pitch\": " + numberText(p.leadScrew.pitch) + ", \"unit\": ";
    out += p.leadScrew.unit == ProfileLeadScrew::Unit::Millimetres ? "\"mm\"" : "\"tpi\"";
    out += "},\n  \"gears\": [";
    for (std::size_t i = 0; i < p.gears.size(); ++i) {
        out += (i ? ", " : "") + numberText(p.gears[i]);
    }
    out += "],\n  \"combos\": [";
    for (std::size_t i = 0; i < p.combos.size(); ++i) {
        out += (i ? ", [" : "[") + numberText(p.combos[i][0]) + ", " + numberText(p.combos[i][1]) +
               "]";
    }
    out += "],\n  \"dial\": ";
    if (p.dial) {
        out += "{\"teeth\": " + QByteArray::number(p.dial->teeth) +
               ", \"lines\": " + QByteArray::number(p.dial->lines) + "}";
    } else {
        out += "null";
    }
    const ProfileGeometry& g = p.geometry;
    out += ",\n  \"geometry\": {\"module\": " + numberText(g.module) +
           ", \"axis_distance\": " + numberText(g.axisDistance) +
           ", \"shortest_centres\": " + numberText(g.shortestCentres) +
           ", \"shaft_clearance\": " + numberText(g.shaftClearance) +
           ", \"longest_centres\": " + optionalNumberText(g.longestCentres) +
           ", \"largest_diameter\": " + optionalNumberText(g.largestDiameter) + "}\n}\n";
    return out;
}

ProfileFault checkProfile(const LatheProfile& p) {
    const auto isPositive = [](double x) { return std::isfinite(x) && x > 0; };
    const auto fault = [](ProfileFaultKind kind, QString field) {
        return ProfileFault{kind, std::move(field)};
    };
    if (!p.name.isValidUtf16()) {
        return fault(ProfileFaultKind::WrongType, QStringLiteral("name"));
    }
    if (p.name.trimmed().isEmpty()) {
        return fault(ProfileFaultKind::EmptyName, QStringLiteral("name"));
    }
    if (!isPositive(p.leadScrew.pitch)) {
        return fault(ProfileFaultKind::NotPositive, QStringLiteral("lead_screw.pitch"));
    }
    if (p.gears.size() > std::size_t{kProfileSingleGears}) {
        return fault(ProfileFaultKind::TooManyGears, QStringLiteral("gears"));
    }
    for (std::size_t i = 0; i < p.gears.size(); ++i) {
        if (!isPositive(p.gears[i])) {
            return fault(ProfileFaultKind::NotPositive,
                         itemName(QStringLiteral("gears"), qsizetype(i)));
        }
    }
    if (p.combos.size() > std::size_t{kProfileComboPairs}) {
        return fault(ProfileFaultKind::TooManyCombos, QStringLiteral("combos"));
    }
    for (std::size_t i = 0; i < p.combos.size(); ++i) {
        for (qsizetype j = 0; j < 2; ++j) {
            if (!isPositive(p.combos[i][std::size_t(j)])) {
                return fault(ProfileFaultKind::NotPositive,
                             itemName(itemName(QStringLiteral("combos"), qsizetype(i)), j));
            }
        }
    }
    if (p.dial) {
        const std::pair<const char*, int> counts[] = {{"dial.teeth", p.dial->teeth},
                                                      {"dial.lines", p.dial->lines}};
        for (const auto& [field, count] : counts) {
            if (count <= 0) {
                return fault(ProfileFaultKind::NotPositive, QLatin1String(field));
            }
            if (count > kLargestDialNumber) {
                return fault(ProfileFaultKind::TooLarge, QLatin1String(field));
            }
        }
    }
    const ProfileGeometry& g = p.geometry;
    const std::pair<const char*, std::optional<double>> lengths[] = {
        {"geometry.module", g.module},
        {"geometry.axis_distance", g.axisDistance},
        {"geometry.shortest_centres", g.shortestCentres},
        {"geometry.shaft_clearance", g.shaftClearance},
        {"geometry.longest_centres", g.longestCentres},
        {"geometry.largest_diameter", g.largestDiameter},
    };
    for (const auto& [field, value] : lengths) {
        if (value && !isPositive(*value)) {
            return fault(ProfileFaultKind::NotPositive, QLatin1String(field));
        }
    }
    // The lengths are compared in tooth units, 2 x / m and Dmax / m: each
    // must be a number that a double holds.
    for (std::size_t i = 1; i < std::size(lengths); ++i) {
        const auto& [field, value] = lengths[i];
        if (!value) {
            continue;
        }
        const bool diameter = i == std::size(lengths) - 1;
        const double teeth = diameter ? *value / g.module : (2 * *value) / g.module;
        if (!std::isfinite(teeth)) {
            return fault(ProfileFaultKind::NotPositive, QLatin1String(field));
        }
    }
    return {};
}

} // namespace settings
