#include "services/storage/database_file.h"

#include "services/storage/database_schema.h"
#include "services/storage_service.h"

#include <QFile>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

#include <cstdio>

namespace brevola::DatabaseFile {
namespace {

void removeWithCompanions(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

void createNew(const QString& path, const QDateTime& now) {
    const QString draft = path + QStringLiteral(".new");
    removeWithCompanions(draft);
    const QString connection = QStringLiteral("brevola-create:") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(draft);
        if (!db.open())
            throw StorageError("creating the database " + path.toStdString() +
                                   " failed: " + db.lastError().text().toStdString(),
                               sqliteCodeOf(db.lastError()));
        try {
            if (!db.transaction())
                throw StorageError("creating the database failed: " +
                                   db.lastError().text().toStdString());
            DatabaseSchema::create(db, now);
            execute(db, QStringLiteral("PRAGMA user_version = %1").arg(DatabaseSchema::kVersion));
            if (!db.commit())
                throw StorageError("creating the database failed: " +
                                       db.lastError().text().toStdString(),
                                   sqliteCodeOf(db.lastError()));
        } catch (...) {
            db.close();
            removeWithCompanions(draft);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // Journal files left without their database would be taken for the new one's.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    // rename(2) replaces atomically; the draft is complete by now.
    if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) !=
        0) {
        removeWithCompanions(draft);
        throw StorageError("moving the new database into place at " + path.toStdString() +
                           " failed");
    }
}

QSqlDatabase connectionFor(const QString& path, int busyTimeoutMs) {
    // One connection per file, shared by every service in the process.
    const QString connection = QStringLiteral("brevola:") + path;
    QSqlDatabase db = QSqlDatabase::contains(connection)
                          ? QSqlDatabase::database(connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.isOpen()) {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open())
            throw StorageError("opening the database " + path.toStdString() +
                                   " failed: " + db.lastError().text().toStdString(),
                               sqliteCodeOf(db.lastError()));
    }
    return db;
}

void refuseNewerVersion(const QSqlDatabase& db, int ourVersion) {
    SqlStatement version(db, QStringLiteral("PRAGMA user_version"));
    version.run();
    const int stored = version.scalar().toInt();
    if (stored > ourVersion)
        throw NewerDatabaseError(
            QStringLiteral("This data was written by a newer version of Brevola (database "
                           "version %1; this version reads up to %2). Please update Brevola to "
                           "open it. The file has not been changed.")
                .arg(stored)
                .arg(ourVersion)
                .toStdString());
}

void refuseDamaged(const QSqlDatabase& db) {
    SqlStatement check(db, QStringLiteral("PRAGMA quick_check(1)"));
    QSqlQuery& result = check.run();
    const QString verdict = result.next() ? result.value(0).toString() : QString();
    if (verdict != QLatin1String("ok"))
        throw DamagedDatabaseError("The database file is damaged: " + verdict.toStdString(),
                                   SQLITE_CORRUPT);
}

void rethrowAsDamagedWhenCorrupt(const StorageError& error) {
    if (error.sqliteCode() == SQLITE_CORRUPT || error.sqliteCode() == SQLITE_NOTADB)
        throw DamagedDatabaseError(std::string("The database file is damaged: ") + error.what(),
                                   error.sqliteCode());
}

QString describeWriteFailure(const StorageError& error) {
    switch (error.sqliteCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("another program is using the database");
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QStringLiteral("the database file cannot be written");
    case SQLITE_IOERR:
        return QStringLiteral("the disk reported an error");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("the database file is damaged");
    default:
        return QString::fromUtf8(error.what());
    }
}

} // namespace brevola::DatabaseFile
