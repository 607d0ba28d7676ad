#include "channel/overlay_protocol.h"
#include "host/app_delegate.h"
#include "host/main_window.h"
#include "host/overlay_plugin.h"
#include "host/platform/linux/sound_effect_chime.h"

#include "host_support/scripted_platform.h"
#include "support/wait_for.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

struct AppDelegateTest : ::testing::Test {
    test::ScriptedPlatform* platform = new test::ScriptedPlatform;
    host::MainWindow window;
    host::AppDelegate delegate{&window, [this] { return platform->take(); }};
    channel::MethodChannel library{delegate.hostBinding().messenger,
                                   overlay_protocol::kChannelName};

    void TearDown() override { delete platform; }
};

TEST_F(AppDelegateTest, OverlayChannelIsServedOnceLaunchingHasFinished) {
    EXPECT_THROW(test::waitFor(library.invokeMethod(QStringLiteral("isScreenSleeping"))),
                 channel::MissingPluginException);
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(test::waitFor(library.invokeMethod(QStringLiteral("isScreenSleeping"))),
              QVariant(false));
}

// Where a flash could take the keyboard (a platform other than X11), none is shown and
// the main window says why, for as long as the program runs.
TEST(AppDelegateOnAPlatformWithoutFlashes, ShowsNoFlashAndSaysWhyInTheWindow) {
    test::ScriptedPlatform platform;
    host::MainWindow window;
    const QString why = QStringLiteral("Flashes are off: no X display.");
    host::AppDelegate delegate{&window, [&platform, &why] {
                                   host::HostPlatform pieces = platform.take();
                                   pieces.flashesUnavailable = why;
                                   return pieces;
                               }};
    channel::MethodChannel library{delegate.hostBinding().messenger,
                                   overlay_protocol::kChannelName};
    EXPECT_TRUE(window.platformNotice().isEmpty());
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(window.platformNotice(), why);

    test::waitFor(
        library.invokeMethod(overlay_protocol::method::showOverlay,
                             QVariantMap{{overlay_protocol::key::text, QStringLiteral("Not shown")},
                                         {overlay_protocol::key::duration, 1000},
                                         {overlay_protocol::key::position, QVariantMap{}}}));
    QTest::qWait(50);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_FALSE(std::any_of(windows.cbegin(), windows.cend(), [](QWidget* shown) {
        return shown->isVisible() && shown->windowTitle() == QStringLiteral("Brevola flash");
    }));
}

TEST_F(AppDelegateTest, BindingHandsOverTheWindowsContentArea) {
    HostBinding binding = delegate.hostBinding();
    EXPECT_EQ(&binding.contentArea, window.centralWidget());
}

TEST_F(AppDelegateTest, ReopenShowsTheClosedWindowAgain) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(delegate.applicationShouldHandleReopen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
}

TEST_F(AppDelegateTest, ReopenLeavesAVisibleWindowAlone) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.geometry();
    EXPECT_TRUE(delegate.applicationShouldHandleReopen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), frame);
}

TEST(SoundEffectChime, TheBundledChimeIsAShortWave) {
    QFile chime(QStringLiteral(":/brevola/chime.wav"));
    ASSERT_TRUE(chime.open(QIODevice::ReadOnly));
    const QByteArray header = chime.read(44);
    EXPECT_TRUE(header.startsWith("RIFF"));
    EXPECT_EQ(header.mid(8, 4), QByteArray("WAVE"));
    const double seconds = double(chime.size() - 44) / (44100 * 2);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);

    // Nothing of the audio side exists until the first chime.
    host::SoundEffectChime player;
    EXPECT_EQ(player.effect(), nullptr);
    player.play(); // silent without an audio device, and must not fail
    ASSERT_NE(player.effect(), nullptr);
    EXPECT_EQ(player.effect()->source(), host::SoundEffectChime::source());
}

} // namespace
