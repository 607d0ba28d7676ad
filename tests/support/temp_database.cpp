#include "support/temp_database.h"

#include <QSqlError>
#include <QUuid>

#include <stdexcept>

namespace brevola::test {
namespace {

// A short-lived connection of our own, closed before the service opens the file.
template <typename Body> auto withConnection(const QString& path, Body&& body) {
    const QString name = QUuid::createUuid().toString();
    struct Remove {
        QString name;
        ~Remove() { QSqlDatabase::removeDatabase(name); }
    } remove{name};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open())
        throw std::runtime_error("cannot open test database");
    auto result = body(db);
    db.close();
    return result;
}

} // namespace

void TempDatabase::exec(const QStringList& statements) const {
    withConnection(path(), [&](QSqlDatabase& db) {
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            if (!query.exec(sql))
                throw std::runtime_error(
                    (sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
        }
        return 0;
    });
}

QVariant TempDatabase::scalar(const QString& sql) const {
    return withConnection(path(), [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            throw std::runtime_error(
                (sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
        return query.value(0);
    });
}

} // namespace brevola::test
