// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <future>

// One place decides the fonts. The design font is MS Sans Serif; where it is
// missing, a metric-compatible sans serif stands in. Sizes are pixels of the
// 96-dpi design so that text scales together with the twips geometry.
namespace toolkit {

enum class FontSize {
    Small,  // 8.25 point: 11 pixels
    Medium, // 9.75 point: 13 pixels
};

// Registers the stand-ins for MS Sans Serif; call once after QApplication exists.
void installFontSubstitutions();

// Reads the system's font configuration on a thread of its own from
// construction on, so that the first font a window lays out finds it read;
// for a window about to be built, made before its QApplication. wait() ends
// the reading: call it before the first font is used and before the
// QApplication goes, which hands fontconfig's configuration back; no two
// threads then ever use fontconfig at once. Harmless where Qt's fonts do not
// come from fontconfig.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    void wait();

private:
    std::future<void> reading_;
};

// Looks the design font up on a thread of its own: Qt reads its font
// database and finds the stand-in for MS Sans Serif, so that the window's
// first text box finds both done (Qt's font database may be used from any
// thread). Call once the QApplication exists, after installFontSubstitutions();
// the future waits for the lookup as it goes, and must go before the
// QApplication does.
std::future<void> lookUpDesignFontAside();

QFont designFont(FontSize size = FontSize::Small, bool bold = false);

inline QFont boldFont(FontSize size) {
    return designFont(size, true);
}

} // namespace toolkit
