// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the window's start-up: a Qt hello window started the way
// `vortan` starts its window. The program reads its arguments with a
// QCoreApplication, then loads the window's part, hello-window.so, from its
// own folder through QLibrary and runs it.

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    {
        QCoreApplication app(argc, argv);
        if (QCoreApplication::arguments().size() > 1) {
            return 64;
        }
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    QLibrary window(QString::fromStdString((program.parent_path() / "hello-window.so").string()));
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(window.resolve("HelloWindowMain"));
    return entry ? entry(argc, argv) : 69;
}
