// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/language.h"

#include "ui/texts/language_texts.h"

namespace ui {

Language LanguageOfCode(const QString& code) {
    for (const Language language : {Language::English, Language::German, Language::Hungarian}) {
        if (code == LanguageTextsFor(language).lang) {
            return language;
        }
    }
    return Language::French;
}

} // namespace ui
