#include "services/storage/sqlite_rows.h"

#include "services/storage/sql_statement.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <memory>

namespace brevola {

sqlite3* sqliteHandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw StorageError("the database connection is not an SQLite connection");
    return *static_cast<sqlite3* const*>(handle.constData());
}

namespace {

class StatementRow final : public ColumnSource {
public:
    explicit StatementRow(sqlite3_stmt* statement) : statement_(statement) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            names_.append(QByteArray(sqlite3_column_name(statement, column)));
    }

    StoredValue value(const char* column) const override {
        const int index = names_.indexOf(column);
        if (index < 0)
            return {};
        switch (sqlite3_column_type(statement_, index)) {
        case SQLITE_INTEGER:
            return {.kind = StoredValue::Kind::integer,
                    .integer = sqlite3_column_int64(statement_, index)};
        case SQLITE_FLOAT:
            return {.kind = StoredValue::Kind::real,
                    .real = sqlite3_column_double(statement_, index)};
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
            return {.kind = StoredValue::Kind::text,
                    .text = QUtf8StringView(text, sqlite3_column_bytes(statement_, index))};
        }
        case SQLITE_NULL:
            return {};
        default:
            return {.kind = StoredValue::Kind::other};
        }
    }

private:
    sqlite3_stmt* statement_;
    ColumnNames names_;
};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* handle, const QString& sql) {
    sqlite3_stmt* raw = nullptr;
    if (const int status = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &raw, nullptr);
        status != SQLITE_OK)
        throw StorageError(std::string("preparing a query failed: ") + sqlite3_errmsg(handle),
                           status & 0xff);
    return Statement(raw, sqlite3_finalize);
}

int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    default: {
        const QString text = value.toString();
        if (text.isNull())
            return sqlite3_bind_null(statement, index);
        return sqlite3_bind_text16(statement, index, text.utf16(),
                                   int(text.size() * qsizetype(sizeof(char16_t))),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

void runForEachSqliteRow(const QSqlDatabase& db, const QString& sql,
                         const QList<QVariantList>& rows) {
    sqlite3* handle = sqliteHandleOf(db);
    const Statement statement = prepare(handle, sql);
    for (const QVariantList& values : rows) {
        int status = SQLITE_OK;
        for (int index = 0; index < values.size() && status == SQLITE_OK; ++index)
            status = bind(statement.get(), index + 1, values.at(index));
        if (status == SQLITE_OK)
            status = sqlite3_step(statement.get());
        if (status != SQLITE_DONE)
            throw StorageError(std::string("writing a row failed: ") + sqlite3_errmsg(handle),
                               status & 0xff);
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
}

void forEachSqliteRow(const QSqlDatabase& db, const QString& sql,
                      const std::function<void(const ColumnSource& row)>& visit) {
    sqlite3* handle = sqliteHandleOf(db);
    const Statement statement = prepare(handle, sql);
    sqlite3_stmt* raw = statement.get();
    const StatementRow row(raw);
    int status;
    while ((status = sqlite3_step(raw)) == SQLITE_ROW)
        visit(row);
    if (status != SQLITE_DONE)
        throw StorageError(std::string("reading rows failed: ") + sqlite3_errmsg(handle),
                           status & 0xff);
}

} // namespace brevola
