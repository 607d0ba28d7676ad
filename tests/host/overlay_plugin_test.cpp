/*
 * Drives OverlayPlugin end to end through a linked messenger pair. The library end of a
 * MethodChannel invokes methods by name, and the host end, held by a PluginRegistry, routes them
 * to the plugin registered in SetUp. The plugin runs on a scripted platform whose fake desktop,
 * screen cast, chime and sleep watcher each test sets or reads. Its overlay controller is
 * inspected directly once replies come back. The tests cover argument checks and error replies,
 * defaults for mistyped optional keys, and show and hide ordering. They also cover the recording
 * and meeting probes, sleep events sent back to the library, launch-at-login and monitors, and
 * exactly one reply per message even for random bytes.
 */
#include "channel/overlay_protocol.h"
#include "host/overlay/overlay_plate.h"
#include "host/overlay/overlay_text_label.h"
#include "host/overlay/overlay_window.h"
#include "host/overlay/overlay_window_controller.h"
#include "host/overlay_plugin.h"

#include "host_support/scripted_platform.h"
#include "host_support/x11_test_windows.h"
#include "support/wait_for.h"

#include "channel/standard_codec.h"

#include "host/overlay/overlay_image_view.h"
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

using namespace brevola;
using channel::MethodChannel;
using channel::MissingPluginException;
using channel::PlatformException;

namespace {

// Returns a complete showOverlay argument map holding the three keys a show needs (text, duration,
// position), centred, so tests can change one key at a time.
QVariantMap flash(const QString& text = QStringLiteral("I am calm"), qint64 duration = 2000) {
    return {{QStringLiteral("text"), text},
            {QStringLiteral("duration"), duration},
            {QStringLiteral("position"),
             QVariantMap{{QStringLiteral("x"), 0.5}, {QStringLiteral("y"), 0.5}}}};
}

// Copies the map and sets the key, or removes it when the value is an invalid QVariant, so
// with(valid, key, {}) makes a map that lacks just that key.
QVariantMap with(QVariantMap map, const QString& key, const QVariant& value) {
    if (value.isValid())
        map.insert(key, value);
    else
        map.remove(key);
    return map;
}

// Each test gets a fresh platform, messenger pair and registry. Members are built in declaration
// order, so link exists before the registry takes its host end and before library takes its
// library end.
struct OverlayPluginTest : ::testing::Test {
    test::ScriptedPlatform platform;
    channel::MessengerPair link;
    std::unique_ptr<channel::PluginRegistry> registry =
        std::make_unique<channel::PluginRegistry>(link.host);
    MethodChannel library{link.library, overlay_protocol::kChannelName};
    // Set in SetUp from the reference that registration returns; it is null until then.
    host::OverlayPlugin* plugin = nullptr;

    void SetUp() override {
        // Whatever platform.take() yields goes to the plugin, yet the tests keep setting and
        // reading the fakes through platform's members afterwards.
        plugin = &host::OverlayPlugin::registerWithRegistrar(
            registry->registrarForPlugin(QStringLiteral("OverlayPlugin")), platform.take());
    }

    // Reached through the plugin, so tests inspect the same controller that the channel calls
    // drive.
    host::OverlayWindowController& controller() { return plugin->overlayController(); }

    // Blocks in waitFor until the reply arrives and returns its value. An error reply surfaces as
    // an exception, which expectError and the unknown-method test rely on.
    QVariant call(const QString& method, const QVariant& arguments = {}) {
        return test::waitFor(library.invokeMethod(method, arguments));
    }

    // Fails the test if the call succeeds. Otherwise the error must carry exactly this code and
    // message and no details.
    void expectError(const QString& method, const QVariant& arguments, const QString& code,
                     const QString& message) {
        try {
            call(method, arguments);
            ADD_FAILURE() << "expected the error " << code.toStdString();
        } catch (const PlatformException& error) {
            EXPECT_EQ(error.code, code);
            EXPECT_EQ(error.message, message);
            EXPECT_FALSE(error.details.isValid());
        }
    }

