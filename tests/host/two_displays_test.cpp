/*
 * Tests of flash windows on a two-display X server. In All mode the controller opens one window
 * per display at the same fractional position. In Specific mode it uses the indexed display, or
 * the first one when the index is out of range. With no mode set it uses the primary display.
 * Without a compositor a flash shows without fading, and the monitor listing reports both
 * displays. Each test gets a fresh controller, and SetUp stops it unless exactly two screens
 * exist.
 */
#include "host/overlay/overlay_window.h"
#include "host/overlay/overlay_window_controller.h"
#include "host/system_probes.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// Run on the Xorg dummy server split into two displays: 1920x1080 at 0,0 and 1280x1024
// at 1920,0 (see the host_tests_two_displays test).
using namespace brevola;
using host::MonitorMode;

namespace {

struct TwoDisplays : ::testing::Test {
    host::OverlayWindowController controller{nullptr, nullptr};

    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 2); }

    // A two-second text flash placed a quarter of the way across and three quarters of the way
    // down its display.
    host::OverlayRequest flash() {
        host::OverlayRequest request;
        request.text = QStringLiteral("On every display");
        request.durationMs = 2000;
        request.positionX = 0.25;
        request.positionY = 0.75;
        return request;
    }

    // Where a window sits in its display, as fractions of the free space.
    static QPointF fractionsWithin(const QRect& window, const QRect& display) {
        // Position 0 puts the window against the left or top edge and 1 against the right or
        // bottom edge. For example, a 400-wide window at x 380 on a 1920-wide display gives 380 /
        // (1920 - 400) = 0.25.
        return {double(window.x() - display.x()) / (display.width() - window.width()),
                double(window.y() - display.y()) / (display.height() - window.height())};
    }
};

TEST_F(TwoDisplays, AllModeShowsOneWindowOnEachDisplay) {
    controller.setMonitorMode(MonitorMode::All);
    controller.show(flash());
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Window i is checked against screen i, so the controller's list is expected in the same order
    // as the screens.
    ASSERT_EQ(controller.overlayWindows().size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QRect window = controller.overlayWindows().at(i)->geometry();
        const QRect display = screens.at(i)->geometry();
        EXPECT_TRUE(display.contains(window)) << window.x() << "," << window.y();
        const QPointF fractions = fractionsWithin(window, display);
        EXPECT_NEAR(fractions.x(), 0.25, 0.01);
        EXPECT_NEAR(fractions.y(), 0.75, 0.01);
    }
}

// This server runs no compositor: translucent pixels would show as dark patches, so a
// flash is painted at full strength from the start and leaves without a fade.
TEST_F(TwoDisplays, WithoutACompositorAFlashNeitherFadesInNorOut) {
    controller.show(flash());
    ASSERT_EQ(controller.overlayWindows().size(), 1);
    // A QPointer becomes null once the window is deleted, which is how the end of the test sees
    // the window go away after hide.
    QPointer<host::OverlayWindow> window = controller.overlayWindows().first();
    EXPECT_DOUBLE_EQ(window->contentOpacity(), 1.0);
    // No property animation as a child means no fade is running.
    EXPECT_TRUE(window->findChildren<QPropertyAnimation*>().isEmpty());
    controller.hide();
    EXPECT_DOUBLE_EQ(window->contentOpacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 2000));
}

TEST_F(TwoDisplays, SpecificModeUsesTheIndexedDisplayOrTheFirst) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    controller.setMonitorMode(MonitorMode::Specific);
    const struct {
        qint64 index;
        int display;
    } rows[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        controller.setSpecificMonitorIndex(row.index);
        controller.show(flash());
        ASSERT_EQ(controller.overlayWindows().size(), 1);
        EXPECT_TRUE(screens.at(row.display)
                        ->geometry()
                        .contains(controller.overlayWindows().first()->geometry()));
    }
}

TEST_F(TwoDisplays, PrimaryModeUsesThePrimaryDisplay) {
    // No mode is set, so this relies on the controller's default placing the flash on the primary
    // display.
    controller.show(flash());
    ASSERT_EQ(controller.overlayWindows().size(), 1);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(
        controller.overlayWindows().first()->geometry()));
}

// Each entry's index is its position in the list, its size matches the server's layout in order,
// its name is non-empty and differs from the other's, and exactly one entry is marked main.
TEST_F(TwoDisplays, AvailableMonitorsListBothInTheSystemsOrder) {
    const QVariantList monitors = host::SystemProbes::getAvailableMonitors();
    ASSERT_EQ(monitors.size(), 2);
    const QSize sizes[] = {{1920, 1080}, {1280, 1024}};
    int mainCount = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap monitor = monitors.at(i).toMap();
        EXPECT_EQ(monitor.value(QStringLiteral("index")), QVariant(qint64(i)));
        EXPECT_EQ(monitor.value(QStringLiteral("width")), QVariant(qint64(sizes[i].width())));
        EXPECT_EQ(monitor.value(QStringLiteral("height")), QVariant(qint64(sizes[i].height())));
        EXPECT_FALSE(monitor.value(QStringLiteral("name")).toString().isEmpty());
        // The bool adds 0 or 1, so the sum counts the displays marked main.
        mainCount += monitor.value(QStringLiteral("isMain")).toBool();
    }
    EXPECT_EQ(mainCount, 1);
    EXPECT_NE(monitors.at(0).toMap().value(QStringLiteral("name")),
              monitors.at(1).toMap().value(QStringLiteral("name")));
}

} // namespace
