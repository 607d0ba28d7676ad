#pragma once

#include "services/flash/flash_status.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brevola {

class Clock;
class OverlayService;
class SettingsService;
class TimerHandle;
class Timers;

// Brevola's presence on the session bus: it owns the application id and serves the
// desktop's org.freedesktop.Application interface (launcher activation and actions) and
// its own control interface (pause, resume, preview, status) for scripts and shortcuts.
// Every change goes through the same settings and scheduler calls as the tray.
class DesktopBusService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsService& settings;
        OverlayService& overlay;
        const Clock& clock;
        Timers& timers;
    };
    // What the window side does; start-up supplies it.
    struct WindowActions {
        std::function<void()> showWindow;
        std::function<void()> openSettings;
        std::function<void()> quit;
    };

    DesktopBusService(Dependencies dependencies, QObject* parent = nullptr);
    ~DesktopBusService() override;

    // Serves the object on the connection and takes the application id. False (and a
    // warning) when the bus is unreachable or another copy holds the id.
    bool publish(QDBusConnection connection);
    // The window side, once start-up has built it. The service is published before that, so
    // a launcher that starts Brevola through the bus is answered early; the window actions
    // it asked for meanwhile run now, in the order they came.
    void attachWindow(WindowActions window);

    // The status as the bus reports it: Active, Paused, PausedUntil, Reason.
    QVariantMap statusProperties() const;

    // org.freedesktop.Application
    void activate();
    void activateAction(const QString& name);
    // com.brevola.Brevola.Control; bad arguments are answered with a bus error.
    void pause(int minutes);
    void pauseUntilTomorrow();
    void resume();
    void showPreview(const QString& text);
    void quit();

signals:
    void statusChanged(const QVariantMap& properties);

private:
    FlashStatus currentStatus() const;
    void refreshStatus();
    void armRefreshTimer();
    // Runs a settings change; a failed write goes back to the caller as an error.
    void change(const QString& what, const std::function<void()>& apply);
    void fail(const QString& errorName, const QString& message);
    void announce(const QVariantMap& properties);
    // Runs the window action now, or once the window side is attached.
    void onWindow(std::function<void()> WindowActions::*action);

    Dependencies d_;
    std::optional<WindowActions> window_;
    std::vector<std::function<void()> WindowActions::*> pendingWindowActions_;
    FlashStatus status_;
    std::unique_ptr<TimerHandle> refreshTimer_;
    std::optional<QDBusConnection> connection_;
};

} // namespace brevola
