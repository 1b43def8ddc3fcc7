// SPDX-License-Identifier: GPL-3.0-or-later
// "Closest trains first" in the main window's context menu: off, the classic
// list stays and the rows' tooltip names a closer train; on, the list is the
// head of the complete search. The choice is kept in the preferences.

#include "window_fixture.h"

#include "settings/preferences.h"
#include "ui/texts/window_additions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

class ClosestFirstTest : public WindowTest {
protected:
    void TearDown() override {
        // The preferences are the test home's: the next test starts with the default.
        settings::Preferences().setValue(settings::preference::ClosestTrainsFirst, false);
        WindowTest::TearDown();
    }

    // Right-clicks the window's background and clicks the menu's entry.
    void toggleClosestFirst() {
        QWidget* top = &window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, QPoint(5, top->height() - 5));
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QAction* entry = menu->findChild<QAction*>(QStringLiteral("closestTrainsFirst"),
                                                   Qt::FindDirectChildrenOnly);
        if (entry == nullptr) {
            entry = window().findChild<QAction*>(QStringLiteral("closestTrainsFirst"));
        }
        ASSERT_NE(entry, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        EXPECT_EQ(openMenu(), nullptr);
    }

    QAction* entry() { return window().findChild<QAction*>(QStringLiteral("closestTrainsFirst")); }
};

const QStringList ClassicFirstRow{"1", "70", "55", "80", "120", "0.21429%", "19.95714"};
const QStringList ClosestFirstRow{"1", "60", "120", "127", "75", "0.00000%", "20"};

} // namespace

TEST_F(ClosestFirstTest, OffTheClassicListStaysAndItsTooltipNamesTheCloserTrain) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isCheckable());
    EXPECT_FALSE(entry()->isChecked());
    choose(window().Impe);
    calculate("20");
    EXPECT_EQ(row(0).mid(1, 4), ClassicFirstRow.mid(1, 4));
    EXPECT_TRUE(showsGreen());

    const QString tip = window().Gear_A[0]->toolTip();
    EXPECT_TRUE(tip.contains("60-120-127-75")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("0.00000%")) << tip.toStdString();
    EXPECT_TRUE(tip.contains(ui::WindowAdditionTextsFor(ui::Language::French).closestTrainsFirst));
    EXPECT_EQ(window().Real_pitch[8]->toolTip(), tip);

    // A pitch whose classic first row is already the closest train: no tooltip.
    choose(window().Metr);
    calculate("1");
    EXPECT_EQ(window().Gear_A[0]->toolTip(), "");
}

// A run stopped by an error leaves no tooltip of the run before; the next run
// that finds a closer train names it again.
TEST_F(ClosestFirstTest, ARunStoppedByAnErrorTakesTheTooltipAway) {
    choose(window().Impe);
    calculate("20");
    const QString tip = window().Gear_A[0]->toolTip();
    ASSERT_FALSE(tip.isEmpty());

    calculate("x");
    EXPECT_FALSE(takeMessage().isEmpty());
    EXPECT_TRUE(showsRed());
    EXPECT_EQ(window().Gear_A[0]->toolTip(), "");
    EXPECT_EQ(window().Real_pitch[8]->toolTip(), "");

    calculate("20");
    EXPECT_EQ(window().Gear_A[0]->toolTip(), tip);
    EXPECT_EQ(window().Real_pitch[8]->toolTip(), tip);
}

TEST_F(ClosestFirstTest, OnTheListIsTheHeadOfTheCompleteSearchAndTheChoiceIsKept) {
    choose(window().Impe);
    calculate("20");
    toggleClosestFirst();
    EXPECT_TRUE(entry()->isChecked());
    EXPECT_TRUE(showsRed()) << "the rows shown are no longer the current list";
    EXPECT_EQ(window().Gear_A[0]->toolTip(), "");

    click(window().Calcul);
    EXPECT_EQ(row(0).mid(1, 5), ClosestFirstRow.mid(1, 5));
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(window().Gear_A[0]->toolTip(), "");
    EXPECT_LE(window().ResultCount, 101);
    // Closest first: the deviations never grow down the list.
    for (int slot = 1; slot < window().ResultCount; ++slot) {
        EXPECT_LE(std::abs(1 - window().ResultList[slot - 1].Accuracy),
                  std::abs(1 - window().ResultList[slot].Accuracy))
            << "slot " << slot;
    }

    EXPECT_TRUE(settings::Preferences().flag(settings::preference::ClosestTrainsFirst, false));
    reopenWindow();
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isChecked());

    toggleClosestFirst();
    EXPECT_FALSE(entry()->isChecked());
    EXPECT_FALSE(settings::Preferences().flag(settings::preference::ClosestTrainsFirst, true));
}

TEST_F(ClosestFirstTest, OnAnErrorStopsTheRunAsInTheClassicRun) {
    toggleClosestFirst();
    calculate("0");
    EXPECT_FALSE(takeMessage().isEmpty());
    EXPECT_TRUE(showsRed());
    EXPECT_TRUE(rowIsEmpty(0));
}

TEST(PreferencesFile, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverWritten) {
    // A folder where the file should be: QSettings alone would take it as an
    // empty file and try to replace it at the first write.
    QTemporaryDir folder;
    const QString path = folder.filePath("Vortan.conf");
    ASSERT_TRUE(QDir().mkpath(path + "/kept"));
    settings::Preferences preferences(path);
    EXPECT_FALSE(preferences.readable());
    EXPECT_TRUE(preferences.flag(settings::preference::ClosestTrainsFirst, true));
    preferences.setValue(settings::preference::ClosestTrainsFirst, false);
    EXPECT_TRUE(QFileInfo(path + "/kept").isDir());

    const QString good = folder.filePath("good.conf");
    settings::Preferences(good).setValue(settings::preference::ClosestTrainsFirst, true);
    EXPECT_TRUE(settings::Preferences(good).readable());
    EXPECT_TRUE(settings::Preferences(good).flag(settings::preference::ClosestTrainsFirst, false));
}

TEST_F(ClosestFirstTest, AnUnreadablePreferencesFileIsReportedOnceAndLeftAlone) {
    const QString path = settings::Preferences().filePath();
    ASSERT_FALSE(QFileInfo(path).isDir());
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path + "/kept"));
    const auto removeFolder = qScopeGuard([&path] { QDir(path).removeRecursively(); });
    reopenWindow();
    const QString message = takeMessage();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_FALSE(entry()->isChecked());

    toggleClosestFirst();
    EXPECT_TRUE(entry()->isChecked()) << "the choice holds for this run";
    EXPECT_TRUE(QFileInfo(path + "/kept").isDir()) << "the file was replaced";
}
