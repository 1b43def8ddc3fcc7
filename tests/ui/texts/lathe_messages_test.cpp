// SPDX-License-Identifier: GPL-3.0-or-later
// The messages about lathe profiles and their file, in each of the window's languages.
#include "ui/texts/lathe_messages.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using settings::LatheStoreFault;
using settings::ProfileFaultKind;
using ui::Language;

const Language kLanguages[] = {Language::French, Language::English, Language::German,
                               Language::Hungarian};

const ProfileFaultKind kFieldKinds[] = {
    ProfileFaultKind::OtherFormat,  ProfileFaultKind::NewerVersion,  ProfileFaultKind::MissingField,
    ProfileFaultKind::WrongType,    ProfileFaultKind::NotPositive,   ProfileFaultKind::NotWhole,
    ProfileFaultKind::TooLarge,     ProfileFaultKind::UnknownUnit,   ProfileFaultKind::EmptyName,
    ProfileFaultKind::TooManyGears, ProfileFaultKind::TooManyCombos,
};

TEST(LatheMessages, EachRefusalNamesItsFieldInEachLanguage) {
    for (const Language language : kLanguages) {
        QSet<QString> seen;
        for (const ProfileFaultKind kind : kFieldKinds) {
            const QString text =
                ui::ProfileFaultMessage(language, {kind, QStringLiteral("geometry.module")});
            EXPECT_TRUE(text.contains(QStringLiteral("geometry.module"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("%1"))) << text.toStdString();
            seen.insert(text);
        }
        EXPECT_EQ(seen.size(), static_cast<qsizetype>(std::size(kFieldKinds)));
        EXPECT_FALSE(ui::ProfileFaultMessage(language, {ProfileFaultKind::NotJson, {}}).isEmpty());
    }
    EXPECT_EQ(ui::ProfileFaultMessage(Language::English, {ProfileFaultKind::NotPositive,
                                                          QStringLiteral("geometry.module")}),
              QStringLiteral("\u201Cgeometry.module\u201D must be a number above zero. Nothing was "
                             "imported."));
    EXPECT_EQ(ui::ProfileFaultMessage(Language::French,
                                      {ProfileFaultKind::MissingField, QStringLiteral("dial")}),
              QStringLiteral("Le champ «\u00A0dial\u00A0» manque. Rien n'a été importé."));
}

TEST(LatheMessages, EachFileFaultHasItsOwnSentence) {
    const LatheStoreFault faults[] = {
        LatheStoreFault::NoFolder,      LatheStoreFault::CannotCreate,
        LatheStoreFault::NotADatabase,  LatheStoreFault::Damaged,
        LatheStoreFault::Foreign,       LatheStoreFault::NewerVersion,
        LatheStoreFault::NoPermission,  LatheStoreFault::Locked,
        LatheStoreFault::IoFailure,     LatheStoreFault::DiskFull,
        LatheStoreFault::NotWritten,    LatheStoreFault::NameTaken,
        LatheStoreFault::NoSuchProfile, LatheStoreFault::InvalidProfile,
    };
    QSet<QString> all;
    for (const Language language : kLanguages) {
        QSet<QString> seen;
        for (const LatheStoreFault fault : faults) {
            const QString text = ui::LatheStoreFaultMessage(language, fault);
            EXPECT_FALSE(text.isEmpty());
            seen.insert(text);
            all.insert(text);
        }
        EXPECT_EQ(seen.size(), static_cast<qsizetype>(std::size(faults)));
        EXPECT_TRUE(ui::LatheStoreFaultMessage(language, LatheStoreFault::None).isEmpty());
    }
    EXPECT_EQ(all.size(), static_cast<qsizetype>(4 * std::size(faults))) << "each in its language";
}

} // namespace
