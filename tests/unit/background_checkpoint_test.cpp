#include "services/storage/background_checkpoint.h"
#include "services/storage_service.h"
#include "support/fake_clock.h"
#include "support/temp_database.h"
#include "support/wait_for.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

int automaticPages(const QSqlDatabase& database) {
    QSqlQuery pragma(database);
    pragma.exec(QStringLiteral("PRAGMA wal_autocheckpoint"));
    return pragma.next() ? pragma.value(0).toInt() : -1;
}

QList<Affirmation> records(int count, int first = 0) {
    QList<Affirmation> list;
    for (int i = first; i < first + count; ++i) {
        AffirmationFields f;
        f.id = QStringLiteral("row-%1").arg(i);
        f.content = QStringLiteral("I keep going when the work is hard, line %1").arg(i);
        list.append(Affirmation(std::move(f)));
    }
    return list;
}

} // namespace

TEST(BackgroundCheckpoint, TheWriterStopsCopyingTheLogBackWhileItLivesAndTakesOverAfter) {
    const TempDatabase file;
    const FakeClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    StorageService storage(clock);
    storage.initialize(file.path());
    const QSqlDatabase database = storage.database();
    ASSERT_EQ(automaticPages(database), BackgroundCheckpoint::kAutomaticPages);
    {
        BackgroundCheckpoint checkpoints(database, storage.path());
        // The writer's commits no longer copy the log back themselves...
        EXPECT_EQ(automaticPages(database), 0);
        storage.insertAffirmations(records(5000));
        // ...the worker does, asked as the import asks after each batch, served before it ends.
        test::waitFor(checkpoints.afterCommit());
    }
    // Left at 0, the log would grow without end.
    EXPECT_EQ(automaticPages(database), BackgroundCheckpoint::kAutomaticPages);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM affirmations WHERE id LIKE 'row-%'"))
                  .toInt(),
              5000);
}

// An import commits batch after batch while the log is copied back beside it. SQLite starts
// the log afresh only when a commit finds it copied back whole; without waiting for that now
// and then, a 60 MB import left a log of several gigabytes.
TEST(BackgroundCheckpoint, TheLogStaysShortThroughAStreamOfCommits) {
    const TempDatabase file;
    const FakeClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    StorageService storage(clock);
    storage.initialize(file.path());
    constexpr int kRestartAfterPages = 100;
    constexpr int kBatch = 200;
    constexpr int kBatches = 100; // about 20 pages of log each
    qint64 longestLog = 0;
    {
        BackgroundCheckpoint checkpoints(storage.database(), storage.path(), kRestartAfterPages);
        for (int batch = 0; batch < kBatches; ++batch) {
            storage.insertAffirmations(records(kBatch, batch * kBatch));
            test::waitFor(checkpoints.afterCommit());
            longestLog = std::max(longestLog, QFileInfo(storage.path() + "-wal").size());
        }
    }
    EXPECT_LT(longestLog, 3 * kRestartAfterPages * 4096)
        << "kept growing: about " << kBatches * 20 * 4096 << " bytes when never started afresh";
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM affirmations WHERE id LIKE 'row-%'"))
                  .toInt(),
              kBatch * kBatches);
}
