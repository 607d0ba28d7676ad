/*
 * Tests X11DesktopInspector against the test X server. They check which windows count as on
 * screen: mapped windows when there is no client list, otherwise the _NET_CLIENT_LIST windows.
 * They check that the front application comes from _NET_ACTIVE_WINDOW, and they check
 * SystemProbes' recording answers over real windows. Each fixture builds an inspector for the
 * application's own X connection and clears both root properties afterwards. Changes reach the
 * inspector through the X server, so most checks poll with qWaitFor for up to 2000 ms instead of
 * reading once.
 */
#include "host/platform/linux/x11_desktop_inspector.h"
#include "host/system_probes.h"

#include "host_support/scripted_platform.h"
#include "host_support/x11_test_windows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace brevola;
using test::RawXWindow;

namespace {

struct X11DesktopInspectorTest : ::testing::Test {
    std::unique_ptr<host::X11DesktopInspector> inspector =
        host::X11DesktopInspector::forApplication();

    // Root properties outlive each test on the shared X server; a leftover _NET_CLIENT_LIST would
    // hide every window of the next test, and a leftover active window would give it a front
    // application.
    void TearDown() override {
        test::x11::deleteRootProperty("_NET_CLIENT_LIST");
        test::x11::deleteRootProperty("_NET_ACTIVE_WINDOW");
    }

    // A nullopt from onScreenWindows yields an empty list here, so "no answer" and "no windows"
    // look alike to the callers.
    QStringList titles() {
        QStringList result;
        if (const auto windows = inspector->onScreenWindows())
            for (const auto& window : *windows)
                result.append(window.title);
        return result;
    }
};

// No client list is set, so mapping alone decides: "hidden" is created but never mapped and must
// be absent.
TEST_F(X11DesktopInspectorTest, WithoutAWindowManagerTheMappedTopLevelWindowsCount) {
    RawXWindow shown({10, 10, 200, 100}, "vlc", "vlc", QStringLiteral("Recording – talk.mp3"));
    RawXWindow hidden({10, 10, 200, 100}, "secret", "Secret", QStringLiteral("Hidden Recording"));
    shown.map();

    const auto windows = inspector->onScreenWindows();
    ASSERT_TRUE(windows.has_value());
    const auto found = std::find_if(windows->cbegin(), windows->cend(), [](const auto& window) {
        return window.title == QStringLiteral("Recording – talk.mp3");
    });
    ASSERT_NE(found, windows->cend());
    // ownerNames carries the two names given to RawXWindow, in that order.
    EXPECT_EQ(found->ownerNames, (QStringList{QStringLiteral("vlc"), QStringLiteral("vlc")}));
    EXPECT_FALSE(titles().contains(QStringLiteral("Hidden Recording")));
}

TEST_F(X11DesktopInspectorTest, TheWindowManagersClientListIsPreferred) {
    RawXWindow listed({0, 0, 50, 50}, "listed", "Listed", QStringLiteral("Listed"));
    RawXWindow unlisted({0, 0, 50, 50}, "unlisted", "Unlisted", QStringLiteral("Unlisted"));
    listed.map();
    unlisted.map();
    // Both windows are mapped, but once the client list exists only its windows count, so the
    // answer must shrink to exactly {"Listed"}.
    test::x11::setRootWindows("_NET_CLIENT_LIST", {listed.id()});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return titles() == QStringList{QStringLiteral("Listed")}; }, 2000))
        << titles().join(u',').toStdString();
}

TEST_F(X11DesktopInspectorTest, FrontApplicationComesFromTheActiveWindow) {
    // With no active window on the root, there is no front application at all rather than an empty
    // one.
    EXPECT_FALSE(inspector->frontApplication().has_value());

    RawXWindow zoom({0, 0, 50, 50}, "zoom", "zoom", QStringLiteral("Zoom Meeting"));
    zoom.map();
    test::x11::setRootWindows("_NET_ACTIVE_WINDOW", {zoom.id()});
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspector->frontApplication().has_value(); }, 2000));
    const auto front = inspector->frontApplication();
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->names, (QStringList{QStringLiteral("zoom"), QStringLiteral("zoom")}));
}

TEST_F(X11DesktopInspectorTest, FrontApplicationIncludesTheProcessBehindAQtWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mine"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // winId is narrowed to uint32_t because the root property holds 32-bit window ids.
    test::x11::setRootWindows("_NET_ACTIVE_WINDOW", {uint32_t(window.winId())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspector->frontApplication().has_value(); }, 2000));
    const auto front = inspector->frontApplication();
    ASSERT_TRUE(front.has_value());
    // The names must include the test binary's own file name, which is found from the process
    // behind the window, not from any class name.
    EXPECT_TRUE(
        front->names.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << front->names.join(u',').toStdString();
}

