/*
 * Exercises OverlayWindowController directly, without the channel, on a real X server. Tests show
 * OverlayRequest flashes and check the resulting OverlayWindow both as Qt sees it and as the
 * server holds it. The fixture gives the controller a counting chime, still read through a raw
 * pointer, and an X11 stacking keeper, and it writes image files into a temporary folder. Images
 * are decoded on another thread, so tests that use one wait in showAndWait for the show callback
 * before looking at windows. Later tests put a plain white window under the flash to check focus,
 * click-through, stacking and the pixels the compositor actually shows.
 */
#include "host/overlay/overlay_layout.h"
#include "host/overlay/overlay_plate.h"
#include "host/overlay/overlay_text_label.h"
#include "host/overlay/overlay_window.h"
#include "host/overlay/overlay_window_controller.h"
#include "host/platform/linux/x11_stacking_keeper.h"

#include "host_support/scripted_platform.h"
#include "host_support/x11_test_windows.h"

#include "host/overlay/overlay_image_view.h"
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace brevola;
using host::OverlayRequest;
using host::OverlayWindow;

namespace {

// Builds a bare request with only text and duration set; every other field keeps OverlayRequest's
// defaults.
OverlayRequest flash(const QString& text, qint64 durationMs = 2000) {
    OverlayRequest request;
    request.text = text;
    request.durationMs = durationMs;
    return request;
}

struct ControllerTest : ::testing::Test {
    // Kept as a raw pointer to read play counts after the controller takes it through unique_ptr.
    // It is declared before controller, so it exists when controller is built.
    test::CountingChime* chime = new test::CountingChime;
    host::OverlayWindowController controller{nullptr, std::unique_ptr<host::Chime>(chime),
                                             std::make_unique<host::X11StackingKeeper>()};
    QTemporaryDir files;

    // Saves a solid red image of the given size into the temporary folder and returns its path;
    // red is the colour the pixel test looks for on screen.
    QString imageFile(QSize size, const QString& name = QStringLiteral("goal.png")) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = files.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Shows a flash and waits until its image has been decoded and the windows are up.
    void showAndWait(const OverlayRequest& request) {
        // show runs the callback once the flash is up, and this waits up to 5 s for it. A failed
        // ASSERT here ends only this helper, not the calling test.
        bool shown = false;
        controller.show(request, [&shown] { shown = true; });
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 5000));
    }

    OverlayWindow& onlyWindow() {
        EXPECT_EQ(controller.overlayWindows().size(), 1);
        return *controller.overlayWindows().first();
    }
};

TEST_F(ControllerTest, ImageFlashWindowIsExactlyTheImageAndItsMargins) {
    const struct {
        QSize natural;
        QSize shown;
        double x, y;
    } rows[] = {
        {{600, 300}, {300, 150}, 0.5, 0.5}, {{600, 300}, {300, 150}, 0.1, 0.9},
        {{200, 400}, {150, 300}, 0.9, 0.1}, {{100, 100}, {100, 100}, 0.1, 0.1},
        {{100, 100}, {100, 100}, 0.9, 0.9}, {{120, 80}, {120, 80}, 0.5, 0.1},
        {{301, 201}, {300, 200}, 0.9, 0.5}, {{199, 301}, {198, 300}, 0.1, 0.5},
        {{7, 3}, {7, 3}, 0.9, 0.9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.natural.width() << "x" << row.natural.height()
                                        << " at " << row.x << "/" << row.y);
        // Empty text, so each window holds only the image at the row's position.
        OverlayRequest request = flash(QString());
        request.imagePath = imageFile(row.natural);
        request.positionX = row.x;
        request.positionY = row.y;
        showAndWait(request);
        OverlayWindow& window = onlyWindow();
        EXPECT_TRUE(window.imageView().isVisible());
        EXPECT_FALSE(window.textLabel().isVisible());
        // The image sits 16 in from the top left, and the window adds 16 on every side.
        EXPECT_EQ(window.imageView().geometry(), QRect(QPoint(16, 16), row.shown));
        EXPECT_EQ(window.size(), row.shown + QSize(32, 32));
        // The size the X server gave the window, not just what Qt asked for.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 3000));
        EXPECT_EQ(test::x11::geometryOnServer(window.winId()).size(), row.shown + QSize(32, 32));
    }
}

