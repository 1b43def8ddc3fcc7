// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window and of the saved page in each language, for a person
// to look at: the window as grabbed from the screen and the saved page as a
// PDF viewer shows it. They go to the folder named by VORTAN_SCREENSHOTS
// (under the build tree); the scale factor is the run's QT_SCALE_FACTOR.
#include "pdf_probe.h"
#include "tests/support/no_print_server.h"
#include "window_print_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class Screenshots : public WindowPrintTest {
protected:
    static void SetUpTestSuite() {
        WindowPrintTest::SetUpTestSuite();
        UseNoPrintServer();
    }

    QString folder() const { return QString::fromLocal8Bit(qgetenv("VORTAN_SCREENSHOTS")); }

    // Prints and returns the one PDF that the print saved.
    QString savedPage() {
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QStringList pdf{QStringLiteral("*.pdf")};
        const QStringList before = documents.entryList(pdf, QDir::Files);
        click(window().Imprimer);
        takeMessage();
        for (const QString& name : documents.entryList(pdf, QDir::Files)) {
            if (!before.contains(name)) {
                return documents.filePath(name);
            }
        }
        return {};
    }
};

struct Language {
    const char* name;
    toolkit::OptionButton* Vortan::*button;
};

const Language Languages[] = {
    {"french", &Vortan::Option5},
    {"english", &Vortan::Option6},
    {"german", &Vortan::Option1},
    {"hungarian", &Vortan::Option2},
};

TEST_F(Screenshots, WindowAndSavedPageInEachLanguage) {
    ASSERT_FALSE(folder().isEmpty()) << "VORTAN_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    choose(window().Metr);
    calculate(TwentyOneTrainsPitch);
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        choose(window().*language.button);
        const QString stem = QDir(folder()).filePath(QString::fromLatin1(language.name));

        const QPixmap shot = window().grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(stem + QStringLiteral("-window.png")));

        const QString pdf = savedPage();
        ASSERT_FALSE(pdf.isEmpty());
        const QImage sheet = PdfPageImage(pdf, 150);
        ASSERT_FALSE(sheet.isNull());
        EXPECT_TRUE(sheet.save(stem + QStringLiteral("-page.png")));
    }
}

} // namespace
