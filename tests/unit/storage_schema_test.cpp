#include "services/storage_service.h"
#include "support/captured_log.h"
#include "support/fake_clock.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

// The affirmations table as each released version created it.
QString affirmationsTable(int version) {
    // Versions 2 and 3 add sort_order and version 4 adds six more columns; no version here has
    // image_path, which only the current schema holds.
    QString columns =
        QStringLiteral("id TEXT PRIMARY KEY, content TEXT NOT NULL, category TEXT, "
                       "is_active INTEGER DEFAULT 1, is_custom INTEGER DEFAULT 0, "
                       "created_at TEXT DEFAULT CURRENT_TIMESTAMP, last_shown_at TEXT");
    if (version >= 2)
        columns += QStringLiteral(", sort_order INTEGER DEFAULT 0");
    if (version >= 4)
        columns +=
            QStringLiteral(", repetition_count INTEGER DEFAULT 0, ease_factor REAL DEFAULT 2.5, "
                           "interval_days INTEGER DEFAULT 1, next_review_at TEXT, "
                           "conditioning_level INTEGER DEFAULT 0, implementation_intention TEXT");
    return QStringLiteral("CREATE TABLE affirmations (%1)").arg(columns);
}

// Version 4 and later add displayed_text, so earlier log rows carry no stored text.
QString displayLogTable(int version) {
    return QStringLiteral(
               "CREATE TABLE display_log (id INTEGER PRIMARY KEY AUTOINCREMENT, affirmation_id "
               "TEXT, "
               "displayed_at TEXT DEFAULT CURRENT_TIMESTAMP, duration_ms INTEGER, position TEXT%1)")
        .arg(version >= 4 ? QStringLiteral(", displayed_text TEXT") : QString());
}

// An old file with one built-in row the user had switched off and one row of their own.
void writeOldFile(const TempDatabase& file, int version) {
    // Tables and rows come first and user_version last, so the file looks like one that version
    // left. The built-in row is switched off and holds an old text, which shows whether an upgrade
    // rewrote it; the log row has no displayed_text even at version 4.
    file.exec(
        {affirmationsTable(version),
         QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
         displayLogTable(version),
         QStringLiteral(
             "INSERT INTO affirmations (id, content, category, is_active, is_custom, created_at) "
             "VALUES ('default_1', 'An old built-in sentence', 'confidence', 0, 0, "
             "'2024-01-01T08:00:00.000')"),
         QStringLiteral("INSERT INTO affirmations (id, content, category, is_active, is_custom, "
                        "created_at, last_shown_at) "
                        "VALUES ('mine', 'I ship on Fridays', NULL, 1, 1, "
                        "'2024-01-02T08:00:00.000', '2024-02-01T10:00:00.000')"),
         QStringLiteral(
             "INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, position) "
             "VALUES ('mine', '2024-02-01T10:00:00.000', 500, 'Center')"),
         QStringLiteral("PRAGMA user_version = %1").arg(version)});
}

QStringList columnsOf(const TempDatabase& file, const QString& table) {
    QStringList names;
    const int count =
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1')").arg(table))
            .toInt();
    for (int i = 0; i < count; ++i)
        names << file.scalar(QStringLiteral(
                                 "SELECT name FROM pragma_table_info('%1') LIMIT 1 OFFSET %2")
                                 .arg(table)
                                 .arg(i))
                     .toString();
    return names;
}

// The current affirmations columns in table order; also used to read every column of a row in a
// fixed order.
const QStringList kAffirmationColumns = {"id",
                                         "content",
                                         "category",
                                         "is_active",
                                         "is_custom",
                                         "created_at",
                                         "last_shown_at",
                                         "sort_order",
                                         "repetition_count",
                                         "ease_factor",
                                         "interval_days",
                                         "next_review_at",
                                         "conditioning_level",
                                         "implementation_intention",
                                         "image_path"};