// OBS counts only as the active window: with the editor in front the answer is false, and only
// after OBS becomes active does it turn true. Neither window makes isMeetingAppActive true.
TEST_F(X11DesktopInspectorTest, ProbesOnTheRealWindowList) {
    test::ScriptedScreenCast noCast;
    host::SystemProbes probes(*inspector, noCast);
    RawXWindow editor({0, 0, 50, 50}, "gedit", "Gedit", QStringLiteral("notes.txt"));
    RawXWindow obs({0, 0, 50, 50}, "obs", "obs", QStringLiteral("OBS 30.0 - Profile: Untitled"));
    editor.map();
    obs.map();
    test::x11::setRootWindows("_NET_CLIENT_LIST", {editor.id(), obs.id()});

    test::x11::setRootWindows("_NET_ACTIVE_WINDOW", {editor.id()});
    // Checked at once, without waiting: false holds both before and after the active-window change
    // arrives.
    EXPECT_FALSE(probes.isScreenBeingRecorded()) << "OBS in the background does not count";
    test::x11::setRootWindows("_NET_ACTIVE_WINDOW", {obs.id()});
    EXPECT_TRUE(QTest::qWaitFor([&] { return probes.isScreenBeingRecorded(); }, 2000));
    EXPECT_FALSE(probes.isMeetingAppActive());
}

// The answers are kept between polls; each change that alters them must reach them.
TEST_F(X11DesktopInspectorTest, KeptAnswersFollowEveryChangeThatMatters) {
    test::ScriptedScreenCast noCast;
    host::SystemProbes probes(*inspector, noCast);
    RawXWindow editor({0, 0, 50, 50}, "gedit", "Gedit", QStringLiteral("notes.txt"));
    RawXWindow shell({0, 0, 50, 50}, "xterm", "XTerm", QStringLiteral("shell"));
    RawXWindow capture({0, 0, 50, 50}, "spectacle", "spectacle", QStringLiteral("Spectacle"));
    editor.map();
    shell.map();
    EXPECT_FALSE(probes.isScreenBeingRecorded());

    using test::x11::setRootWindows;
    // Steps run in order, and each builds on the state left by the previous ones. For example,
    // "the recorder comes in front" only means OBS because the step before gave the shell the obs
    // class.
    const struct {
        const char* name;
        std::function<void()> change;
        bool recording;
    } steps[] = {
        {"a title that names a recording",
         [&] { editor.setTitle(QStringLiteral("Recording – notes")); }, true},
        {"the title back", [&] { editor.setTitle(QStringLiteral("notes.txt")); }, false},
        {"a capture tool's window is mapped", [&] { capture.map(); }, true},
        {"and unmapped", [&] { capture.unmap(); }, false},
        {"a recorder in the background", [&] { shell.setClass("obs", "obs"); }, false},
        {"the recorder comes in front", [&] { setRootWindows("_NET_ACTIVE_WINDOW", {shell.id()}); },
         true},
        {"another window in front", [&] { setRootWindows("_NET_ACTIVE_WINDOW", {editor.id()}); },
         false},
        {"the front window becomes a recorder", [&] { editor.setClass("obs", "obs"); }, true},
        {"and back", [&] { editor.setClass("gedit", "Gedit"); }, false},
        {"a window manager's list leaves the capture tool out",
         [&] {
             // The capture tool is mapped again first, so only the client list can keep it out;
             // the expected false proves that the list wins over mapping.
             capture.map();
             setRootWindows("_NET_CLIENT_LIST", {editor.id(), shell.id()});
         },
         false},
        {"the list takes it in",
         [&] {
             setRootWindows("_NET_CLIENT_LIST", {editor.id(), shell.id(), capture.id()});
         },
         true},
    };
    // Each step waits up to 2000 ms for its expected answer. A kept answer that misses a change
    // therefore fails by timeout, and SCOPED_TRACE names that step.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return probes.isScreenBeingRecorded() == step.recording; }, 2000));
    }
}

// A null connection gives nullopt from both queries, not empty results.
TEST(X11DesktopInspector, WithoutAnXConnectionItAnswersNothing) {
    host::X11DesktopInspector inspector(nullptr);
    EXPECT_FALSE(inspector.onScreenWindows().has_value());
    EXPECT_FALSE(inspector.frontApplication().has_value());
}

} // namespace
