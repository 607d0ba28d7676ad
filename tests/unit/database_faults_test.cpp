/*
 * Tests how StorageService reacts to a database written by a newer schema, a lock held by another
 * connection, a full disk, and files that are damaged, empty, replaced by a folder or unwritable.
 * Each test builds a used database through the fixture, spoils it, then opens it the way start-up
 * does. It then checks the error type and message, the RecoveryOffer that recoveryOfferFor derives
 * from the error, and that fingerprints of the file, or of the whole folder, did not change.
 * Permission cases only fail for an unprivileged user, so the damaged-files test reruns itself
 * without root privileges when started as root. That test also prints one table row per case to
 * standard output.
 */
#include "services/affirmation_service.h"
#include "services/storage/database_backups.h"
#include "services/storage/recovery_offer.h"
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

#include <iostream>

#include <unistd.h>

using namespace brevola;
using namespace brevola::test;

namespace {

// Returns a marker instead of a hash for a folder or an unreadable path, so a file replaced by a
// folder or removed still compares unequal to its earlier SHA-256 hash.
QByteArray fingerprint(const QString& path) {
    if (QFileInfo(path).isDir())
        return "folder";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every entry of the folder with its contents' hash: what "left untouched" has to keep.
QMap<QString, QByteArray> folderFingerprint(const QString& folder) {
    QMap<QString, QByteArray> entries;
    // Hidden entries are listed too, so no dot file escapes the comparison; subfolders get only
    // the "folder" marker, not a hash of their contents.
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        entries.insert(name, fingerprint(QDir(folder).filePath(name)));
    return entries;
}

// Permissions do not bind root: as root, runs the current test again as an unprivileged
// user and reports its outcome. Returns whether it did (the caller then stops).
bool rerunUnprivileged() {
    if (::geteuid() != 0)
        return false;
    // Without setpriv the privileges cannot be dropped, so the test fails rather than passing
    // unchecked as root.
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        ADD_FAILURE() << "running as root without setpriv to drop privileges";
        return true;
    }
    // The child's filter is built from this test's suite and name, so it runs exactly this one
    // test.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QDir::tempPath());
    // Both the user and group IDs are replaced and supplementary groups cleared, so no inherited
    // group can grant write access.
    child.start(QStringLiteral("setpriv"),
                {"--reuid=65534", "--regid=65534", "--clear-groups",
                 QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test.test_suite_name()), QLatin1String(test.name()))});
    // Waits up to 120 seconds; a nonzero exit fails this run with the child's merged output
    // attached.
    EXPECT_TRUE(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Echoes the child's output so its printed table rows appear as if this process had run the
    // cases.
    std::cout << output.toStdString();
    return true;
}

// Renders the offer as its button labels for the printed table; the first label listed is the
// default.
QString buttonsOffered(const RecoveryOffer& offer) {
    if (!offer.offered)
        return QStringLiteral("none");
    return offer.canRestore ? QStringLiteral("Restore the latest backup (default) | Start with "
                                             "a new, empty database")
                            : QStringLiteral("Start with a new, empty database (default)");
}

struct DatabaseFaults : ::testing::Test {
    TempDatabase file;
    // Every test gets its own temporary database and a clock fixed at 14 March 2025, 09:00 local
    // time.
    FakeClock clock{localTime(2025, 3, 14, 9, 0)};

    // A database as the program leaves it, with one flash logged, closed again.
    void makeUsedDatabase() {
        StorageService storage(clock);
        storage.initialize(file.path());
        storage.logDisplay("default_1", 500, "Center", "I trust my judgment");
        storage.close();
    }

    // Same affirmation and text as makeUsedDatabase, so only the time differs between logged rows.
    FlashRecord flashAt(const QDateTime& when) const {
        return {"default_1", when, 500, "Center", "I trust my judgment"};
    }

    int loggedRows() const {
        // Counts rows through the test's own connection, independent of the service under test.
        return file.scalar(QStringLiteral("SELECT COUNT(*) FROM display_log")).toInt();
    }

