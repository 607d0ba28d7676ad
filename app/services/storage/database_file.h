#pragma once

#include "services/storage/sql_statement.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace brevola {

// The database file itself: making a new one, connecting to it, and telling the kinds of
// trouble a file can be in.
namespace DatabaseFile {

// Makes a new database with the current schema and the starter set beside the path and
// moves it into place, so a crash part-way never leaves an empty file under the real name.
void createNew(const QString& path, const QDateTime& now);

// The process's one connection to the file, open. A write that finds the file locked by
// another program waits at most busyTimeoutMs and then fails.
QSqlDatabase connectionFor(const QString& path, int busyTimeoutMs);

// Throws NewerDatabaseError, before anything is written, when the file's schema version is
// above ours.
void refuseNewerVersion(const QSqlDatabase& db, int ourVersion);

// Throws DamagedDatabaseError, before anything is written, when SQLite's quick check of the
// file's structure finds a fault (a truncated or overwritten file).
void refuseDamaged(const QSqlDatabase& db);

// Throws the error again as DamagedDatabaseError when SQLite found the file corrupt or not
// a database; returns otherwise.
void rethrowAsDamagedWhenCorrupt(const StorageError& error);

// A failed write in words for the user: why history cannot be saved right now.
QString describeWriteFailure(const StorageError& error);

} // namespace DatabaseFile
} // namespace brevola
