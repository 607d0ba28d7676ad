#include "kwin_session.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

// The Wayland tests run in a KWin session of their own with no X display, as a session
// without XWayland is: the test program itself is a native Wayland client through Qt's
// Wayland platform. Without kwin_wayland on the machine they are skipped.
namespace {

constexpr int kSkipped = 77;
brevola::test::KWinSession* session = nullptr;

} // namespace

namespace brevola::test {

KWinSession& testSession() {
    return *session;
}

} // namespace brevola::test

int main(int argc, char* argv[]) {
    using brevola::test::KWinSession;
    if (!QFile::exists(QStringLiteral("/usr/bin/kwin_wayland"))) {
        std::fprintf(stderr, "kwin_wayland is not installed (package kwin-wayland)\n");
        return kSkipped;
    }
    std::unique_ptr<KWinSession> kwin =
        KWinSession::start(brevola::test::kTestOutputSize, brevola::test::kTestOutputs);
    if (!kwin->isRunning()) {
        std::fprintf(stderr, "No KWin for the tests: %s\n", qPrintable(kwin->failure()));
        return 1;
    }
    session = kwin.get();

    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", kwin->waylandDisplay().toUtf8());
    qputenv("XDG_RUNTIME_DIR", kwin->runtimeDir().toUtf8());
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("DBUS_SESSION_BUS_ADDRESS", kwin->busAddress().toUtf8());

    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
