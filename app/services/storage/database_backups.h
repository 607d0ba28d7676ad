#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// Copies of the database beside it ("brevola-backup-20250314-090000.db"), and the two ways
// back from a damaged file. Nothing here deletes a database: a damaged one is moved aside
// under a dated name ("brevola-damaged-20250314-090000.db"), and only backups beyond the
// newest seven are removed.
namespace DatabaseBackups {

constexpr int kKept = 7;

// The backups of that database, newest first.
QStringList list(const QString& databasePath);

// Copies the open database with SQLite's online backup when the newest backup is a day old
// or there is none, then removes all but the newest kKept. Returns whether it copied.
// Throws StorageError.
bool backUpIfDue(const QSqlDatabase& db, const QString& databasePath, const QDateTime& now);

// Moves the database file and its journal files aside under a dated name and returns the
// new path of the database file; none when there was no file to move. Throws StorageError.
std::optional<QString> moveAside(const QString& databasePath, const QDateTime& now);

// Moves the database aside and puts a copy of the newest backup in its place. Throws
// StorageError when there is no backup or it cannot be copied.
void restoreLatest(const QString& databasePath, const QDateTime& now);

} // namespace DatabaseBackups
} // namespace brevola