    // Opens the file the way start-up does and returns what the user would read.
    std::string startUpError(StorageService& storage) {
        try {
            storage.initialize(file.path());
            // The reads follow initialize so that faults which surface only when data is read are
            // also turned into the returned message.
            storage.getAllSettings();
            storage.getAffirmations();
        } catch (const StorageError& error) {
            return error.what();
        }
        // An empty result means start-up succeeded.
        return {};
    }
};

} // namespace

TEST_F(DatabaseFaults, NewerVersionIsRefusedWithoutChangingTheFile) {
    makeUsedDatabase();
    // Switching to the rollback journal first folds everything into the main file, so
    // fingerprinting that single file covers the whole database.
    file.exec({QStringLiteral("PRAGMA journal_mode = DELETE"),
               QStringLiteral("PRAGMA user_version = 7")});
    const QByteArray before = fingerprint(file.path());

    StorageService storage(clock);
    const std::string shown = startUpError(storage);
    // rfind with position 0 only matches at the start, so this checks the message begins with the
    // text.
    EXPECT_EQ(shown.rfind("This data was written by a newer version of Brevola", 0), 0u) << shown;
    EXPECT_EQ(fingerprint(file.path()), before);
    // The stored version must stay as set; start-up must not lower or rewrite it.
    EXPECT_EQ(file.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 7);
}

TEST_F(DatabaseFaults, HeldLockFailsWritesQuicklyAndTheProblemClearsOnceTheyWork) {
    makeUsedDatabase();
    DatabaseLock lock(file.path());

    // Start-up only reads, so it works beside the other program.
    StorageService storage(clock);
    EXPECT_EQ(startUpError(storage), "");
    QSqlQuery timeout(storage.database());
    // Reads the busy timeout back from the service's own connection, which bounds how long a write
    // waits for the lock before it fails.
    ASSERT_TRUE(timeout.exec(QStringLiteral("PRAGMA busy_timeout")) && timeout.next());
    EXPECT_EQ(timeout.value(0).toInt(), StorageService::kBusyTimeoutMs);

    QSignalSpy changes(&storage, &StorageService::historyWriteProblemChanged);
    // With the lock held, the write fails and the problem is named; the second failure with the
    // same cause must not emit the signal again.
    EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
    EXPECT_EQ(storage.historyWriteProblem(), "another program is using the database");
    EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
    EXPECT_EQ(changes.count(), 1) << "one notice, not one per attempt";

    lock.release();
    // The first successful write clears the problem, which emits a second change.
    storage.recordFlash(flashAt(clock.now()), std::nullopt);
    EXPECT_EQ(storage.historyWriteProblem(), std::nullopt);
    EXPECT_EQ(changes.count(), 2);
    // Two rows: one from makeUsedDatabase and this one; the failed attempts left nothing behind.
    EXPECT_EQ(loggedRows(), 2);
}

TEST_F(DatabaseFaults, FullDiskIsNamedAndNothingHalfWritten) {
    // A size-limited file system needs privileges this machine may not give; SQLite's page
    // limit fails writes with the same "database or disk is full" as a full disk does.
    makeUsedDatabase();
    StorageService storage(clock);
    storage.initialize(file.path());
    // SQLite does not shrink a limit below the file's current size, so this caps the database at
    // the pages it already has and any write needing new pages fails.
    QSqlQuery(storage.database()).exec(QStringLiteral("PRAGMA max_page_count = 1"));
    const QString longText(20000, 'x'); // needs pages the limit does not allow

    EXPECT_THROW(storage.recordFlash({"default_1", clock.now(), 500, "Center", longText},
                                     storage.getAffirmations().first()),
                 StorageError);
    EXPECT_EQ(storage.historyWriteProblem(), "the disk is full");
    // Still only the row from makeUsedDatabase, so the failed write was rolled back entirely.
    EXPECT_EQ(loggedRows(), 1);
}

