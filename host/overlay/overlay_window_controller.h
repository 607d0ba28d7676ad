#pragma once

#include "host/overlay/monitor_mode.h"
#include "host/overlay/overlay_image_cache.h"
#include "host/overlay/overlay_request.h"
#include "host/platform/chime.h"
#include "host/platform/display_sleep_watcher.h"
#include "host/platform/flash_output.h"
#include "host/platform/stacking_keeper.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QPropertyAnimation;
class QScreen;

namespace brevola::host {

class OverlayWindow;

// Puts one flash at a time on screen, one window per target display; fades it in,
// takes it away after its duration, and keeps track of display sleep.
class OverlayWindowController : public QObject {
    Q_OBJECT
public:
    // Each piece may be null: no sleep reports, no chime, no restacking while shown. With
    // a flash output the windows are laid out as ever but never shown: the output puts
    // their pictures on screen and fades them.
    OverlayWindowController(std::unique_ptr<DisplaySleepWatcher> sleepWatcher,
                            std::unique_ptr<Chime> chime,
                            std::unique_ptr<StackingKeeper> stacking = nullptr,
                            std::unique_ptr<FlashOutput> flashOutput = nullptr);
    ~OverlayWindowController() override;

    // Puts the flash up once its image is ready: at once when it has none or the image was
    // decoded before, otherwise after decoding off this thread. `shown` runs once the
    // windows are up, or when a later flash has taken this one's place before it appeared.
    void show(const OverlayRequest& request, std::function<void()> shown = {});
    // Fades the flash on screen out and forgets it.
    void hide();

    void screenDidSleep();
    void screenDidWake();

    // The displays the next flash goes to, read anew each time.
    QList<QScreen*> targetScreens() const;

    bool isScreenAsleep() const { return isScreenAsleep_; }
    MonitorMode monitorMode() const { return monitorMode_; }
    void setMonitorMode(MonitorMode mode) { monitorMode_ = mode; }
    qint64 specificMonitorIndex() const { return specificMonitorIndex_; }
    void setSpecificMonitorIndex(qint64 index) { specificMonitorIndex_ = index; }

    // Called with true on display sleep and false on wake.
    std::function<void(bool)> onScreenSleepStatusChanged;

    const QList<OverlayWindow*>& overlayWindows() const { return overlayWindows_; }
    bool isHidePending() const { return hideTimer_.isActive(); }

    static OverlayWindow* makeOverlayWindow(QScreen* screen);

    // The step of Qt's animation timer.
    static constexpr double kAnimationFrameMs = 16.0;

private:
    void present(const OverlayRequest& request, const QImage& image);
    void dismiss(OverlayWindow* window);
    // Hands the windows on screen, fading ones included, to the stacking keeper.
    void keepWindowsAbove();
    // Animates the window's painted strength to `to` from where it is now.
    QPropertyAnimation* fade(OverlayWindow* window, double to, double seconds);

    QList<OverlayWindow*> overlayWindows_;
    // Windows fading out: no longer part of the flash, but still ours to delete.
    QList<OverlayWindow*> fadingWindows_;
    QTimer hideTimer_;
    OverlayImageCache images_;
    // Counts the flashes asked for, so an image that arrives late cannot bring back an
    // older flash over a newer one.
    quint64 latestShow_ = 0;
    // Whether the flash on screen fades by its painted pixels (a compositor runs).
    bool fadesPaint_ = false;
    bool isScreenAsleep_ = false;
    MonitorMode monitorMode_ = MonitorMode::Primary;
    qint64 specificMonitorIndex_ = 0;
    std::unique_ptr<DisplaySleepWatcher> sleepWatcher_;
    std::unique_ptr<Chime> chime_;
    std::unique_ptr<StackingKeeper> stacking_;
    std::unique_ptr<FlashOutput> flashOutput_;
};

} // namespace brevola::host
