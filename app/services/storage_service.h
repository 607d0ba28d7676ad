#pragma once

#include "models/affirmation.h"
#include "models/display_history_entry.h"
#include "services/storage/storage_error.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace brevola {

class Clock;

// The database file cannot be used as it is; it is left exactly as it was found. The
// message says so in plain words; SQLite's own report, if any, is kept apart as the detail.
class DatabaseFileError : public StorageError {
public:
    DatabaseFileError(const std::string& message, std::string detail = {}, int sqliteCode = 0)
        : StorageError(message, sqliteCode), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

// The file was written by a newer release, whose schema we do not know.
class NewerDatabaseError : public DatabaseFileError {
public:
    using DatabaseFileError::DatabaseFileError;
};

// The file is no database we can use (empty, truncated, overwritten, not SQLite).
class DamagedDatabaseError : public DatabaseFileError {
public:
    using DatabaseFileError::DatabaseFileError;
};

// The data may well be intact, but this user may not read or change the file (permissions,
// a read-only folder) or something else stands in its place, such as a folder.
class InaccessibleDatabaseError : public DatabaseFileError {
public:
    using DatabaseFileError::DatabaseFileError;
};

// One flash as the history keeps it.
struct FlashRecord {
    QString affirmationId;
    QDateTime shownAt;
    qint64 durationMs = 0;
    QString position;
    QString displayedText;
};

// Owns the one SQLite database: schema, upgrades, and every row operation.
// Calls are synchronous and throw StorageError (or RecordReadError for a damaged row).
// Another program holding the database's lock makes a write fail after a short wait
// instead of freezing the window.
class StorageService : public QObject {
    Q_OBJECT
public:
    static constexpr int kHistoryPageSize = 100;
    static constexpr int kBusyTimeoutMs = 250;

    explicit StorageService(const Clock& clock, QObject* parent = nullptr);

    // Opens brevola.db in the documents folder, or the given file; replaces any open handle.
    void initialize();
    void initialize(const QString& path);
    // The open handle, opening the default file first if none is held.
    QSqlDatabase database();
    // The file opened last.
    const QString& path() const { return path_; }
    // Closes the file, so that it can be moved; the next use opens it again.
    void close();
    // Copies the database beside it when the last copy is a day old; keeps the newest seven.
    // Returns whether it copied. Throws StorageError.
    bool backUpIfDue();

    std::optional<QString> getSetting(const QString& key);
    void setSetting(const QString& key, const QString& value);
    QMap<QString, QString> getAllSettings();

    // Ordered by sort_order, then created_at.
    QList<Affirmation> getAffirmations();
    void insertAffirmation(const Affirmation& affirmation);
    // All of them in one transaction: every one is written or none.
    void insertAffirmations(const QList<Affirmation>& affirmations);
    // Changes nothing when no row has the record's id.
    void updateAffirmation(const Affirmation& affirmation);
    void deleteAffirmation(const QString& id);
    void updateLastShown(const QString& id);
    // Writes each record's sortOrder, all in one transaction.
    void updateSortOrders(const QList<Affirmation>& affirmations);

    void logDisplay(const QString& affirmationId, qint64 durationMs, const QString& position,
                    const QString& displayedText);
    // Rows with start <= displayed_at < end.
    int getDisplayCount(const QDateTime& start, const QDateTime& end);
    int getTodayDisplayCount();
    // Consecutive days with at least one flash, ending today (0 before today's first).
    int getCurrentStreak();
    // One page of at most kHistoryPageSize entries, newest first.
    QList<DisplayHistoryEntry> getDisplayHistory(int offset = 0);
    // Seven (day, count) pairs, oldest first, the last one today.
    QList<DailyCount> getDailyDisplayCounts();
    void clearAllHistory();

    // Writes one flash in one transaction: the affirmation's record as it is now (its
    // last-shown time and review state; none when it was deleted meanwhile) and the log row
    // dated when it was shown. Keeps historyWriteProblem up to date; throws StorageError.
    void recordFlash(const FlashRecord& flash, const std::optional<Affirmation>& affirmation);
    // Why the last flash could not be written, in words for the user; none once one was.
    const std::optional<QString>& historyWriteProblem() const { return historyWriteProblem_; }

signals:
    void historyWriteProblemChanged();

private:
    void open(const QString& path);
    void setHistoryWriteProblem(std::optional<QString> problem);
    // Rows with from <= displayed_at < to, compared as text.
    int countBetween(const QString& from, const QString& to);

    const Clock& clock_;
    std::optional<QSqlDatabase> db_;
    QString path_;
    std::optional<QString> historyWriteProblem_;
};

} // namespace brevola