TEST_F(ControllerTest, TextSitsInItsBoxBelowTheImage) {
    OverlayRequest request = flash(QStringLiteral("I finish what I start"));
    request.imagePath = imageFile({600, 300});
    request.textBackground = true;
    showAndWait(request);
    OverlayWindow& window = onlyWindow();
    const QRect label = window.textLabel().geometry();
    const QRect image = window.imageView().geometry();
    // The text box is the label plus 10 above and 10 below.
    const int boxHeight = label.height() + 20;
    // The 150-high image with 32 of margins, a 12 gap, then the text box.
    EXPECT_EQ(window.height(), 150 + 32 + 12 + boxHeight);
    // The window is as wide as the wider of the label with 20 on each side and the image with 16
    // on each side.
    EXPECT_EQ(window.width(), std::max(label.width() + 40, 300 + 32));
    EXPECT_EQ(image.top(), 16);
    // The image is centred across the window.
    EXPECT_EQ(image.left(), (window.width() - 300) / 2);
    // The label starts 10 into the text box, which ends at the bottom of the window.
    EXPECT_EQ(label.top(), window.height() - boxHeight + 10);
    EXPECT_NEAR(label.center().x(), window.width() / 2.0, 1);
    EXPECT_EQ(window.plate().geometry(), window.rect());
}