// The clock carries seconds and milliseconds, so times written from it show whether milliseconds
// are kept. There is no SetUp: tests open storage themselves, some only after writing an old file.
struct StorageFixture : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 26, 53, 589)};
    StorageService storage{clock};
};

} // namespace

// A new file gets version 5, both column lists and 1014 starter rows, default_1 to default_1014,
// all active and built-in, with sort orders matching list position and created at the clock's
// time.
TEST_F(StorageFixture, NewFileHasTheSchemaAndTheStarterSet) {
    storage.initialize(file.path());
    EXPECT_EQ(file.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 5);
    EXPECT_EQ(columnsOf(file, QStringLiteral("affirmations")), kAffirmationColumns);
    EXPECT_EQ(columnsOf(file, QStringLiteral("display_log")),
              (QStringList{"id", "affirmation_id", "displayed_at", "duration_ms", "position",
                           "displayed_text"}));

    const QList<Affirmation> rows = storage.getAffirmations();
    ASSERT_EQ(rows.size(), 1014);
    EXPECT_EQ(rows.first().id(), QStringLiteral("default_1"));
    EXPECT_EQ(rows.first().content(), QStringLiteral("I trust my judgment and decisions"));
    EXPECT_EQ(rows.first().category(), QStringLiteral("confidence"));
    EXPECT_EQ(rows.last().id(), QStringLiteral("default_1014"));
    for (int i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].isActive() && !rows[i].isCustom()) << rows[i].id().toStdString();
        ASSERT_EQ(rows[i].sortOrder(), i + 1);
        ASSERT_EQ(rows[i].createdAt(), clock.now());
    }

    // Opening again changes nothing.
    StorageService again(clock);
    // Initializing the same file again adds no second starter set.
    again.initialize(file.path());
    EXPECT_EQ(again.getAffirmations().size(), 1014);
}

// Files from versions 1 to 4 each upgrade to version 5 and gain every column. Below version 3 the
// built-in rows are written fresh, giving 1014 plus the user's row with default_1 active and
// holding the current text; from version 3 the built-in rows stay as found, switched off with
// their old text, and no starter rows are added.
TEST_F(StorageFixture, OldFilesUpgradeAndKeepTheUsersRows) {
    for (int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        TempDatabase old;
        writeOldFile(old, version);
        StorageService upgraded(clock);
        upgraded.initialize(old.path());

        EXPECT_EQ(old.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 5);
        EXPECT_EQ(columnsOf(old, QStringLiteral("affirmations")).size(),
                  kAffirmationColumns.size());
        EXPECT_TRUE(columnsOf(old, QStringLiteral("display_log"))
                        .contains(QStringLiteral("displayed_text")));

        const QList<Affirmation> rows = upgraded.getAffirmations();
        const auto mine = std::find_if(rows.begin(), rows.end(),
                                       [](const Affirmation& a) { return a.id() == "mine"; });
        ASSERT_NE(mine, rows.end());
        EXPECT_EQ(mine->content(), QStringLiteral("I ship on Fridays"));
        // A last_shown_at text without an offset reads as local time.
        EXPECT_EQ(mine->lastShownAt(), localTime(2024, 2, 1, 10));

        const auto first = std::find_if(rows.begin(), rows.end(),
                                        [](const Affirmation& a) { return a.id() == "default_1"; });
        ASSERT_NE(first, rows.end());
        if (version < 3) {
            // Built-in rows are written fresh: all active, current text.
            EXPECT_EQ(rows.size(), 1015);
            EXPECT_EQ(first->content(), QStringLiteral("I trust my judgment and decisions"));
            EXPECT_TRUE(first->isActive());
        } else {
            EXPECT_EQ(rows.size(), 2);
            EXPECT_EQ(first->content(), QStringLiteral("An old built-in sentence"));
            EXPECT_FALSE(first->isActive());
        }
        // The old log row has no stored text, so hasStoredText is false and the content reported
        // matches the affirmation it refers to.
        const QList<DisplayHistoryEntry> history = upgraded.getDisplayHistory();
        ASSERT_EQ(history.size(), 1);
        EXPECT_FALSE(history.first().hasStoredText);
        EXPECT_EQ(history.first().affirmationContent, QStringLiteral("I ship on Fridays"));
    }
}

