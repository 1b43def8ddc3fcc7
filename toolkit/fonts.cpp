// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QLibrary>
#include <QStringList>

#include <future>

namespace toolkit {

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");

int pixelSize(FontSize size) {
    return size == FontSize::Small ? 11 : 13;
}
} // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(
        DesignFamily,
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
}

FontConfigurationReading::FontConfigurationReading() {
    // Qt's font database on Linux reads fontconfig (loaded with Qt Gui) on
    // its first font: the configuration files, then the font caches.
    using FcInitFunction = int (*)();
    const auto fcInit = reinterpret_cast<FcInitFunction>(
        QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
    if (fcInit != nullptr) {
        reading_ = std::async(std::launch::async, [fcInit] { fcInit(); });
    }
}

FontConfigurationReading::~FontConfigurationReading() {
    wait();
}

void FontConfigurationReading::wait() {
    if (reading_.valid()) {
        reading_.get();
    }
}

std::future<void> lookUpDesignFontAside() {
    // Under AddressSanitizer the first text box looks the font up itself: the
    // sanitizer's allocator is not safe across fork(), and Qt's accessibility
    // may fork (D-Bus starting a session bus) while this thread allocates; the
    // child then hangs, and the window with it.
#if defined(__SANITIZE_ADDRESS__)
    return {};
#else
    return std::async(std::launch::async, [] { QFontMetrics(designFont()).height(); });
#endif
}

QFont designFont(FontSize size, bool bold) {
    QFont font(DesignFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(size));
    font.setBold(bold);
    return font;
}

} // namespace toolkit
