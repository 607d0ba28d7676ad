#include "services/affirmation_service.h"
#include "services/storage/database_backups.h"
#include "services/storage_service.h"
#include "support/database_lock.h"
#include "support/fake_clock.h"
#include "support/temp_database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace brevola;
using namespace brevola::test;

namespace {

QByteArray fingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

struct DatabaseFaults : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 0)};

    // A database as the program leaves it, with one flash logged, closed again.
    void makeUsedDatabase() {
        StorageService storage(clock);
        storage.initialize(file.path());
        storage.logDisplay("default_1", 500, "Center", "I trust my judgment");
        storage.close();
    }

    FlashRecord flashAt(const QDateTime& when) const {
        return {"default_1", when, 500, "Center", "I trust my judgment"};
    }

    int loggedRows() const {
        return file.scalar(QStringLiteral("SELECT COUNT(*) FROM display_log")).toInt();
    }

    // Opens the file the way start-up does and returns what the user would read.
    std::string startUpError(StorageService& storage) {
        try {
            storage.initialize(file.path());
            storage.getAllSettings();
            storage.getAffirmations();
        } catch (const StorageError& error) {
            return error.what();
        }
        return {};
    }
};

} // namespace

TEST_F(DatabaseFaults, DamagedFilesStopStartUpAndAreLeftAsTheyAre) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> damage;
        const char* shown;
    };
    const Case cases[] = {
        {"zero bytes", [](const QString& path) { QFile::resize(path, 0); }, "is empty"},
        {"truncated", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); },
         "damaged"},
        {"overwritten",
         [](const QString& path) {
             QFile target(path);
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             target.write(QByteArray("this is not a database").repeated(200));
         },
         "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file.path());
        makeUsedDatabase();
        // Everything in the main file, so truncation cuts real pages.
        file.exec({QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
        c.damage(file.path());
        const QByteArray before = fingerprint(file.path());

        StorageService storage(clock);
        try {
            storage.initialize(file.path());
            ADD_FAILURE() << "a damaged file was opened";
        } catch (const DamagedDatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.shown), std::string::npos) << error.what();
        }
        EXPECT_EQ(fingerprint(file.path()), before);
    }
}

TEST_F(DatabaseFaults, NewerVersionIsRefusedWithoutChangingTheFile) {
    makeUsedDatabase();
    file.exec({QStringLiteral("PRAGMA journal_mode = DELETE"),
               QStringLiteral("PRAGMA user_version = 7")});
    const QByteArray before = fingerprint(file.path());

    StorageService storage(clock);
    const std::string shown = startUpError(storage);
    EXPECT_EQ(shown.rfind("This data was written by a newer version of Brevola", 0), 0u) << shown;
    EXPECT_EQ(fingerprint(file.path()), before);
    EXPECT_EQ(file.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 7);
}

TEST_F(DatabaseFaults, HeldLockFailsWritesQuicklyAndTheProblemClearsOnceTheyWork) {
    makeUsedDatabase();
    DatabaseLock lock(file.path());

    // Start-up only reads, so it works beside the other program.
    StorageService storage(clock);
    EXPECT_EQ(startUpError(storage), "");
    QSqlQuery timeout(storage.database());
    ASSERT_TRUE(timeout.exec(QStringLiteral("PRAGMA busy_timeout")) && timeout.next());
    EXPECT_EQ(timeout.value(0).toInt(), StorageService::kBusyTimeoutMs);

    QSignalSpy changes(&storage, &StorageService::historyWriteProblemChanged);
    EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
    EXPECT_EQ(storage.historyWriteProblem(), "another program is using the database");
    EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
    EXPECT_EQ(changes.count(), 1) << "one notice, not one per attempt";

    lock.release();
    storage.recordFlash(flashAt(clock.now()), std::nullopt);
    EXPECT_EQ(storage.historyWriteProblem(), std::nullopt);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(loggedRows(), 2);
}

TEST_F(DatabaseFaults, FullDiskIsNamedAndNothingHalfWritten) {
    // A size-limited file system needs privileges this machine may not give; SQLite's page
    // limit fails writes with the same "database or disk is full" as a full disk does.
    makeUsedDatabase();
    StorageService storage(clock);
    storage.initialize(file.path());
    QSqlQuery(storage.database()).exec(QStringLiteral("PRAGMA max_page_count = 1"));
    const QString longText(20000, 'x'); // needs pages the limit does not allow

    EXPECT_THROW(storage.recordFlash({"default_1", clock.now(), 500, "Center", longText},
                                     storage.getAffirmations().first()),
                 StorageError);
    EXPECT_EQ(storage.historyWriteProblem(), "the disk is full");
    EXPECT_EQ(loggedRows(), 1);
}

TEST_F(DatabaseFaults, ReadOnlyFileAndFolderLetTheProgramStartButNotSave) {
    if (::geteuid() == 0) {
        // Permissions do not bind root: the test runs again as an unprivileged user.
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "running as root without setpriv to drop privileges";
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setWorkingDirectory(QDir::tempPath());
        child.start(QStringLiteral("setpriv"),
                    {"--reuid=65534", "--regid=65534", "--clear-groups",
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QLatin1String(test.test_suite_name()), QLatin1String(test.name()))});
        ASSERT_TRUE(child.waitForFinished(60'000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        return;
    }
    struct Case {
        const char* name;
        QFileDevice::Permissions file;
        QFileDevice::Permissions folder;
        // What the user sees: the program on what it can read, or the error page.
        bool starts;
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner;
    const QFileDevice::Permissions all =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Write-ahead logging keeps its shared index in a file beside the database, which a
    // folder without write access cannot hold: then the file cannot even be read.
    const Case cases[] = {{"read-only file", readOnly, all, true},
                          {"read-only folder", readOnly | QFileDevice::WriteOwner,
                           QFileDevice::ReadOwner | QFileDevice::ExeOwner, false}};
    const QString folder = QFileInfo(file.path()).absolutePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::setPermissions(folder, all);
        QFile::remove(file.path());
        makeUsedDatabase();
        const QByteArray before = fingerprint(file.path());
        QFile::setPermissions(file.path(), c.file);
        QFile::setPermissions(folder, c.folder);

        StorageService storage(clock);
        const std::string shown = startUpError(storage);
        if (c.starts) {
            // Only saving fails, and says why.
            EXPECT_EQ(shown, "");
            EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
            EXPECT_EQ(storage.historyWriteProblem(), "the database file cannot be written");
        } else {
            EXPECT_NE(shown, "") << "start-up goes on to the error page, with SQLite's reason";
        }
        storage.close();
        QFile::setPermissions(folder, all);
        QFile::setPermissions(file.path(), all);
        EXPECT_EQ(fingerprint(file.path()), before);
    }
}
