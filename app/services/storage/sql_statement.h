#pragma once

#include "models/row_reader.h"
#include "services/storage/storage_error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <initializer_list>

namespace brevola {

// The SQLite primary result code behind a Qt SQL error, or 0.
int sqliteCodeOf(const QSqlError& error);

// A prepared statement with bound parameters that throws StorageError on failure.
class SqlStatement {
public:
    SqlStatement(const QSqlDatabase& db, const QString& sql);

    // Binds the values to the placeholders in order and runs the statement; the
    // statement may be run again with other values.
    QSqlQuery& run(std::initializer_list<QVariant> values = {});
    QSqlQuery& run(const QVariantList& values);

    // Calls back once per row of the last run, with the row's values by column name.
    void forEachRow(const std::function<void(const ColumnSource& row)>& visit);
    // The first column of the single result row.
    QVariant scalar();

private:
    QSqlQuery query_;
};

// Runs one statement without parameters (schema and pragma statements).
void execute(const QSqlDatabase& db, const QString& sql);

} // namespace brevola
