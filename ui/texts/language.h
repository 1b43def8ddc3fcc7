// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace ui {

// The window's four languages, in the order of their codes.
enum class Language { French, English, German, Hungarian };
inline constexpr std::size_t LanguageCount = 4;

// The language whose code ("1".."4", as the window's hidden label and the
// settings record hold it) is given; French for any other code.
Language LanguageOfCode(const QString& code);

// One entry per language, in the order of Language.
template <typename T> using PerLanguage = std::array<T, LanguageCount>;

template <typename T> const T& InLanguage(const PerLanguage<T>& entries, Language language) {
    return entries[static_cast<std::size_t>(language)];
}

} // namespace ui
