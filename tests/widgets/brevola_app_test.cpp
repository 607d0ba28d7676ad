#include "app_services.h"
#include "brevola_app.h"
#include "services/generation_service.h"
#include "services/tray_service.h"
#include "startup_hand_offs.h"
#include "support/memory_secret_store.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "support/wait_for.h"
#include "theme/app_theme.h"
#include "window_control.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

// Counts what the root application asks of the window.
class RecordingWindow final : public WindowControl {
public:
    void applyOptions(const WindowOptions&) override {}
    void showAndFocus() override { ++shown; }
    void hide() override { ++hidden; }
    void setPreventClose(bool) override {}
    int shown = 0;
    int hidden = 0;
};

struct RootApplication : ::testing::Test {
    ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    NetworkServices network{stack.clock};
    MemorySecretStore secrets;
    GenerationService generation{stack.settings, network.api, secrets};
    AppServices services{stack.storage, stack.settings, stack.affirmations, network.speech,
                         stack.overlay, tray,           network.api,        generation};
    RecordingWindow window;
    BrevolaApp app{services, window, stack.clock};

    void SetUp() override {
        connectStartupHandOffs(app, services, window);
        test::waitFor(tray.initialize());
        app.resize(900, 600);
        app.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    }

    void clickTray(const QString& label) {
        for (QAction* action : tray.menu()->actions())
            if (action->text() == label)
                action->trigger();
    }
};

} // namespace

TEST_F(RootApplication, CloseButtonHidesTheWindowAndTheTrayBringsItBack) {
    emit window.closeRequested();
    EXPECT_EQ(window.hidden, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        clickTray(QStringLiteral("Settings..."));
        return window.shown > 0;
    }));
}

TEST_F(RootApplication, FlashLoopStartsAfterTheMainScreensFirstFrame) {
    // The recording poll and the first tick, four seconds on.
    EXPECT_TRUE(QTest::qWaitFor([this] { return stack.timers.pendingCount() == 2; }));
    EXPECT_EQ(stack.timers.nextOneShotIn(), 4000);
    app.repaint();
    FakeTimers::settle();
    EXPECT_EQ(stack.timers.pendingCount(), 2);
}

TEST_F(RootApplication, ThemeFollowsTheSettings) {
    const QColor dark = AppTheme::darkTheme().colours().pageBackground;
    const QColor light = AppTheme::lightTheme().colours().pageBackground;
    EXPECT_EQ(qApp->palette().color(QPalette::Window), dark);
    stack.settings.setThemeMode(ThemeMode::light);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), light);
    stack.settings.setThemeMode(ThemeMode::dark);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), dark);
}
