#include "l10n/app_localizations.h"
#include "screens/affirmations/affirmations_screen.h"
#include "screens/main/add_affirmation_dialog.h"
#include "screens/main/nav_item.h"
#include "screens/main/pause_menu_button.h"
#include "screens/main/quick_pause_button.h"
#include "screens/main/sidebar.h"
#include "screens/main/status_indicator.h"
#include "screens/main_screen.h"
#include "support/database_lock.h"
#include "support/wait_for.h"
#include "widgets/app_service_stack.h"
#include "widgets/eventually.h"
#include "widgets/expected_warnings.h"
#include "widgets/notice_bar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

// The main screen on real services and a real database file, with the host faked on the
// channel and the scheduler's time driven by hand, on Friday 14 March 2025, 09:26.
class MainScreenTest : public ::testing::Test, public AppServiceStack {
protected:
    FakeClock& clock = stack.clock;
    FakeTimers& timers = stack.timers;
    FakeOverlayHost& host = stack.host;
    StorageService& storage = stack.storage;
    SettingsService& settings = stack.settings;
    AffirmationService& affirmations = stack.affirmations;
    OverlayService& overlay = stack.overlay;
    TempDatabase& file = stack.file;
    std::unique_ptr<MainScreen> screen;

    void SetUp() override { clock.set(localTime(2025, 3, 14, 9, 26)); }

    void TearDown() override {
        // Dialogs left open by a failed check must not leak into the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget))
                delete widget;
        screen.reset();
    }

    void showScreen() {
        screen = std::make_unique<MainScreen>(services, clock);
        screen->resize(900, 600);
        screen->show();
        ASSERT_TRUE(hasKeyboard(*screen));
    }

    // Waits until the window is on screen and receives the keyboard. (qWaitForWindowActive
    // is not enough: a modal dialog counts as active before the platform focuses it.)
    static ::testing::AssertionResult hasKeyboard(QWidget& window) {
        if (!QTest::qWaitForWindowExposed(&window))
            return ::testing::AssertionFailure() << "never shown";
        return eventually([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    // Keys go where the user's keyboard would send them: to the focused widget.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier,
                      bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::simulateEvent(target, true, key, modifiers, QString(), autoRepeat);
        QTest::simulateEvent(target, false, key, modifiers, QString(), autoRepeat);
    }

    // Every screen is named after its tab for screen readers.
    QString shownTitle() const { return screen->currentScreen().accessibleName(); }

    QList<AddAffirmationDialog*> openDialogs() const {
        QList<AddAffirmationDialog*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<AddAffirmationDialog*>(widget);
                dialog && dialog->isVisible())
                dialogs.append(dialog);
        return dialogs;
    }

    AddAffirmationDialog* openQuickAdd() {
        press(Qt::Key_N);
        EXPECT_TRUE(eventually([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* dialog = qobject_cast<AddAffirmationDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            EXPECT_TRUE(hasKeyboard(*dialog));
        }
        return dialog;
    }

    QStringList storedTexts() const {
        QStringList texts;
        for (const Affirmation& record : affirmations.affirmations())
            texts.append(record.content());
        return texts;
    }

    QStringList shownOverlayTexts() const {
        QStringList texts;
        for (const QVariant& request : host.argumentsOf(QStringLiteral("showOverlay")))
            texts.append(request.toMap().value(QStringLiteral("text")).toString());
        return texts;
    }

    bool showsPauseMenu() const {
        return screen->sidebar().pauseMenuButton().isVisible() &&
               !screen->sidebar().quickPauseButton().isVisible();
    }

    bool showsResumeButton() const {
        return screen->sidebar().quickPauseButton().isVisible() &&
               !screen->sidebar().pauseMenuButton().isVisible();
    }

    void choosePause(PauseChoice choice) {
        PauseMenuButton& button = screen->sidebar().pauseMenuButton();
        QTest::mouseClick(&button, Qt::LeftButton);
        QMenu& menu = button.menu();
        ASSERT_TRUE(eventually([&] { return menu.isVisible(); }));
        // The menu opens above the button, at the foot of the window.
        EXPECT_LT(menu.geometry().bottom(), button.mapToGlobal(QPoint(0, 0)).y());
        QAction* entry = nullptr;
        for (QAction* action : menu.actions())
            if (pauseChoiceFromKey(action->data().toString()) == choice)
                entry = action;
        ASSERT_NE(entry, nullptr);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
        EXPECT_TRUE(eventually([&] { return !menu.isVisible(); }));
    }
};

TEST_F(MainScreenTest, StartsOnTheDashboardWithThePauseMenu) {
    showScreen();
    EXPECT_EQ(screen->selectedTab(), 0);
    EXPECT_EQ(shownTitle(), "Dashboard");
    EXPECT_TRUE(screen->sidebar().navItem(0).isSelected());
    EXPECT_TRUE(showsPauseMenu());
    EXPECT_EQ(screen->sidebar().accessibleName(), "Sidebar navigation");
}

TEST_F(MainScreenTest, ShortcutsOpenTheirTabsFromAnyFocusedWidget) {
    struct Row {
        const char* name;
        int key;
        int startTab;
        int tab;
        const char* title;
    };
    const Row rows[] = {
        {"Ctrl+4", Qt::Key_4, 0, 3, "Settings"},  {"Ctrl+,", Qt::Key_Comma, 0, 3, "Settings"},
        {"Ctrl+1", Qt::Key_1, 2, 0, "Dashboard"}, {"Ctrl+2", Qt::Key_2, 0, 1, "Affirmations"},
        {"Ctrl+3", Qt::Key_3, 0, 2, "History"},
    };
    showScreen();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        screen->navigateToTab(row.startTab);
        // A text field of the shown screen has focus, as while typing in a search box.
        auto* field = new QLineEdit(&screen->currentScreen());
        field->show();
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));

        press(row.key);
        EXPECT_EQ(screen->selectedTab(), row.tab);
        EXPECT_EQ(shownTitle(), row.title);
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(screen->sidebar().navItem(tab).isSelected(), tab == row.tab) << tab;
        // The old screen, and the field with it, is gone; the shortcuts keep working.
        EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == screen.get());
    }
}

