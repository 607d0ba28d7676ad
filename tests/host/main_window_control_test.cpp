#include "host/main_window.h"
#include "host/main_window_control.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;

TEST(MainWindowControl, OptionsSizeAndCentreTheWindow) {
    host::MainWindow window;
    host::MainWindowControl control(window);
    window.setWindowState(Qt::WindowMaximized); // as a previous session may have left it
    control.applyOptions(WindowOptions{});
    control.showAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(900, 600));
    EXPECT_EQ(window.minimumSize(), QSize(600, 400));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brevola"));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((window.geometry().center() - centre).manhattanLength(), 2);
}

TEST(MainWindowControl, CloseButtonOnlyReportsWhilePrevented) {
    host::MainWindow window;
    host::MainWindowControl control(window);
    QSignalSpy requests(&control, &WindowControl::closeRequested);
    control.showAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    control.setPreventClose(true);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(requests.size(), 1);

    control.setPreventClose(false);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(requests.size(), 1);
}

// Hidden in the tray for hours, the window keeps neither its native window nor the image it
// is drawn into; showing it again makes a new one, named again for the desktop.
TEST(MainWindowControl, HidingGivesBackTheNativeWindowAndShowingMakesANewOne) {
    host::MainWindow window;
    host::MainWindowControl control(window);
    QSignalSpy created(&window, &host::MainWindow::nativeWindowCreated);
    control.showAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(created.size(), 1);

    control.hide();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.internalWinId(), WId(0));
    EXPECT_EQ(window.windowHandle(), nullptr);

    control.showAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_NE(window.internalWinId(), WId(0));
    EXPECT_EQ(created.size(), 2);
}
