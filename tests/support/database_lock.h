#pragma once

#include <QSqlDatabase>
#include <QString>

namespace brevola::test {

// Another program holding the database's write lock: a connection of its own with a write
// transaction open until release() or destruction.
class DatabaseLock {
public:
    explicit DatabaseLock(const QString& path);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    void release();

private:
    QString connection_;
    bool held_ = false;
};

} // namespace brevola::test
