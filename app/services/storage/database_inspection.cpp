#include "services/storage/database_inspection.h"

#include "services/storage_service.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <cstdlib>
#include <memory>

namespace brevola::DatabaseInspection {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The first column of the first row, or SQLite's complaint.
bool firstValue(sqlite3* db, const char* sql, std::string& value) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        value = sqlite3_errmsg(db);
        return false;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (sqlite3_step(raw) != SQLITE_ROW) {
        value = sqlite3_errmsg(db);
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    value = text ? text : "";
    return true;
}

Finding inspect(const QByteArray& name, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    const Connection db(raw, sqlite3_close);
    Finding finding;
    if (opened != SQLITE_OK) {
        finding.detail = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
        return finding;
    }
    std::string value;
    if (!firstValue(raw, "PRAGMA user_version", value)) {
        finding.detail = value;
        return finding;
    }
    finding.userVersion = std::atoi(value.c_str());
    if (!firstValue(raw, "PRAGMA quick_check(1)", value)) {
        finding.detail = value;
        return finding;
    }
    finding.intact = value == "ok";
    if (!finding.intact)
        finding.detail = value;
    return finding;
}

[[noreturn]] void refuseUnreadable(const QString& path) {
    throw InaccessibleDatabaseError(
        "Brevola may not read its database file " + path.toStdString() +
        ". The file has not been changed. Give your user account read and write permission "
        "on it and on its folder, then start Brevola again.");
}

void copyInto(const QString& from, const QString& to) {
    if (QFile::copy(from, to))
        return;
    if (!QFileInfo(from).isReadable())
        refuseUnreadable(from);
    throw StorageError("copying " + from.toStdString() + " for a check failed");
}

} // namespace

Finding inspectClosedFile(const QString& path) {
    QUrl uri = QUrl::fromLocalFile(path);
    // Nobody writes a backup while it is checked, so SQLite need not lock it or keep a
    // shared-memory index beside it.
    uri.setQuery(QStringLiteral("immutable=1"));
    return inspect(uri.toEncoded(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Finding inspectCopyOf(const QString& path) {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw StorageError("making a folder to check the database in failed");
    const QString copy = folder.filePath(QStringLiteral("check.db"));
    copyInto(path, copy);
    // The shared-memory index is rebuilt from the log; the log and a hot journal hold data.
    for (const char* companion : {"-wal", "-journal"}) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from))
            copyInto(from, copy + QLatin1String(companion));
    }
    return inspect(QFile::encodeName(copy), SQLITE_OPEN_READWRITE);
}

} // namespace brevola::DatabaseInspection
