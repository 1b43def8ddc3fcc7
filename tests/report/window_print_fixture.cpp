// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_print_fixture.h"

#include <QFile>

void WindowPrintTest::SetUp() {
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    WindowTest::SetUp();
}

void WindowPrintTest::TearDown() {
    WindowTest::TearDown();
    qputenv("HOME", savedHome_);
}

QStringList WindowPrintTest::pageRow(int k) {
    const Rapport& p = page();
    return {p.Numero[k]->text(), p.Gear_A[k]->text(), p.Gear_B[k]->text(),    p.Gear_C[k]->text(),
            p.Gear_D[k]->text(), p.Marge[k]->text(),  p.Real_pitch[k]->text()};
}

std::vector<QStringList> WindowPrintTest::pageRows() {
    std::vector<QStringList> rows;
    for (int k = 0; k < 9; ++k) {
        rows.push_back(pageRow(k));
    }
    return rows;
}

std::vector<QStringList> WindowPrintTest::tableRows() {
    std::vector<QStringList> rows;
    for (int r = 0; r < 9; ++r) {
        rows.push_back(row(r));
    }
    return rows;
}

void WindowPrintTest::scrollTo(int offset) {
    const QScrollBar* bar = window().VScroll1;
    while (bar->value() + bar->pageStep() <= offset) {
        const int before = bar->value();
        clickTroughBelowThumb();
        ASSERT_GT(bar->value(), before) << "the trough click did not move the thumb";
    }
    while (bar->value() < offset) {
        const int before = bar->value();
        clickScrollDown();
        ASSERT_GT(bar->value(), before) << "the arrow click did not move the thumb";
    }
    ASSERT_EQ(bar->value(), offset);
}

QString Blanks(int count) {
    return QString(count, u' ');
}
