#include "services/storage/database_schema.h"

#include "data/builtin_affirmations.h"
#include "models/iso_date_time.h"
#include "services/storage/sql_statement.h"

#include <QSet>
#include <QSqlQuery>

namespace brevola::DatabaseSchema {
namespace {

struct ColumnDefinition {
    const char* table;
    const char* name;
    const char* definition;
};

// Columns added after the first version, in the order the repair adds them.
constexpr ColumnDefinition kLaterColumns[] = {
    {"affirmations", "sort_order", "sort_order INTEGER DEFAULT 0"},
    {"affirmations", "repetition_count", "repetition_count INTEGER DEFAULT 0"},
    {"affirmations", "ease_factor", "ease_factor REAL DEFAULT 2.5"},
    {"affirmations", "interval_days", "interval_days INTEGER DEFAULT 1"},
    {"affirmations", "next_review_at", "next_review_at TEXT"},
    {"affirmations", "conditioning_level", "conditioning_level INTEGER DEFAULT 0"},
    {"affirmations", "implementation_intention", "implementation_intention TEXT"},
    {"affirmations", "image_path", "image_path TEXT"},
    {"display_log", "displayed_text", "displayed_text TEXT"},
};

QSet<QString> columnsOf(const QSqlDatabase& db, const QString& table) {
    // Table names here are our own constants, never outside input.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        throw StorageError("reading the columns of " + table.toStdString() + " failed");
    QSet<QString> names;
    while (query.next())
        names.insert(query.value(QStringLiteral("name")).toString());
    return names;
}

void addColumnIfMissing(const QSqlDatabase& db, const ColumnDefinition& column) {
    const QString table = QLatin1String(column.table);
    if (!columnsOf(db, table).contains(QLatin1String(column.name)))
        execute(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                        .arg(table, QLatin1String(column.definition)));
}

void addColumnsIfMissing(const QSqlDatabase& db, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (const ColumnDefinition& column : kLaterColumns)
            if (qstrcmp(column.name, name) == 0)
                addColumnIfMissing(db, column);
}

} // namespace

void create(const QSqlDatabase& db, const QDateTime& now) {
    execute(db, QStringLiteral("CREATE TABLE affirmations ("
                               "id TEXT PRIMARY KEY, "
                               "content TEXT NOT NULL, "
                               "category TEXT, "
                               "is_active INTEGER DEFAULT 1, "
                               "is_custom INTEGER DEFAULT 0, "
                               "created_at TEXT DEFAULT CURRENT_TIMESTAMP, "
                               "last_shown_at TEXT, "
                               "sort_order INTEGER DEFAULT 0, "
                               "repetition_count INTEGER DEFAULT 0, "
                               "ease_factor REAL DEFAULT 2.5, "
                               "interval_days INTEGER DEFAULT 1, "
                               "next_review_at TEXT, "
                               "conditioning_level INTEGER DEFAULT 0, "
                               "implementation_intention TEXT, "
                               "image_path TEXT)"));
    execute(db,
            QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    execute(db, QStringLiteral("CREATE TABLE display_log ("
                               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "affirmation_id TEXT, "
                               "displayed_at TEXT DEFAULT CURRENT_TIMESTAMP, "
                               "duration_ms INTEGER, "
                               "position TEXT, "
                               "displayed_text TEXT)"));
    insertDefaultAffirmations(db, now);
}

void upgrade(const QSqlDatabase& db, int oldVersion, const QDateTime& now) {
    if (oldVersion < 2)
        addColumnsIfMissing(db, {"sort_order"});
    if (oldVersion < 3) {
        SqlStatement(db, QStringLiteral("DELETE FROM affirmations WHERE is_custom = ?")).run({0});
        insertDefaultAffirmations(db, now);
    }
    if (oldVersion < 4)
        addColumnsIfMissing(db,
                            {"repetition_count", "ease_factor", "interval_days", "next_review_at",
                             "conditioning_level", "implementation_intention", "displayed_text"});
    if (oldVersion < 5)
        addColumnsIfMissing(db, {"image_path"});
}

void ensureColumns(const QSqlDatabase& db) {
    for (const ColumnDefinition& column : kLaterColumns)
        addColumnIfMissing(db, column);
}

void insertDefaultAffirmations(const QSqlDatabase& db, const QDateTime& now) {
    const QString createdAt = toLocalIso(now);
    SqlStatement insert(db,
                        QStringLiteral("INSERT OR IGNORE INTO affirmations (id, content, category, "
                                       "is_active, is_custom, created_at, sort_order) "
                                       "VALUES (?, ?, ?, 1, 0, ?, ?)"));
    int counter = 0;
    for (const CategorySentences& category : starterSet()) {
        const QString categoryId =
            QString::fromUtf8(category.category.data(), category.category.size());
        for (std::string_view sentence : category.sentences) {
            ++counter;
            insert.run({QStringLiteral("default_%1").arg(counter),
                        QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size())),
                        categoryId, createdAt, counter});
        }
    }
}

void ensureIndexes(const QSqlDatabase& db) {
    // Asked first: even a CREATE that has nothing to do fails on a read-only file, which
    // must still open.
    SqlStatement exists(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE "
                                           "type = 'index' AND name = 'display_log_displayed_at'"));
    exists.run();
    if (exists.scalar().toInt() == 0)
        execute(db, QStringLiteral(
                        "CREATE INDEX display_log_displayed_at ON display_log (displayed_at)"));
}

} // namespace brevola::DatabaseSchema
