#include "services/storage/daily_backup.h"
#include "services/storage/database_backups.h"
#include "services/storage_service.h"
#include "support/fake_clock.h"
#include "support/fake_timers.h"
#include "support/temp_database.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

struct DatabaseBackupsFixture : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 0)};
    StorageService storage{clock};

    void SetUp() override { storage.initialize(file.path()); }

    QStringList backupNames() const {
        QStringList names;
        for (const QString& path : DatabaseBackups::list(file.path()))
            names.append(QFileInfo(path).fileName());
        return names;
    }
    QStringList filesLike(const QString& pattern) const {
        return QFileInfo(file.path()).absoluteDir().entryList({pattern}, QDir::Files, QDir::Name);
    }
    QString besideDatabase(const QString& name) const {
        return QFileInfo(file.path()).absoluteDir().filePath(name);
    }
    // A backup under the given name holding one flash with that text.
    void placeBackup(const QString& name, const QString& shownText) {
        TempDatabase other;
        StorageService source(clock);
        source.initialize(other.path());
        source.logDisplay("default_1", 500, "Center", shownText);
        source.close();
        other.exec({QStringLiteral("PRAGMA journal_mode = DELETE")});
        ASSERT_TRUE(QFile::copy(other.path(), besideDatabase(name)));
    }
    // The one flash the database in use holds, as restored.
    QString restoredFlash() {
        StorageService restored(clock);
        restored.initialize(file.path());
        const QList<DisplayHistoryEntry> history = restored.getDisplayHistory();
        return history.size() == 1 ? history.first().affirmationContent.value_or(QString())
                                   : QStringLiteral("%1 rows").arg(history.size());
    }
};

} // namespace

TEST_F(DatabaseBackupsFixture, OneBackupADayAndTheNewestSevenKept) {
    EXPECT_TRUE(storage.backUpIfDue());
    clock.advanceMs(23 * 3600 * 1000);
    EXPECT_FALSE(storage.backUpIfDue()) << "the last one is not a day old yet";
    clock.advanceMs(3600 * 1000);
    EXPECT_TRUE(storage.backUpIfDue());
    for (int day = 0; day < 8; ++day) {
        clock.advanceMs(24 * 3600 * 1000);
        EXPECT_TRUE(storage.backUpIfDue());
    }
    const QStringList names = backupNames();
    ASSERT_EQ(names.size(), DatabaseBackups::kKept);
    EXPECT_EQ(names.first(), "brevola-backup-20250323-090000-10.db");
    EXPECT_EQ(names.last(), "brevola-backup-20250317-090000-4.db");
}

