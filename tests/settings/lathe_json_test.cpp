// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lathe_json.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace settings {
void PrintTo(ProfileFaultKind kind, std::ostream* out) {
    *out << "kind " << static_cast<int>(kind);
}
void PrintTo(const ProfileFault& fault, std::ostream* out) {
    *out << "kind " << static_cast<int>(fault.kind) << " at \"" << fault.field.toStdString()
         << "\"";
}
} // namespace settings

namespace {

using settings::ProfileFault;
using settings::ProfileFaultKind;

QByteArray fileText(const char* name) {
    QFile file(QStringLiteral(LATHE_FILES_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QJsonObject validObject() {
    return QJsonDocument::fromJson(fileText("compact-mm.json")).object();
}

TEST(LatheJson, ReadsEveryField) {
    const settings::ProfileReading reading = settings::readProfileJson(fileText("inch-banjo.json"));
    ASSERT_FALSE(reading.fault.failed());
    const settings::LatheProfile& p = reading.profile;
    EXPECT_EQ(p.name, QStringLiteral("Inch lathe, long banjo"));
    EXPECT_EQ(p.leadScrew.pitch, 8.0);
    EXPECT_EQ(p.leadScrew.unit, settings::ProfileLeadScrew::Unit::ThreadsPerInch);
    EXPECT_EQ(p.gears.size(), 17u);
    EXPECT_EQ(p.gears.back(), 127.0);
    EXPECT_TRUE(p.combos.empty());
    EXPECT_FALSE(p.dial);
    EXPECT_EQ(p.geometry.module, 1.25);
    EXPECT_EQ(p.geometry.axisDistance, 95.0);
    EXPECT_EQ(p.geometry.shortestCentres, 40.0);
    EXPECT_EQ(p.geometry.shaftClearance, 11.5);
    EXPECT_EQ(p.geometry.longestCentres, 75.0);
    EXPECT_EQ(p.geometry.largestDiameter, 130.0);

    const settings::ProfileReading compact = settings::readProfileJson(fileText("compact-mm.json"));
    ASSERT_FALSE(compact.fault.failed());
    ASSERT_TRUE(compact.profile.dial);
    EXPECT_EQ(compact.profile.dial->teeth, 16);
    EXPECT_EQ(compact.profile.dial->lines, 8);
    ASSERT_EQ(compact.profile.combos.size(), 2u);
    EXPECT_EQ(compact.profile.combos[1][1], 60.0);
    EXPECT_FALSE(compact.profile.geometry.longestCentres);
}

TEST(LatheJson, WrittenFileReadsBackTheSameProfile) {
    for (const char* name : {"compact-mm.json", "inch-banjo.json", "full-set.json"}) {
        const settings::ProfileReading first = settings::readProfileJson(fileText(name));
        ASSERT_FALSE(first.fault.failed()) << name;
        const QByteArray written = settings::writeProfileJson(first.profile);
        const settings::ProfileReading again = settings::readProfileJson(written);
        ASSERT_FALSE(again.fault.failed()) << written.constData();
        EXPECT_EQ(again.profile, first.profile) << name;
    }
    settings::LatheProfile odd;
    odd.name = QStringLiteral("tab\there \"quoted\" \\ \u00fcber");
    odd.leadScrew.pitch = 0.1 + 0.2; // 0.30000000000000004 back, not 0.3
    odd.gears = {1e300, 5e-324, 20};
    odd.geometry.largestDiameter = 96.5;
    const settings::ProfileReading back =
        settings::readProfileJson(settings::writeProfileJson(odd));
    ASSERT_FALSE(back.fault.failed());
    EXPECT_EQ(back.profile, odd);
}

TEST(LatheJson, TheIssuesFieldOrder) {
    const QByteArray text = settings::writeProfileJson(settings::LatheProfile{
        QStringLiteral("x"), {}, {20, 40}, {{{20, 40}}}, settings::ProfileDial{16, 8}, {}});
    EXPECT_EQ(text, QByteArray("{\n"
                               "  \"format\": \"vortan-lathe\",\n"
                               "  \"version\": 1,\n"
                               "  \"name\": \"x\",\n"
                               "  \"lead_screw\": {\"pitch\": 1.5, \"unit\": \"mm\"},\n"
                               "  \"gears\": [20, 40],\n"
                               "  \"combos\": [[20, 40]],\n"
                               "  \"dial\": {\"teeth\": 16, \"lines\": 8},\n"
                               "  \"geometry\": {\"module\": 1, \"axis_distance\": 70, "
                               "\"shortest_centres\": 34.5, \"shaft_clearance\": 9, "
                               "\"longest_centres\": null, \"largest_diameter\": null}\n"
                               "}\n"));
}

// Each refusal names its field, and the reading gives no profile.
TEST(LatheJson, RefusalsNameTheField) {
    using Edit = std::function<void(QJsonObject&)>;
    const auto inGeometry = [](const char* key, QJsonValue value) -> Edit {
        return [=](QJsonObject& o) {
            QJsonObject g = o[QStringLiteral("geometry")].toObject();
            g[QLatin1String(key)] = value;
            o[QStringLiteral("geometry")] = g;
        };
    };
    const auto set = [](const char* key, QJsonValue value) -> Edit {
        return [=](QJsonObject& o) { o[QLatin1String(key)] = value; };
    };
    const auto drop = [](const char* key) -> Edit {
        return [=](QJsonObject& o) { o.remove(QLatin1String(key)); };
    };
    QJsonArray manyGears;
    for (int i = 0; i < 25; ++i) {
        manyGears.append(20 + i);
    }
    const QJsonArray pair{20, 40};
    struct Case {
        Edit edit;
        ProfileFault fault;
    };
    const Case cases[] = {
        {set("format", QStringLiteral("vortan-settings")),
         {ProfileFaultKind::OtherFormat, QStringLiteral("format")}},
        {set("format", 1), {ProfileFaultKind::WrongType, QStringLiteral("format")}},
        {drop("format"), {ProfileFaultKind::MissingField, QStringLiteral("format")}},
        {set("version", 2), {ProfileFaultKind::NewerVersion, QStringLiteral("version")}},
        {set("version", QStringLiteral("1")),
         {ProfileFaultKind::WrongType, QStringLiteral("version")}},
        {set("version", 0), {ProfileFaultKind::OtherFormat, QStringLiteral("version")}},
        {drop("name"), {ProfileFaultKind::MissingField, QStringLiteral("name")}},
        {set("name", QStringLiteral("  ")), {ProfileFaultKind::EmptyName, QStringLiteral("name")}},
        {set("name", QJsonValue()), {ProfileFaultKind::WrongType, QStringLiteral("name")}},
        {drop("lead_screw"), {ProfileFaultKind::MissingField, QStringLiteral("lead_screw")}},
        {set("lead_screw", QJsonObject{{"pitch", 1.5}}),
         {ProfileFaultKind::MissingField, QStringLiteral("lead_screw.unit")}},
        {set("lead_screw", QJsonObject{{"pitch", 1.5}, {"unit", "inch"}}),
         {ProfileFaultKind::UnknownUnit, QStringLiteral("lead_screw.unit")}},
        {set("lead_screw", QJsonObject{{"pitch", -1.5}, {"unit", "mm"}}),
         {ProfileFaultKind::NotPositive, QStringLiteral("lead_screw.pitch")}},
        {set("lead_screw", QJsonObject{{"pitch", "1.5"}, {"unit", "mm"}}),
         {ProfileFaultKind::WrongType, QStringLiteral("lead_screw.pitch")}},
        {set("gears", manyGears), {ProfileFaultKind::TooManyGears, QStringLiteral("gears")}},
        {set("gears", QJsonArray{20, "25"}),
         {ProfileFaultKind::WrongType, QStringLiteral("gears[1]")}},
        {set("gears", QJsonArray{20, 0}),
         {ProfileFaultKind::NotPositive, QStringLiteral("gears[1]")}},
        {set("gears", 20), {ProfileFaultKind::WrongType, QStringLiteral("gears")}},
        {set("combos", QJsonArray{pair, pair, pair, pair, pair}),
         {ProfileFaultKind::TooManyCombos, QStringLiteral("combos")}},
        {set("combos", QJsonArray{pair, QJsonArray{20}}),
         {ProfileFaultKind::WrongType, QStringLiteral("combos[1]")}},
        {set("combos", QJsonArray{QJsonArray{20, -40}}),
         {ProfileFaultKind::NotPositive, QStringLiteral("combos[0][1]")}},
        {drop("dial"), {ProfileFaultKind::MissingField, QStringLiteral("dial")}},
        {set("dial", QJsonObject{{"teeth", 16}, {"lines", 2.5}}),
         {ProfileFaultKind::NotWhole, QStringLiteral("dial.lines")}},
        {set("dial", QJsonObject{{"teeth", 16}, {"lines", 10000}}),
         {ProfileFaultKind::TooLarge, QStringLiteral("dial.lines")}},
        {set("dial", QJsonObject{{"teeth", 0}, {"lines", 8}}),
         {ProfileFaultKind::NotPositive, QStringLiteral("dial.teeth")}},
        {set("dial", QJsonObject{{"lines", 8}}),
         {ProfileFaultKind::MissingField, QStringLiteral("dial.teeth")}},
        {set("dial", 16), {ProfileFaultKind::WrongType, QStringLiteral("dial")}},
        {drop("geometry"), {ProfileFaultKind::MissingField, QStringLiteral("geometry")}},
        {inGeometry("module", 0),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.module")}},
        {inGeometry("module", -1),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.module")}},
        {inGeometry("module", QJsonValue()),
         {ProfileFaultKind::WrongType, QStringLiteral("geometry.module")}},
        {inGeometry("axis_distance", 0),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.axis_distance")}},
        {inGeometry("shortest_centres", -34.5),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.shortest_centres")}},
        {inGeometry("shaft_clearance", "9"),
         {ProfileFaultKind::WrongType, QStringLiteral("geometry.shaft_clearance")}},
        {inGeometry("longest_centres", 0),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.longest_centres")}},
        {inGeometry("largest_diameter", -96),
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.largest_diameter")}},
        {inGeometry("axis_distance", 1.7e308), // 2 S / m does not fit in a double
         {ProfileFaultKind::NotPositive, QStringLiteral("geometry.axis_distance")}},
        {[](QJsonObject& o) {
             QJsonObject g = o[QStringLiteral("geometry")].toObject();
             g.remove(QStringLiteral("largest_diameter"));
             o[QStringLiteral("geometry")] = g;
         },
         {ProfileFaultKind::MissingField, QStringLiteral("geometry.largest_diameter")}},
    };
    for (const Case& c : cases) {
        QJsonObject o = validObject();
        c.edit(o);
        const QByteArray text = QJsonDocument(o).toJson();
        const settings::ProfileReading reading = settings::readProfileJson(text);
        EXPECT_EQ(reading.fault, c.fault) << text.constData();
        EXPECT_EQ(reading.profile, settings::LatheProfile{}) << "nothing taken";
    }
}

TEST(LatheJson, NotAJsonObject) {
    for (const char* text : {"", "[]", "{", "\"vortan-lathe\"", "{\"format\": \"vortan-lathe\",}",
                             "\xff\xfe{}", "null"}) {
        EXPECT_EQ(settings::readProfileJson(text).fault,
                  (ProfileFault{ProfileFaultKind::NotJson, {}}))
            << text;
    }
}

TEST(LatheJson, ALoneSurrogateInTheNameIsRefused) {
    QByteArray text = fileText("compact-mm.json");
    text.replace("Compact 7x14", "Compact \\ud800");
    EXPECT_EQ(settings::readProfileJson(text).fault,
              (ProfileFault{ProfileFaultKind::WrongType, QStringLiteral("name")}));
}

TEST(LatheJson, CheckProfileHasTheFilesRules) {
    settings::LatheProfile p;
    p.name = QStringLiteral("ok");
    EXPECT_FALSE(settings::checkProfile(p).failed());
    p.gears.assign(25, 20);
    EXPECT_EQ(settings::checkProfile(p).kind, ProfileFaultKind::TooManyGears);
    p.gears = {20, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(settings::checkProfile(p),
              (ProfileFault{ProfileFaultKind::NotPositive, QStringLiteral("gears[1]")}));
    p.gears = {};
    p.geometry.module = 1e-300;
    p.geometry.shaftClearance = 1e10;
    EXPECT_EQ(
        settings::checkProfile(p),
        (ProfileFault{ProfileFaultKind::NotPositive, QStringLiteral("geometry.shaft_clearance")}));
}

} // namespace
