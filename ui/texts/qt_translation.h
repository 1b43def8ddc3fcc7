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

    // The file name of the language that is in use ("qtbase_fr"), empty for none.
    const QString& loaded() const { return loaded_; }

private:
    QTranslator translator_;
    QString loaded_;
};

} // namespace ui
