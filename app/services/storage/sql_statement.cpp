#include "services/storage/sql_statement.h"

#include <QSqlError>
#include <QSqlRecord>

namespace brevola {
namespace {

[[noreturn]] void fail(const QSqlQuery& query, const QString& what) {
    throw StorageError(QStringLiteral("%1 failed: %2 [%3]")
                           .arg(what, query.lastError().text(), query.lastQuery())
                           .toStdString(),
                       sqliteCodeOf(query.lastError()));
}

// Qt binds a null QString as SQL NULL; text that is merely empty must stay text.
QVariant boundValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QString(QLatin1String(""));
    return value;
}

} // namespace

int sqliteCodeOf(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary code in their low byte.
    return ok ? code & 0xff : 0;
}

SqlStatement::SqlStatement(const QSqlDatabase& db, const QString& sql) : query_(db) {
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        fail(query_, QStringLiteral("preparing a statement"));
}

QSqlQuery& SqlStatement::run(std::initializer_list<QVariant> values) {
    return run(QVariantList(values));
}

QSqlQuery& SqlStatement::run(const QVariantList& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        query_.bindValue(static_cast<int>(i), boundValue(values[i]));
    if (!query_.exec())
        fail(query_, QStringLiteral("a statement"));
    return query_;
}

namespace {

// The current row of a query, looked up by column index: names are matched once per
// query, not once per value.
class QueryRow final : public ColumnSource {
public:
    explicit QueryRow(const QSqlQuery& query) : query_(query) {
        const QSqlRecord record = query.record();
        for (int column = 0; column < record.count(); ++column)
            names_.append(record.fieldName(column).toLatin1());
    }
    StoredValue value(const char* column) const override {
        const int index = names_.indexOf(column);
        held_ = index < 0 ? QVariant() : query_.value(index);
        return StoredValue::of(held_);
    }

private:
    const QSqlQuery& query_;
    ColumnNames names_;
    mutable QVariant held_;
};

} // namespace

void SqlStatement::forEachRow(const std::function<void(const ColumnSource& row)>& visit) {
    const QueryRow row(query_);
    while (query_.next())
        visit(row);
}

QVariant SqlStatement::scalar() {
    if (!query_.next())
        throw StorageError("a query returned no row where one was expected");
    return query_.value(0);
}

void execute(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        fail(query, QStringLiteral("a schema statement"));
}

} // namespace brevola
