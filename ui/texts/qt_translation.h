// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/texts/language.h"

#include <QString>
#include <QTranslator>

namespace ui {

// Qt's own texts, the buttons of message boxes among them, in the window's
// language: Qt's translation of that language (qtbase_<language>.qm, from
// Qt's translations folder) installed on the application while this object
// lives, in place of the one before.
class QtTranslation {
public:
    // Switches to the language given. Without the translation file, Qt's own
    // English stays.
    void use(Language language);

private:
    QTranslator translator_;
    QString loaded_; // the file name of the translation in use ("qtbase_fr"), empty for none
};

} // namespace ui
