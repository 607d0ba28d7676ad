#include "services/storage_service.h"

#include "core/app_paths.h"
#include "core/clock.h"
#include "core/logging.h"
#include "models/iso_date_time.h"
#include "services/storage/affirmation_row_order.h"
#include "services/storage/background_checkpoint.h"
#include "services/storage/database_backups.h"
#include "services/storage/database_file.h"
#include "services/storage/database_schema.h"
#include "services/storage/sql_statement.h"
#include "services/storage/sqlite_rows.h"
#include "services/storage/stored_affirmation_limits.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace brevola {
namespace {

constexpr auto kDateForm = "yyyy-MM-dd";

QString isoDate(const QDate& day) {
    return day.toString(QLatin1String(kDateForm));
}

// The smallest text above every text that starts with the prefix, so that
// "prefix <= x < upper" selects exactly what LIKE 'prefix%' does, through the index.
QString prefixUpperBound(QString prefix) {
    prefix.back() = QChar(prefix.back().unicode() + 1);
    return prefix;
}

// Runs body inside a transaction that is rolled back if it throws.
template <typename Body> void inTransaction(QSqlDatabase& db, Body&& body) {
    if (!db.transaction())
        throw StorageError("starting a transaction failed: " + db.lastError().text().toStdString(),
                           sqliteCodeOf(db.lastError()));
    try {
        body();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        throw StorageError("committing a transaction failed: " + error.text().toStdString(),
                           sqliteCodeOf(error));
    }
}

QVariantList bindingsOf(const ColumnValues& columns) {
    QVariantList values;
    for (const auto& [name, value] : columns)
        values.append(value);
    return values;
}

QString insertAffirmationSql(const ColumnValues& columns) {
    QStringList names;
    for (const auto& [name, value] : columns)
        names.append(name);
    const QString placeholders =
        QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
    return QStringLiteral("INSERT OR REPLACE INTO affirmations (%1) VALUES (%2)")
        .arg(names.join(QLatin1Char(',')), placeholders);
}

} // namespace

StorageService::StorageService(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock) {}

void StorageService::initialize() {
    open(AppPaths::databasePath());
}

void StorageService::initialize(const QString& path) {
    open(path);
}

QSqlDatabase StorageService::database() {
    if (!db_)
        initialize();
    return *db_;
}

void StorageService::close() {
    if (!db_)
        return;
    const QString connection = db_->connectionName();
    db_->close();
    db_.reset();
    QSqlDatabase::removeDatabase(connection);
}

bool StorageService::backUpIfDue() {
    return DatabaseBackups::backUpIfDue(database(), path_, clock_.now());
}

void StorageService::open(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) {
        DatabaseFile::createNew(path, clock_.now());
    } else {
        // Nothing is opened before the file has proved usable: opening a damaged file would
        // already change it and its journal files.
        DatabaseFile::refuseUnusable(path, DatabaseSchema::kVersion);
    }

    QSqlDatabase db = DatabaseFile::connectionFor(path, kBusyTimeoutMs);
    try {
        if (DatabaseFile::isReadOnly(db)) {
            // An intact file this user may not change: it is shown as it is, and each
            // change fails with the reason; nothing is restored over it.
            qCWarning(lcStorage).noquote()
                << "[StorageService] The database file cannot be written; changes will not "
                   "be saved until its permissions allow it:"
                << path;
        } else {
            // Write-ahead logging: a small write (one setting, one added affirmation) commits
            // without creating a journal file and waiting for the disk twice, so a bulk
            // import of single additions stays fast; the file stays consistent after a crash.
            execute(db, QStringLiteral("PRAGMA journal_mode = WAL"));
            execute(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
            // A long import commits batch after batch, each touching pages all over the id
            // index. Copied back into the file after every 4 MB of log (the default), the
            // same pages were written and synced again and again; after every 40 MB, each
            // is written once for many batches.
            execute(db, QStringLiteral("PRAGMA wal_autocheckpoint = %1")
                            .arg(BackgroundCheckpoint::kAutomaticPages));
        }

        SqlStatement version(db, QStringLiteral("PRAGMA user_version"));
        version.run();
        const int storedVersion = version.scalar().toInt();
        if (storedVersion < DatabaseSchema::kVersion) {
            const QDateTime now = clock_.now();
            inTransaction(db, [&] {
                if (storedVersion == 0)
                    DatabaseSchema::create(db, now);
                else
                    DatabaseSchema::upgrade(db, storedVersion, now);
                execute(db,
                        QStringLiteral("PRAGMA user_version = %1").arg(DatabaseSchema::kVersion));
            });
        }
        DatabaseSchema::ensureColumns(db);
        DatabaseSchema::ensureIndexes(db);
    } catch (const StorageError& error) {
        db.close();
        DatabaseFile::classifyOpenFailure(error, path);
        throw;
    }
    db_ = db;
    path_ = path;
}