    // Records a failure unless the controller holds exactly one window, then returns the first of
    // them.
    host::OverlayWindow& onlyWindow() {
        EXPECT_EQ(controller().overlayWindows().size(), 1);
        return *controller().overlayWindows().first();
    }
};

TEST_F(OverlayPluginTest, ShowOverlayRepliesOnceTheFlashIsOnScreen) {
    // The null reply is expected only after the window is both visible to Qt and viewable on the X
    // server, with the timer that hides it already running.
    EXPECT_EQ(call(QStringLiteral("showOverlay"), flash()), QVariant());
    host::OverlayWindow& window = onlyWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(test::x11::isViewable(window.winId()));
    EXPECT_TRUE(controller().isHidePending());
}

TEST_F(OverlayPluginTest, ShowOverlayRefusesMissingOrMistypedRequiredKeysAtOnce) {
    const QVariantMap valid = flash();
    const struct {
        const char* name;
        QVariant arguments;
    } rows[] = {
        {"no argument", QVariant()},
        {"not a map", QStringLiteral("I am calm")},
        {"no text", with(valid, QStringLiteral("text"), {})},
        {"text as a number", with(valid, QStringLiteral("text"), 5)},
        {"no duration", with(valid, QStringLiteral("duration"), {})},
        {"duration as text", with(valid, QStringLiteral("duration"), QStringLiteral("400"))},
        {"duration as a double", with(valid, QStringLiteral("duration"), 400.0)},
        {"no position", with(valid, QStringLiteral("position"), {})},
        {"position as a list", with(valid, QStringLiteral("position"), QVariantList{0.5, 0.5})},
        {"position holding text", with(valid, QStringLiteral("position"),
                                       QVariantMap{{QStringLiteral("x"), QStringLiteral("left")}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every malformed row gets the same code and message, including a duration sent as a
        // double, so duration must arrive as an integer.
        expectError(QStringLiteral("showOverlay"), row.arguments,
                    QStringLiteral("INVALID_ARGUMENTS"),
                    QStringLiteral("Missing required arguments for showOverlay"));
        // Nothing was queued: a deferred show would have run before the reply arrived.
        EXPECT_TRUE(controller().overlayWindows().isEmpty());
        EXPECT_FALSE(controller().isHidePending());
    }
}

TEST_F(OverlayPluginTest, PositionFractionsPlaceTheFlashAndDefaultToTheCentre) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct {
        const char* name;
        QVariantMap position;
        double x;
        double y;
    } rows[] = {
        {"empty position centres", {}, 0.5, 0.5},
        {"missing y is 0.5", {{QStringLiteral("x"), 0.0}}, 0.0, 0.5},
        {"whole numbers count", {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 0}}, 1.0, 0.0},
        {"near the top right", {{QStringLiteral("x"), 0.9}, {QStringLiteral("y"), 0.1}}, 0.9, 0.1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows run one after another on the same plugin, and each show replaces the previous
        // flash, so onlyWindow sees only the newest.
        call(QStringLiteral("showOverlay"),
             with(flash(), QStringLiteral("position"), row.position));
        const QRect frame = onlyWindow().geometry();
        // The frame is checked against the fraction of free screen space, with 1 pixel of slack
        // for rounding; the whole numbers 1 and 0 behave like 1.0 and 0.0.
        EXPECT_NEAR(frame.x(), row.x * (screen.width() - frame.width()), 1);
        EXPECT_NEAR(frame.y(), row.y * (screen.height() - frame.height()), 1);
    }
}

TEST_F(OverlayPluginTest, OptionalKeysAreUsedAndWrongTypesFallBackToDefaults) {
    QVariantMap styled = flash();
    styled.insert(QStringLiteral("fontSize"), 48.0);
    styled.insert(QStringLiteral("textColor"), QStringLiteral("#E85A5A"));
    styled.insert(QStringLiteral("textBackground"), true);
    styled.insert(QStringLiteral("playChime"), true);
    styled.insert(QStringLiteral("fontFamily"), QStringLiteral("DejaVu Serif"));
    // Every optional key holds a valid value here, so size, family, colour, plate and chime all
    // take effect.
    call(QStringLiteral("showOverlay"), styled);
    {
        host::OverlayWindow& window = onlyWindow();
        EXPECT_EQ(window.textLabel().font().pixelSize(), 48);
        EXPECT_EQ(window.textLabel().font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(window.textLabel().color(), QColor(232, 90, 90));
        EXPECT_TRUE(window.plate().isVisible());
        EXPECT_EQ(window.plate().geometry(), window.rect());
        EXPECT_EQ(platform.chime->plays, 1);
    }

    // Each optional key now has the wrong type. The call still succeeds and each key falls back:
    // 32 px, the system family at DemiBold, white, no plate and no image. There is also no second
    // chime, since playChime needs a real boolean rather than 1.
    QVariantMap mistyped = flash();
    mistyped.insert(QStringLiteral("fontSize"), QStringLiteral("big"));
    mistyped.insert(QStringLiteral("textColor"), 0xE85A5A);
    mistyped.insert(QStringLiteral("textBackground"), QStringLiteral("yes"));
    mistyped.insert(QStringLiteral("playChime"), 1);
    mistyped.insert(QStringLiteral("imagePath"), 7);
    mistyped.insert(QStringLiteral("fontFamily"), true);
    call(QStringLiteral("showOverlay"), mistyped);
    host::OverlayWindow& window = onlyWindow();
    EXPECT_EQ(window.textLabel().font().pixelSize(), 32);
    EXPECT_EQ(window.textLabel().font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(window.textLabel().font().weight(), QFont::DemiBold);
    EXPECT_EQ(window.textLabel().color(), QColor(Qt::white));
    EXPECT_FALSE(window.plate().isVisible());
    EXPECT_FALSE(window.imageView().isVisible());
    EXPECT_EQ(platform.chime->plays, 1);
}

TEST_F(OverlayPluginTest, HideThatOvertakesTheDeferredShowLeavesTheFlashUp) {
    // Both calls are sent before either reply is awaited.
    auto shown = library.invokeMethod(QStringLiteral("showOverlay"), flash());
    auto hidden = library.invokeMethod(QStringLiteral("hideOverlay"));
    // The hide replies first, before the show has put anything up, so it cannot cancel that show.
    // The flash still appears, with its own hide timer running.
    EXPECT_EQ(test::waitFor(std::move(hidden)), QVariant());
    EXPECT_EQ(test::waitFor(std::move(shown)), QVariant());
    EXPECT_TRUE(onlyWindow().isVisible());
    EXPECT_TRUE(controller().isHidePending());
}

TEST_F(OverlayPluginTest, HideOverlayFadesTheFlashOut) {
    call(QStringLiteral("showOverlay"), flash());
    QPointer<host::OverlayWindow> window = &onlyWindow();
    // The argument is ignored. The window leaves the controller's list at once but stays visible
    // while it fades, and is deleted when the fade ends, which nulls the QPointer.
    EXPECT_EQ(call(QStringLiteral("hideOverlay"), QStringLiteral("ignored")), QVariant());
    EXPECT_TRUE(controller().overlayWindows().isEmpty());
    EXPECT_FALSE(controller().isHidePending());
    EXPECT_TRUE(window && window->isVisible()) << "the fade-out takes a quarter second";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 2000));
}

TEST_F(OverlayPluginTest, RecordingAndMeetingProbes) {
    using host::DesktopWindow;
    using host::FrontApplication;
    // Wraps a list of names as the front application the fake desktop reports.
    const auto app = [](QStringList names) { return std::optional(FrontApplication{names}); };
    const struct {
        const char* name;
        std::optional<QList<DesktopWindow>> windows;
        std::optional<FrontApplication> front;
        bool screenCast;
        bool recording;
        bool meeting;
    } rows[] = {
        {"nothing going on", QList<DesktopWindow>{}, std::nullopt, false, false, false},
        {"recording indicator title",
         QList<DesktopWindow>{{QStringLiteral("Screen Recording 2024-05-01"), {}}}, std::nullopt,
         false, true, false},
        {"any title with Recording",
         QList<DesktopWindow>{{QStringLiteral("Recording of the talk.mp3 - VLC"), {}}},
         std::nullopt, false, true, false},
        {"lower-case recording does not count",
         QList<DesktopWindow>{{QStringLiteral("recording notes"), {}}}, std::nullopt, false, false,
         false},
        {"capture interface owner",
         QList<DesktopWindow>{{QString(), {QStringLiteral("screencaptureui")}}}, std::nullopt,
         false, true, false},
        {"Linux screenshot tool",
         QList<DesktopWindow>{
             {QString(), {QStringLiteral("flameshot"), QStringLiteral("Flameshot")}}},
         std::nullopt, false, true, false},
        {"OBS in front", {}, app({QStringLiteral("obs")}), false, true, false},
        {"OBS in the background",
         QList<DesktopWindow>{{QStringLiteral("OBS 29.1 - Scenes"), {QStringLiteral("obs")}}},
         app({QStringLiteral("gedit")}), false, false, false},
        {"Zoom without .us", {}, app({QStringLiteral("Zoom")}), false, true, true},
        {"zoom.us", {}, app({QStringLiteral("zoom.us")}), false, true, true},
        {"Zoom Workplace is no zoom client",
         {},
         app({QStringLiteral("Zoom Workplace")}),
         false,
         false,
         false},
        {"Teams with a suffix",
         {},
         app({QStringLiteral("Microsoft Teams - Preview")}),
         false,
         true,
         true},
        {"teams-for-linux", {}, app({QStringLiteral("teams-for-linux")}), false, true, true},
        {"QuickTime Player in front",
         {},
         app({QStringLiteral("QuickTime Player")}),
         false,
         true,
         false},
        {"unreadable window list falls through", std::nullopt, app({QStringLiteral("Webex")}),
         false, true, true},
        {"screen cast stream", QList<DesktopWindow>{}, std::nullopt, true, true, false},
    };
    // Rows cover matches by window title (case-sensitive), by window owner name and by the front
    // application alone. They also cover an unreadable window list, where the front application
    // still decides, and an active screen cast. Every row that reports a meeting also reports
    // recording.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        platform.desktop->windows = row.windows;
        platform.desktop->front = row.front;
        platform.screenCast->active = row.screenCast;
        // Both probes read the same fake state set just above, so each row checks the two answers
        // together.
        EXPECT_EQ(call(QStringLiteral("isScreenBeingRecorded")), QVariant(row.recording));
        EXPECT_EQ(call(QStringLiteral("isMeetingAppActive")), QVariant(row.meeting));
    }
}

TEST_F(OverlayPluginTest, SleepAndWakeReachTheLibraryOnceEach) {
    QVariantList received;
    // Records only the sleep-status calls and answers every call, so the host is not left waiting
    // on a reply.
    library.setMethodCallHandler([&received](const channel::MethodCall& call,
                                             std::shared_ptr<channel::MethodResult> result) {
        if (call.method == QLatin1String("onScreenSleepStatusChanged"))
            received.append(call.arguments);
        result->success();
    });

    emit platform.sleepWatcher->screensDidSleep();
    // The sleep event reaches the library as one call carrying true, and the plugin's own state
    // answers true as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 2000));
    EXPECT_EQ(call(QStringLiteral("isScreenSleeping")), QVariant(true));

    emit platform.sleepWatcher->screensDidWake();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 2000));
    EXPECT_EQ(call(QStringLiteral("isScreenSleeping")), QVariant(false));

