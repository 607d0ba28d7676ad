#include "host/overlay/overlay_window_controller.h"

#include "core/logging.h"
#include "host/overlay/color_from_hex.h"
#include "host/overlay/overlay_layout.h"
#include "host/overlay/overlay_snapshot.h"
#include "host/overlay/overlay_text_label.h"
#include "host/overlay/overlay_window.h"
#include "host/platform/window_system.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

#include <cmath>

namespace brevola::host {

OverlayWindowController::OverlayWindowController(std::unique_ptr<DisplaySleepWatcher> sleepWatcher,
                                                 std::unique_ptr<Chime> chime,
                                                 std::unique_ptr<StackingKeeper> stacking,
                                                 std::unique_ptr<FlashOutput> flashOutput)
    : sleepWatcher_(std::move(sleepWatcher)), chime_(std::move(chime)),
      stacking_(std::move(stacking)), flashOutput_(std::move(flashOutput)) {
    hideTimer_.setSingleShot(true);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    connect(&hideTimer_, &QTimer::timeout, this, &OverlayWindowController::hide);
    if (sleepWatcher_) {
        connect(sleepWatcher_.get(), &DisplaySleepWatcher::screensDidSleep, this,
                &OverlayWindowController::screenDidSleep);
        connect(sleepWatcher_.get(), &DisplaySleepWatcher::screensDidWake, this,
                &OverlayWindowController::screenDidWake);
    }
}

OverlayWindowController::~OverlayWindowController() {
    qDeleteAll(overlayWindows_);
    qDeleteAll(fadingWindows_);
}

OverlayWindow* OverlayWindowController::makeOverlayWindow(QScreen* screen) {
    return new OverlayWindow(screen);
}

void OverlayWindowController::show(const OverlayRequest& request, std::function<void()> shown) {
    const quint64 thisShow = ++latestShow_;
    auto presentIfLatest = [this, thisShow, request,
                            shown = std::move(shown)](const QImage& image) {
        if (thisShow == latestShow_)
            present(request, image);
        if (shown)
            shown();
    };
    if (request.imagePath && !request.imagePath->isEmpty())
        images_.fetch(*request.imagePath, std::move(presentIfLatest));
    else
        presentIfLatest(QImage());
}

void OverlayWindowController::present(const OverlayRequest& request, const QImage& image) {
    hideTimer_.stop();
    for (OverlayWindow* window : std::exchange(overlayWindows_, {}))
        dismiss(window);
    if (flashOutput_)
        flashOutput_->show({}, 0);

    const QList<QScreen*> screens = targetScreens();
    if (screens.isEmpty()) {
        qCWarning(lcHost).noquote()
            << "[OverlayWindowController] Warning: No target screens available";
        keepWindowsAbove();
        return;
    }
    if (request.playChime && chime_)
        chime_->play();

    const std::optional<QSizeF> imageSize =
        image.isNull() ? std::nullopt : std::optional(OverlayLayout::imageSize(image.size()));
    const bool showsText = !request.text.isEmpty();
    const QFont font = OverlayTextLabel::resolveFont(request.fontFamily, request.fontSize);
    const QColor color = colorFromHex(request.textColor);
    // A fade needs a compositor: without one, translucent pixels show as dark patches.
    fadesPaint_ = flashOutput_ || compositorIsRunning();
    const double fadeIn = fadesPaint_ ? OverlayLayout::fadeInSeconds(request.durationMs) : 0;
    const bool fades = fadeIn >= OverlayLayout::kMinFadeIn;
    QList<PlacedFlash> pictures;

    for (QScreen* screen : screens) {
        OverlayWindow* window = makeOverlayWindow(screen);
        const QRectF display = screen->geometry();
        const double maxTextWidth = OverlayLayout::kMaxTextWidthShare * display.width();
        std::optional<QSizeF> fittedText;
        if (showsText) {
            window->textLabel().setContent(request.text, font, color);
            fittedText = window->textLabel().fittedSize(maxTextWidth);
        }
        const OverlayLayout layout = OverlayLayout::arrange(fittedText, imageSize, maxTextWidth);
        window->arrange(layout, image, showsText, request.textBackground);
        window->setGeometry(OverlayLayout::windowFrame(display, layout.content, request.positionX,
                                                       request.positionY));
        if (flashOutput_) {
            // Drawn at a whole pixel ratio, which the compositor scales to the display's.
            pictures.append({overlaySnapshot(*window, std::ceil(screen->devicePixelRatio())),
                             screen->name(), display.size(), request.positionX, request.positionY});
            delete window;
            continue;
        }

        // Transparent from the first frame the compositor draws.
        window->setContentOpacity(fades ? 0.0 : 1.0);
        window->show();
        // A window that bypasses the window manager gets no stay-on-top from it.
        window->raise();
        if (fades)
            fade(window, 1.0, fadeIn);
        overlayWindows_.append(window);
    }
    if (flashOutput_)
        flashOutput_->show(pictures, fades ? fadeIn : 0);
    hideTimer_.start(int(request.durationMs));
    // Map the windows now rather than when the event loop next gets round to it.
    flushWindowSystem();
    keepWindowsAbove();
}

void OverlayWindowController::hide() {
    hideTimer_.stop();
    if (flashOutput_)
        flashOutput_->hide(OverlayLayout::kFadeOutSeconds);
    for (OverlayWindow* window : std::exchange(overlayWindows_, {})) {
        fadingWindows_.append(window);
        // A fade-out replaces a fade-in that is still running.
        for (auto* running : window->findChildren<QPropertyAnimation*>())
            running->stop();
        auto* fadeOut = fade(window, fadesPaint_ ? 0.0 : 1.0, OverlayLayout::kFadeOutSeconds);
        connect(fadeOut, &QPropertyAnimation::finished, this, [this, window] {
            fadingWindows_.removeOne(window);
            dismiss(window);
            keepWindowsAbove();
        });
    }
}

QPropertyAnimation* OverlayWindowController::fade(OverlayWindow* window, double to,
                                                  double seconds) {
    auto* animation = new QPropertyAnimation(window, "contentOpacity", window);
    const int durationMs = qRound(seconds * 1000);
    animation->setDuration(durationMs);
    // Start one frame in: a fade from where the window is would show its first step only
    // a frame (about 17 ms) late, keeping the flash at full strength that much too long.
    const double from = window->contentOpacity();
    animation->setStartValue(from + (to - from) * std::min(1.0, kAnimationFrameMs / durationMs));
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void OverlayWindowController::dismiss(OverlayWindow* window) {
    window->hide();
    window->deleteLater();
}

void OverlayWindowController::keepWindowsAbove() {
    if (!stacking_)
        return;
    QList<WId> windows;
    for (const QList<OverlayWindow*>* list : {&overlayWindows_, &fadingWindows_})
        for (OverlayWindow* window : *list)
            windows.append(window->winId());
    stacking_->keepAbove(windows);
}

void OverlayWindowController::screenDidSleep() {
    isScreenAsleep_ = true;
    if (onScreenSleepStatusChanged)
        onScreenSleepStatusChanged(true);
}

void OverlayWindowController::screenDidWake() {
    isScreenAsleep_ = false;
    if (onScreenSleepStatusChanged)
        onScreenSleepStatusChanged(false);
}

QList<QScreen*> OverlayWindowController::targetScreens() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    switch (monitorMode_) {
    case MonitorMode::Primary: {
        QScreen* primary = QGuiApplication::primaryScreen();
        return {primary ? primary : screens.first()};
    }
    case MonitorMode::All:
        return screens;
    case MonitorMode::Specific:
        if (specificMonitorIndex_ >= 0 && specificMonitorIndex_ < screens.size())
            return {screens.at(specificMonitorIndex_)};
        return {screens.first()};
    }
    return {screens.first()};
}

} // namespace brevola::host