std::optional<QString> StorageService::getSetting(const QString& key) {
    SqlStatement select(database(), QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    QSqlQuery& query = select.run({key});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

void StorageService::setSetting(const QString& key, const QString& value) {
    SqlStatement(database(),
                 QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"))
        .run({key, value});
}

QMap<QString, QString> StorageService::getAllSettings() {
    SqlStatement select(database(), QStringLiteral("SELECT key, value FROM settings"));
    QSqlQuery& query = select.run();
    QMap<QString, QString> settings;
    while (query.next())
        settings.insert(query.value(0).toString(), query.value(1).toString());
    return settings;
}

QList<Affirmation> StorageService::getAffirmations() {
    // Room for every row at once: growing a long list step by step copies it again and again.
    SqlStatement count(database(), QStringLiteral("SELECT COUNT(*) FROM affirmations"));
    count.run();
    const qsizetype rows = count.scalar().toLongLong();
    QList<Affirmation> affirmations;
    affirmations.reserve(rows);
    AffirmationRowOrder order;
    order.reserve(rows);
    SharedTexts categories;
    OddValues odd;
    forEachSqliteRow(database(), QStringLiteral("SELECT * FROM affirmations"),
                     [&](const ColumnSource& row) {
                         affirmations.append(
                             withinStoredLimits(Affirmation::fromRow(row, &categories, &odd), odd));
                         order.note(row);
                     });
    if (!odd.isEmpty())
        qCWarning(lcStorage).noquote()
            << "[StorageService] Affirmation rows held values that cannot be used as they "
               "stand; read as the default or the nearest allowed value, by column:"
            << odd.summary();
    return order.arrange(std::move(affirmations));
}

void StorageService::insertAffirmation(const Affirmation& affirmation) {
    const ColumnValues columns = affirmation.toMap();
    SqlStatement(database(), insertAffirmationSql(columns)).run(bindingsOf(columns));
}

void StorageService::insertAffirmations(const QList<Affirmation>& affirmations) {
    if (affirmations.isEmpty())
        return;
    QSqlDatabase db = database();
    inTransaction(db, [&] {
        // Every record has the same columns, so one prepared statement serves them all.
        QList<QVariantList> rows;
        rows.reserve(affirmations.size());
        for (const Affirmation& affirmation : affirmations)
            rows.append(bindingsOf(affirmation.toMap()));
        runForEachSqliteRow(db, insertAffirmationSql(affirmations.first().toMap()), rows);
    });
}

void StorageService::updateAffirmation(const Affirmation& affirmation) {
    const ColumnValues columns = affirmation.toMap();
    QStringList assignments;
    for (const auto& [name, value] : columns)
        assignments.append(name + QStringLiteral(" = ?"));
    QVariantList values = bindingsOf(columns);
    values.append(affirmation.id());
    SqlStatement(database(), QStringLiteral("UPDATE affirmations SET %1 WHERE id = ?")
                                 .arg(assignments.join(QStringLiteral(", "))))
        .run(values);
}

void StorageService::deleteAffirmation(const QString& id) {
    SqlStatement(database(), QStringLiteral("DELETE FROM affirmations WHERE id = ?")).run({id});
}

void StorageService::updateLastShown(const QString& id) {
    SqlStatement(database(),
                 QStringLiteral("UPDATE affirmations SET last_shown_at = ? WHERE id = ?"))
        .run({toLocalIso(clock_.now()), id});
}

void StorageService::updateSortOrders(const QList<Affirmation>& affirmations) {
    QSqlDatabase db = database();
    inTransaction(db, [&] {
        SqlStatement update(db,
                            QStringLiteral("UPDATE affirmations SET sort_order = ? WHERE id = ?"));
        for (const Affirmation& affirmation : affirmations)
            update.run({affirmation.sortOrder(), affirmation.id()});
    });
}

void StorageService::logDisplay(const QString& affirmationId, qint64 durationMs,
                                const QString& position, const QString& displayedText) {
    SqlStatement(
        database(),
        QStringLiteral("INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, "
                       "position, displayed_text) VALUES (?, ?, ?, ?, ?)"))
        .run({affirmationId, toLocalIso(clock_.now()), durationMs, position, displayedText});
}

int StorageService::countBetween(const QString& from, const QString& to) {
    SqlStatement count(database(), QStringLiteral("SELECT COUNT(*) as count FROM display_log "
                                                  "WHERE displayed_at >= ? AND displayed_at < ?"));
    count.run({from, to});
    return count.scalar().toInt();
}

int StorageService::getDisplayCount(const QDateTime& start, const QDateTime& end) {
    return countBetween(toLocalIso(start), toLocalIso(end));
}

int StorageService::getTodayDisplayCount() {
    const QString today = isoDate(clock_.now().date());
    return countBetween(today, prefixUpperBound(today));
}

int StorageService::getCurrentStreak() {
    // Walks back one day at a time through the index instead of listing every distinct
    // day of the log; rows dated in the future never count, as before.
    SqlStatement anyOnDay(database(),
                          QStringLiteral("SELECT 1 FROM display_log "
                                         "WHERE displayed_at >= ? AND displayed_at < ? LIMIT 1"));
    int streak = 0;
    for (QDate day = clock_.now().date();; day = day.addDays(-1)) {
        const QString prefix = isoDate(day);
        if (!anyOnDay.run({prefix, prefixUpperBound(prefix)}).next())
            return streak;
        ++streak;
    }
}

QList<DisplayHistoryEntry> StorageService::getDisplayHistory(int offset) {
    SqlStatement select(
        database(),
        QStringLiteral(
            "SELECT dl.id, dl.affirmation_id, dl.displayed_at, dl.duration_ms, dl.position, "
            "COALESCE(dl.displayed_text, a.content) as affirmation_content, "
            "(dl.displayed_text IS NOT NULL) as has_stored_text "
            "FROM display_log dl LEFT JOIN affirmations a ON dl.affirmation_id = a.id "
            "ORDER BY dl.displayed_at DESC LIMIT ? OFFSET ?"));
    select.run({kHistoryPageSize, offset});
    QList<DisplayHistoryEntry> entries;
    select.forEachRow(
        [&entries](const ColumnSource& row) { entries.append(DisplayHistoryEntry::fromRow(row)); });
    return entries;
}

QList<DailyCount> StorageService::getDailyDisplayCounts() {
    const QDate today = clock_.now().date();
    const QDate first = today.addDays(-6);
    SqlStatement select(database(),
                        QStringLiteral("SELECT DATE(displayed_at) as day, COUNT(*) as count "
                                       "FROM display_log WHERE displayed_at >= ? "
                                       "GROUP BY day ORDER BY day ASC"));
    QSqlQuery& query = select.run({toLocalIso(first.startOfDay())});
    QHash<QString, int> counts;
    while (query.next())
        counts.insert(query.value(0).toString(), query.value(1).toInt());

    QList<DailyCount> days;
    for (QDate day = first; day <= today; day = day.addDays(1))
        days.append({day.startOfDay(), counts.value(isoDate(day), 0)});
    return days;
}

void StorageService::clearAllHistory() {
    execute(database(), QStringLiteral("DELETE FROM display_log"));
}

void StorageService::recordFlash(const FlashRecord& flash,
                                 const std::optional<Affirmation>& affirmation) {
    QSqlDatabase db = database();
    try {
        inTransaction(db, [&] {
            if (affirmation)
                updateAffirmation(*affirmation);
            SqlStatement(db, QStringLiteral("INSERT INTO display_log (affirmation_id, "
                                            "displayed_at, duration_ms, position, displayed_text) "
                                            "VALUES (?, ?, ?, ?, ?)"))
                .run({flash.affirmationId, toLocalIso(flash.shownAt), flash.durationMs,
                      flash.position, flash.displayedText});
        });
    } catch (const StorageError& error) {
        setHistoryWriteProblem(DatabaseFile::describeWriteFailure(error));
        throw;
    }
    setHistoryWriteProblem(std::nullopt);
}

void StorageService::setHistoryWriteProblem(std::optional<QString> problem) {
    if (problem == historyWriteProblem_)
        return;
    historyWriteProblem_ = std::move(problem);
    emit historyWriteProblemChanged();
}

} // namespace brevola