TEST_F(DatabaseBackupsFixture, RestoringKeepsTheDamagedFileAndBringsTheBackedUpRowsBack) {
    storage.logDisplay("default_1", 500, "Center", "before the backup");
    ASSERT_TRUE(storage.backUpIfDue());
    storage.logDisplay("default_1", 500, "Center", "after the backup");
    storage.close();
    QFile::resize(file.path(), 100); // damaged

    clock.advanceMs(60'000);
    const DatabaseBackups::Restored restored =
        DatabaseBackups::restoreLatest(file.path(), clock.now());
    EXPECT_EQ(restored.madeAt, localTime(2025, 3, 14, 9, 0));
    EXPECT_EQ(restored.skipped, 0);
    EXPECT_EQ(filesLike("brevola-damaged-*"), (QStringList{"brevola-damaged-20250314-090100.db"}));
    EXPECT_EQ(
        QFileInfo(
            QFileInfo(file.path()).absoluteDir().filePath("brevola-damaged-20250314-090100.db"))
            .size(),
        100);

    EXPECT_EQ(restoredFlash(), "before the backup");
}

TEST_F(DatabaseBackupsFixture, StartingEmptyMovesTheFileAsideAndANewOneIsMade) {
    storage.logDisplay("default_1", 500, "Center", "kept aside");
    storage.close();
    const std::optional<QString> aside = DatabaseBackups::moveAside(file.path(), clock.now());
    ASSERT_TRUE(aside.has_value());
    EXPECT_FALSE(QFileInfo::exists(file.path()));
    const std::optional<QString> second = DatabaseBackups::moveAside(file.path(), clock.now());
    EXPECT_EQ(second, std::nullopt) << "nothing left to move";

    StorageService fresh(clock);
    fresh.initialize(file.path());
    EXPECT_TRUE(fresh.getDisplayHistory().isEmpty());
    EXPECT_EQ(fresh.getAffirmations().size(), 1014);

    StorageService old(clock);
    old.initialize(*aside);
    EXPECT_EQ(old.getDisplayHistory().first().affirmationContent, "kept aside");
}

TEST_F(DatabaseBackupsFixture, RestoringWithoutABackupFailsAndMovesNothing) {
    storage.close();
    EXPECT_THROW(DatabaseBackups::restoreLatest(file.path(), clock.now()), StorageError);
    EXPECT_TRUE(QFileInfo::exists(file.path()));
    EXPECT_TRUE(filesLike("brevola-damaged-*").isEmpty());
}

TEST_F(DatabaseBackupsFixture, RankedByTheOrderMadeWhateverTheDatesInTheirNames) {
    // Left by a clock that ran a few years ahead, in the names earlier releases gave.
    for (int day = 1; day <= DatabaseBackups::kKept + 1; ++day)
        placeBackup(QStringLiteral("brevola-backup-203001%1-120000.db").arg(day, 2, 10, QChar('0')),
                    QStringLiteral("from the future"));
    storage.logDisplay("default_1", 500, "Center", "today");
    ASSERT_TRUE(storage.backUpIfDue()) << "the newest is dated ahead of now, so one is due";
    EXPECT_FALSE(storage.backUpIfDue()) << "but only one";
    const QStringList names = backupNames();
    ASSERT_EQ(names.size(), DatabaseBackups::kKept);
    EXPECT_EQ(names.first(), "brevola-backup-20250314-090000-1.db")
        << "the backup just made is the newest and is kept";
    EXPECT_EQ(names.at(1), "brevola-backup-20300108-120000.db");

    // The clock is set back a week: the next backups rank above every earlier one.
    clock.advanceMs(-7LL * 24 * 3600 * 1000);
    ASSERT_TRUE(storage.backUpIfDue());
    EXPECT_EQ(backupNames().first(), "brevola-backup-20250307-090000-2.db");
    EXPECT_EQ(backupNames().at(1), "brevola-backup-20250314-090000-1.db");

    storage.close();
    QFile::resize(file.path(), 100);
    EXPECT_EQ(DatabaseBackups::restoreLatest(file.path(), clock.now()).madeAt,
              localTime(2025, 3, 7, 9, 0));
    EXPECT_EQ(restoredFlash(), "today");
}

TEST_F(DatabaseBackupsFixture, RestorePassesOverDamagedOrNewerBackupsToTheNewestIntactOne) {
    placeBackup(QStringLiteral("brevola-backup-20250310-090000-1.db"), QStringLiteral("oldest"));
    placeBackup(QStringLiteral("brevola-backup-20250311-090000-2.db"), QStringLiteral("intact"));
    placeBackup(QStringLiteral("brevola-backup-20250312-090000-3.db"), QStringLiteral("newer"));
    placeBackup(QStringLiteral("brevola-backup-20250313-090000-4.db"), QStringLiteral("cut"));
    {
        TempDatabase newer;
        newer.exec({QStringLiteral("PRAGMA user_version = 9")});
        QFile::remove(besideDatabase("brevola-backup-20250312-090000-3.db"));
        QFile::copy(newer.path(), besideDatabase("brevola-backup-20250312-090000-3.db"));
    }
    const QString cut = besideDatabase("brevola-backup-20250313-090000-4.db");
    QFile::resize(cut, QFileInfo(cut).size() / 2);
    const QByteArray cutBytes = [&] {
        QFile f(cut);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    storage.close();
    QFile::resize(file.path(), 100);

    const DatabaseBackups::Restored restored =
        DatabaseBackups::restoreLatest(file.path(), clock.now());
    EXPECT_EQ(restored.madeAt, localTime(2025, 3, 11, 9, 0));
    EXPECT_EQ(restored.skipped, 2);
    EXPECT_EQ(restoredFlash(), "intact");
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cutBytes) << "a damaged backup is left as it was";
    EXPECT_TRUE(filesLike("brevola-backup-*-wal").isEmpty());
    EXPECT_TRUE(filesLike("brevola-backup-*-shm").isEmpty());
    EXPECT_TRUE(filesLike("brevola-backup-*-journal").isEmpty());
}

TEST_F(DatabaseBackupsFixture, NoUsableBackupMovesNothing) {
    placeBackup(QStringLiteral("brevola-backup-20250313-090000-1.db"), QStringLiteral("cut"));
    QFile::resize(besideDatabase("brevola-backup-20250313-090000-1.db"), 1000);
    storage.close();
    EXPECT_THROW(DatabaseBackups::restoreLatest(file.path(), clock.now()), StorageError);
    EXPECT_TRUE(QFileInfo::exists(file.path()));
    EXPECT_TRUE(filesLike("brevola-damaged-*").isEmpty());
}

TEST_F(DatabaseBackupsFixture, BackupsAreSingleFilesAndDraftsOfACutShortOneAreRemoved) {
    // What a backup killed midway leaves behind.
    for (const char* draft : {"brevola-backup-20250313-090000-1.db.part",
                              "brevola-backup-20250313-090000-1.db.part-journal"}) {
        QFile stale(besideDatabase(QLatin1String(draft)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(4096, 'x'));
    }
    ASSERT_TRUE(storage.backUpIfDue());
    EXPECT_TRUE(filesLike("*.part*").isEmpty());
    const QStringList backups = filesLike("brevola-backup-*");
    ASSERT_EQ(backups, (QStringList{"brevola-backup-20250314-090000-1.db"}));

    // In rollback mode: whoever opens it finds no -wal or -shm missing beside it.
    QFile backup(besideDatabase(backups.first()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray header = backup.read(20);
    EXPECT_EQ(int(header.at(18)), 1);
    EXPECT_EQ(int(header.at(19)), 1);
    storage.close();
    QFile::resize(file.path(), 0);
    DatabaseBackups::restoreLatest(file.path(), clock.now());
    EXPECT_EQ(filesLike("brevola-backup-*"), backups) << "checking and restoring add nothing";
}

TEST_F(DatabaseBackupsFixture, WhileRunningTheNextBackupWaitsForItsDueMoment) {
    FakeTimers timers(clock);
    DailyBackup daily(storage, clock, timers);
    daily.start();
    EXPECT_EQ(backupNames().size(), 1);
    EXPECT_EQ(timers.pendingCount(), 1) << "one timer, no polling";
    EXPECT_EQ(timers.nextOneShotIn(), 24LL * 3600 * 1000);

    timers.advance(std::chrono::hours(24 * 3));
    EXPECT_EQ(backupNames(), (QStringList{"brevola-backup-20250317-090000-4.db",
                                          "brevola-backup-20250316-090000-3.db",
                                          "brevola-backup-20250315-090000-2.db",
                                          "brevola-backup-20250314-090000-1.db"}));
    EXPECT_EQ(timers.pendingCount(), 1);
}
