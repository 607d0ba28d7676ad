#include "services/storage/database_file.h"

#include "core/logging.h"
#include "services/storage/database_inspection.h"
#include "services/storage/database_schema.h"
#include "services/storage/sqlite_rows.h"
#include "services/storage_service.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

#include <cstdio>

namespace brevola::DatabaseFile {
namespace {

// A path as the shell reads it back unchanged, for the command shown to the user.
QString shellQuoted(QString path) {
    return QLatin1Char('\'') + path.replace(QLatin1String("'"), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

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

void refuseUnusable(const QString& path, int ourVersion) {
    const QFileInfo file(path);
    if (!file.isFile())
        throw InaccessibleDatabaseError(
            "Something other than a file, such as a folder, stands where Brevola keeps its "
            "database: " +
            path.toStdString() +
            ". Nothing has been changed. Move or rename it, then start Brevola again.");
    // We never leave an empty file behind (a new one is made aside and moved into place),
    // so an empty one has lost its data; SQLite would take it for a new database.
    if (file.size() == 0)
        throw DamagedDatabaseError("The database file " + path.toStdString() +
                                   " is empty: its data has been lost.");
    const DatabaseInspection::Finding finding = DatabaseInspection::inspectUntouched(path);
    if (finding.userVersion > ourVersion)
        throw NewerDatabaseError(
            QStringLiteral("This data was written by a newer version of Brevola (database "
                           "version %1; this version reads up to %2). Please update Brevola to "
                           "open it. The file has not been changed.")
                .arg(finding.userVersion)
                .arg(ourVersion)
                .toStdString());
    if (!finding.intact) {
        qCWarning(lcStorage).noquote() << "[StorageService] SQLite's report on the damaged file"
                                       << path << ":" << QString::fromStdString(finding.detail);
        throw DamagedDatabaseError("The database file " + path.toStdString() +
                                       " is damaged and cannot be read.",
                                   finding.detail, SQLITE_CORRUPT);
    }
}

bool isReadOnly(const QSqlDatabase& db) {
    return sqlite3_db_readonly(sqliteHandleOf(db), "main") == 1;
}

void classifyOpenFailure(const StorageError& error, const QString& path) {
    switch (error.sqliteCode()) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH: {
        const QString folder = QFileInfo(path).absolutePath();
        throw InaccessibleDatabaseError(
            "Brevola may not change its database file " + path.toStdString() +
                ", so it cannot start. The data in it has not been changed. Give your user "
                "account write permission on the file and on its folder, for example with: "
                "chmod u+w " +
                shellQuoted(path).toStdString() + " " + shellQuoted(folder).toStdString() +
                ". Then start Brevola again.",
            error.what(), error.sqliteCode());
    }
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DamagedDatabaseError("The database file " + path.toStdString() +
                                       " is damaged and cannot be read.",
                                   error.what(), error.sqliteCode());
    default:
        return;
    }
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
