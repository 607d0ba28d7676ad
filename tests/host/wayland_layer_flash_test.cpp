#include "host/overlay/overlay_layout.h"
#include "host/overlay/overlay_snapshot.h"
#include "host/overlay/overlay_text_label.h"
#include "host/overlay/overlay_window.h"
#include "host/platform/linux/wayland/layer_shell_flash_output.h"

#include "host_support/fake_input.h"
#include "host_support/kwin_session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <functional>

using namespace brevola;
using host::LayerShellFlashOutput;
using host::PlacedFlash;

namespace {

const QColor kBackdropColor(64, 64, 64);
const QColor kFlashColor(230, 40, 40);
constexpr int kColorTolerance = 4;

// A full-screen window of the test on the first display: what the flashes lie over, and
// what must keep the keyboard and get the clicks while they are up.
class Backdrop : public QWidget {
public:
    Backdrop() {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, kBackdropColor);
        setPalette(palette);
        setFocusPolicy(Qt::StrongFocus);
    }

    QString typed;
    QList<QPointF> clicks;
    int focusLosses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { typed += event->text(); }
    void mousePressEvent(QMouseEvent* event) override { clicks.append(event->position()); }
    void focusOutEvent(QFocusEvent*) override { ++focusLosses; }
};

bool near(QRgb pixel, const QColor& color) {
    return std::abs(qRed(pixel) - color.red()) <= kColorTolerance &&
           std::abs(qGreen(pixel) - color.green()) <= kColorTolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= kColorTolerance;
}

// The bounding box of the pixels of that colour; empty when there are none.
QRect areaOf(const QImage& shot, const QColor& color) {
    QRect area;
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (near(line[x], color))
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

// How strongly the flash colour shows over the backdrop at this point, from 0 to 1.
double strengthAt(const QImage& shot, QPoint point) {
    const double red = qRed(shot.pixel(point));
    return (red - kBackdropColor.red()) / (kFlashColor.red() - kBackdropColor.red());
}

struct LayerShellFlashTest : ::testing::Test {
    static inline Backdrop* backdrop = nullptr;
    std::unique_ptr<LayerShellFlashOutput> output = LayerShellFlashOutput::connectToCompositor();

    static void SetUpTestSuite() {
        backdrop = new Backdrop;
        backdrop->setScreen(QGuiApplication::screens().first());
        backdrop->showFullScreen();
        // Qt's Wayland platform reports no activation, only the keyboard focus it got.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::focusWindow() == backdrop->windowHandle(); }, 5000));
        // Fully drawn and on screen before anything is measured over it.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return areaOf(test::testSession().screenshot(), kBackdropColor).width() >= 1270; },
            5000));
    }
    static void TearDownTestSuite() { delete std::exchange(backdrop, nullptr); }

    void SetUp() override { ASSERT_TRUE(output); }

    static PlacedFlash flash(QSize size, double x, double y, int display = 0) {
        QImage content(size, QImage::Format_ARGB32_Premultiplied);
        content.fill(kFlashColor);
        QScreen* screen = QGuiApplication::screens().at(display);
        return {content, screen->name(), screen->geometry().size(), x, y};
    }

    // Takes screenshots until one satisfies `done`; the last one either way.
    static QImage shotWhen(const std::function<bool(const QImage&)>& done, int timeoutMs = 3000) {
        QElapsedTimer clock;
        clock.start();
        QImage shot;
        do {
            QCoreApplication::processEvents();
            shot = test::testSession().screenshot();
        } while (!done(shot) && clock.elapsed() < timeoutMs);
        return shot;
    }

    static QImage shotWithFlash() {
        return shotWhen([](const QImage& shot) { return !areaOf(shot, kFlashColor).isEmpty(); });
    }
    static QImage shotWithoutFlash() {
        return shotWhen([](const QImage& shot) { return areaOf(shot, kFlashColor).isEmpty(); });
    }
};

