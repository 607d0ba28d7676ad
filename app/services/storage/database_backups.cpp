#include "services/storage/database_backups.h"

#include "services/storage/sql_statement.h"
#include "services/storage/sqlite_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace brevola::DatabaseBackups {
namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString kBackupPrefix = QStringLiteral("brevola-backup-");
const QString kDamagedPrefix = QStringLiteral("brevola-damaged-");
const QString kSuffix = QStringLiteral(".db");
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

QDir folderOf(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir();
}

std::optional<QDateTime> stampOf(const QString& backupPath) {
    const QString name = QFileInfo(backupPath).fileName();
    const QDateTime taken =
        QDateTime::fromString(name.mid(kBackupPrefix.size(), kStampFormat.size()), kStampFormat);
    return taken.isValid() ? std::optional(taken) : std::nullopt;
}

void moveFile(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw StorageError("moving " + from.toStdString() + " to " + to.toStdString() + " failed");
}

// A name of that form not taken yet: a second action within the same second gets "-2".
QString freeName(const QDir& folder, const QString& prefix, const QDateTime& now) {
    const QString base = prefix + now.toString(kStampFormat);
    QString candidate = folder.filePath(base + kSuffix);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(base + QStringLiteral("-%1").arg(n) + kSuffix);
    return candidate;
}

void copyWithBackupApi(sqlite3* source, const QString& target) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(target).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> destination(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        throw StorageError("creating the backup " + target.toStdString() + " failed", opened);
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source, "main");
    if (!backup)
        throw StorageError(std::string("starting the backup failed: ") + sqlite3_errmsg(raw),
                           sqlite3_errcode(raw) & 0xff);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw StorageError(std::string("writing the backup failed: ") + sqlite3_errmsg(raw),
                           (stepped != SQLITE_DONE ? stepped : finished) & 0xff);
}

} // namespace

QStringList list(const QString& databasePath) {
    const QDir folder = folderOf(databasePath);
    QStringList backups;
    // The stamp sorts by time, so name order is age order.
    for (const QString& name : folder.entryList({kBackupPrefix + QStringLiteral("*") + kSuffix},
                                                QDir::Files, QDir::Name | QDir::Reversed))
        if (stampOf(name))
            backups.append(folder.filePath(name));
    return backups;
}

bool backUpIfDue(const QSqlDatabase& db, const QString& databasePath, const QDateTime& now) {
    const QStringList existing = list(databasePath);
    if (!existing.isEmpty()) {
        const std::optional<QDateTime> newest = stampOf(existing.first());
        if (newest && newest->secsTo(now) < 24 * 60 * 60 && *newest <= now)
            return false;
    }
    const QDir folder = folderOf(databasePath);
    const QString target = freeName(folder, kBackupPrefix, now);
    const QString draft = target + QStringLiteral(".part");
    QFile::remove(draft);
    try {
        copyWithBackupApi(sqliteHandleOf(db), draft);
        moveFile(draft, target);
    } catch (...) {
        QFile::remove(draft);
        throw;
    }
    const QStringList all = list(databasePath);
    for (qsizetype i = kKept; i < all.size(); ++i)
        QFile::remove(all.at(i));
    return true;
}

std::optional<QString> moveAside(const QString& databasePath, const QDateTime& now) {
    if (!QFileInfo::exists(databasePath))
        return std::nullopt;
    const QString aside = freeName(folderOf(databasePath), kDamagedPrefix, now);
    // The journal files first: a database without its write-ahead log would lose the
    // changes still in it, so the pair travels together under the new name.
    for (const char* companion : kCompanions) {
        const QString from = databasePath + QLatin1String(companion);
        if (QFileInfo::exists(from))
            moveFile(from, aside + QLatin1String(companion));
    }
    moveFile(databasePath, aside);
    return aside;
}

void restoreLatest(const QString& databasePath, const QDateTime& now) {
    const QStringList backups = list(databasePath);
    if (backups.isEmpty())
        throw StorageError("There is no backup to restore.");
    const QString draft = databasePath + QStringLiteral(".restoring");
    QFile::remove(draft);
    if (!QFile::copy(backups.first(), draft))
        throw StorageError("copying the backup " + backups.first().toStdString() + " failed");
    try {
        moveAside(databasePath, now);
        moveFile(draft, databasePath);
    } catch (...) {
        QFile::remove(draft);
        throw;
    }
}

} // namespace brevola::DatabaseBackups