TEST_F(ControllerTest, LongTextWrapsWithinFourFifthsOfTheDisplay) {
    // Sixty copies of "word " make a 300-character line, far wider than the display.
    controller.show(
        flash(QString(60, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word "))));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    OverlayWindow& window = onlyWindow();
    // The window may not be wider than 80% of the display width, rounded up.
    EXPECT_LE(window.width(), qCeil(0.8 * display.width()));
    EXPECT_GT(window.textLabel().height(), window.textLabel().font().pixelSize() * 2)
        << "the text should wrap onto several lines";
}

TEST_F(ControllerTest, PositionFractionsOfTheFreeSpace) {
    OverlayRequest request = flash(QStringLiteral("Near the top right"));
    request.positionX = 0.9;
    request.positionY = 0.1;
    controller.show(request);
    const QRect frame = onlyWindow().geometry();
    // The test display is 1440x900, so x is 0.9 of the free width 1440 - width and y is 0.1 of the
    // free height 900 - height.
    EXPECT_NEAR(frame.x(), 0.9 * (1440 - frame.width()), 1);
    EXPECT_NEAR(frame.y(), 0.1 * (900 - frame.height()), 1);
}

TEST_F(ControllerTest, FadeInOnlyForFlashesOfAtLeast150Ms) {
    const struct {
        qint64 durationMs;
        int fadeMs; // 0: shown at full strength at once
    } rows[] = {{25, 0}, {149, 0}, {150, 50}, {400, 133}, {900, 300}, {5000, 300}};
    // Each fade lasts a third of the duration in ms, capped at 300: 150 gives 50 and 400 gives
    // 133. Under 150 there is no fade and no animation object at all.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.durationMs);
        controller.show(flash(QStringLiteral("Fade"), row.durationMs));
        OverlayWindow& window = onlyWindow();
        // The fade, when there is one, is the only QPropertyAnimation among the window's children.
        const auto fades = window.findChildren<QPropertyAnimation*>();
        // The fade is painted; the window itself stays at full opacity, which is all some
        // compositors look at when a window maps.
        EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
        if (row.fadeMs == 0) {
            EXPECT_DOUBLE_EQ(window.contentOpacity(), 1.0);
            EXPECT_TRUE(fades.isEmpty());
        } else {
            // It starts at its first frame's step, far from full strength.
            EXPECT_LE(window.contentOpacity(),
                      host::OverlayWindowController::kAnimationFrameMs / row.fadeMs + 0.01);
            ASSERT_EQ(fades.size(), 1);
            EXPECT_EQ(fades.first()->duration(), row.fadeMs);
            // The window has the whole fade plus 500 ms to reach full strength.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window.contentOpacity() > 0.99; }, row.fadeMs + 500));
        }
    }
}

// Samples the fade while it runs: every step Qt has made must already be painted on the
// server (give or take the step in flight), or the compositor would show it as one jump.
void expectFadeOnServer(OverlayWindow& window, const std::function<bool()>& fading) {
    // Inside the plate, which is painted black at the plate's opacity times the fade.
    const QPoint inPlate(4, 4);
    // Counts samples taken strictly between 5% and 95% opacity. Those must match the client within
    // 0.07, and at least one must occur, or the check has proved nothing.
    int midFadeSamples = 0;
    while (fading()) {
        const double client = window.contentOpacity();
        // The server's alpha at that point, divided by the plate's own opacity, gives the fade
        // factor the server has actually painted.
        const double server =
            test::x11::alphaOnServer(window.winId(), inPlate) / host::OverlayPlate::kOpacity;
        if (client > 0.05 && client < 0.95) {
            ++midFadeSamples;
            EXPECT_NEAR(server, client, 0.07);
        }
        // Waits 5 ms between samples so the event loop can advance the fade.
        QTest::qWait(5);
    }
    EXPECT_GT(midFadeSamples, 0);
}

TEST_F(ControllerTest, FadeStepsReachTheXServerAsTheyHappen) {
    OverlayRequest request = flash(QStringLiteral("Gradual"), 3000);
    request.textBackground = true;
    controller.show(request);
    QPointer<OverlayWindow> window = &onlyWindow();
    // Samples the fade-in until the content reaches full strength. The window's own opacity on the
    // server stays at 1 throughout.
    expectFadeOnServer(*window, [&] { return window->contentOpacity() < 0.999; });
    EXPECT_DOUBLE_EQ(test::x11::opacityOnServer(window->winId()), 1.0);
    // Samples the fade-out next. The QPointer is checked first in the condition, since the window
    // is deleted when the fade ends.
    controller.hide();
    expectFadeOnServer(
        *window, [&] { return window && window->isVisible() && window->contentOpacity() > 0.001; });
}

TEST_F(ControllerTest, FlashLeavesAfterItsDurationWithAQuarterSecondFade) {
    // A 500 ms flash is still listed after 100 ms, leaves the list within 2 s, then stays visible
    // a little longer while it fades before it is deleted.
    controller.show(flash(QStringLiteral("Brief"), 500));
    QPointer<OverlayWindow> window = &onlyWindow();
    EXPECT_TRUE(controller.isHidePending());
    QTest::qWait(100);
    EXPECT_EQ(controller.overlayWindows().size(), 1) << "left before its duration";
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.overlayWindows().isEmpty(); }, 2000));
    EXPECT_FALSE(controller.isHidePending());
    EXPECT_TRUE(window && window->isVisible()) << "still fading out";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 2000));
}

TEST_F(ControllerTest, NewShowReplacesTheFlashOnScreenAtOnce) {
    controller.show(flash(QStringLiteral("First"), 900));
    QPointer<OverlayWindow> first = &onlyWindow();
    // The second show arrives while the first flash is up. The first disappears at once, and the
    // hide timer is set again for the new flash.
    controller.show(flash(QStringLiteral("Second"), 900));
    EXPECT_TRUE(!first || !first->isVisible()) << "the old flash should vanish without a fade";
    EXPECT_EQ(onlyWindow().textLabel().text(), QStringLiteral("Second"));
    EXPECT_TRUE(controller.isHidePending());
}

