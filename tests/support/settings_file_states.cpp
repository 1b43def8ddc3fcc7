// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_states.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace settings_states {

void RunSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

ExclusiveLock::ExclusiveLock(const QString& path) {
    held_ = sqlite3_open(QFile::encodeName(path).constData(), &db_) == SQLITE_OK &&
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ExclusiveLock::~ExclusiveLock() {
    if (held_) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db_);
}

void WriteNoDatabase(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
}

void DamageLathesPages(const QString& path) {
    for (int i = 0; i < 40; ++i) {
        RunSql(path, QByteArray("INSERT INTO Lathes VALUES ('n" + QByteArray::number(i) + "', '" +
                                QByteArray(900, 'x') + "')")
                         .constData());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(3 * 4096 + 10);
    f.write(QByteArray(3000, '\x5a'));
}

void CommitIntoWalOnly(const QString& path, const char* update) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql =
        QByteArray("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ") + update;
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    // Closed without the checkpoint of a last connection: the change stays in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-wal")));
}

void CrashDuringSave(const QString& path, const char* update) {
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A page cache of one page makes the save spill into the file before
        // it commits; many new rows make sure it does.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        const QByteArray save =
            QByteArray("PRAGMA cache_size = 1; BEGIN; ") + update +
            "; INSERT INTO Vortan (G0) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
            "FROM n WHERE i < 300) SELECT hex(randomblob(400)) FROM n";
        ::_exit(sqlite3_exec(db, save.constData(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_NE(file.readAll(), before) << "the save did not write into the file";
}

} // namespace settings_states