TEST_F(MainScreenTest, NavigationOutsideTheFourTabsIsIgnored) {
    showScreen();
    screen->navigateToTab(2);
    QWidget* shown = &screen->currentScreen();
    for (const int index : {-1, 4, 99}) {
        SCOPED_TRACE(index);
        screen->navigateToTab(index);
        EXPECT_EQ(screen->selectedTab(), 2);
        EXPECT_EQ(&screen->currentScreen(), shown);
        EXPECT_TRUE(screen->sidebar().navItem(2).isSelected());
    }
}

TEST_F(MainScreenTest, AScreenStartsAfreshEachTimeItsTabIsChosen) {
    showScreen();
    NavItem& affirmationsEntry = screen->sidebar().navItem(1);
    QTest::mouseClick(&affirmationsEntry, Qt::LeftButton);
    QPointer<QWidget> first = &screen->currentScreen();
    EXPECT_EQ(shownTitle(), "Affirmations");
    EXPECT_EQ(affirmationsEntry.accessibleDescription(), "Currently selected");
    EXPECT_EQ(screen->sidebar().navItem(0).accessibleDescription(), "Double tap to navigate");

    QTest::mouseClick(&screen->sidebar().navItem(2), Qt::LeftButton);
    QTest::mouseClick(&affirmationsEntry, Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Affirmations");
    EXPECT_NE(&screen->currentScreen(), first.data());
    EXPECT_TRUE(eventually([&] { return first.isNull(); }));
}

TEST_F(MainScreenTest, QuickAddOpensOnceWhateverIsPressedWhileItIsOpen) {
    showScreen();
    AddAffirmationDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Add Affirmation");
    EXPECT_TRUE(dialog->field().hasFocus());
    EXPECT_EQ(dialog->field().placeholderText(), "Enter your affirmation...");

    press(Qt::Key_N);
    screen->showAddAffirmationDialog();
    // Nor do the other shortcuts reach the window behind the dialog.
    press(Qt::Key_4);
    press(Qt::Key_P);
    QTest::qWait(50);
    EXPECT_EQ(openDialogs().size(), 1);
    EXPECT_EQ(screen->selectedTab(), 0);
    EXPECT_FALSE(settings.settings().isPaused);

    QTest::mouseClick(&dialog->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(eventually([&] { return openDialogs().isEmpty(); }));
    EXPECT_TRUE(storedTexts().isEmpty());
    // Back in the window, the shortcuts work again. The offscreen platform has no window
    // manager to hand the keyboard back, so the test does.
    screen->activateWindow();
    ASSERT_TRUE(hasKeyboard(*screen));
    press(Qt::Key_4);
    EXPECT_EQ(screen->selectedTab(), 3);
}

TEST_F(MainScreenTest, QuickAddSavesTheTrimmedTextAndPreviewsIt) {
    showScreen();
    AddAffirmationDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(&dialog->field(), "   I finish what I start.  ");
    QTest::mouseClick(&dialog->addButton(), Qt::LeftButton);

    EXPECT_TRUE(eventually([&] { return openDialogs().isEmpty(); }));
    EXPECT_EQ(storedTexts(), QStringList{"I finish what I start."});
    EXPECT_EQ(storage.getAffirmations().size(), 1);
    EXPECT_TRUE(affirmations.affirmations().first().isCustom());
    EXPECT_TRUE(eventually([&] { return !shownOverlayTexts().isEmpty(); }));
    EXPECT_EQ(shownOverlayTexts(), QStringList{"I finish what I start."});

    const NoticeBar& notice = screen->notices();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "Affirmation added. Showing a preview now.");
    EXPECT_EQ(notice.background(), QColor("#5FB37A"));
    EXPECT_EQ(notice.duration(), 2s);
}

TEST_F(MainScreenTest, QuickAddOfAKnownTextAddsNothingButStillPreviewsAndThanks) {
    affirmations.addAffirmation(QStringLiteral("I finish what I start."));
    showScreen();
    AddAffirmationDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    dialog->field().setPlainText(QStringLiteral(" i finish WHAT i start. "));
    QTest::mouseClick(&dialog->addButton(), Qt::LeftButton);

    EXPECT_TRUE(eventually([&] { return openDialogs().isEmpty(); }));
    EXPECT_EQ(storedTexts(), QStringList{"I finish what I start."});
    EXPECT_TRUE(eventually([&] { return !shownOverlayTexts().isEmpty(); }));
    EXPECT_EQ(shownOverlayTexts(), QStringList{"i finish WHAT i start."});
    EXPECT_EQ(screen->notices().text(), "Affirmation added. Showing a preview now.");
}

TEST_F(MainScreenTest, BlankQuickAddTextKeepsTheDialogOpenAndChangesNothing) {
    showScreen();
    AddAffirmationDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    for (const char* blank : {"", "   ", "\n\t  \n"}) {
        SCOPED_TRACE(blank);
        dialog->field().setPlainText(QString::fromLatin1(blank));
        QTest::mouseClick(&dialog->addButton(), Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_EQ(openDialogs(), QList<AddAffirmationDialog*>{dialog});
    }
    EXPECT_TRUE(storedTexts().isEmpty());
    EXPECT_TRUE(shownOverlayTexts().isEmpty());
    EXPECT_FALSE(screen->notices().isVisible());
}

TEST_F(MainScreenTest, QuickAddThatCannotBeSavedKeepsTheTextAndSaysSo) {
    showScreen();
    AddAffirmationDialog* dialog = openQuickAdd();
    ASSERT_NE(dialog, nullptr);
    dialog->field().setPlainText(QStringLiteral("I keep my word."));
    file.exec({QStringLiteral("DROP TABLE affirmations")});
    {
        const ExpectedWarnings warnings;
        QTest::mouseClick(&dialog->addButton(), Qt::LeftButton);
    }

    EXPECT_EQ(openDialogs(), QList<AddAffirmationDialog*>{dialog});
    EXPECT_EQ(dialog->field().toPlainText(), "I keep my word.");
    EXPECT_TRUE(storedTexts().isEmpty());
    EXPECT_TRUE(shownOverlayTexts().isEmpty());
    EXPECT_EQ(screen->notices().background(), QColor("#EF4444"));
    EXPECT_TRUE(screen->notices().isVisible());
    ASSERT_FALSE(ExpectedWarnings::messages.isEmpty());
    EXPECT_TRUE(ExpectedWarnings::messages.last().startsWith("[MainScreen] Could not add"))
        << ExpectedWarnings::messages.last().toStdString();
}

TEST_F(MainScreenTest, CtrlPPausesForExactlyFifteenMinutesAndAgainResumes) {
    showScreen();
    press(Qt::Key_P);
    EXPECT_TRUE(settings.settings().isPaused);
    EXPECT_EQ(settings.settings().pausedUntil, localTime(2025, 3, 14, 9, 41));
    EXPECT_TRUE(showsResumeButton());

    // A held key repeats the shortcut, as on the original.
    press(Qt::Key_P, Qt::ControlModifier, true);
    EXPECT_FALSE(settings.settings().isPaused);
    EXPECT_EQ(settings.settings().pausedUntil, std::nullopt);
    EXPECT_TRUE(showsPauseMenu());
}

TEST_F(MainScreenTest, EveryPauseEntrySwapsToResumeAndResumeSwapsBack) {
    struct Row {
        PauseChoice choice;
        std::optional<QDateTime> until;
    };
    const Row rows[] = {
        {PauseChoice::fifteenMinutes, localTime(2025, 3, 14, 9, 41)},
        {PauseChoice::oneHour, localTime(2025, 3, 14, 10, 26)},
        {PauseChoice::untilTomorrow, localTime(2025, 3, 15, 9, 0)},
        {PauseChoice::indefinitely, std::nullopt},
    };
    showScreen();
    const StatusIndicator& status = screen->sidebar().statusIndicator();
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.choice));
        choosePause(row.choice);
        EXPECT_TRUE(settings.settings().isPaused);
        EXPECT_EQ(settings.settings().pausedUntil, row.until);
        EXPECT_TRUE(showsResumeButton());
        EXPECT_EQ(status.text(), "Paused");
        EXPECT_EQ(status.statusColour(), QColor("#E0A860"));
        EXPECT_EQ(status.accessibleName(), "Status: Paused. Affirmations are not being displayed.");
        EXPECT_EQ(screen->sidebar().quickPauseButton().toolTip(), "Resume affirmations");

        QTest::mouseClick(&screen->sidebar().quickPauseButton(), Qt::LeftButton);
        EXPECT_FALSE(settings.settings().isPaused);
        EXPECT_TRUE(showsPauseMenu());
        EXPECT_EQ(status.text(), "Active");
        EXPECT_EQ(status.statusColour(), QColor("#5FB37A"));
        EXPECT_EQ(status.accessibleName(), "Status: Active. Affirmations are being displayed.");
    }
}

