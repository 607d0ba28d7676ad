/*
 * Table-driven tests of small host rules: parsing hex colours, merging sleep reports from several
 * sources into one signal, choosing a Qt platform plugin from the environment, probing an X
 * display, and sorting PipeWire nodes into screen casts and others. Each row holds inputs and the
 * expected outcome, and SCOPED_TRACE names the failing row. Tests that change DISPLAY or
 * PIPEWIRE_RUNTIME_DIR put them back through scope guards, so later tests see the environment they
 * started with.
 */
#include "host/overlay/color_from_hex.h"
#include "host/platform/display_sleep_state.h"
#include "host/platform/linux/pipewire_screen_cast_detector.h"
#include "host/platform/linux/platform_choice.h"
#include "host_support/x_server.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

using namespace brevola::host;

// Only "#" followed by exactly six hex digits, in either case, gives a colour; a missing hash,
// three or eight digits, a non-hex letter, a sign, "0x", a doubled hash, empty text or no text all
// give white. For example "#E85A5A" splits into E8, 5A, 5A, which is 232, 90, 90.
TEST(ColorFromHex, OnlyHashAndSixHexDigitsGiveAColour) {
    const QColor white(Qt::white);
    const struct {
        std::optional<QString> text;
        QColor colour;
    } rows[] = {
        {QStringLiteral("#E85A5A"), QColor(232, 90, 90)},
        {QStringLiteral("#e85a5a"), QColor(232, 90, 90)},
        {QStringLiteral("#000000"), QColor(0, 0, 0)},
        {QStringLiteral("E85A5A"), white},
        {QStringLiteral("#E85"), white},
        {QStringLiteral("#E85A5AFF"), white},
        {QStringLiteral("#E85A5G"), white},
        {QStringLiteral("#+85A5A"), white},
        {QStringLiteral("#0x85A5"), white},
        {QStringLiteral("##E85A5"), white},
        {QString(), white},
        {std::nullopt, white},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(colorFromHex(row.text), row.colour);
    }
}

// The merged state is asleep while the last report of any reporter says asleep, and a signal comes
// only when that merged value flips. A second reporter agreeing, one of two going awake, or a
// repeated report adds nothing.
TEST(DisplaySleepState, OneSignalPerChangeOfTheMergedState) {
    DisplaySleepState state;
    QSignalSpy changes(&state, &DisplaySleepState::changed);
    const struct {
        const char* reporter;
        bool asleep;
        QList<bool> signalled; // what this report adds
    } steps[] = {
        {"screensaver", true, {true}}, {"gnome-screensaver", true, {}},
        {"screensaver", false, {}},    {"gnome-screensaver", false, {false}},
        {"suspend", false, {}},        {"suspend", true, {true}},
        {"suspend", true, {}},         {"monitor-power", true, {}},
        {"suspend", false, {}},        {"monitor-power", false, {false}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.reporter) + (step.asleep ? " asleep" : " awake"));
        // The spy keeps every signal so far, so counting from this size isolates what this one
        // report emitted.
        const qsizetype before = changes.size();
        state.report(QString::fromLatin1(step.reporter), step.asleep);
        ASSERT_EQ(changes.size() - before, step.signalled.size());
        if (!step.signalled.isEmpty()) {
            // Each expected list holds at most one value, so checking the last signal against the
            // first entry covers it.
            EXPECT_EQ(changes.last().first().toBool(), step.signalled.first());
        }
    }
}

// For every session type, the empty one included, the outcome depends only on which displays
// answer and on the user's choice. A reachable X display gives xcb even when Wayland answers too,
// Wayland is used only without X, and no display gives an empty platform. A chosen platform is
// taken unless it is xcb with no X server.
TEST(PlatformChoice, AnXDisplayThatAnswersWinsWhateverTheSessionIsCalled) {
    const struct {
        bool display;
        bool wayland;
        const char* chosen;
        const char* platform; // empty: the program cannot start
    } rows[] = {
        {true, true, "", "xcb"},
        {true, false, "", "xcb"},
        {false, true, "", "wayland"},
        {false, false, "", ""},
        // What the user chose is taken, though flashes may then be off.
        {true, true, "wayland", "wayland"},
        {false, true, "wayland", "wayland"},
        {true, false, "offscreen", "offscreen"},
        {true, true, "xcb", "xcb"},
        // xcb without an X server cannot show anything.
        {false, true, "xcb", ""},
    };
    for (const char* session : {"wayland", "x11", "tty", ""}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message()
                         << "DISPLAY " << row.display << ", WAYLAND_DISPLAY " << row.wayland
                         << ", session '" << session << "', chosen '" << row.chosen << "'");
            PlatformEnvironment environment;
            environment.display = row.display ? ":7" : "";
            environment.displayReachable = row.display;
            environment.waylandDisplay = row.wayland ? "wayland-0" : "";
            environment.waylandReachable = row.wayland;
            environment.sessionType = session;
            environment.chosenPlatform = row.chosen;
            // The Wayland plugin counts as installed here, so falling back to Wayland is possible;
            // the next test leaves this flag unset.
            environment.waylandPluginInstalled = true;
            const PlatformChoice choice = choosePlatform(environment);
            EXPECT_EQ(choice.platform, QByteArray(row.platform));
            // Every choice carries a reason, a failed choice included.
            EXPECT_FALSE(choice.reason.isEmpty());
        }
    }
}

