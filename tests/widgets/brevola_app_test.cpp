/*
 * Drives the root application through its start paths. These are a first run that ends on the main
 * window, a restart that reads stored settings, language and look changes reaching open screens,
 * and closing to the tray and back. Installation builds the app on AppServiceStack, with
 * RecordingWindow standing in for the host window, and connects the start-up hand-offs.
 * RootApplication first marks onboarding complete and initialises the tray. Time runs on
 * stack.timers, so their pending count shows which timers the app has armed.
 */
#include "brevola_app.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "screens/history/history_screen.h"
#include "screens/main/main_tabs.h"
#include "screens/main/nav_item.h"
#include "screens/main/sidebar.h"
#include "screens/main_screen.h"
#include "screens/onboarding/focus_area_list.h"
#include "screens/onboarding/focus_area_row.h"
#include "screens/onboarding/onboarding_screen.h"
#include "startup_hand_offs.h"
#include "support/wait_for.h"
#include "theme/app_theme.h"
#include "widgets/app_service_stack.h"
#include "widgets/eventually.h"
#include "window_control.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace brevola::test;

namespace {

// Counts what the root application asks of the window.
class RecordingWindow final : public WindowControl {
public:
    // Only show and hide requests are counted; option and close-prevention requests are ignored.
    void applyOptions(const WindowOptions&) override {}
    void showAndFocus() override { ++shown; }
    void hide() override { ++hidden; }
    void setPreventClose(bool) override {}
    int shown = 0;
    int hidden = 0;
};

// The services of one installation; the root application is made on them when a test
// has set up what the start finds.
struct Installation : ::testing::Test, AppServiceStack {
    RecordingWindow window;

    // Each call makes a new app on the same services and window, which is how these tests model a
    // restart.
    std::unique_ptr<BrevolaApp> start() {
        auto app = std::make_unique<BrevolaApp>(services, window, stack.clock);
        connectStartupHandOffs(*app, services, window);
        app->resize(900, 600);
        app->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        return app;
    }

    // Localisation is global, so a test that switches language would otherwise leave later tests
    // in German or Japanese.
    void TearDown() override { AppLocalizationsDelegate::load(QLocale(QLocale::English)); }
};

// A user who has been through the first-run flow.
struct RootApplication : Installation {
    std::unique_ptr<BrevolaApp> started;
    BrevolaApp* app = nullptr;

    void SetUp() override {
        // Onboarding is marked complete before start, so the home screen is the main screen. The
        // tray is initialised first so its menu exists for clickTray.
        stack.settings.completeOnboarding();
        test::waitFor(tray.initialize());
        started = start();
        app = started.get();
    }

    // Triggers every tray action whose text matches exactly; if none matches, nothing happens.
    void clickTray(const QString& label) {
        for (QAction* action : tray.menu()->actions())
            if (action->text() == label)
                action->trigger();
    }
};

} // namespace