    // The extra 50 ms gives any duplicate call time to arrive before the whole list is compared.
    QTest::qWait(50);
    EXPECT_EQ(received, (QVariantList{true, false}));
}

TEST_F(OverlayPluginTest, SleepEventWithoutALibraryHandlerIsDropped) {
    // No method handler is set on the library end, so the notification finds no receiver; the
    // plugin's own sleep state is still updated.
    emit platform.sleepWatcher->screensDidSleep();
    QTest::qWait(50);
    EXPECT_EQ(call(QStringLiteral("isScreenSleeping")), QVariant(true));
}

TEST_F(OverlayPluginTest, LaunchAtLoginRoundTrip) {
    // The scripted platform starts with launch-at-login off. Setting it on and off each replies
    // true, and each change is read back.
    EXPECT_EQ(call(QStringLiteral("getLaunchAtLogin")), QVariant(false));
    EXPECT_EQ(
        call(QStringLiteral("setLaunchAtLogin"), QVariantMap{{QStringLiteral("enabled"), true}}),
        QVariant(true));
    EXPECT_EQ(call(QStringLiteral("getLaunchAtLogin")), QVariant(true));
    // A program run from the temporary folder (as a checkout under /tmp is) must move first.
    const bool inTemp =
        QCoreApplication::applicationFilePath().startsWith(QDir::tempPath() + QLatin1Char('/'));
    EXPECT_EQ(call(QStringLiteral("canSetLaunchAtLogin")),
              (QVariantMap{{QStringLiteral("canSet"), !inTemp},
                           {QStringLiteral("appPath"), QCoreApplication::applicationFilePath()},
                           {QStringLiteral("requiresMove"), inTemp},
                           {QStringLiteral("macOSSupported"), true}}));
    EXPECT_EQ(
        call(QStringLiteral("setLaunchAtLogin"), QVariantMap{{QStringLiteral("enabled"), false}}),
        QVariant(true));
    EXPECT_EQ(call(QStringLiteral("getLaunchAtLogin")), QVariant(false));

    // Only a map holding a real boolean under enabled is accepted. No argument, a bare bool, an
    // empty map, the string "true" and the number 1 are all refused.
    for (const QVariant& arguments :
         {QVariant(), QVariant(true), QVariant(QVariantMap{}),
          QVariant(QVariantMap{{QStringLiteral("enabled"), QStringLiteral("true")}}),
          QVariant(QVariantMap{{QStringLiteral("enabled"), 1}})}) {
        SCOPED_TRACE(arguments.typeName());
        expectError(QStringLiteral("setLaunchAtLogin"), arguments,
                    QStringLiteral("INVALID_ARGUMENTS"),
                    QStringLiteral("Missing 'enabled' argument for setLaunchAtLogin"));
    }
}

