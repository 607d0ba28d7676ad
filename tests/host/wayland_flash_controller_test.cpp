#include "host/overlay/overlay_layout.h"
#include "host/overlay/overlay_window_controller.h"
#include "host/platform/host_platform.h"
#include "host/platform/linux/wayland/layer_shell_flash_output.h"

#include "host_support/kwin_session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

const QColor kImageColor(40, 200, 90);

// The bounding box of the pixels of exactly that colour, give or take a little.
QRect areaOf(const QImage& shot, const QColor& color) {
    QRect area;
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            if (std::abs(qRed(pixel) - color.red()) <= 4 &&
                std::abs(qGreen(pixel) - color.green()) <= 4 &&
                std::abs(qBlue(pixel) - color.blue()) <= 4)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// The program's own choice in a session with no X display: flashes go to the overlay
// layer, and nothing tells the user they are off.
TEST(WaylandFlashes, TheHostPlatformSendsFlashesToTheOverlayLayer) {
    const host::HostPlatform platform = host::makeHostPlatform();
    EXPECT_TRUE(platform.flashOutput);
    EXPECT_FALSE(platform.flashesUnavailable) << qPrintable(*platform.flashesUnavailable);
}

TEST(WaylandFlashes, TheControllersFlashSitsOnItsDisplayAndEndsOnTime) {
    QTemporaryDir files;
    QImage goal(200, 100, QImage::Format_RGB32);
    goal.fill(kImageColor);
    const QString goalPath = files.filePath(QStringLiteral("goal.png"));
    ASSERT_TRUE(goal.save(goalPath));

    const struct {
        host::MonitorMode mode;
        qint64 index;
        QScreen* display;
    } rows[] = {
        {host::MonitorMode::Primary, 0, QGuiApplication::primaryScreen()},
        {host::MonitorMode::Specific, 1, QGuiApplication::screens().at(1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display->name().toStdString());
        auto output = host::LayerShellFlashOutput::connectToCompositor();
        ASSERT_TRUE(output);
        host::LayerShellFlashOutput& layers = *output;
        host::OverlayWindowController controller(nullptr, nullptr, nullptr, std::move(output));
        controller.setMonitorMode(row.mode);
        controller.setSpecificMonitorIndex(row.index);

        // An image alone: 200x100 with its 16-pixel margins, near the top right corner.
        host::OverlayRequest request;
        request.durationMs = 2000;
        request.positionX = 0.9;
        request.positionY = 0.1;
        request.imagePath = goalPath;
        bool shown = false;
        controller.show(request, [&shown] { shown = true; });
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 5000));
        QElapsedTimer clock;
        clock.start();

        const QRect display = row.display->geometry();
        const QPoint origin =
            host::OverlayLayout::windowFrame(display, QSizeF(232, 132), 0.9, 0.1).topLeft();
        QRect seen;
        // Screenshots of both displays take a while each; the flash stands long enough for several.
        // A screenshot blocks, so the compositor's configure and frame events are read between
        // them, or the surface never gets its picture.
        while (seen.isEmpty() && clock.elapsed() < 1800) {
            QCoreApplication::processEvents();
            seen = areaOf(test::testSession().screenshot(), kImageColor);
        }
        EXPECT_EQ(seen, QRect(origin + QPoint(16, 16), QSize(200, 100)));
        EXPECT_TRUE(controller.overlayWindows().isEmpty()) << "no Qt window of its own";

        // 2000 ms on screen, then the 250 ms fade-out.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return layers.shownSurfaces().isEmpty() && layers.fadingSurfaces().isEmpty(); },
            3000));
        EXPECT_GE(clock.elapsed(), 2000 + 250 - 30);
        EXPECT_LE(clock.elapsed(), 2000 + 250 + 80);
        EXPECT_TRUE(areaOf(test::testSession().screenshot(), kImageColor).isEmpty());
    }
}

} // namespace
