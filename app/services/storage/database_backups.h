#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// Copies of the database beside it ("brevola-backup-20250314-090000-12.db": when it was made
// and how many were made before it), and the two ways back from a damaged file. Nothing here
// deletes a database: a damaged one is moved aside under a dated name
// ("brevola-damaged-20250314-090000.db"), and only backups beyond the newest seven are
// removed. A backup is one self-contained file: no journal file belongs to it.
namespace DatabaseBackups {

constexpr int kKept = 7;

// The backups of that database, the last one made first. They are ranked by the count in
// their names, not by their dates: the clock may have been set back, or forward, between two.
QStringList list(const QString& databasePath);

// When the backup was made, as its name says; none for a name of another form.
std::optional<QDateTime> madeAt(const QString& backupPath);

// When the next backup is due: a day after the last one was made, at once when there is
// none or the last one is dated ahead of now.
QDateTime nextDue(const QString& databasePath, const QDateTime& now);

// Copies the open database with SQLite's online backup when one is due (see nextDue), then
// removes all but the newest kKept, and drafts left by a backup that was cut short. Returns
// whether it copied. Throws StorageError.
bool backUpIfDue(const QSqlDatabase& db, const QString& databasePath, const QDateTime& now);

// Moves the database file and its journal files aside under a dated name and returns the
// new path of the database file; none when there was no file to move. Throws StorageError.
std::optional<QString> moveAside(const QString& databasePath, const QDateTime& now);

struct Restored {
    QString backupPath;
    QDateTime madeAt;
    // Newer backups passed over because they were damaged or unreadable.
    int skipped = 0;
};

// Moves the database aside and puts a copy of the last backup made that is intact (SQLite's
// quick check, a schema version this release reads) in its place. Throws StorageError when
// there is no such backup or it cannot be copied; then nothing has been moved.
Restored restoreLatest(const QString& databasePath, const QDateTime& now);

} // namespace DatabaseBackups
} // namespace brevola