TEST_F(OverlayPluginTest, AvailableMonitorsDescribeTheXServersScreen) {
    const QVariantList monitors = call(QStringLiteral("getAvailableMonitors")).toList();
    // The test X server has one 1440x900 screen, reported as index 0 and main, with integers
    // carried as qint64.
    ASSERT_EQ(monitors.size(), 1);
    const QVariantMap monitor = monitors.first().toMap();
    EXPECT_EQ(monitor.value(QStringLiteral("index")), QVariant(qint64(0)));
    EXPECT_EQ(monitor.value(QStringLiteral("isMain")), QVariant(true));
    EXPECT_EQ(monitor.value(QStringLiteral("width")), QVariant(qint64(1440)));
    EXPECT_EQ(monitor.value(QStringLiteral("height")), QVariant(qint64(900)));
    EXPECT_FALSE(monitor.value(QStringLiteral("name")).toString().isEmpty());
}

TEST_F(OverlayPluginTest, SetMonitorModeKeepsTheIndexUnlessSpecificCarriesOne) {
    using host::MonitorMode;
    const auto mode = [](const QString& text) {
        return QVariantMap{{QStringLiteral("mode"), text}};
    };
    const auto modeWithIndex = [](const QString& text, const QVariant& index) {
        return QVariantMap{{QStringLiteral("mode"), text}, {QStringLiteral("monitorIndex"), index}};
    };
    const struct {
        const char* name;
        QVariantMap arguments;
        MonitorMode mode;
        qint64 index;
    } rows[] = {
        {"specific with an index", modeWithIndex(QStringLiteral("specific"), 2),
         MonitorMode::Specific, 2},
        {"specific without one keeps it", mode(QStringLiteral("specific")), MonitorMode::Specific,
         2},
        {"all ignores an index", modeWithIndex(QStringLiteral("all"), 3), MonitorMode::All, 2},
        {"index as text is ignored", modeWithIndex(QStringLiteral("specific"), QStringLiteral("1")),
         MonitorMode::Specific, 2},
        {"primary", mode(QStringLiteral("primary")), MonitorMode::Primary, 2},
        {"negative index is kept for later", modeWithIndex(QStringLiteral("specific"), -1),
         MonitorMode::Specific, -1},
    };
    // Rows share the controller's state and depend on their order. The first row sets index 2, and
    // later rows without a usable index keep it. An index sent as text is ignored, while -1 is
    // stored as given.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(call(QStringLiteral("setMonitorMode"), row.arguments), QVariant(true));
        EXPECT_EQ(controller().monitorMode(), row.mode);
        EXPECT_EQ(controller().specificMonitorIndex(), row.index);
    }

    // Mode names are case-sensitive: "Primary" and the empty string are refused as INVALID_MODE,
    // with the given text echoed in the message.
    expectError(QStringLiteral("setMonitorMode"), mode(QStringLiteral("Primary")),
                QStringLiteral("INVALID_MODE"), QStringLiteral("Invalid monitor mode: Primary"));
    expectError(QStringLiteral("setMonitorMode"), mode(QString()), QStringLiteral("INVALID_MODE"),
                QStringLiteral("Invalid monitor mode: "));
    // A missing argument, a bare string, an empty map or a non-string mode is INVALID_ARGUMENTS
    // instead.
    for (const QVariant& arguments :
         {QVariant(), QVariant(QStringLiteral("all")), QVariant(QVariantMap{}),
          QVariant(QVariantMap{{QStringLiteral("mode"), 1}})}) {
        SCOPED_TRACE(arguments.typeName());
        expectError(QStringLiteral("setMonitorMode"), arguments,
                    QStringLiteral("INVALID_ARGUMENTS"),
                    QStringLiteral("Missing 'mode' argument for setMonitorMode"));
    }
    // The refused calls leave the state from the last accepted row: Specific with index -1.
    EXPECT_EQ(controller().monitorMode(), MonitorMode::Specific)
        << "a refused call changes nothing";
    EXPECT_EQ(controller().specificMonitorIndex(), -1);
}

