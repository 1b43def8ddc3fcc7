// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour of the widget layer that the window's handlers rely on.
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(Twips, ConvertsFifteenTwipsToAPixelRoundingToNearest) {
    struct Case {
        int twips;
        int pixels;
    };
    for (const Case c : {Case{0, 0}, Case{15, 1}, Case{11325, 755}, Case{8700, 580}, Case{448, 30},
                         Case{7, 0}, Case{8, 1}, Case{-8, -1}}) {
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    }
    EXPECT_EQ(twipsRect(300, 1065, 390, 285), QRect(20, 71, 26, 19));
}

TEST(Label, RaisesChangeAtOnceOnlyWhenTheCaptionDiffers) {
    Label label;
    int changes = 0;
    QString seen;
    QObject::connect(&label, &Label::Change, [&] {
        ++changes;
        seen = label.caption();
    });
    label.setCaption("Pas réel");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, "Pas réel");
    label.setCaption("Pas réel");
    EXPECT_EQ(changes, 1);
    label.setCaption("");
    EXPECT_EQ(changes, 2);
}

TEST(Label, SizedToTextFollowsItsCaption) {
    Label label;
    label.setSizedToText(true);
    label.setCaption("short");
    const int shortWidth = label.width();
    label.setCaption("a much longer caption than before");
    EXPECT_GT(label.width(), shortWidth);
}

TEST(OptionButton, ClickFiresWhenSelectedByCodeOrByTheUserButNotWhenAlreadySelected) {
    Frame frame;
    OptionButton first(&frame);
    OptionButton second(&frame);
    first.setGeometry(0, 0, 80, 20);
    second.setGeometry(0, 30, 80, 20);
    frame.resize(100, 60);
    frame.show();
    int firstClicks = 0;
    int secondClicks = 0;
    QObject::connect(&first, &OptionButton::Click, [&] { ++firstClicks; });
    QObject::connect(&second, &OptionButton::Click, [&] { ++secondClicks; });

    first.select();
    EXPECT_EQ(firstClicks, 1);
    first.select();
    EXPECT_EQ(firstClicks, 1);

    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(secondClicks, 1);
    EXPECT_TRUE(second.value());
    EXPECT_FALSE(first.value()) << "buttons of one frame are exclusive";
}

TEST(OptionButton, FramesAreIndependentGroups) {
    QWidget window;
    Frame left(&window);
    Frame right(&window);
    OptionButton a(&left), b(&left), c(&right);
    a.select();
    c.select();
    EXPECT_TRUE(a.value());
    EXPECT_TRUE(c.value());
    b.select();
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(c.value());
}

TEST(TextBox, ChangeFiresForTypedAndWrittenTextAndLockRefusesOnlyTheUser) {
    TextBox box;
    box.show();
    int changes = 0;
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(changes, 2);

    box.setLocked(true);
    QTest::keyClicks(&box, "3");
    EXPECT_EQ(box.text(), "12");
    box.setText("40");
    EXPECT_EQ(box.text(), "40");
    EXPECT_EQ(changes, 3);
}

TEST(ScrollBar, ChangeFiresSynchronouslyAlsoWhenASmallerMaximumPullsTheValueDown) {
    ScrollBar bar;
    bar.setRange(0, 100);
    bar.setValue(50);
    std::vector<int> seen;
    QObject::connect(&bar, &ScrollBar::Change, [&] { seen.push_back(bar.position()); });
    bar.setMaximum(10);
    ASSERT_EQ(seen, std::vector<int>{10});
    bar.setValue(0);
    EXPECT_EQ(seen, (std::vector<int>{10, 0}));
    bar.setValue(0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ScrollBar, ArrowsAndTroughMoveBySmallAndLargeSteps) {
    ScrollBar bar;
    bar.setRange(0, 100);
    bar.setSingleStep(1);
    bar.setPageStep(8);
    bar.resize(16, 221);
    bar.show();
    int changes = 0;
    QObject::connect(&bar, &ScrollBar::Change, [&] { ++changes; });
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 9);
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(changes, 3);
}

TEST(Line, CoversTheBoundingBoxOfItsTwoPoints) {
    QWidget container;
    Line line(&container, QPoint(3375, 4425), QPoint(3300, 4350));
    EXPECT_EQ(line.geometry(), QRect(220, 290, 6, 6));
}

TEST(CommandButton, ClickFiresOnAMouseClick) {
    CommandButton button;
    button.resize(80, 20);
    button.show();
    QSignalSpy clicks(&button, &CommandButton::Click);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(OptionButton, AClickAnywhereOnTheControlSelectsIt) {
    Frame frame;
    OptionButton option(&frame);
    option.setCaption("           Tpi");
    option.setGeometry(0, 0, 189, 16);
    frame.resize(200, 20);
    frame.show();
    QSignalSpy clicks(&option, &OptionButton::Click);
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(180, 8));
    EXPECT_TRUE(option.value());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ScrollBar, MovingTheThumbRaisesScrollAndChangesTheValue) {
    ScrollBar bar;
    bar.setRange(0, 100);
    std::vector<int> scrolled;
    std::vector<int> changed;
    QObject::connect(&bar, &ScrollBar::Scroll, [&] { scrolled.push_back(bar.position()); });
    QObject::connect(&bar, &ScrollBar::Change, [&] { changed.push_back(bar.position()); });
    bar.setSliderDown(true);
    bar.setSliderPosition(7);
    EXPECT_EQ(scrolled, std::vector<int>{7});
    EXPECT_EQ(changed, std::vector<int>{7});
    bar.setSliderDown(false);
    bar.setSliderPosition(12);
    EXPECT_EQ(bar.value(), 12);
    EXPECT_EQ(changed, (std::vector<int>{7, 12}));
}
