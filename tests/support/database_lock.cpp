#include "support/database_lock.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace brevola::test {

DatabaseLock::DatabaseLock(const QString& path)
    : connection_(QStringLiteral("lock:") + QUuid::createUuid().toString()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    QSqlQuery begin(db);
    if (!db.open() || !begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw std::runtime_error("cannot lock the test database: " +
                                 begin.lastError().text().toStdString());
    held_ = true;
}

DatabaseLock::~DatabaseLock() {
    release();
    QSqlDatabase::removeDatabase(connection_);
}

void DatabaseLock::release() {
    if (!held_)
        return;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    db.close();
    held_ = false;
}

} // namespace brevola::test
