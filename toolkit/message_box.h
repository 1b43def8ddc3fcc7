// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

namespace toolkit {

// A message box over `parent` with one OK button, in the program's palette.
// Window-modal and opened without blocking the event loop (open(), not
// exec()); it deletes itself once closed. Returns the open box.
QMessageBox* ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                         const QString& text);

} // namespace toolkit