// A file already marked version 5 but lacking image_path gains the column without being seeded:
// still 2 rows.
TEST_F(StorageFixture, CurrentVersionFileMissingAColumnIsRepaired) {
    writeOldFile(file, 4);
    file.exec({QStringLiteral("PRAGMA user_version = 5")});
    storage.initialize(file.path());
    EXPECT_TRUE(
        columnsOf(file, QStringLiteral("affirmations")).contains(QStringLiteral("image_path")));
    EXPECT_EQ(storage.getAffirmations().size(), 2);
}

// Upgrade steps apply as one unit: when a later step fails, the version stays 2 and the built-in
// row keeps the old text that reseeding below version 3 would have replaced.
TEST_F(StorageFixture, FailedUpgradeLeavesTheFileAsItWas) {
    writeOldFile(file, 2);
    // A file without its log table cannot take the step that extends the log.
    file.exec({QStringLiteral("DROP TABLE display_log")});
    EXPECT_THROW(storage.initialize(file.path()), StorageError);
    EXPECT_EQ(file.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM affirmations")).toInt(), 2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT content FROM affirmations WHERE id = 'default_1'"))
                  .toString(),
              QStringLiteral("An old built-in sentence"));
}

// Seeding skips an id that already exists: the row renamed to default_5 keeps its old text, the
// other 1013 built-ins are inserted, and with the user's row that makes 1015.
TEST_F(StorageFixture, StarterSetLeavesAnExistingRowAlone) {
    writeOldFile(file, 2);
    file.exec({QStringLiteral(
        "UPDATE affirmations SET id = 'default_5', is_custom = 1 WHERE id = 'default_1'")});
    storage.initialize(file.path());
    const QList<Affirmation> rows = storage.getAffirmations();
    EXPECT_EQ(rows.size(), 1014 + 1);
    const auto fifth = std::find_if(rows.begin(), rows.end(),
                                    [](const Affirmation& a) { return a.id() == "default_5"; });
    EXPECT_EQ(fifth->content(), QStringLiteral("An old built-in sentence"));
}

TEST_F(StorageFixture, GarbageFileFailsToOpen) {
    QFile garbage(file.path());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes of x are not an SQLite file, so initialize must throw StorageError.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    EXPECT_THROW(storage.initialize(file.path()), StorageError);
}

// getSetting gives nullopt for an absent key, setSetting replaces an existing value, and an empty
// value is stored as a row distinct from absence; a new file holds no settings rows, so
// getAllSettings returns just these two.
TEST_F(StorageFixture, SettingsRows) {
    storage.initialize(file.path());
    EXPECT_EQ(storage.getSetting(QStringLiteral("theme")), std::nullopt);
    storage.setSetting(QStringLiteral("theme"), QStringLiteral("light"));
    storage.setSetting(QStringLiteral("theme"), QStringLiteral("dark"));
    storage.setSetting(QStringLiteral("user_name"), QString());
    EXPECT_EQ(storage.getSetting(QStringLiteral("theme")), QStringLiteral("dark"));
    EXPECT_EQ(storage.getSetting(QStringLiteral("user_name")), QString());
    EXPECT_EQ(storage.getAllSettings(),
              (QMap<QString, QString>{{"theme", "dark"}, {"user_name", ""}}));
}