TEST_F(MainScreenTest, SidebarFollowsPausesMadeElsewhere) {
    showScreen();
    settings.pause(1h);
    EXPECT_TRUE(showsResumeButton());
    EXPECT_TRUE(screen->sidebar().statusIndicator().isPaused());
    tray.onTrayMenuItemClick(QStringLiteral("resume"));
    EXPECT_TRUE(showsPauseMenu());
    EXPECT_FALSE(screen->sidebar().statusIndicator().isPaused());
}

TEST_F(MainScreenTest, TellsOnceThatItsFirstFrameIsDrawn) {
    screen = std::make_unique<MainScreen>(services, clock);
    screen->resize(900, 600);
    QSignalSpy firstFrame(screen.get(), &MainScreen::firstFrameDrawn);
    QCoreApplication::processEvents();
    EXPECT_EQ(firstFrame.count(), 0);

    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    EXPECT_TRUE(eventually([&] { return firstFrame.count() == 1; }));

    // Later frames say nothing more.
    screen->hide();
    screen->show();
    screen->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstFrame.count(), 1);
}

} // namespace

TEST_F(MainScreenTest, UnsavedHistoryIsALastingNoticeUntilSavingWorksAgain) {
    showScreen();
    stack.seed({.content = QStringLiteral("I act")});
    auto lock = std::make_unique<DatabaseLock>(file.path());
    {
        const ExpectedWarnings warnings;
        test::waitFor(overlay.start());
        timers.advance(OverlayService::kFirstTickDelay + 500ms);
    }
    NoticeBar& notice = screen->notices();
    const QString lasting = "Your flashes are not being saved to your history: another program "
                            "is using the database. Brevola keeps them and tries again.";
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), lasting);
    EXPECT_EQ(notice.background(), QColor("#EF4444"));

    // A short notice shows over it, and it comes back afterwards.
    notice.showNotice(QStringLiteral("Saved."), NoticeBar::Kind::Success, 50ms);
    EXPECT_EQ(notice.text(), "Saved.");
    EXPECT_TRUE(eventually([&] { return notice.text() == lasting && notice.isVisible(); }));

    lock.reset();
    timers.advance(OverlayService::kSaveRetryPeriod);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(storage.getDisplayHistory().size(), 1);
}