TEST_F(Installation, ANewUserStartsOnTheFirstRunScreenAndFinishingItOpensTheMainWindow) {
    test::waitFor(tray.initialize());
    std::unique_ptr<BrevolaApp> app = start();
    // With onboarding incomplete, the home screen is the first-run screen.
    auto* onboarding = qobject_cast<OnboardingScreen*>(&app->homeScreen());
    ASSERT_NE(onboarding, nullptr);
    // Nothing flashes during the first-run flow.
    QTest::qWait(50);
    // A pending count of 0 on the fake timers shows that no flash timer is armed.
    EXPECT_EQ(stack.timers.pendingCount(), 0);

    // The steps are: next, pick the mindset focus area, and next again. That starts work reported
    // by isBusy, which gets up to 5 s to finish.
    onboarding->handleNext();
    QTest::mouseClick(&onboarding->focusAreas().row(GoalCategory::mindset), Qt::LeftButton);
    onboarding->handleNext();
    ASSERT_TRUE(eventually([&] { return !onboarding->isBusy(); }, 5000));
    // Start at login is on by default, but a user who quits before "Get Started" has
    // agreed to nothing: no login item yet.
    EXPECT_TRUE(stack.host.argumentsOf(QStringLiteral("getLaunchAtLogin")).isEmpty());
    EXPECT_TRUE(stack.host.argumentsOf(QStringLiteral("setLaunchAtLogin")).isEmpty());
    // This last next is the ready step's button. Only after it does the home screen become
    // MainScreen and the login setting reach the host.
    onboarding->handleNext();
    EXPECT_NE(qobject_cast<MainScreen*>(&app->homeScreen()), nullptr);
    // The flash loop starts with the main window: its first tick is waiting.
    EXPECT_TRUE(eventually([&] { return stack.timers.pendingCount() > 0; }))
        << stack.timers.pendingCount();
    // And the login item now follows the setting.
    EXPECT_TRUE(eventually([&] {
        // The recorded arguments must equal a single map with enabled set to true.
        return stack.host.argumentsOf(QStringLiteral("setLaunchAtLogin")) ==
               QVariantList{QVariantMap{{QStringLiteral("enabled"), true}}};
    }));
}

TEST_F(Installation, TheFirstRunScreenSitsOnThePageColourOfEitherLook) {
    // The host paints its window in the start-up colour, which the screens must cover.
    QWidget host;
    // The host is filled with WindowOptions' default background, so a screen that doesn't paint
    // its own page would show that colour at (2, 2).
    QPalette startUp = host.palette();
    startUp.setColor(QPalette::Window, WindowOptions{}.background);
    host.setPalette(startUp);
    host.setAutoFillBackground(true);
    host.resize(900, 600);
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        stack.settings.setThemeMode(mode);
        // Each mode gets a fresh app parented to host, destroyed at the end of the iteration.
        BrevolaApp app(services, window, stack.clock, &host);
        app.resize(host.size());
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const AppTheme look =
            mode == ThemeMode::light ? AppTheme::lightTheme() : AppTheme::darkTheme();
        // Pixel (2, 2) must match the page colour exactly, without looksLike's tolerance.
        EXPECT_EQ(app.grab().toImage().pixelColor(2, 2), look.colours().pageBackground);
    }
}

TEST_F(Installation, QuittingOnTheReadyStepStillOpensTheMainWindowNextTime) {
    {
        // The first app reaches the ready step without pressing its final next, and is destroyed
        // at the end of its scope.
        std::unique_ptr<BrevolaApp> first = start();
        auto& onboarding = static_cast<OnboardingScreen&>(first->homeScreen());
        onboarding.handleNext();
        QTest::mouseClick(&onboarding.focusAreas().row(GoalCategory::focus), Qt::LeftButton);
        onboarding.handleNext();
        ASSERT_TRUE(eventually([&] { return !onboarding.isBusy(); }, 5000));
    }
    // The next start reads what the first one stored.
    SettingsService reloaded{stack.storage, stack.bridge, stack.clock};
    test::waitFor(reloaded.loadSettings());
    EXPECT_TRUE(reloaded.settings().onboardingComplete);
    EXPECT_NE(qobject_cast<MainScreen*>(&start()->homeScreen()), nullptr);
}