TEST_F(StorageFixture, AffirmationRows) {
    storage.initialize(file.path());
    // Starter rows are deleted so only the rows made here are listed.
    file.exec({QStringLiteral("DELETE FROM affirmations")});

    // Builds a custom affirmation from an id, sort order and creation time, leaving every other
    // field at its default.
    const auto make = [&](const QString& id, int sortOrder, const QDateTime& created) {
        return Affirmation({.id = id,
                            .content = "Text " + id,
                            .isCustom = true,
                            .createdAtMs = created.toMSecsSinceEpoch(),
                            .sortOrder = sortOrder});
    };
    storage.insertAffirmation(make("b", 0, localTime(2025, 1, 2)));
    storage.insertAffirmation(make("a", 0, localTime(2025, 1, 1)));
    storage.insertAffirmation(make("c", 1, localTime(2024, 1, 1)));
    auto ids = [&] {
        QStringList result;
        for (const Affirmation& a : storage.getAffirmations())
            result << a.id();
        return result;
    };
    // Listing orders by sort order and then creation time: a and b share 0 and a is older, c has
    // 1.
    EXPECT_EQ(ids(), (QStringList{"a", "b", "c"}))
        << "equal sort order falls back to the older first";

    // The created times given are empty, so the new order follows the sort orders 0, 1, 2 alone.
    storage.updateSortOrders({make("c", 0, {}), make("a", 1, {}), make("b", 2, {})});
    EXPECT_EQ(ids(), (QStringList{"c", "a", "b"}));

    const Affirmation edited =
        storage.getAffirmations().first().copyWith({.content = QStringLiteral("Changed")});
    storage.updateAffirmation(edited);
    // An update writes the record's fields, and the row read back equals the edited record.
    EXPECT_EQ(storage.getAffirmations().first(), edited);
    storage.updateAffirmation(make("ghost", 0, localTime(2025, 1, 1)));
    EXPECT_EQ(storage.getAffirmations().size(), 3) << "an update never inserts";

    // The last-shown time is written from the clock as local time text with milliseconds.
    clock.set(localTime(2025, 6, 1, 12, 0, 0, 250));
    storage.updateLastShown(QStringLiteral("a"));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT last_shown_at FROM affirmations WHERE id = 'a'"))
                  .toString(),
              QStringLiteral("2025-06-01T12:00:00.250"));

    storage.deleteAffirmation(QStringLiteral("a"));
    EXPECT_EQ(ids(), (QStringList{"c", "b"}));
}

// A batch is written through SQLite directly, a single record through Qt: both must store
// the same values with the same types, nulls and empty texts told apart.
TEST_F(StorageFixture, ABatchStoresEachValueAsASingleInsertDoes) {
    storage.initialize(file.path());
    // full sets every field, including an empty but non-null implementation intention and a
    // microsecond part on the creation time; bare sets only content so every default applies.
    const AffirmationFields full{.content = QStringLiteral("I rest — and then I run"),
                                 .category = QStringLiteral("calm"),
                                 .isActive = false,
                                 .isCustom = true,
                                 .createdAtMs =
                                     localTime(2025, 1, 2, 3, 4, 5, 6).toMSecsSinceEpoch(),
                                 .lastShownAtMs = localTime(2025, 2, 1).toMSecsSinceEpoch(),
                                 .sortOrder = -3,
                                 .repetitionCount = 4,
                                 .easeFactor = 1.3,
                                 .intervalDays = 9,
                                 .nextReviewAtMs = localTime(2025, 3, 1).toMSecsSinceEpoch(),
                                 .conditioningLevel = 5,
                                 .implementationIntention = QString(""),
                                 .imagePath = QStringLiteral("/tmp/goal.png"),
                                 .createdAtSubMsUs = 789};
    const AffirmationFields bare{.content = QStringLiteral("I begin")};
    // Reads each column as typeof:value, so an integer, a real, a text and a NULL that print alike
    // still compare differently.
    const auto stored = [&](const QString& id) {
        QStringList values;
        for (const QString& column : kAffirmationColumns)
            values << file.scalar(QStringLiteral("SELECT typeof(%1) || ':' || coalesce(%1, '') "
                                                 "FROM affirmations WHERE id = '%2'")
                                      .arg(column, id))
                          .toString();
        return values;
    };
    for (const auto& [name, fields] : {std::pair{"every field set", full}, {"defaults", bare}}) {
        SCOPED_TRACE(name);
        AffirmationFields single = fields;
        single.id = QStringLiteral("single");
        AffirmationFields batched = fields;
        batched.id = QStringLiteral("batched");
        storage.insertAffirmation(Affirmation(single));
        storage.insertAffirmations({Affirmation(batched)});
        QStringList expected = stored(QStringLiteral("single"));
        // The two rows differ only in id, so the single row's first entry is replaced before
        // comparing.
        expected.first() = QStringLiteral("text:batched");
        EXPECT_EQ(stored(QStringLiteral("batched")), expected);
        // Deleting both rows lets the next pair reuse the same ids.
        file.exec({QStringLiteral("DELETE FROM affirmations WHERE id IN ('single', 'batched')")});
    }
}

