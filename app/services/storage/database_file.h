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

// Throws, before anything opens the file, when an existing file cannot serve: something
// other than a file at the path (InaccessibleDatabaseError), an empty or damaged file
// (DamagedDatabaseError), a schema version above ours (NewerDatabaseError). Neither the file
// nor its journal files change. SQLite's report on a damaged file goes to the log.
void refuseUnusable(const QString& path, int ourVersion);

// Whether SQLite opened the file for reading only, because this user may not change it.
bool isReadOnly(const QSqlDatabase& db);

// Throws the error again as the kind of trouble it shows: InaccessibleDatabaseError when
// the file or its folder may not be written, DamagedDatabaseError when SQLite found the
// file corrupt. Returns otherwise.
void classifyOpenFailure(const StorageError& error, const QString& path);

// A failed write in words for the user: why history cannot be saved right now.
QString describeWriteFailure(const StorageError& error);

} // namespace DatabaseFile
} // namespace brevola
