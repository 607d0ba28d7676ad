#include "x_server.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

// Window tests run on an X server of their own, so they need no display and never
// touch the desktop of whoever runs them. BREVOLA_HOST_TEST_SERVER=two-monitor-dummy
// picks the two-display Xorg set-up, otherwise one 1440x900 Xvfb screen with a
// compositing manager, so that translucency and opacity are real.
namespace {

constexpr int kSkipped = 77;

} // namespace

int main(int argc, char* argv[]) {
    using brevola::test::XServer;
    const bool twoMonitors = qgetenv("BREVOLA_HOST_TEST_SERVER") == "two-monitor-dummy";
    std::unique_ptr<XServer> server =
        twoMonitors ? XServer::startTwoMonitorDummy() : XServer::startXvfb(QSize(1440, 900));
    if (!server->isRunning()) {
        std::fprintf(stderr, "No X server for the tests: %s\n", qPrintable(server->failure()));
        return twoMonitors ? kSkipped : 1;
    }
    if (!twoMonitors && !server->startCompositor()) {
        std::fprintf(stderr, "xcompmgr did not start\n");
        return 1;
    }

    QTemporaryDir runtimeDir;
    qputenv("DISPLAY", server->display().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");

    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
