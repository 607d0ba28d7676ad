#include "services/storage/database_inspection.h"

#include "services/storage_service.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace brevola::DatabaseInspection {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Puts the first column of the first row, or SQLite's complaint, into value; returns
// SQLite's primary result code.
int firstValue(sqlite3* db, const char* sql, std::string& value) {
    sqlite3_stmt* raw = nullptr;
    if (const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        prepared != SQLITE_OK) {
        value = sqlite3_errmsg(db);
        return prepared & 0xff;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (const int stepped = sqlite3_step(raw); stepped != SQLITE_ROW) {
        value = sqlite3_errmsg(db);
        return stepped & 0xff;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    value = text ? text : "";
    return SQLITE_OK;
}

bool isDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// SQLite's verdict on the file opened that way; none when it could not read the file so
// (it may not open it, or wanted to write what it was not allowed to) rather than finding
// it damaged.
std::optional<Finding> inspect(const QByteArray& name, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    const Connection db(raw, sqlite3_close);
    Finding finding;
    if (opened != SQLITE_OK)
        return std::nullopt;
    // A failed step either found damage, which is the verdict, or could not read at all.
    std::string value;
    for (const char* check : {"PRAGMA user_version", "PRAGMA quick_check(1)"}) {
        if (const int code = firstValue(raw, check, value); code != SQLITE_OK) {
            if (!isDamage(code))
                return std::nullopt;
            finding.detail = value;
            return finding;
        }
        if (check == std::string_view("PRAGMA user_version"))
            finding.userVersion = std::atoi(value.c_str());
    }
    finding.intact = value == "ok";
    if (!finding.intact)
        finding.detail = value;
    return finding;
}

QByteArray uriOf(const QString& path, const QString& query) {
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(query);
    return uri.toEncoded();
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
    // Nobody writes a backup while it is checked, so SQLite need not lock it or keep a
    // shared-memory index beside it.
    const std::optional<Finding> finding =
        inspect(uriOf(path, QStringLiteral("immutable=1")), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (finding)
        return *finding;
    return {.detail = "SQLite cannot open the file"};
}

Finding inspectUntouched(const QString& path) {
    const bool hasLog = QFileInfo::exists(path + QStringLiteral("-wal"));
    const bool hasIndex = QFileInfo::exists(path + QStringLiteral("-shm"));
    // A rollback journal left by a crash is rolled back by any reader: only a copy is safe.
    if (!QFileInfo::exists(path + QStringLiteral("-journal"))) {
        std::optional<Finding> finding;
        if (!hasLog) // the file alone holds all the data
            finding = inspect(uriOf(path, QStringLiteral("immutable=1")),
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        else if (hasIndex) // reads the log through the index without writing either
            finding = inspect(uriOf(path, QStringLiteral("mode=ro&readonly_shm=1")),
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (finding)
            return *finding;
    }
    return inspectCopyOf(path);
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
    const std::optional<Finding> finding = inspect(QFile::encodeName(copy), SQLITE_OPEN_READWRITE);
    if (finding)
        return *finding;
    return {.detail = "SQLite cannot open a copy of the file"};
}

} // namespace brevola::DatabaseInspection
