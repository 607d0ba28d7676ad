#include "services/storage/database_backups.h"
#include "services/storage_service.h"
#include "support/fake_clock.h"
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
    EXPECT_EQ(names.first(), "brevola-backup-20250323-090000.db");
    EXPECT_EQ(names.last(), "brevola-backup-20250317-090000.db");
}

TEST_F(DatabaseBackupsFixture, RestoringKeepsTheDamagedFileAndBringsTheBackedUpRowsBack) {
    storage.logDisplay("default_1", 500, "Center", "before the backup");
    ASSERT_TRUE(storage.backUpIfDue());
    storage.logDisplay("default_1", 500, "Center", "after the backup");
    storage.close();
    QFile::resize(file.path(), 100); // damaged

    clock.advanceMs(60'000);
    DatabaseBackups::restoreLatest(file.path(), clock.now());
    EXPECT_EQ(filesLike("brevola-damaged-*"), (QStringList{"brevola-damaged-20250314-090100.db"}));
    EXPECT_EQ(
        QFileInfo(
            QFileInfo(file.path()).absoluteDir().filePath("brevola-damaged-20250314-090100.db"))
            .size(),
        100);

    StorageService restored(clock);
    restored.initialize(file.path());
    const QList<DisplayHistoryEntry> history = restored.getDisplayHistory();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.first().affirmationContent, "before the backup");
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
