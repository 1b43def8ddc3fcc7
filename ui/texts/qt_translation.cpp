#include "ui/texts/qt_translation.h"

#include "ui/texts/language_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ui {

namespace {

QString qtFileName(const QString& languageCode) {
    if (languageCode == EnglishTexts().lang)
        return QStringLiteral("qtbase_en");
    if (languageCode == GermanTexts().lang)
        return QStringLiteral("qtbase_de");
    if (languageCode == HungarianTexts().lang)
        return QStringLiteral("qtbase_hu");
    return QStringLiteral("qtbase_fr");
}

} // namespace

void QtTranslation::use(const QString& languageCode) {
    const QString name = qtFileName(languageCode);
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