TEST_F(ControllerTest, NewShowDoesNotCutShortAFadeOut) {
    controller.show(flash(QStringLiteral("First")));
    QPointer<OverlayWindow> first = &onlyWindow();
    // The first flash is fading out when the second show comes. That fade runs on beside the new
    // flash, and the old window is deleted within 1 s.
    controller.hide();
    controller.show(flash(QStringLiteral("Second")));
    EXPECT_TRUE(first && first->isVisible());
    EXPECT_EQ(onlyWindow().textLabel().text(), QStringLiteral("Second"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first; }, 1000));
    EXPECT_TRUE(onlyWindow().isVisible());
}

TEST_F(ControllerTest, HideDuringFadeInFadesOutFromWhereItIs) {
    controller.show(flash(QStringLiteral("Slow"), 3000));
    QPointer<OverlayWindow> window = &onlyWindow();
    // A 3000 ms flash fades in over the 300 ms cap, so 100 ms in, it is only part of the way up.
    QTest::qWait(100);
    const double reached = window->contentOpacity();
    controller.hide();
    QTest::qWait(30);
    // 30 ms after hide, opacity must not have risen past the value it had when hide was called,
    // allowing 0.01.
    EXPECT_LT(window->contentOpacity(), reached + 0.01) << "the fade-in should have stopped";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 1000));
}

TEST_F(ControllerTest, HideWithNothingOnScreenOnlyStopsTheTimer) {
    // With nothing shown and no timer running, hide leaves the controller empty and idle.
    controller.hide();
    EXPECT_FALSE(controller.isHidePending());
    EXPECT_TRUE(controller.overlayWindows().isEmpty());
}