// Listing must follow SQLite's own ORDER BY sort_order, created_at, comparing created_at as stored
// text rather than as parsed times: NULL sorts before every number, 5000000000 after the largest
// 32-bit integer, and mixed date formats fall where text comparison puts them.
TEST_F(StorageFixture, ListOrderIsTheOrderSqliteGives) {
    storage.initialize(file.path());
    // Rows written out of order by other builds and by hand: NULL and out-of-range sort
    // orders, and created_at texts whose text order is not their time order.
    struct Row {
        const char* id;
        const char* sortOrder;
        const char* createdAt;
    };
    const Row rows[] = {
        {"beyond-int", "5000000000", "2025-01-01T00:00:00.000"},
        {"int-max", "2147483647", "2025-02-01T00:00:00.000"},
        {"micro", "1", "2025-03-14T09:26:53.589793"},
        {"null", "NULL", "2025-06-01T00:00:00.000"},
        {"second-pass", "1", "2025-10-26T01:30:00.000"},
        {"zulu", "1", "2025-03-14T08:00:00Z"},
        {"milli", "1", "2025-03-14T09:26:53.589"},
        {"negative", "-3", "2025-06-01T00:00:00.000"},
        {"first-pass", "1", "2025-10-26T01:50:00.000"},
        {"spaced", "1", "2025-03-14 09:00:00"},
        {"later-milli", "1", "2025-03-14T09:26:53.590"},
    };
    // Rows are inserted in this listed order, which is neither their sort order nor their time
    // order.
    QStringList statements{QStringLiteral("DELETE FROM affirmations")};
    for (const Row& row : rows)
        statements << QStringLiteral("INSERT INTO affirmations (id, content, created_at, "
                                     "sort_order) VALUES ('%1', 'Text %1', '%3', %2)")
                          .arg(QLatin1String(row.id), QLatin1String(row.sortOrder),
                               QLatin1String(row.createdAt));
    file.exec(statements);

    QStringList ids;
    for (const Affirmation& a : storage.getAffirmations())
        ids << a.id();
    const QString sqliteOrder =
        file.scalar(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM affirmations "
                                   "ORDER BY sort_order ASC, created_at ASC)"))
            .toString();
    EXPECT_EQ(ids.join(QLatin1Char(',')), sqliteOrder);
    EXPECT_EQ(ids.first(), QStringLiteral("null"));
    EXPECT_EQ(ids.last(), QStringLiteral("beyond-int"));
}

