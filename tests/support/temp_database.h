#pragma once

#include "services/storage_service.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace brevola::test {

// A real SQLite file in a fresh temporary folder.
class TempDatabase {
public:
    QString path() const { return dir_.filePath(QStringLiteral("brevola.db")); }

    // Runs raw statements on a separate connection, to build old files or damage rows
    // the way real ones were written.
    void exec(const QStringList& statements) const;
    QVariant scalar(const QString& sql) const;

private:
    QTemporaryDir dir_;
};

} // namespace brevola::test