TEST_F(ControllerTest, UnreadableImagesCountAsNoImage) {
    QFile text(files.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();
    // The header claims 30000x30000 pixels: far beyond the allocation limit.
    QFile huge(files.filePath(QStringLiteral("huge.ppm")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Only the header is written; no pixel data follows it.
    huge.write("P6\n30000 30000\n255\n");
    huge.close();
    // A whole, valid image, but with more pixels than any flash needs: decoding it would
    // hold up every flash that shows it.
    QImage manyPixels(10000, 7000, QImage::Format_Mono);
    // Format_Mono stores one bit per pixel, so the 70 million pixels still fit in memory for
    // saving.
    manyPixels.fill(0);
    const QString manyPixelsPath = files.filePath(QStringLiteral("many-pixels.png"));
    ASSERT_TRUE(manyPixels.save(manyPixelsPath));
    // Opening a FIFO for reading waits for a writer that never comes.
    const QString fifo = files.filePath(QStringLiteral("goal-fifo.png"));
    // mkfifo returns 0 on success; the FIFO gets owner read and write permission only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Each path must give a text-only flash: a missing file, a text file, an oversized header, the
    // empty path, too many pixels, a FIFO, and the folder itself.
    for (const QString& path : {files.filePath(QStringLiteral("missing.png")), text.fileName(),
                                huge.fileName(), QString(), manyPixelsPath, fifo, files.path()}) {
        SCOPED_TRACE(path.toStdString());
        OverlayRequest request = flash(QStringLiteral("Text alone"));
        request.imagePath = path;
        // showAndWait also shows that each show finishes within 5 s, the FIFO included.
        showAndWait(request);
        EXPECT_FALSE(onlyWindow().imageView().isVisible());
        EXPECT_TRUE(onlyWindow().textLabel().isVisible());
        // The window height is the label plus the text box's 20 of padding, with no image part
        // above it.
        EXPECT_EQ(onlyWindow().height(), onlyWindow().textLabel().height() + 20);
    }
}

TEST_F(ControllerTest, AnImageIsDecodedOnceUntilItsFileChanges) {
    // Two PPM files of the same length whose pixels differ in shape.
    const auto writePpm = [this](QSize size) {
        QFile file(files.filePath(QStringLiteral("goal.ppm")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1());
        file.write(QByteArray(size.width() * size.height() * 3, '\x7f'));
        file.close();
        return file.fileName();
    };
    OverlayRequest request = flash(QString());
    request.imagePath = writePpm({200, 100});
    // Kept so the rewritten file can be stamped with the same modification time.
    const QDateTime written = QFileInfo(*request.imagePath).lastModified();
    showAndWait(request);
    EXPECT_EQ(onlyWindow().imageView().size(), QSize(200, 100));

    // Same length, same time: the file is taken to be the same and is not read again.
    writePpm({100, 200});
    QFile rewritten(*request.imagePath);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    ASSERT_TRUE(rewritten.setFileTime(written, QFileDevice::FileModificationTime));
    rewritten.close();
    showAndWait(request);
    EXPECT_EQ(onlyWindow().imageView().size(), QSize(200, 100));

    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    // Moving the time on by five seconds marks the file as changed, so the next show decodes the
    // new 100x200 pixels.
    ASSERT_TRUE(rewritten.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    rewritten.close();
    showAndWait(request);
    EXPECT_EQ(onlyWindow().imageView().size(), QSize(100, 200));
}

TEST_F(ControllerTest, AFlashWaitingForItsImageNeverCoversALaterFlash) {
    OverlayRequest slow = flash(QStringLiteral("First"));
    slow.imagePath = imageFile({600, 300});
    bool slowDone = false;
    // This show carries an image, so it waits for decoding on another thread and has no window
    // yet.
    controller.show(slow, [&slowDone] { slowDone = true; });
    // The image is decoded on another thread, so nothing is up yet.
    EXPECT_FALSE(slowDone);
    EXPECT_TRUE(controller.overlayWindows().isEmpty());

    // A text-only show comes up while the first image is still decoding.
    showAndWait(flash(QStringLiteral("Second")));
    ASSERT_TRUE(QTest::qWaitFor([&slowDone] { return slowDone; }, 5000));
    // The first show's callback still runs, yet the window on screen is the second flash, with no
    // image.
    EXPECT_EQ(onlyWindow().textLabel().text(), QStringLiteral("Second"));
    EXPECT_FALSE(onlyWindow().imageView().isVisible());
}

TEST_F(ControllerTest, NoTextAndNoImageGiveAnEmptyWindow) {
    OverlayRequest request = flash(QString());
    // Empty text and a missing image leave nothing to lay out, so the window is at most 1 pixel
    // each way.
    request.imagePath = files.filePath(QStringLiteral("missing.png"));
    showAndWait(request);
    OverlayWindow& window = onlyWindow();
    EXPECT_FALSE(window.textLabel().isVisible());
    EXPECT_FALSE(window.imageView().isVisible());
    EXPECT_LE(window.width(), 1);
    EXPECT_LE(window.height(), 1);
}

TEST_F(ControllerTest, FontsFallBackToTheSystemFontAtSemibold) {
    // The family the system font reports, which every fallback row expects.
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const struct {
        std::optional<QString> family;
        QString shown;
        QFont::Weight weight;
    } rows[] = {
        {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans Mono"), QFont::Normal},
        {QStringLiteral("No Such Typeface 9000"), systemFamily, QFont::DemiBold},
        {QString(), systemFamily, QFont::DemiBold},
        {std::nullopt, systemFamily, QFont::DemiBold},
    };
    // An installed family is used at Normal weight. An unknown, empty or absent family gives the
    // system font at DemiBold, and the pixel size of 40 holds in each case.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.family.value_or(QStringLiteral("(none)")).toStdString());
        OverlayRequest request = flash(QStringLiteral("Typeface"));
        request.fontFamily = row.family;
        request.fontSize = 40;
        controller.show(request);
        const QFont font = onlyWindow().textLabel().font();
        EXPECT_EQ(font.family(), row.shown);
        EXPECT_EQ(font.weight(), row.weight);
        EXPECT_EQ(font.pixelSize(), 40);
    }
}

TEST_F(ControllerTest, ChimePlaysOnlyWhenAsked) {
    OverlayRequest request = flash(QStringLiteral("Quiet"));
    // playChime is off by default, so the first show plays nothing; the same request with it
    // turned on plays once.
    controller.show(request);
    EXPECT_EQ(chime->plays, 0);
    request.playChime = true;
    controller.show(request);
    EXPECT_EQ(chime->plays, 1);
}

TEST_F(ControllerTest, SpecificIndexOutsideTheListFallsBackToTheFirstDisplay) {
    controller.setMonitorMode(host::MonitorMode::Specific);
    // The test display has one screen, so index 0 and each out-of-range index, whether negative or
    // 2^40, resolve to that first screen.
    for (qint64 index : {qint64(0), qint64(1), qint64(-1), qint64(1) << 40}) {
        SCOPED_TRACE(index);
        controller.setSpecificMonitorIndex(index);
        EXPECT_EQ(controller.targetScreens(), QList<QScreen*>{QGuiApplication::screens().first()});
    }
}

TEST_F(ControllerTest, SleepStateIsKeptAndFlashesStillShowWhileAsleep) {
    QList<bool> reported;
    // The callback is told of each sleep change as it happens.
    controller.onScreenSleepStatusChanged = [&reported](bool asleep) { reported.append(asleep); };
    controller.screenDidSleep();
    EXPECT_TRUE(controller.isScreenAsleep());
    controller.show(flash(QStringLiteral("Still shown")));
    // Asleep or not, a show puts the window up.
    EXPECT_TRUE(onlyWindow().isVisible());
    controller.screenDidWake();
    EXPECT_FALSE(controller.isScreenAsleep());
    EXPECT_EQ(reported, (QList<bool>{true, false}));
}

// A plain window under the flash, as the user's work would be.
struct WindowBelow : QWidget {
    // Frameless and filled white across the whole primary screen, so any pixel around the flash
    // shows white and any click lands here.
    WindowBelow() {
        setWindowFlags(Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    // Stores each press in global coordinates, so it can be compared with the point clicked.
    void mousePressEvent(QMouseEvent* event) override {
        presses.append(event->globalPosition().toPoint());
    }
    QList<QPoint> presses;
};

TEST_F(ControllerTest, FlashTakesNeitherFocusNorClicks) {
    WindowBelow below;
    below.show();
    // The window below must be active first, so the test can see that the flash takes nothing from
    // it.
    below.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below, 3000));
    // The X input focus before the flash, compared once the flash is up.
    const uint32_t focusBefore = test::x11::inputFocus();

    OverlayRequest request = flash(QStringLiteral("Click through me"));
    request.textBackground = true;
    controller.show(request);
    OverlayWindow& window = onlyWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 3000));
    EXPECT_EQ(QApplication::activeWindow(), &below);
    EXPECT_EQ(test::x11::inputFocus(), focusBefore);
    EXPECT_NE(test::x11::inputFocus(), window.winId());

    const QPoint target = window.geometry().center();
    // xdotool moves the real pointer to the flash's centre and clicks; an exit code of 0 means the
    // click was sent.
    ASSERT_TRUE(QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("mousemove"), QString::number(target.x()),
                                   QString::number(target.y()), QStringLiteral("click"),
                                   QStringLiteral("1")}) == 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !below.presses.isEmpty(); }, 3000));
    ASSERT_FALSE(below.presses.isEmpty());
    // The press reaches the window below at exactly the point clicked, and that window stays
    // active.
    EXPECT_EQ(below.presses.first(), target);
    EXPECT_EQ(QApplication::activeWindow(), &below);
}

