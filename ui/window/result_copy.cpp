// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/result_additions.h"

#include "toolkit/tab_text.h"
#include "ui/window/vortan.h"

#include <QKeyEvent>
#include <QShortcut>

namespace ui {

namespace {

// Ctrl+C pressed in a result box: the rows, unless the box has a selection of its own.
class ResultBoxCopy : public QObject {
public:
    explicit ResultBoxCopy(Vortan& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool copyKey =
            (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (copyKey && box && !box->hasSelectedText()) {
            if (event->type() == QEvent::KeyPress) {
                toolkit::CopyText(ShownResultRowsText(window_));
            }
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Vortan& window_;
};

} // namespace

QString ShownResultRowsText(const Vortan& w) {
    const QStringList headings{QString(),
                               w.Label1[4]->caption(),
                               w.Label1[5]->caption(),
                               w.Label1[11]->caption(),
                               w.Label1[12]->caption(),
                               w.Label1[13]->caption(),
                               w.RP->caption()};
    QList<QStringList> lines{headings};
    for (std::size_t r = 0; r < w.Numero.size(); ++r) {
        if (w.Numero[r]->text().isEmpty()) {
            continue;
        }
        lines << QStringList{w.Numero[r]->text(),    w.Gear_A[r]->text(), w.Gear_B[r]->text(),
                             w.Gear_C[r]->text(),    w.Gear_D[r]->text(), w.Marge[r]->text(),
                             w.Real_pitch[r]->text()};
    }
    return toolkit::TabSeparatedText(lines);
}

void AddResultCopy(Vortan& w) {
    // Elsewhere than in a box that edits text of its own.
    auto* copy = new QShortcut(QKeySequence::Copy, &w);
    copy->setObjectName(QStringLiteral("copyResultRows"));
    QObject::connect(copy, &QShortcut::activated, &w,
                     [&w] { toolkit::CopyText(ShownResultRowsText(w)); });
    auto* boxCopy = new ResultBoxCopy(w);
    for (auto* column :
         {&w.Numero, &w.Gear_A, &w.Gear_B, &w.Gear_C, &w.Gear_D, &w.Marge, &w.Real_pitch}) {
        for (toolkit::TextBox* box : *column) {
            box->installEventFilter(boxCopy);
        }
    }
}

} // namespace ui