// A column holding a value of the wrong type or out of range is read as a fallback, the rest of
// the table still loads, and one log line notes it. Worked: interval_days of -9e999, which SQLite
// reads as minus infinity, falls back to 1; ease_factor easy gives 2.5; a blob category gives
// none.
TEST_F(StorageFixture, OddValuesInARowAreReadAsFallbacksAndOnlyMissingKeysFailTheLoad) {
    storage.initialize(file.path());
    // Written by hand or by other builds: reals, infinities and text in integer columns.
    const struct {
        const char* assignment;
        std::function<void(const Affirmation&)> check;
    } odd[] = {
        {"repetition_count = 1e30",
         [](const Affirmation& a) { EXPECT_GE(a.repetitionCount(), 0); }},
        {"interval_days = -9e999", [](const Affirmation& a) { EXPECT_EQ(a.intervalDays(), 1); }},
        {"conditioning_level = 9e999",
         [](const Affirmation& a) { EXPECT_EQ(a.conditioningLevel(), 5); }},
        {"sort_order = 'third'", [](const Affirmation& a) { EXPECT_EQ(a.sortOrder(), 0); }},
        {"ease_factor = 'easy'", [](const Affirmation& a) { EXPECT_EQ(a.easeFactor(), 2.5); }},
        {"last_shown_at = 'yesterday'",
         [](const Affirmation& a) { EXPECT_EQ(a.lastShownAt(), std::nullopt); }},
        {"category = x'00ff'", [](const Affirmation& a) { EXPECT_EQ(a.category(), std::nullopt); }},
    };
    for (const auto& value : odd) {
        SCOPED_TRACE(value.assignment);
        // The updates accumulate on default_3, yet each load logs exactly once, so a row with
        // several odd values produces one line.
        file.exec({QStringLiteral("UPDATE affirmations SET %1 WHERE id = 'default_3'")
                       .arg(QLatin1String(value.assignment))});
        CapturedLog log;
        const QList<Affirmation> rows = storage.getAffirmations();
        EXPECT_EQ(rows.size(), 1014) << "the rest loads";
        const auto third = std::find_if(rows.begin(), rows.end(),
                                        [](const Affirmation& a) { return a.id() == "default_3"; });
        ASSERT_NE(third, rows.end());
        value.check(*third);
        EXPECT_EQ(log.text().count(QStringLiteral("cannot be used as they stand")), 1)
            << log.text().toStdString();
    }

    // NOT NULL in the schema: a copy of the table without it holds what other writers left.
    file.exec({QStringLiteral("CREATE TABLE loose AS SELECT * FROM affirmations"),
               QStringLiteral("DROP TABLE affirmations"),
               QStringLiteral("ALTER TABLE loose RENAME TO affirmations")});
    // A missing id or content, or a created_at that is absent or unreadable, makes the whole load
    // throw RecordReadError rather than skipping the row.
    for (const char* missing :
         {"content = NULL", "created_at = NULL", "created_at = 'today'", "id = NULL"}) {
        SCOPED_TRACE(missing);
        file.exec({QStringLiteral("UPDATE affirmations SET %1 WHERE id = 'default_4'")
                       .arg(QLatin1String(missing))});
        EXPECT_THROW(storage.getAffirmations(), RecordReadError);
        // Restores default_4 whichever column was broken, matching it by a NULL id too, so the
        // next case starts from a full table.
        file.exec({QStringLiteral("UPDATE affirmations SET id = 'default_4', content = 'Back', "
                                  "created_at = '2025-01-01T00:00:00.000' WHERE id IS NULL OR "
                                  "id = 'default_4'")});
        EXPECT_EQ(storage.getAffirmations().size(), 1014);
    }
}

// Times stored with microseconds survive a read and an update of another field unchanged, and the
// record read back equals the edited copy.
TEST_F(StorageFixture, StoredDateTimesAreWrittenBackToTheMicrosecond) {
    storage.initialize(file.path());
    file.exec({QStringLiteral("UPDATE affirmations SET created_at = '2025-03-14T09:26:53.589793', "
                              "last_shown_at = '2025-03-15T10:00:05.123456', "
                              "next_review_at = '2025-03-20T10:00:05.000001' "
                              "WHERE id = 'default_1'")});
    const Affirmation first = storage.getAffirmations().first();
    storage.updateAffirmation(first.copyWith({.content = QStringLiteral("Edited")}));
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT created_at || ' ' || last_shown_at || ' ' || "
                                   "next_review_at FROM affirmations WHERE id = 'default_1'"))
            .toString(),
        QStringLiteral(
            "2025-03-14T09:26:53.589793 2025-03-15T10:00:05.123456 2025-03-20T10:00:05.000001"));
    EXPECT_EQ(storage.getAffirmations().first(),
              first.copyWith({.content = QStringLiteral("Edited")}));
}