TEST_F(ControllerTest, FlashGoesBackAboveAWindowRaisedWhileItShows) {
    WindowBelow below;
    below.show();
    below.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below, 3000));
    const uint32_t focusBefore = test::x11::inputFocus();

    controller.show(flash(QStringLiteral("Above everything"), 1500));
    OverlayWindow& window = onlyWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 3000));
    const uint32_t flashId = window.winId();
    const uint32_t belowId = below.winId();
    EXPECT_TRUE(test::x11::isStackedAbove(flashId, belowId));
    // The hints compositors and window managers read to keep a window on top.
    const QList<QByteArray> states = test::x11::atomListOnServer(flashId, "_NET_WM_STATE");
    EXPECT_TRUE(states.contains("_NET_WM_STATE_ABOVE")) << states.join(' ').toStdString();
    EXPECT_TRUE(states.contains("_NET_WM_STATE_STAYS_ON_TOP")) << states.join(' ').toStdString();

    // 100 ms in, the window under the flash is raised, as a click-to-raise window manager
    // raises the window the user clicks through the flash.
    QTest::qWait(100);
    // Raised by a separate X client, as a window manager would raise it.
    test::x11::raiseFromAnotherClient(belowId);
    QElapsedTimer sinceRaise;
    sinceRaise.start();
    bool above = false;
    // Polls, processing events for 1 ms at a time, for up to 500 ms until the flash is above
    // again, timing how long that takes.
    while (!above && sinceRaise.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        above = test::x11::isStackedAbove(flashId, belowId);
    }
    const qint64 backOnTopMs = sinceRaise.elapsed();
    EXPECT_TRUE(above);
    // 17 ms is the 16.7 ms of a 60 Hz frame, rounded up.
    EXPECT_LE(backOnTopMs, 17) << "back on top within one 60 Hz frame";

    // Still a flash: no focus taken, clicks go to the window below.
    EXPECT_EQ(test::x11::inputFocus(), focusBefore);
    EXPECT_EQ(QApplication::activeWindow(), &below);
    const QPoint target = window.geometry().center();
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(target.x()),
                                 QString::number(target.y()), QStringLiteral("click"),
                                 QStringLiteral("1")}),
              0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !below.presses.isEmpty(); }, 3000));
    EXPECT_EQ(test::x11::inputFocus(), focusBefore);
    // After the click, the flash is still above the window that received it.
    EXPECT_TRUE(test::x11::isStackedAbove(flashId, belowId));
}

