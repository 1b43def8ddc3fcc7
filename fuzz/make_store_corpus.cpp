// SPDX-License-Identifier: GPL-3.0-or-later
// make_store_corpus OUT FILE.json...: one lathes file per JSON file, and one
// holding them all, as seeds for the store's harness.
#include "settings/lathe_json.h"
#include "settings/lathe_store.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Rewrites a file with 512-byte pages: small seeds that the fuzzer can change whole.
bool shrink(const QString& path) {
    sqlite3* db = nullptr;
    bool done =
        sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA page_size = 512; VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_store_corpus OUT FILE.json...\n", stderr);
        return 64;
    }
    const QString out = QFile::decodeName(argv[1]);
    QDir().mkpath(out);
    const settings::LatheStore all(out + QStringLiteral("/all.db"));
    for (int i = 2; i < argc; ++i) {
        QFile file(QFile::decodeName(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            return 66;
        }
        const settings::ProfileReading reading = settings::readProfileJson(file.readAll());
        if (reading.fault.failed()) {
            std::fprintf(stderr, "%s: refused\n", argv[i]);
            return 65;
        }
        const settings::LatheStore one(out + QStringLiteral("/one-%1.db").arg(i - 1));
        if (one.add(reading.profile) != settings::LatheStoreFault::None ||
            all.add(reading.profile, true) != settings::LatheStoreFault::None) {
            return 73;
        }
        if (!shrink(one.filePath())) {
            return 73;
        }
    }
    return shrink(all.filePath()) ? 0 : 73;
}
