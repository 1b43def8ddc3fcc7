// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line text box. `Change` fires on every change of the text, typed
// by the user or written by the program. A locked box refuses the user's
// edits but still takes text written by the program; Tab passes it by, and a
// click still puts the focus in it, to select and copy its text.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setLocked(bool locked) {
        setReadOnly(locked);
        setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    }
    bool locked() const { return isReadOnly(); }

signals:
    void Change();
};

} // namespace toolkit