TEST_F(OverlayPluginTest, UnknownMethodsAreNotImplemented) {
    for (const QString& method :
         {QStringLiteral("onRecordingStatusChanged"), QStringLiteral("showoverlay"), QString()}) {
        SCOPED_TRACE(method.toStdString());
        // Method names must match exactly, so lower-case showoverlay and the empty name reach no
        // handler and throw MissingPluginException.
        EXPECT_THROW(call(method, true), MissingPluginException);
    }
}

TEST_F(OverlayPluginTest, EveryCallGetsExactlyOneReplyWhateverItCarries) {
    const QStringList methods = {
        QStringLiteral("showOverlay"),           QStringLiteral("hideOverlay"),
        QStringLiteral("isScreenBeingRecorded"), QStringLiteral("isMeetingAppActive"),
        QStringLiteral("isScreenSleeping"),      QStringLiteral("setLaunchAtLogin"),
        QStringLiteral("getLaunchAtLogin"),      QStringLiteral("canSetLaunchAtLogin"),
        QStringLiteral("getAvailableMonitors"),  QStringLiteral("setMonitorMode"),
        QStringLiteral("noSuchMethod")};
    // These arguments are picked to break type checks: null, a negative integer, a huge double, a
    // string starting with a NUL character and a list holding a map. The last two maps put wrong
    // types or extreme values under the keys the methods read.
    const QVariantList oddArguments = {
        QVariant(),
        QVariant(qint64(-1)),
        QVariant(1e308),
        QStringLiteral("\u0000x"),
        QVariantList{QVariantMap{}},
        QVariantMap{{QStringLiteral("text"), QVariantList{}},
                    {QStringLiteral("duration"), qint64(1) << 62},
                    {QStringLiteral("position"), QVariantMap{{QStringLiteral("x"), 1e308}}}},
        QVariantMap{{QStringLiteral("mode"), QVariantMap{}},
                    {QStringLiteral("enabled"), QVariant()}}};

    // Well-formed calls with odd arguments, and random bytes that are no call at all.
    QList<QByteArray> messages;
    // Every method, plus one unknown name, is paired with every odd argument and encoded as a
    // proper call.
    for (const QString& method : methods)
        for (const QVariant& arguments : oddArguments)
            messages.append(channel::MethodCodec::encodeMethodCall({method, arguments}));
    // The fixed seed makes the 300 random messages, each 0 to 47 bytes long, the same on every
    // run.
    std::mt19937 random(20240501);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(int(random() % 48), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random());
        messages.append(bytes);
    }

    // replies[i] counts the replies message i received. Each lambda captures i by value and the
    // list by reference, and the list outlives them because the test waits below.
    QList<int> replies(messages.size(), 0);
    for (qsizetype i = 0; i < messages.size(); ++i)
        link.library.send(overlay_protocol::kChannelName, messages.at(i),
                          [&replies, i](std::optional<QByteArray>) { ++replies[i]; });
    // Waits up to 10 s until every message has at least one reply, then 50 ms more, so a second
    // reply to any message would show up as a count of 2.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(replies.cbegin(), replies.cend(), [](int n) { return n > 0; }); },
        10000));
    QTest::qWait(50);
    EXPECT_TRUE(std::all_of(replies.cbegin(), replies.cend(), [](int n) { return n == 1; }));
    // The plugin still answers afterwards and reports the screens awake.
    EXPECT_EQ(call(QStringLiteral("isScreenSleeping")), QVariant(false));
}

} // namespace