// Pixels as the compositor puts them on screen.
QColor screenPixel(QPoint at) {
    // Window id 0 grabs from the whole screen, so the colour is what the compositor shows at that
    // point.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

TEST_F(ControllerTest, FlashIsTranslucentAroundItsContentAndThePlateDarkens) {
    WindowBelow below;
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below, 3000));

    OverlayRequest request = flash(QString());
    request.imagePath = imageFile({200, 100});
    showAndWait(request);
    // The window frame in global coordinates, used to pick screen points to sample.
    QRect frame = onlyWindow().geometry();
    // In the image: red. In the margin beside it: the white window below shows through.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screenPixel(frame.center()) == QColor(Qt::red); }, 3000))
        << screenPixel(frame.center()).name().toStdString();
    // (6, 40) from the top left lies in the 16-pixel margin beside the image, so white there means
    // the margin lets the window below show through.
    EXPECT_EQ(screenPixel(frame.topLeft() + QPoint(6, 40)), QColor(Qt::white));

    // The same image again, now with the plate turned on.
    request.textBackground = true;
    showAndWait(request);
    frame = onlyWindow().geometry();
    // A black plate at kOpacity over white leaves 255 * (1 - kOpacity) in each channel; the check
    // allows 3 either way.
    const int expected = qRound(255 * (1 - host::OverlayPlate::kOpacity));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return qAbs(screenPixel(frame.topLeft() + QPoint(6, 40)).red() - expected) <= 3; },
        3000))
        << screenPixel(frame.topLeft() + QPoint(6, 40)).name().toStdString();
}

} // namespace
