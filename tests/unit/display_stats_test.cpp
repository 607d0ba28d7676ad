/*
 * Tests StorageService's display statistics (today's count, the current streak, seven-day daily
 * counts, range counts and paged history) against a fresh database per test and a fake clock at 2
 * April 2025, noon local time. flashAt moves the clock to the wanted time only for the logDisplay
 * call and then puts it back, so "today" stays fixed while rows get any timestamp.
 */
#include "services/storage_service.h"
#include "support/fake_clock.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

struct DisplayStats : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 4, 2, 12)};
    StorageService storage{clock};

    // Runs after the members are built, so storage gets its own fresh file for each test.
    void SetUp() override { storage.initialize(file.path()); }

    // Logs one flash at the given local time and puts the clock back.
    void flashAt(const QDateTime& when, const QString& text = QStringLiteral("I act")) {
        // Saved in milliseconds and restored afterwards, so logging in the past or future does not
        // move "now".
        const qint64 now = clock.nowMs();
        clock.set(when);
        storage.logDisplay(QStringLiteral("default_1"), 500, QStringLiteral("Center"), text);
        clock.set(QDateTime::fromMSecsSinceEpoch(now));
    }

    // A value of 0 means today, 1 yesterday; negative values lie in the future.
    void flashOnDaysBeforeToday(std::initializer_list<int> daysAgo) {
        for (int days : daysAgo)
            flashAt(clock.now().addDays(-days));
    }
};

} // namespace

TEST_F(DisplayStats, EmptyLog) {
    EXPECT_EQ(storage.getTodayDisplayCount(), 0);
    EXPECT_EQ(storage.getCurrentStreak(), 0);
    EXPECT_TRUE(storage.getDisplayHistory().isEmpty());
    const QList<DailyCount> days = storage.getDailyDisplayCounts();
    ASSERT_EQ(days.size(), 7);
    // Even an empty log yields seven days, the last being the start of today with count 0.
    EXPECT_EQ(days.last(), (DailyCount{localTime(2025, 4, 2), 0}));
    for (const DailyCount& day : days)
        EXPECT_EQ(day.count, 0);
}