TEST_F(DatabaseFaults, DamagedOrUnwritableFilesAreToldApartAndLeftAsTheyAre) {
    if (rerunUnprivileged())
        return;
    const QString folder = QFileInfo(file.path()).absolutePath();
    // Writes length / 8 copies of the 8-byte pattern at the offset: 8192 gives 1024 copies, 96
    // gives 12. A failed ASSERT here only leaves the lambda.
    const auto overwrite = [](const QString& path, qint64 at, qint64 length) {
        QFile target(path);
        ASSERT_TRUE(target.open(QIODevice::ReadWrite));
        target.seek(at);
        target.write(QByteArray("garbage!").repeated(int(length / 8)));
    };
    // The files as a killed process leaves them: the latest flash only in the log.
    const auto leaveLogBehind = [&](const QString& path) {
        StorageService running(clock);
        running.initialize(path);
        running.logDisplay("default_2", 300, "Center", "only in the log");
        // Turning off automatic checkpoints keeps the newly logged row only in the -wal file.
        QSqlQuery(running.database()).exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        const QString kept = folder + QStringLiteral("/kept");
        QDir().mkdir(kept);
        // Copies all three files while the connection is still open, before close can checkpoint
        // the log into the main file.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::copy(path + QLatin1String(suffix),
                        kept + QStringLiteral("/db") + QLatin1String(suffix));
        running.close();
        // Putting the copies back over the closed files makes the folder look as if the process
        // had died before closing.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(path + QLatin1String(suffix));
            QFile::rename(kept + QStringLiteral("/db") + QLatin1String(suffix),
                          path + QLatin1String(suffix));
        }
        QDir().rmdir(kept);
        // Confirms the log really holds unapplied data; otherwise the case would not test a
        // leftover log.
        ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
    };
    const auto setMode = [](const QString& path, QFileDevice::Permissions mode) {
        QFile::setPermissions(path, mode);
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner;
    // Execute is included because the folder needs it to be entered at all.
    const QFileDevice::Permissions all =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

    // damaged expects DamagedDatabaseError and a restore offer, inaccessible expects
    // InaccessibleDatabaseError and no offer, startsReadOnly expects start-up to succeed and only
    // writes to fail.
    enum class Outcome { damaged, inaccessible, startsReadOnly };
    struct Case {
        const char* name;
        // Leaves the data as the case describes; the database has one flash logged, a
        // backup beside it, and everything checkpointed into the file.
        std::function<void(const QString& path)> damage;
        Outcome outcome;
        // Text the error message must contain; empty for cases that are expected to start.
        const char* shown;
    };
    const Case cases[] = {
        {"truncated", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); },
         Outcome::damaged, "is damaged and cannot be read"},
        {"garbage in the middle",
         [&](const QString& path) { overwrite(path, QFileInfo(path).size() / 2, 8192); },
         Outcome::damaged, "is damaged and cannot be read"},
        {"header overwritten", [&](const QString& path) { overwrite(path, 0, 96); },
         Outcome::damaged, "is damaged and cannot be read"},
        {"zero bytes", [](const QString& path) { QFile::resize(path, 0); }, Outcome::damaged,
         "is empty"},
        {"a folder",
         [](const QString& path) {
             // A folder takes the database file's own name.
             QFile::remove(path);
             QDir().mkdir(path);
         },
         Outcome::inaccessible, "stands where Brevola keeps its database"},
        {"read-only, intact, write-ahead log",
         [&](const QString& path) { setMode(path, readOnly); }, Outcome::startsReadOnly, ""},
        {"read-only, intact, rollback journal",
         [&](const QString& path) {
             // Switched through the test's own connection while the file is still writable, so the
             // read-only open meets a rollback-journal database.
             file.exec({QStringLiteral("PRAGMA journal_mode = DELETE")});
             setMode(path, readOnly);
         },
         Outcome::startsReadOnly, ""},
        {"intact, in a read-only folder",
         [&](const QString&) { setMode(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         Outcome::inaccessible, "Give your user account write permission"},
        {"damaged, with its -wal and -shm beside it",
         [&](const QString& path) {
             leaveLogBehind(path);
             overwrite(path, QFileInfo(path).size() / 2, 8192);
         },
         Outcome::damaged, "is damaged and cannot be read"},
        {"damaged, with its -wal but no -shm beside it",
         [&](const QString& path) {
             leaveLogBehind(path);
             // Removing the shared-memory index leaves the log alone beside the damaged file.
             QFile::remove(path + QStringLiteral("-shm"));
             overwrite(path, QFileInfo(path).size() / 2, 8192);
         },
         Outcome::damaged, "is damaged and cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the folder's permissions from the previous case first, so the clearing below
        // can succeed.
        setMode(folder, all);
        // Only non-hidden entries are removed here, leftovers of earlier cases included.
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFileInfo(QDir(folder).filePath(name)).isDir()
                ? (void)QDir(QDir(folder).filePath(name)).removeRecursively()
                : (void)QFile::remove(QDir(folder).filePath(name));
        {
            // Each case starts from one logged flash and a backup beside the file; the scope ends
            // the service before the damage is applied.
            StorageService storage(clock);
            storage.initialize(file.path());
            storage.logDisplay("default_1", 500, "Center", "I trust my judgment");
            ASSERT_TRUE(storage.backUpIfDue());
            storage.close();
        }
        // A truncating checkpoint moves everything into the main file and empties the -wal, so
        // damage to the main file hits the data.
        file.exec({QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
        c.damage(file.path());
        // The state after the damage is the baseline: opening must leave it exactly as it is.
        const QMap<QString, QByteArray> before = folderFingerprint(folder);

        StorageService storage(clock);
        QString shown;
        RecoveryOffer offer;
        try {
            storage.initialize(file.path());
            storage.getAllSettings();
            storage.getAffirmations();
        } catch (const std::exception& failure) {
            shown = QString::fromUtf8(failure.what());
            // The offer is derived only from the caught exception and the path, as start-up would
            // do.
            offer = recoveryOfferFor(failure, file.path());
            switch (c.outcome) {
            case Outcome::damaged:
                EXPECT_NE(dynamic_cast<const DamagedDatabaseError*>(&failure), nullptr);
                break;
            case Outcome::inaccessible:
                EXPECT_NE(dynamic_cast<const InaccessibleDatabaseError*>(&failure), nullptr);
                break;
            case Outcome::startsReadOnly:
                ADD_FAILURE() << "an intact read-only file did not open: " << failure.what();
            }
        }
        QString afterwards;
        if (c.outcome == Outcome::startsReadOnly) {
            // Shown as it is; saving fails and says why, and nothing is offered.
            EXPECT_EQ(shown, QString());
            EXPECT_THROW(storage.recordFlash(flashAt(clock.now()), std::nullopt), StorageError);
            EXPECT_EQ(storage.historyWriteProblem(), "the database file cannot be written");
            storage.close();
            // Only the database file is compared here; closing a connection that opened
            // successfully may still touch the side files.
            EXPECT_EQ(fingerprint(file.path()), before.value(QStringLiteral("brevola.db")));
            afterwards = QStringLiteral("brevola.db unchanged");
        } else {
            EXPECT_TRUE(shown.contains(QLatin1String(c.shown))) << shown.toStdString();
            // "damaged" may appear at most once, so the message does not repeat itself.
            EXPECT_LE(shown.count(QStringLiteral("damaged")), 1)
                << "said once, in plain words: " << shown.toStdString();
            // Damaged files get an offer that can restore, because every case made a backup first;
            // inaccessible ones get none.
            EXPECT_EQ(offer.offered, c.outcome == Outcome::damaged);
            EXPECT_EQ(offer.canRestore, c.outcome == Outcome::damaged);
            storage.close();
            // The entire folder, backup and side files included, must be unchanged.
            EXPECT_EQ(folderFingerprint(folder), before) << "every file byte for byte";
            afterwards = QStringLiteral("all unchanged: ") + QStringList(before.keys()).join(", ");
        }
        // Prints a pipe-separated row: case name, message or "(starts)", buttons offered, and what
        // was left unchanged.
        std::cout << "| " << c.name << " | " << (shown.isEmpty() ? "(starts)" : shown.toStdString())
                  << " | " << buttonsOffered(offer).toStdString() << " | "
                  << afterwards.toStdString() << " |" << std::endl;
        // Gives permissions back so the next case and the fixture's cleanup can write and remove
        // files.
        setMode(folder, all);
        setMode(file.path(), all);
    }
}
