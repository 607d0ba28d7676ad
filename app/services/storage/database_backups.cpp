/*
 * Keeps timestamped backups of the database in its folder and can set a damaged file aside or
 * replace the database with the newest usable backup. A backup is written with SQLite's online
 * backup API into a .part draft that is renamed into place, so a copy cut short never looks like a
 * backup. list() orders backups newest first, by count, then by stamp; nextDue(), backUpIfDue()
 * and restoreLatest() all work from that order. Failures raise StorageError.
 */
#include "services/storage/database_backups.h"

#include "core/logging.h"
#include "services/storage/database_inspection.h"
#include "services/storage/database_schema.h"
#include "services/storage/sql_statement.h"
#include "services/storage/sqlite_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace brevola::DatabaseBackups {
namespace {

// Second precision, used both to write names and to read them back.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString kBackupPrefix = QStringLiteral("brevola-backup-");
const QString kDamagedPrefix = QStringLiteral("brevola-damaged-");
const QString kSuffix = QStringLiteral(".db");
// The files SQLite keeps beside a database; moveAside moves them with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
// Added to the newest backup's stamp by nextDue().
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

// Names without a count were made by earlier releases, before any with one.
struct BackupName {
    QDateTime madeAt;
    // toLongLong of an empty capture gives 0, so names without a count sort after all counted
    // ones.
    qint64 count = 0;
};

std::optional<BackupName> parseName(const QString& path) {
    // At most twelve digits of count, so toLongLong cannot overflow.
    static const QRegularExpression form(
        QStringLiteral(R"(^brevola-backup-(\d{8}-\d{6})(?:-(\d{1,12}))?\.db$)"));
    const QRegularExpressionMatch match = form.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime madeAt = QDateTime::fromString(match.captured(1), kStampFormat);
    // Digits that form no real date and time fail here, and the file is not listed.
    if (!madeAt.isValid())
        return std::nullopt;
    return BackupName{madeAt, match.captured(2).toLongLong()};
}

QDir folderOf(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir();
}

void moveFile(const QString& from, const QString& to) {
    // A single rename, so on one file system the file is never seen half-moved; failure throws
    // naming both paths.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw StorageError("moving " + from.toStdString() + " to " + to.toStdString() + " failed");
}

// A name of that form not taken yet: a second action within the same second gets "-2".
QString freeName(const QDir& folder, const QString& prefix, const QDateTime& now) {
    const QString base = prefix + now.toString(kStampFormat);
    // Example: when the base name is taken, "-2" is tried, then "-3", until a free one turns up.
    QString candidate = folder.filePath(base + kSuffix);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(base + QStringLiteral("-%1").arg(n) + kSuffix);
    return candidate;
}

void copyWithBackupApi(sqlite3* source, const QString& target) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(target).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Closed on every exit, throws included, since sqlite3_open_v2 can hand back a handle even
    // when opening fails.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> destination(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        throw StorageError("creating the backup " + target.toStdString() + " failed", opened);
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source, "main");
    if (!backup)
        throw StorageError(std::string("starting the backup failed: ") + sqlite3_errmsg(raw),
                           sqlite3_errcode(raw) & 0xff);
    // -1 copies every page in one step.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finish runs whatever step returned, releasing the backup object before the results are
    // checked.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw StorageError(std::string("writing the backup failed: ") + sqlite3_errmsg(raw),
                           (stepped != SQLITE_DONE ? stepped : finished) & 0xff);
    // The copy carries the source's write-ahead-log mode in its header; in rollback mode it
    // is one file, and whoever opens it later finds no -wal or -shm missing beside it.
    if (sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw StorageError(std::string("finishing the backup failed: ") + sqlite3_errmsg(raw),
                           sqlite3_errcode(raw) & 0xff);
}