TEST_F(DisplayStats, StreakCountsConsecutiveDaysEndingToday) {
    const struct {
        const char* name;
        std::vector<int> daysAgo;
        int streak;
    } cases[] = {
        {"five days including today", {0, 1, 2, 3, 4}, 5},
        {"a run up to yesterday but nothing yet today", {1, 2, 3}, 0},
        {"a gap yesterday", {0, 2}, 1},
        {"a row dated tomorrow is skipped", {-1, 0, 1}, 2},
        {"several flashes on one day count once", {0, 0, 0, 1}, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        storage.clearAllHistory();
        for (int days : row.daysAgo)
            flashAt(clock.now().addDays(-days));
        EXPECT_EQ(storage.getCurrentStreak(), row.streak);
    }
}

TEST_F(DisplayStats, DaysFollowTheCalendarAcrossClockChanges) {
    // Both European clock changes of 2025; with TZ=Europe/London one day lasts 23 hours
    // and another 25, and neither may be lost or counted twice.
    for (const QDate today : {QDate(2025, 4, 2), QDate(2025, 10, 29)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        storage.clearAllHistory();
        clock.set(QDateTime(today, QTime(12, 0), Qt::LocalTime));
        // Logs nine days, eight days ago through today, at 00:30 and 23:30; a day boundary off by
        // an hour on a 23- or 25-hour day would move one of these into a neighbouring day.
        for (QDate day = today.addDays(-8); day <= today; day = day.addDays(1)) {
            flashAt(QDateTime(day, QTime(0, 30), Qt::LocalTime));
            flashAt(QDateTime(day, QTime(23, 30), Qt::LocalTime));
        }
        EXPECT_EQ(storage.getCurrentStreak(), 9);
        EXPECT_EQ(storage.getTodayDisplayCount(), 2);

        const QList<DailyCount> days = storage.getDailyDisplayCounts();
        ASSERT_EQ(days.size(), 7);
        for (int i = 0; i < 7; ++i) {
            // Entry i is today plus (i - 6) days: index 0 is six days ago, index 6 is today.
            EXPECT_EQ(days[i].day, today.addDays(i - 6).startOfDay());
            EXPECT_EQ(days[i].count, 2);
        }
    }
}

TEST_F(DisplayStats, CountsInARangeIncludeTheStartOnly) {
    const QDateTime start = localTime(2025, 4, 1, 8);
    const QDateTime end = localTime(2025, 4, 1, 9);
    flashAt(start);
    flashAt(start.addMSecs(1));
    flashAt(end);
    // The range is half-open: start and start + 1 ms count, end does not, so an empty range such
    // as start to start gives 0.
    EXPECT_EQ(storage.getDisplayCount(start, end), 2);
    EXPECT_EQ(storage.getDisplayCount(start, start), 0);
}

TEST_F(DisplayStats, HistoryPagesNewestFirst) {
    const QDateTime first = localTime(2025, 3, 1, 8);
    // 250 flashes one minute apart; each page is requested at the offset of the entries already
    // read, and a page shorter than kHistoryPageSize ends the loop, giving 100, 100 and 50.
    for (int i = 0; i < 250; ++i)
        flashAt(first.addSecs(60 * i), QStringLiteral("Flash %1").arg(i));

    QList<DisplayHistoryEntry> all;
    QList<int> pageSizes;
    for (;;) {
        const QList<DisplayHistoryEntry> page =
            storage.getDisplayHistory(static_cast<int>(all.size()));
        pageSizes << static_cast<int>(page.size());
        all += page;
        if (page.size() < StorageService::kHistoryPageSize)
            break;
    }
    EXPECT_EQ(pageSizes, (QList<int>{100, 100, 50}));
    // Newest first, so the last one logged is first and the first logged ends the list with its
    // fields read back intact.
    EXPECT_EQ(all.first().affirmationContent, QStringLiteral("Flash 249"));
    EXPECT_EQ(all.last().affirmationContent, QStringLiteral("Flash 0"));
    EXPECT_EQ(all.last().displayedAt, first);
    EXPECT_EQ(all.last().durationMs, 500);
    EXPECT_EQ(all.last().position, QStringLiteral("Center"));
}

TEST_F(DisplayStats, HistoryTextComesFromTheRowThenTheAffirmation) {
    // Rows inserted directly, one without a stored text for a known affirmation, one without text
    // for an unknown id, and one with its own text.
    file.exec(
        {QStringLiteral(
             "INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, position) "
             "VALUES ('default_2', '2025-04-01T10:00:00.000', 500, 'Center')"),
         QStringLiteral(
             "INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, position) "
             "VALUES ('deleted', '2025-04-01T11:00:00.000', 500, 'Center')"),
         QStringLiteral(
             "INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, position, "
             "displayed_text) "
             "VALUES ('deleted', '2025-04-01T12:00:00.000', 500, 'Random', 'You act, Sam')")});
    const QList<DisplayHistoryEntry> entries = storage.getDisplayHistory();
    ASSERT_EQ(entries.size(), 3);
    // Newest first: the 12:00 row keeps its own text, the 11:00 row with an unknown id and no text
    // has no content, and the 10:00 row takes the affirmation's text.
    EXPECT_EQ(entries[0].affirmationContent, QStringLiteral("You act, Sam"));
    EXPECT_TRUE(entries[0].hasStoredText);
    EXPECT_EQ(entries[1].affirmationContent, std::nullopt);
    EXPECT_FALSE(entries[1].hasStoredText);
    EXPECT_EQ(entries[2].affirmationContent, QStringLiteral("I am confident in my abilities"));
    EXPECT_FALSE(entries[2].hasStoredText);

    // A text value in the duration column must make reading fail with RecordReadError instead of
    // yielding a default.
    file.exec({QStringLiteral(
        "UPDATE display_log SET duration_ms = 'long' WHERE affirmation_id = 'default_2'")});
    EXPECT_THROW(storage.getDisplayHistory(), RecordReadError);
}

TEST_F(DisplayStats, ClearingTheLogKeepsTheAffirmations) {
    flashOnDaysBeforeToday({0, 1});
    storage.clearAllHistory();
    EXPECT_EQ(storage.getTodayDisplayCount(), 0);
    // Clearing the log must leave the affirmation count at 1014.
    EXPECT_EQ(storage.getAffirmations().size(), 1014);
}