TEST_F(LayerShellFlashTest, SitsWhereTheSamePositionPutsAnX11WindowOnItsDisplay) {
    // Displays of 1280x800, the second one to the right of the first; a 200x100 flash.
    const struct {
        int display;
        double x, y;
        QRect expected; // in the screenshot of both displays
    } rows[] = {
        {0, 0.0, 0.0, {0, 0, 200, 100}},
        {0, 1.0, 1.0, {1080, 700, 200, 100}},
        {0, 0.5, 0.5, {540, 350, 200, 100}},
        {0, 0.9, 0.1, {972, 70, 200, 100}},
        {1, 0.25, 0.75, {1280 + 270, 525, 200, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("display %1 at %2, %3")
                         .arg(row.display)
                         .arg(row.x)
                         .arg(row.y)
                         .toStdString());
        output->show({flash({200, 100}, row.x, row.y, row.display)}, 0);
        // Above the full-screen window on the first display: the overlay layer.
        EXPECT_EQ(areaOf(shotWithFlash(), kFlashColor), row.expected);
        output->show({}, 0);
        EXPECT_TRUE(areaOf(shotWithoutFlash(), kFlashColor).isEmpty());
    }
}

TEST_F(LayerShellFlashTest, OneSurfacePerDisplay) {
    output->show({flash({100, 50}, 0, 0, 0), flash({100, 50}, 0, 0, 1)}, 0);
    const QImage shot =
        shotWhen([](const QImage& shot) { return areaOf(shot, kFlashColor).width() > 1280; });
    EXPECT_EQ(areaOf(shot.copy(0, 0, 1280, 800), kFlashColor), QRect(0, 0, 100, 50));
    EXPECT_EQ(areaOf(shot.copy(1280, 0, 1280, 800), kFlashColor), QRect(0, 0, 100, 50));
    EXPECT_EQ(output->shownSurfaces().size(), 2);
}

TEST_F(LayerShellFlashTest, FadesInAndOutFrameByFrame) {
    // A fade long enough for several screenshots to fall inside it.
    constexpr double kFadeSeconds = 1.2;
    const QPoint centre(640, 400);
    auto sampleFade = [&](auto finished) {
        QList<double> strengths;
        QElapsedTimer clock;
        clock.start();
        while (!finished() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents();
            strengths.append(strengthAt(test::testSession().screenshot(), centre));
        }
        return strengths;
    };
    auto between = [](const QList<double>& values) {
        return std::count_if(values.begin(), values.end(),
                             [](double value) { return value > 0.1 && value < 0.9; });
    };

    output->show({flash({300, 200}, 0.5, 0.5)}, kFadeSeconds);
    const QList<double> fadeIn =
        sampleFade([&] { return output->shownSurfaces().first()->shownOpacity() >= 1.0; });
    EXPECT_GE(between(fadeIn), 2) << "no steps seen between nothing and full strength";
    // Screenshots are a frame or so apart, so a step back of more than noise is a fault.
    EXPECT_TRUE(std::is_sorted(fadeIn.begin(), fadeIn.end(), [](double a, double b) {
        return a < b - 0.02;
    })) << "the fade-in went back";
    EXPECT_NEAR(
        strengthAt(shotWhen([&](const QImage& shot) { return strengthAt(shot, centre) > 0.98; }),
                   centre),
        1.0, 0.02);

    output->hide(kFadeSeconds);
    const QList<double> fadeOut = sampleFade([&] { return output->fadingSurfaces().isEmpty(); });
    EXPECT_GE(between(fadeOut), 2) << "no steps seen between full strength and nothing";
    EXPECT_TRUE(std::is_sorted(fadeOut.begin(), fadeOut.end(), [](double a, double b) {
        return a > b + 0.02;
    })) << "the fade-out went back";
    EXPECT_TRUE(areaOf(shotWithoutFlash(), kFlashColor).isEmpty());
}

TEST_F(LayerShellFlashTest, FadeOutEndsOnTime) {
    constexpr double kFadeOutSeconds = 0.25;
    // Fading in when taken away, and standing at full strength.
    for (const double fadeIn : {0.3, 0.0}) {
        SCOPED_TRACE(fadeIn);
        output->show({flash({200, 100}, 0.5, 0.5)}, fadeIn);
        shotWithFlash();
        QElapsedTimer clock;
        clock.start();
        output->hide(kFadeOutSeconds);
        ASSERT_TRUE(QTest::qWaitFor([&] { return output->fadingSurfaces().isEmpty(); }, 2000));
        EXPECT_LE(clock.elapsed(), 250 + 60);
        EXPECT_GE(clock.elapsed(), 250 - 20);
        EXPECT_TRUE(areaOf(shotWithoutFlash(), kFlashColor).isEmpty());
    }
}

TEST_F(LayerShellFlashTest, LeavesTheKeyboardAndTheClicksToTheWindowBelow) {
    const auto input = test::FakeInput::connect();
    ASSERT_TRUE(input);
    backdrop->typed.clear();
    backdrop->clicks.clear();
    backdrop->focusLosses = 0;

    // The pointer comes to the seat with the fake input device: put it on the window first.
    input->moveTo(QPointF(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([] { return backdrop->underMouse(); }, 3000));

    output->show({flash({400, 200}, 0.5, 0.5)}, 0);
    ASSERT_FALSE(areaOf(shotWithFlash(), kFlashColor).isEmpty());
    for (const quint32 key : {KEY_F, KEY_L, KEY_A, KEY_S, KEY_H})
        input->typeKey(key);
    input->moveTo(QPointF(640, 400));
    input->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return backdrop->typed == QStringLiteral("flash"); }, 3000))
        << qPrintable(backdrop->typed);
    ASSERT_TRUE(QTest::qWaitFor([] { return !backdrop->clicks.isEmpty(); }, 3000));
    EXPECT_EQ(backdrop->clicks.first(), QPointF(640, 400));
    EXPECT_EQ(backdrop->focusLosses, 0);
    EXPECT_EQ(QGuiApplication::focusWindow(), backdrop->windowHandle());
    // Still up all the while.
    EXPECT_EQ(output->shownSurfaces().size(), 1);
    EXPECT_FALSE(areaOf(test::testSession().screenshot(), kFlashColor).isEmpty());
    output->show({}, 0);
}

