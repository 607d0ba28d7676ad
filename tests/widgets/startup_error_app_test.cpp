/*
 * Tests the page shown when startup fails. Without recovery options the page has no recovery
 * buttons. With options, both buttons carry accessible names and restore is enabled only when a
 * backup can be restored. Focus lands on the usable action, and Space on it emits recoveryChosen
 * with the matching Recovery value. The last test makes two daily backups, damages the newest one
 * and the database, then runs applyRecovery. It checks the reported message and the page's
 * continue step after a restore.
 */
#include "expected_warnings.h"
#include "services/storage/database_backups.h"
#include "services/storage_service.h"
#include "startup_error_app.h"
#include "startup_recovery.h"
#include "support/fake_clock.h"
#include "support/temp_database.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

// findChild gives nullptr when no button has that name, which the first test relies on.
QPushButton* button(QWidget& page, const char* name) {
    return page.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

TEST(StartupErrorPage, OffersNoWayForwardWhenNotAsked) {
    StartupErrorApp page(QStringLiteral("This data was written by a newer version of Brevola."),
                         QStringLiteral("#0 opening the database"));
    // Built with only the message and detail, with no recovery options, so neither button exists.
    EXPECT_EQ(button(page, "restoreLatestBackup"), nullptr);
    EXPECT_EQ(button(page, "startEmpty"), nullptr);
}

TEST(StartupErrorPage, RecoveryActionsAreNamedReachableAndReported) {
    struct Case {
        bool canRestore;
        const char* focused;
    };
    // When restore is possible focus starts on it, otherwise on starting empty, since restore is
    // then disabled.
    for (const Case& c : {Case{true, "restoreLatestBackup"}, Case{false, "startEmpty"}}) {
        SCOPED_TRACE(c.focused);
        StartupErrorApp page(QStringLiteral("The database file is damaged"),
                             QStringLiteral("#0 opening the database"),
                             {.offered = true, .canRestore = c.canRestore});
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // The window must be active before focusWidget reports a widget inside it.
        page.activateWindow();
        QPushButton* restore = button(page, "restoreLatestBackup");
        QPushButton* fresh = button(page, "startEmpty");
        ASSERT_NE(restore, nullptr);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(restore->accessibleName(), "Restore the latest backup");
        EXPECT_EQ(fresh->accessibleName(), "Start with a new, empty database");
        EXPECT_EQ(restore->isEnabled(), c.canRestore);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == button(page, c.focused); }, 2000));

        QSignalSpy chosen(&page, &StartupErrorApp::recoveryChosen);
        // Space activates whichever button holds focus, so the emitted choice shows which one was
        // focused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.first().first().value<StartupErrorApp::Recovery>(),
                  c.canRestore ? StartupErrorApp::Recovery::restoreLatestBackup
                               : StartupErrorApp::Recovery::startEmpty);

        page.showRecoveryFailure(QStringLiteral("There is no backup to restore."));
        const auto* status = page.findChild<QLabel*>(QStringLiteral("recoveryStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible());
        // Only the ending is checked, so the status may carry a prefix before the message.
        EXPECT_TRUE(status->text().endsWith("There is no backup to restore."));
    }
}

TEST(StartupErrorPage, ARestoreSaysWhichBackupItWasBeforeGoingOn) {
    test::TempDatabase file;
    test::FakeClock clock{test::localTime(2025, 3, 14, 9, 0)};
    {
        StorageService storage(clock);
        storage.initialize(file.path());
        ASSERT_TRUE(storage.backUpIfDue());
        clock.advanceMs(24 * 3600 * 1000);
        // After 24 hours of fake time a second backup is due, giving two backups a day apart.
        ASSERT_TRUE(storage.backUpIfDue());
        storage.close();
    }
    // The first listed backup is taken as the newest. Halving it damages it, and the database
    // itself is cut to zero bytes.
    const QString newest = DatabaseBackups::list(file.path()).first();
    QFile::resize(newest, QFileInfo(newest).size() / 2);
    QFile::resize(file.path(), 0);

    std::optional<QString> outcome;
    {
        const test::ExpectedWarnings passedOver;
        outcome =
            applyRecovery(StartupErrorApp::Recovery::restoreLatestBackup, file.path(), clock.now());
        // Exactly one warning is expected while these are in scope, and it names the damaged
        // newest backup that was passed over.
        ASSERT_EQ(test::ExpectedWarnings::messages.size(), 1);
        EXPECT_TRUE(test::ExpectedWarnings::messages.first().contains(newest));
    }
    ASSERT_TRUE(outcome.has_value());
    // The message names when the older, usable backup was made, which is the clock's starting
    // time, and mentions the skipped newer one.
    EXPECT_EQ(*outcome, "Restored the backup made on 14 March 2025 at 09:00. A newer backup "
                        "could not be used (it is damaged) and has been left as it was.");

    StartupErrorApp page(QStringLiteral("The database file is damaged"),
                         QStringLiteral("#0 opening the database"),
                         {.offered = true, .canRestore = true});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    // After a restore, the restore button hides and a focused continue button appears. Space on it
    // emits continueChosen once.
    page.showRestored(*outcome);
    const auto* status = page.findChild<QLabel*>(QStringLiteral("recoveryStatus"));
    EXPECT_EQ(status->text(), *outcome);
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(button(page, "restoreLatestBackup")->isVisible());
    QPushButton* goOn = button(page, "continueAfterRestore");
    ASSERT_NE(goOn, nullptr);
    EXPECT_TRUE(goOn->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == goOn; }, 2000));
    QSignalSpy continued(&page, &StartupErrorApp::continueChosen);
    QTest::keyClick(goOn, Qt::Key_Space);
    EXPECT_EQ(continued.count(), 1);
}