// Drafts of a backup that was cut short (the program was killed while copying).
void removeDrafts(const QDir& folder) {
    // Matches the ".db.part" drafts that backUpIfDue writes.
    for (const QString& name :
         folder.entryList({kBackupPrefix + QStringLiteral("*.part*")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

} // namespace

QStringList list(const QString& databasePath) {
    const QDir folder = folderOf(databasePath);
    struct Found {
        QString path;
        BackupName name;
    };
    std::vector<Found> found;
    for (const QString& file :
         folder.entryList({kBackupPrefix + QStringLiteral("*") + kSuffix}, QDir::Files))
        if (const std::optional<BackupName> name = parseName(file))
            found.push_back({folder.filePath(file), *name});
    // Count decides before stamp: backup -4 precedes -3 even if the clock was set back between
    // them and its stamp is earlier.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.name.count != b.name.count)
            return a.name.count > b.name.count;
        return a.name.madeAt > b.name.madeAt;
    });
    QStringList backups;
    for (const Found& backup : found)
        backups.append(backup.path);
    return backups;
}

std::optional<QDateTime> madeAt(const QString& backupPath) {
    const std::optional<BackupName> name = parseName(backupPath);
    return name ? std::optional(name->madeAt) : std::nullopt;
}

QDateTime nextDue(const QString& databasePath, const QDateTime& now) {
    const QStringList existing = list(databasePath);
    // With no backup at all, one is due at once.
    if (existing.isEmpty())
        return now;
    const QDateTime last = parseName(existing.first())->madeAt;
    // A newest stamp in the future means the clock moved back; a backup is due now rather than
    // more than a day later.
    if (last > now)
        return now;
    // Example: a newest backup stamped at noon falls due at noon the next day.
    return last.addMSecs(kDayMs);
}

bool backUpIfDue(const QSqlDatabase& db, const QString& databasePath, const QDateTime& now) {
    const QDir folder = folderOf(databasePath);
    // Drafts are cleared before the due test, so those left by a killed run go even when nothing
    // is due.
    removeDrafts(folder);
    if (nextDue(databasePath, now) > now)
        return false;
    const QStringList existing = list(databasePath);
    // One more than the highest count, at least 1: existing counts 0, 3 and 7 give 8.
    qint64 count = 1;
    for (const QString& backup : existing)
        count = std::max(count, parseName(backup)->count + 1);
    const QString target = folder.filePath(kBackupPrefix + now.toString(kStampFormat) +
                                           QStringLiteral("-%1").arg(count) + kSuffix);
    const QString draft = target + QStringLiteral(".part");
    try {
        // Copied from the open connection, so the data comes from the live database.
        copyWithBackupApi(sqliteHandleOf(db), draft);
        moveFile(draft, target);
    } catch (...) {
        removeDrafts(folder);
        throw;
    }
    // Only the kKept newest stay; the new backup has the highest count and sorts first, and is
    // spared in any case.
    const QStringList all = list(databasePath);
    for (qsizetype i = kKept; i < all.size(); ++i)
        if (all.at(i) != target)
            QFile::remove(all.at(i));
    return true;
}

std::optional<QString> moveAside(const QString& databasePath, const QDateTime& now) {
    // With no database file, nothing moves and none comes back.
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
    // The database itself moves last, after its journal files.
    moveFile(databasePath, aside);
    return aside;
}

Restored restoreLatest(const QString& databasePath, const QDateTime& now) {
    const QStringList backups = list(databasePath);
    if (backups.isEmpty())
        throw StorageError("There is no backup to restore.");
    Restored restored;
    for (const QString& backup : backups) {
        // Tried newest first; the first intact one with a schema version from 1 to kVersion is
        // used, and each one passed over is counted in skipped.
        const DatabaseInspection::Finding finding = DatabaseInspection::inspectClosedFile(backup);
        if (finding.intact && finding.userVersion >= 1 &&
            finding.userVersion <= DatabaseSchema::kVersion) {
            restored.backupPath = backup;
            break;
        }
        qCWarning(lcStorage).noquote()
            << "[StorageService] Passing over the backup" << backup << ":"
            << (finding.intact ? QStringLiteral("schema version %1").arg(finding.userVersion)
                               : QString::fromStdString(finding.detail));
        ++restored.skipped;
    }
    if (restored.backupPath.isEmpty())
        throw StorageError("No backup can be restored: every one is damaged.");
    // Present, since list() only returns names that parseName accepts.
    restored.madeAt = *madeAt(restored.backupPath);

    const QString draft = databasePath + QStringLiteral(".restoring");
    // A draft left by an earlier restore is removed before copying.
    QFile::remove(draft);
    if (!QFile::copy(restored.backupPath, draft))
        throw StorageError("copying the backup " + restored.backupPath.toStdString() + " failed");
    try {
        // The current database, if any, is kept under a damaged- name before the draft takes its
        // place.
        moveAside(databasePath, now);
        moveFile(draft, databasePath);
    } catch (...) {
        QFile::remove(draft);
        throw;
    }
    return restored;
}

} // namespace brevola::DatabaseBackups