TEST_F(LayerShellFlashTest, EmptyContentShowsNothingAndLeavesTheConnectionWhole) {
    // A surface of no size would be a protocol error that closes the connection.
    output->show({flash({0, 0}, 0.5, 0.5)}, 0);
    EXPECT_TRUE(output->shownSurfaces().isEmpty());
    output->show({flash({200, 100}, 0.5, 0.5)}, 0);
    EXPECT_EQ(areaOf(shotWithFlash(), kFlashColor), QRect(540, 350, 200, 100));
    output->show({}, 0);
}

TEST_F(LayerShellFlashTest, ShowsTheFlashWindowsContentAsItIsDrawn) {
    // A flash laid out as the X11 window shows it: wrapped text on the dark plate.
    QScreen* screen = QGuiApplication::screens().first();
    host::OverlayWindow window(screen);
    const double maxTextWidth = host::OverlayLayout::kMaxTextWidthShare * 1280;
    window.textLabel().setContent(QStringLiteral("I finish what I start"),
                                  host::OverlayTextLabel::resolveFont(std::nullopt, 48), Qt::white);
    const host::OverlayLayout layout = host::OverlayLayout::arrange(
        window.textLabel().fittedSize(maxTextWidth), std::nullopt, maxTextWidth);
    window.arrange(layout, QImage(), true, true);
    window.resize(layout.content.toSize());
    const QImage picture = host::overlaySnapshot(window, 1.0);

    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(kBackdropColor);
    QPainter(&expected).drawImage(0, 0, picture);
    // Text and plate are there at all: white letters on a plate darker than the backdrop.
    EXPECT_FALSE(areaOf(expected, Qt::white).isEmpty());
    EXPECT_LT(qRed(expected.pixel(2, expected.height() / 2)), kBackdropColor.red() - 10);

    output->show({{picture, screen->name(), screen->geometry().size(), 0.5, 0.5}}, 0);
    const QRect frame(QPoint((1280 - picture.width()) / 2, (800 - picture.height()) / 2),
                      picture.size());
    const QImage shown =
        shotWhen([&](const QImage& shot) { return !areaOf(shot.copy(frame), Qt::white).isEmpty(); })
            .copy(frame)
            .convertToFormat(QImage::Format_RGB32);
    output->show({}, 0);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += !near(shown.pixel(x, y), QColor(expected.pixel(x, y)));
    EXPECT_EQ(differing, 0) << "of " << expected.width() * expected.height() << " pixels";
}

TEST(LayerShellFlashOutput, NeedsACompositor) {
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "no-such-compositor");
    EXPECT_FALSE(LayerShellFlashOutput::connectToCompositor());
    qputenv("WAYLAND_DISPLAY", display);
}

} // namespace