TEST_F(Installation, ChangingTheLanguageRetranslatesTheOpenScreensAtOnce) {
    std::unique_ptr<BrevolaApp> app = start();
    auto& onboarding = static_cast<OnboardingScreen&>(app->homeScreen());
    onboarding.handleNext();
    QTest::mouseClick(&onboarding.focusAreas().row(GoalCategory::focus), Qt::LeftButton);
    // Switching to German mid-flow must relabel the button while keeping the current step and the
    // chosen focus area.
    stack.settings.setLocale(QStringLiteral("de"));
    EXPECT_TRUE(eventually([&] { return onboarding.primaryButton().text() == "Weiter"; }));
    EXPECT_EQ(onboarding.step(), OnboardingScreen::kFocusAreasStep);
    EXPECT_EQ(onboarding.selectedGoals(), QList<GoalCategory>{GoalCategory::focus});

    // Completing onboarding first means the second app, built on the same services, opens the main
    // screen.
    stack.settings.completeOnboarding();
    std::unique_ptr<BrevolaApp> later = start();
    auto& main = static_cast<MainScreen&>(later->homeScreen());
    // navSettings is captured in German and must differ in Japanese before the sidebar item is
    // compared with it.
    const QString germanSettings = AppLocalizations::navSettings();
    stack.settings.setLocale(QStringLiteral("ja"));
    EXPECT_NE(AppLocalizations::navSettings(), germanSettings);
    EXPECT_TRUE(eventually([&] {
        return main.sidebar().navItem(kSettingsTab).accessibleName() ==
               AppLocalizations::navSettings();
    }));
}

TEST_F(RootApplication, CloseButtonHidesTheWindowAndTheTrayBringsItBack) {
    // Closing only hides the window. clickTray is retried inside qWaitFor until a show is
    // recorded.
    emit window.closeRequested();
    EXPECT_EQ(window.hidden, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        clickTray(QStringLiteral("Settings..."));
        return window.shown > 0;
    }));
}

TEST_F(RootApplication, ClosingFreesTheTabsScreenAndShowingBuildsTheSameTabAgain) {
    auto& main = static_cast<MainScreen&>(app->homeScreen());
    main.navigateToTab(kHistoryTab);
    // Flushes deferred deletions so that findChild sees only live screens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(app->findChild<HistoryScreen*>(), nullptr);

    emit window.closeRequested();
    app->hide(); // what the host's window does when asked to hide
    // After hide the tab screen must be gone, which shows only once deferred deletes are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->findChild<HistoryScreen*>(), nullptr);

    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    // Showing again rebuilds HistoryScreen as the current screen, on the tab that was selected
    // before closing.
    EXPECT_EQ(main.selectedTab(), kHistoryTab);
    auto* history = app->findChild<HistoryScreen*>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(&main.currentScreen(), history);
    EXPECT_TRUE(eventually([history] { return history->isVisible(); }));
}

TEST_F(RootApplication, FlashLoopStartsAfterTheMainScreensFirstFrame) {
    // The recording poll and the first tick, four seconds on.
    EXPECT_TRUE(QTest::qWaitFor([this] { return stack.timers.pendingCount() == 2; }));
    // The one-shot tick fires 4000 ms on. Repainting and settling must not arm a second flash
    // loop, so the count stays at two.
    EXPECT_EQ(stack.timers.nextOneShotIn(), 4000);
    app->repaint();
    FakeTimers::settle();
    EXPECT_EQ(stack.timers.pendingCount(), 2);
}

TEST_F(RootApplication, ThemeFollowsTheSettings) {
    const QColor dark = AppTheme::darkTheme().colours().pageBackground;
    const QColor light = AppTheme::lightTheme().colours().pageBackground;
    // The look starts dark here, and the application palette follows each setThemeMode at once,
    // with no waiting.
    EXPECT_EQ(qApp->palette().color(QPalette::Window), dark);
    stack.settings.setThemeMode(ThemeMode::light);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), light);
    stack.settings.setThemeMode(ThemeMode::dark);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), dark);
}

TEST_F(RootApplication, OpenSettingsBringsTheWindowForwardOnTheSettingsTab) {
    auto* mainScreen = app->findChild<MainScreen*>();
    ASSERT_NE(mainScreen, nullptr);
    // The main screen must start on some other tab so that the switch is observable.
    ASSERT_NE(mainScreen->selectedTab(), kSettingsTab);
    const int shownBefore = window.shown;
    app->openSettings();
    EXPECT_EQ(mainScreen->selectedTab(), kSettingsTab);
    // openSettings asks the window to show exactly once.
    EXPECT_EQ(window.shown, shownBefore + 1);
}
