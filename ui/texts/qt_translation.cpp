// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ui {

namespace {

// The file names of Qt's translations, without their suffix.
const PerLanguage<QString> QtFileNames{QStringLiteral("qtbase_fr"), QStringLiteral("qtbase_en"),
                                       QStringLiteral("qtbase_de"), QStringLiteral("qtbase_hu")};

} // namespace

void QtTranslation::use(Language language) {
    const QString& name = InLanguage(QtFileNames, language);
    if (name == loaded_) {
        return;
    }
    QCoreApplication::removeTranslator(&translator_);
    loaded_.clear();
    if (translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator_);
        loaded_ = name;
    }
}

} // namespace ui
