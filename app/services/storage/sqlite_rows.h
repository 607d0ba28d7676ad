#pragma once

#include "models/row_reader.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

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

// Runs one statement once for each row of values, straight through SQLite's own interface
// on the connection Qt opened: over a long batch Qt's binding, which names and looks up
// every value it binds, costs more than the writing. Values are bound as Qt's SQLite driver
// binds them: a null value or null text as NULL, booleans and integers as integers, reals,
// text. Throws StorageError on the first row that fails.
void runForEachSqliteRow(const QSqlDatabase& db, const QString& sql,
                         const QList<QVariantList>& rows);

} // namespace brevola
