/*
 * Tests the tray menu of TrayService against a ServiceStack of fake settings, clock, timers and
 * overlay. The fixture builds the tray on the stack's overlay, settings and clock, together with
 * an exit callback that stores its code in exitCode. SetUp waits for initialize() before any test
 * runs. menuText renders the menu as a list of strings so that each state can be compared whole
 * with kActiveMenu or kPausedMenu. click triggers an item by its exact label.
 */
#include "services/tray_service.h"
#include "support/service_stack.h"
#include "support/wait_for.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

struct Tray : ::testing::Test {
    ServiceStack stack;
    std::optional<int> exitCode;
    // Declared after stack and exitCode, so both exist when the tray is built from references to
    // the stack's services and a lambda that writes exitCode through this.
    TrayService tray{stack.overlay, stack.settings, stack.clock,
                     [this](int code) { exitCode = code; }};

    // The menu and icon are read only after initialization has finished.
    void SetUp() override { test::waitFor(tray.initialize()); }

    // The menu as the user reads it: labels, "-" for separators, disabled items in brackets.
    QStringList menuText() const {
        QStringList items;
        for (QAction* action : tray.menu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                      : action->isEnabled() ? action->text()
                                            : QStringLiteral("[%1]").arg(action->text()));
        return items;
    }

    void click(const QString& label) {
        for (QAction* action : tray.menu()->actions())
            if (action->text() == label) {
                action->trigger();
                return;
            }
        // FAIL records a fatal failure and returns from click only; the calling test carries on.
        FAIL() << "no menu item " << label.toStdString();
    }
};

// The first item shows the pause state as a disabled label, not as a command.
const QStringList kActiveMenu = {"[Active]",
                                 "-",
                                 "Pause for 15 minutes",
                                 "Pause for 1 hour",
                                 "Pause until tomorrow",
                                 "Pause indefinitely",
                                 "-",
                                 "Settings...",
                                 "-",
                                 "Quit Brevola"};
const QStringList kPausedMenu = {"[Paused]",    "-", "Resume",      "-",
                                 "Settings...", "-", "Quit Brevola"};

} // namespace

TEST_F(Tray, MenuFollowsThePauseStateFromAnywhere) {
    EXPECT_EQ(tray.icon()->toolTip(), QStringLiteral("Brevola"));
    EXPECT_FALSE(tray.icon()->icon().isNull());
    EXPECT_EQ(menuText(), kActiveMenu);

    click(QStringLiteral("Pause for 15 minutes"));
    EXPECT_EQ(menuText(), kPausedMenu);
    // Fifteen minutes is 900 seconds from the fake clock's current time.
    EXPECT_EQ(stack.settings.settings().pausedUntil, stack.clock.now().addSecs(900));

    click(QStringLiteral("Resume"));
    EXPECT_EQ(menuText(), kActiveMenu);

    // A pause set elsewhere (the main window) shows here too.
    stack.settings.pause(std::nullopt);
    // The menu follows a settings change alone, without anything being clicked on the tray.
    EXPECT_EQ(menuText(), kPausedMenu);

    // The scheduler ending an elapsed pause brings the pause items back.
    stack.settings.resume();
    stack.settings.pause(std::chrono::seconds(1));
    test::waitFor(stack.overlay.start());
    // Five seconds on the fake timers carries the one-second pause well past its end.
    stack.timers.advance(std::chrono::seconds(5));
    EXPECT_EQ(menuText(), kActiveMenu);
}

// The ends of such pauses on other days are tested with the pause choices.
TEST_F(Tray, PauseUntilTomorrowEndsAtNineNextDay) {
    // One minute before midnight on the year's last day, so "tomorrow" falls on the next day of a
    // new year.
    stack.clock.set(localTime(2025, 12, 31, 23, 59));
    click(QStringLiteral("Pause until tomorrow"));
    EXPECT_EQ(stack.settings.settings().pausedUntil, localTime(2026, 1, 1, 9, 0));
}

TEST_F(Tray, SettingsItemNeedsTheWindowCallback) {
    // The callback is not set yet, so this click must do nothing. The count of 1 below shows that
    // it was not saved and replayed later.
    click(QStringLiteral("Settings..."));
    int shown = 0;
    tray.setShowWindowCallback([&shown] { ++shown; });
    click(QStringLiteral("Settings..."));
    EXPECT_EQ(shown, 1);
}

TEST_F(Tray, QuitStopsTheLoopAndExitsWithZero) {
    stack.seed({.content = QStringLiteral("I act")});
    stack.settings.setFlashDuration(2000);
    test::waitFor(stack.overlay.start());
    // Advancing to the first tick puts a flash on screen, so quitting has an overlay to hide.
    stack.timers.advance(OverlayService::kFirstTickDelay); // a flash is on screen
    // Only calls made while quitting are counted.
    stack.host.calls.clear();
    click(QStringLiteral("Quit Brevola"));
    EXPECT_EQ(exitCode, 0);
    // Lets pending timers and events run before checking that hideOverlay was sent exactly once.
    FakeTimers::settle();
    EXPECT_EQ(stack.host.argumentsOf(QStringLiteral("hideOverlay")).size(), 1);
}
