// SPDX-License-Identifier: GPL-3.0-or-later
// vortan lathes and --lathe through the built program, on a home of the
// test's own: import, export, the refusals, a missing profile, and the
// check stated with the lathe's numbers.

#include "file_bytes.h"
#include "program_run.h"
#include "settings/lathe_json.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using cli_test::ProgramResult;
using cli_test::RunVortan;

class LathesProgram : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment() const {
        return cli_test::OwnHomeEnvironment(home_.path().toStdString());
    }
    ProgramResult run(const std::vector<std::string>& arguments) const {
        return RunVortan(arguments, environment());
    }
    QString lathesPath() const { return home_.filePath(QStringLiteral("data/Vortan/Lathes.db")); }
    std::string sample(const char* name) const { return std::string(LATHE_FILES_DIR "/") + name; }
    // A file of the test's own, written from a JSON object.
    std::string written(const QJsonObject& object, const char* name = "lathe.json") const {
        const QString path = home_.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(object).toJson());
        return path.toStdString();
    }
    QJsonObject sampleObject(const char* name) const {
        return QJsonDocument::fromJson(FileBytes(QString::fromStdString(sample(name)))).object();
    }

    QTemporaryDir home_;
};

TEST_F(LathesProgram, ImportListExport) {
    const ProgramResult empty = run({"lathes"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "no lathe profiles\n");
    EXPECT_FALSE(QFile::exists(lathesPath())) << "listing makes no file";

    const ProgramResult imported = run({"lathes", "--import", sample("inch-banjo.json")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported \"Inch lathe, long banjo\"\n");
    ASSERT_EQ(run({"lathes", "--import", sample("compact-mm.json")}).status, 0);

    const ProgramResult listed = run({"lathes"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find("Compact 7x14"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("Inch lathe, long banjo"), std::string::npos);
    EXPECT_NE(listed.out.find("16/8"), std::string::npos);
    EXPECT_NE(listed.out.find("slot to 75 mm"), std::string::npos);
    EXPECT_LT(listed.out.find("Compact"), listed.out.find("Inch")) << "by name";

    const ProgramResult exported = run({"lathes", "--export", "Inch lathe, long banjo"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const settings::ProfileReading back =
        settings::readProfileJson(QByteArray::fromStdString(exported.out));
    ASSERT_FALSE(back.fault.failed()) << exported.out;
    const settings::ProfileReading original =
        settings::readProfileJson(FileBytes(QString::fromStdString(sample("inch-banjo.json"))));
    EXPECT_EQ(back.profile, original.profile);
}

TEST_F(LathesProgram, ASecondImportOfANameNeedsReplace) {
    ASSERT_EQ(run({"lathes", "--import", sample("compact-mm.json")}).status, 0);
    QJsonObject changed = sampleObject("compact-mm.json");
    changed[QStringLiteral("gears")] = QJsonArray{24, 48};
    const std::string file = written(changed);
    const QByteArray before = FileBytes(lathesPath());
    const ProgramResult again = run({"lathes", "--import", file});
    EXPECT_EQ(again.status, 65);
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("\"Compact 7x14\""), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("--replace"), std::string::npos) << again.err;
    EXPECT_EQ(FileBytes(lathesPath()), before);

    ASSERT_EQ(run({"lathes", "--import", file, "--replace"}).status, 0);
    const ProgramResult exported = run({"lathes", "--export", "Compact 7x14"});
    EXPECT_NE(exported.out.find("\"gears\": [24, 48]"), std::string::npos) << exported.out;
}

// Each refused file names its field; nothing is imported and the lathes file
// stays as it was.
TEST_F(LathesProgram, RefusedFilesNameTheirFieldAndChangeNothing) {
    ASSERT_EQ(run({"lathes", "--import", sample("inch-banjo.json")}).status, 0);
    const QByteArray before = FileBytes(lathesPath());
    using Edit = std::function<void(QJsonObject&)>;
    const auto geometry = [](const char* key, QJsonValue value) -> Edit {
        return [=](QJsonObject& o) {
            QJsonObject g = o[QStringLiteral("geometry")].toObject();
            g[QLatin1String(key)] = value;
            o[QStringLiteral("geometry")] = g;
        };
    };
    QJsonArray many;
    for (int i = 0; i < 25; ++i) {
        many.append(20 + i);
    }
    const QJsonArray pair{20, 40};
    struct Case {
        Edit edit;
        const char* named;
    };
    const Case cases[] = {
        {[](QJsonObject& o) { o[QStringLiteral("format")] = QStringLiteral("other"); },
         "\"format\""},
        {[](QJsonObject& o) { o[QStringLiteral("version")] = 2; }, "\"version\": it was written "
                                                                   "by a newer version"},
        {[](QJsonObject& o) { o.remove(QStringLiteral("dial")); }, "\"dial\" is missing"},
        {[](QJsonObject& o) { o[QStringLiteral("gears")] = QStringLiteral("20 40"); },
         "\"gears\" has the wrong type"},
        {geometry("module", 0), "\"geometry.module\" must be a number above zero"},
        {geometry("axis_distance", -70), "\"geometry.axis_distance\" must be a number above zero"},
        {[&](QJsonObject& o) { o[QStringLiteral("gears")] = many; },
         "\"gears\" holds more than 24 gears"},
        {[&](QJsonObject& o) {
             o[QStringLiteral("combos")] = QJsonArray{pair, pair, pair, pair, pair};
         },
         "\"combos\" holds more than 4 pairs"},
        {[](QJsonObject& o) { o[QStringLiteral("name")] = QStringLiteral("New one"); },
         nullptr}, // a good file, for the case table's sake: taken
    };
    for (const Case& c : cases) {
        QJsonObject o = sampleObject("inch-banjo.json");
        o[QStringLiteral("name")] = QStringLiteral("Refused");
        c.edit(o);
        const ProgramResult result = run({"lathes", "--import", written(o)});
        if (!c.named) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, 65) << c.named;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("nothing imported"), std::string::npos) << result.err;
        EXPECT_EQ(FileBytes(lathesPath()), before) << c.named;
    }
    const ProgramResult notJson = run({"lathes", "--import", sample("../lathe_json_test.cpp")});
    EXPECT_EQ(notJson.status, 65);
    const ProgramResult noFile = run({"lathes", "--import", "/nonexistent/lathe.json"});
    EXPECT_EQ(noFile.status, 66);
    EXPECT_NE(noFile.err.find("/nonexistent/lathe.json"), std::string::npos);
}

TEST_F(LathesProgram, AMissingProfileEndsWith66AndItsName) {
    ASSERT_EQ(run({"lathes", "--import", sample("compact-mm.json")}).status, 0);
    const std::vector<std::vector<std::string>> commands{
        {"trains", "--pitch", "1mm", "--complete", "--lathe", "Nope lathe"},
        {"trains", "--pitch", "1mm", "--lathe", "Nope lathe"},
        {"chart", "--series", "iso-coarse", "--lathe", "Nope lathe"},
        {"check", "40", "45", "60", "80", "--lathe", "Nope lathe"},
        {"lathes", "--export", "Nope lathe"},
    };
    for (const auto& command : commands) {
        const ProgramResult result = run(command);
        EXPECT_EQ(result.status, 66) << command.front();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("\"Nope lathe\""), std::string::npos) << result.err;
    }
}

TEST_F(LathesProgram, TheLathesDialGivesTheDialAdvice) {
    ASSERT_EQ(run({"lathes", "--import", sample("compact-mm.json")}).status, 0); // dial 16/8
    const ProgramResult withDial =
        run({"check", "40", "45", "60", "80", "--lathe", "Compact 7x14", "--pitch", "1mm"});
    ASSERT_EQ(withDial.status, 0) << withDial.err;
    EXPECT_NE(withDial.out.find("dial       every line"), std::string::npos) << withDial.out;
    const ProgramResult given = run({"check", "40", "45", "60", "80", "--lathe", "Compact 7x14",
                                     "--pitch", "1mm", "--dial", "40/1"});
    ASSERT_EQ(given.status, 0) << given.err;
    const ProgramResult plain = run(
        {"check", "40", "45", "60", "80", "--lead", "1.5mm", "--pitch", "1mm", "--dial", "40/1"});
    const auto dialLine = [](const std::string& out) {
        const std::size_t at = out.find("\ndial ");
        return at == std::string::npos ? std::string()
                                       : out.substr(at, out.find('\n', at + 1) - at);
    };
    EXPECT_FALSE(dialLine(plain.out).empty()) << plain.out;
    EXPECT_EQ(dialLine(given.out), dialLine(plain.out)) << "--dial replaces the lathe's dial";
}

TEST_F(LathesProgram, UsageErrors) {
    EXPECT_EQ(run({"lathes", "--replace"}).status, 64);
    EXPECT_EQ(run({"lathes", "--import", "a", "--export", "b"}).status, 64);
    EXPECT_EQ(run({"lathes", "extra"}).status, 64);
    EXPECT_EQ(run({"lathes", "--import"}).status, 64);
}

TEST_F(LathesProgram, CheckStatesTheTestsWithTheLathesNumbers) {
    ASSERT_EQ(run({"lathes", "--import", sample("inch-banjo.json")}).status, 0);
    // Module 1.25, S 95, c 40, s 11.5, slot to 75 mm, gears under 130 mm.
    const ProgramResult table =
        run({"check", "40", "50", "60", "72", "--lathe", "Inch lathe, long banjo"});
    ASSERT_EQ(table.status, 0) << table.err;
    // r2 = 1.25 * 132 / 2 = 82.5 against 1.25 * 50 / 2 + 11.5 = 42.75
    EXPECT_NE(table.out.find("B clears the lead screw's shaft: 82.5 mm \u2265 42.75 mm"),
              std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("the stud is within the banjo's slot: 82.5 mm > 75 mm"),
              std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("the largest gear fits under the cover: 92.5 mm \u2264 130 mm"),
              std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("the stud can be placed: 26.25 mm \u2264 95 mm"), std::string::npos);
    // The lathe's 8 tpi lead screw: 1/8 * 40/50 * 60/72 inch a turn.
    EXPECT_NE(table.out.find("pitch cut  2.11667 mm"), std::string::npos) << table.out;

    const ProgramResult csv = run(
        {"check", "40", "50", "60", "72", "--lathe", "Inch lathe, long banjo", "--format", "csv"});
    ASSERT_EQ(csv.status, 0);
    EXPECT_NE(csv.out.find(",fit_5,fit_6,fit_7,fit_8,fit_length_mm,dial,index_teeth\n"),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find(",passed,passed,failed,passed,,,\n"), std::string::npos) << csv.out;

    // --lead replaces the profile's lead screw, and keeps its banjo.
    const ProgramResult lead = run(
        {"check", "40", "50", "60", "72", "--lathe", "Inch lathe, long banjo", "--lead", "16tpi"});
    EXPECT_NE(lead.out.find("pitch cut  1.05833 mm"), std::string::npos) << lead.out;
    EXPECT_NE(lead.out.find("82.5 mm > 75 mm"), std::string::npos);

    // Without a lathe: the five tests with the default numbers.
    const ProgramResult plain = run({"check", "40", "51", "32", "40", "--lead", "1.5mm"});
    EXPECT_NE(plain.out.find("B clears the lead screw's shaft: 36 mm \u2265 34.5 mm"),
              std::string::npos)
        << plain.out;
    EXPECT_EQ(plain.out.find("fit_6"), std::string::npos);
    EXPECT_EQ(plain.out.find("stud"), std::string::npos);
}

} // namespace
