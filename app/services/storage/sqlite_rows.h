#pragma once

#include "models/row_reader.h"

#include <QSqlDatabase>

#include <functional>

struct sqlite3;

namespace brevola {

// SQLite's own handle behind the connection Qt opened. Throws StorageError when the
// connection is not an SQLite one.
sqlite3* sqliteHandleOf(const QSqlDatabase& db);

// Reads every row of a parameterless query straight through SQLite's own interface, on
// the connection Qt opened. Used where a long list is read: Qt's per-row copies would
// otherwise cost more than the query itself. Throws StorageError.
void forEachSqliteRow(const QSqlDatabase& db, const QString& sql,
                      const std::function<void(const ColumnSource& row)>& visit);

} // namespace brevola