// DISPLAY is set but not marked reachable, and the plugin flag keeps its default, so even a
// reachable Wayland display gives no platform.
TEST(PlatformChoice, WithoutAnyDisplayTheMessageSaysWhatIsMissing) {
    PlatformEnvironment unreachable;
    unreachable.display = ":9";
    unreachable.waylandDisplay = "wayland-0";
    unreachable.waylandReachable = true;
    EXPECT_EQ(choosePlatform(unreachable).platform, QByteArray())
        << "no Wayland plugin to fall back on";
    // The message names the unreachable DISPLAY value and mentions both XWayland and the
    // qt6-wayland package.
    const QString message = noPlatformMessage(unreachable);
    EXPECT_TRUE(message.contains(QStringLiteral("DISPLAY=:9"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("XWayland"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("qt6-wayland"))) << message.toStdString();

    // With a default environment the message says DISPLAY is unset, and the package hint is
    // expected to be absent.
    const QString unset = noPlatformMessage({});
    EXPECT_TRUE(unset.contains(QStringLiteral("DISPLAY is not set"))) << unset.toStdString();
    EXPECT_FALSE(unset.contains(QStringLiteral("qt6-wayland"))) << unset.toStdString();
}

// A bare X server (plain xvfb-run) whose only client leaves resets and refuses connections
// meanwhile: the probe must not leave it so just as Qt's connection follows.
TEST(PlatformChoice, TheDisplayProbeHoldsABareXServerUntilTheProgramHasConnected) {
    const QByteArray display = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&] { qputenv("DISPLAY", display); });
    // Each round starts a fresh Xvfb, giving the timing between probe and connection several
    // chances to go wrong.
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto server = brevola::test::XServer::startXvfb(QSize(640, 480), true);
        ASSERT_TRUE(server->isRunning()) << server->failure().toStdString();
        qputenv("DISPLAY", server->display().toUtf8());
        // Reading the environment probes the display; the program connects while that probe is
        // still held, and only then is the probe released.
        ASSERT_TRUE(readPlatformEnvironment().displayReachable);
        xcb_connection_t* program = xcb_connect(nullptr, nullptr);
        EXPECT_EQ(xcb_connection_has_error(program), 0);
        releaseDisplayProbe();
        xcb_disconnect(program);
    }
}

// A Video/Source node counts as a screen cast unless it is marked as a camera by the v4l2 device
// API, a libcamera node name or the Camera media role. Other media classes, and a node with no
// class, never count.
TEST(PipeWireScreenCast, VideoSourcesThatAreNoCamera) {
    using Props = QHash<QString, QString>;
    const struct {
        const char* name;
        Props properties;
        bool screenCast;
    } rows[] = {
        {"portal stream", {{"media.class", "Video/Source"}, {"node.name", "xdpw-stream-1"}}, true},
        {"gnome-shell",
         {{"media.class", "Video/Source"}, {"node.name", "gnome-shell-screencast"}},
         true},
        {"v4l2 camera", {{"media.class", "Video/Source"}, {"device.api", "v4l2"}}, false},
        {"libcamera", {{"media.class", "Video/Source"}, {"node.name", "libcamera_input.0"}}, false},
        {"camera role", {{"media.class", "Video/Source"}, {"media.role", "Camera"}}, false},
        {"audio sink", {{"media.class", "Audio/Sink"}}, false},
        {"no class", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PipeWireScreenCastDetector::isScreenCastSource(row.properties), row.screenCast);
    }
}

TEST(PipeWireScreenCast, WithoutADaemonItAnswersFalse) {
    // No socket at all, and a file where the socket would be that nobody answers on (a
    // daemon that crashed): neither keeps the program from answering.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray saved = qgetenv("PIPEWIRE_RUNTIME_DIR");
    const auto restore = qScopeGuard([&saved] {
        if (saved.isNull())
            qunsetenv("PIPEWIRE_RUNTIME_DIR");
        else
            qputenv("PIPEWIRE_RUNTIME_DIR", saved);
    });
    // The runtime directory is an empty temporary one, so the detector finds no PipeWire socket
    // there.
    qputenv("PIPEWIRE_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    for (const bool staleSocket : {false, true}) {
        SCOPED_TRACE(staleSocket ? "a stale socket file" : "no socket");
        if (staleSocket) {
            // The second pass leaves an ordinary empty file under the socket's name, which nothing
            // listens on.
            QFile stale(runtime.filePath(QStringLiteral("pipewire-0")));
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        }
        PipeWireScreenCastDetector detector;
        EXPECT_FALSE(detector.isScreenCastActive());
        // Asking a second time checks that the answer after a failed attempt stays false.
        EXPECT_FALSE(detector.isScreenCastActive());
    }
}
