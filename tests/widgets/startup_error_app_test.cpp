#include "startup_error_app.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

QPushButton* button(QWidget& page, const char* name) {
    return page.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

TEST(StartupErrorPage, OffersNoWayForwardWhenNotAsked) {
    StartupErrorApp page(QStringLiteral("This data was written by a newer version of Brevola."),
                         QStringLiteral("#0 opening the database"));
    EXPECT_EQ(button(page, "restoreLatestBackup"), nullptr);
    EXPECT_EQ(button(page, "startEmpty"), nullptr);
}

TEST(StartupErrorPage, RecoveryActionsAreNamedReachableAndReported) {
    struct Case {
        bool canRestore;
        const char* focused;
    };
    for (const Case& c : {Case{true, "restoreLatestBackup"}, Case{false, "startEmpty"}}) {
        SCOPED_TRACE(c.focused);
        StartupErrorApp page(QStringLiteral("The database file is damaged"),
                             QStringLiteral("#0 opening the database"),
                             {.offered = true, .canRestore = c.canRestore});
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.first().first().value<StartupErrorApp::Recovery>(),
                  c.canRestore ? StartupErrorApp::Recovery::restoreLatestBackup
                               : StartupErrorApp::Recovery::startEmpty);

        page.showRecoveryFailure(QStringLiteral("There is no backup to restore."));
        const auto* status = page.findChild<QLabel*>(QStringLiteral("recoveryStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible());
        EXPECT_TRUE(status->text().endsWith("There is no backup to restore."));
    }
}
