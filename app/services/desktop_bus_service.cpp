/*
 * Serves the program's desktop bus interfaces and carries out their requests: the two adaptors
 * forward calls here, which change the pause through SettingsService, show previews through
 * OverlayService or run window actions. Window actions that arrive before attachWindow are queued
 * and replayed in order once a window is attached. A status snapshot in status_ is recomputed on
 * settings and recording changes and by a timer re-armed on each refresh; a change is emitted as a
 * Qt signal and, once publish has succeeded, sent as PropertiesChanged on the bus. Errors go back
 * to a bus caller as error replies, and are logged for local calls.
 */
#include "services/desktop_bus_service.h"

#include "channel/desktop_ids.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/timers.h"
#include "core/unawaited_task.h"
#include "models/iso_date_time.h"
#include "services/desktop/application_adaptor.h"
#include "services/desktop/control_adaptor.h"
#include "services/flash/pause_choice.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace brevola {
namespace {

constexpr qint64 kMinuteMs = 60'000;
// Lets the reply to Quit leave before the process ends.
constexpr int kQuitDelayMs = 50;

} // namespace

DesktopBusService::DesktopBusService(Dependencies dependencies, QObject* parent)
    : QObject(parent), d_(dependencies) {
    // The adaptors are children of this object; publish exports them with ExportAdaptors.
    new ApplicationAdaptor(*this);
    new ControlAdaptor(*this);
    // A baseline, so that the first refresh announces only a real change.
    status_ = currentStatus();
    connect(&d_.settings, &SettingsService::changed, this, &DesktopBusService::refreshStatus);
    connect(&d_.overlay, &OverlayService::recordingChanged, this,
            &DesktopBusService::refreshStatus);
    armRefreshTimer();
}

DesktopBusService::~DesktopBusService() = default;

bool DesktopBusService::publish(QDBusConnection connection) {
    if (!connection.isConnected()) {
        qCWarning(lcDesktop).noquote()
            << "[DesktopBusService] No session bus:" << connection.lastError().message();
        return false;
    }
    // The object is registered before the name, so it can answer as soon as the name is taken.
    if (!connection.registerObject(desktop::kObjectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktop).noquote()
            << "[DesktopBusService] Cannot serve" << desktop::kObjectPath << "on the session bus";
        return false;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection.interface()->registerService(desktop::kApplicationId,
                                                QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        qCWarning(lcDesktop).noquote()
            << "[DesktopBusService] Another program holds" << desktop::kApplicationId
            << "on the session bus; Brevola cannot be controlled from the desktop";
        // Leaves nothing served under the path when the name was not obtained.
        connection.unregisterObject(desktop::kObjectPath);
        return false;
    }
    // Set only after full success, so announce() sends bus signals only then.
    connection_ = connection;
    return true;
}

void DesktopBusService::attachWindow(WindowActions window) {
    window_ = std::move(window);
    // The list is emptied before the replay, and with window_ now set each action runs at once.
    for (const auto action : std::exchange(pendingWindowActions_, {}))
        onWindow(action);
}

void DesktopBusService::onWindow(std::function<void()> WindowActions::*action) {
    if (!window_) {
        pendingWindowActions_.push_back(action);
        return;
    }
    // An unset function in WindowActions is skipped.
    if (const std::function<void()>& run = *window_.*action)
        run();
}

FlashStatus DesktopBusService::currentStatus() const {
    return currentFlashStatus(d_.settings.settings(), d_.overlay.isRecording(), d_.clock);
}

// PausedUntil is an empty string without an end time, and Reason is empty while flashing is
// active.
QVariantMap DesktopBusService::statusProperties() const {
    const FlashStatus now = currentStatus();
    return {
        {desktop::property::kActive, now.isActive()},
        {desktop::property::kPaused, now.paused},
        {desktop::property::kPausedUntil,
         now.pausedUntil ? toLocalIso(*now.pausedUntil) : QString()},
        {desktop::property::kReason, now.isActive() ? QString() : statusIdentifier(now.status)},
    };
}

void DesktopBusService::activate() {
    onWindow(&WindowActions::showWindow);
}

void DesktopBusService::activateAction(const QString& name) {
    if (name == desktop::action::kPause15Minutes) {
        change(QStringLiteral("pause"),
               [this] { pauseFor(d_.settings, PauseChoice::fifteenMinutes, d_.clock); });
    } else if (name == desktop::action::kPause1Hour) {
        change(QStringLiteral("pause"),
               [this] { pauseFor(d_.settings, PauseChoice::oneHour, d_.clock); });
    } else if (name == desktop::action::kResume) {
        resume();
    } else if (name == desktop::action::kOpenSettings) {
        onWindow(&WindowActions::openSettings);
    } else {
        // The error lists every known action name for the caller.
        QStringList known;
        for (const QString& action : desktop::action::kAll)
            known << action;
        fail(desktop::error::kInvalidArgs,
             QStringLiteral("Unknown action \"%1\"; the actions are %2")
                 .arg(name, known.join(QStringLiteral(", "))));
    }
}

void DesktopBusService::pause(int minutes) {
    // For example -1, or anything above the maximum, is refused; 0 means a pause until resumed.
    if (minutes < 0 || minutes > desktop::kMaxPauseMinutes) {
        fail(desktop::error::kInvalidArgs,
             QStringLiteral("Pause takes 0 to %1 minutes (0 pauses until resumed), not %2")
                 .arg(desktop::kMaxPauseMinutes)
                 .arg(minutes));
        return;
    }
    change(QStringLiteral("pause"), [this, minutes] {
        if (minutes == 0)
            d_.settings.pause(std::nullopt);
        else
            d_.settings.pause(std::chrono::minutes(minutes));
    });
}

void DesktopBusService::pauseUntilTomorrow() {
    change(QStringLiteral("pause"),
           [this] { pauseFor(d_.settings, PauseChoice::untilTomorrow, d_.clock); });
}

void DesktopBusService::resume() {
    change(QStringLiteral("resume"), [this] { d_.settings.resume(); });
}

void DesktopBusService::showPreview(const QString& text) {
    // Trimmed before both checks; the length is counted in QString's UTF-16 units.
    const QString shown = text.trimmed();
    if (shown.isEmpty()) {
        fail(desktop::error::kInvalidArgs, QStringLiteral("ShowPreview needs a text to show"));
        return;
    }
    if (shown.size() > desktop::kMaxPreviewLength) {
        fail(desktop::error::kInvalidArgs,
             QStringLiteral("ShowPreview takes at most %1 characters, not %2")
                 .arg(desktop::kMaxPreviewLength)
                 .arg(shown.size()));
        return;
    }
    // runUnawaited gets the preview task with this service's log category and a description of the
    // step.
    runUnawaited(d_.overlay.showPreview(shown), lcDesktop(), QStringLiteral("[DesktopBusService]"),
                 QStringLiteral("showing a preview"));
}

void DesktopBusService::quit() {
    // setDelayedReply stops Qt from sending a second reply; the reply goes out first, and the quit
    // follows kQuitDelayMs later.
    if (calledFromDBus()) {
        setDelayedReply(true);
        connection().send(message().createReply());
        QTimer::singleShot(kQuitDelayMs, this, [this] { onWindow(&WindowActions::quit); });
        return;
    }
    onWindow(&WindowActions::quit);
}

void DesktopBusService::change(const QString& what, const std::function<void()>& apply) {
    // The pause flag and end are compared before and after, to tell a change that failed from one
    // that was applied but not saved.
    auto pauseState = [this] {
        const AppSettings& now = d_.settings.settings();
        return std::pair(now.isPaused, now.pausedUntil);
    };
    const auto before = pauseState();
    try {
        apply();
    } catch (const std::exception& error) {
        qCWarning(lcDesktop).noquote()
            << "[DesktopBusService]" << what << "failed:" << error.what();
        const QString reason = QString::fromUtf8(error.what());
        // A setter changes the running program before it writes: when only the write
        // failed, the change holds until Brevola ends, and the caller must hear that.
        const bool paused = d_.settings.settings().isPaused;
        if (pauseState() == before) {
            fail(desktop::error::kFailed,
                 QStringLiteral("Brevola could not %1: %2").arg(what, reason));
        } else {
            // Listeners hear the new state before the caller gets the error.
            refreshStatus();
            fail(desktop::error::kFailed,
                 (paused ? QStringLiteral("Brevola is paused, but the pause could not be saved "
                                          "(%1); it ends if Brevola restarts.")
                         : QStringLiteral("Brevola resumed, but this could not be saved (%1); "
                                          "it is paused again if Brevola restarts."))
                     .arg(reason));
        }
    }
}

void DesktopBusService::fail(const QString& errorName, const QString& message) {
    // A bus caller gets an error reply; a local call can only be logged.
    if (calledFromDBus())
        sendErrorReply(errorName, message);
    else
        qCWarning(lcDesktop).noquote() << "[DesktopBusService]" << message;
}

void DesktopBusService::refreshStatus() {
    const FlashStatus now = currentStatus();
    const bool changed = now != status_;
    status_ = now;
    // Re-armed on every refresh, even when nothing changed.
    armRefreshTimer();
    if (changed)
        announce(statusProperties());
}

void DesktopBusService::armRefreshTimer() {
    // Active hours turn at whole minutes, and a timed pause ends at its own moment.
    const qint64 nowMs = d_.clock.nowMs();
    // At 12:00:42.300, nowMs % 60000 is 42300, so the delay is 17700 ms to the next whole minute.
    qint64 delayMs = kMinuteMs - nowMs % kMinuteMs;
    if (status_.pausedUntil)
        delayMs = std::clamp<qint64>(status_.pausedUntil->toMSecsSinceEpoch() - nowMs, 1, delayMs);
    refreshTimer_ =
        d_.timers.start(std::chrono::milliseconds(delayMs), false, [this] { refreshStatus(); });
}

void DesktopBusService::announce(const QVariantMap& properties) {
    emit statusChanged(properties);
    // The Qt signal is emitted either way; the bus signal needs a published connection.
    if (!connection_)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(
        desktop::kObjectPath, desktop::kPropertiesInterface, QStringLiteral("PropertiesChanged"));
    // The standard PropertiesChanged arguments: the interface, the changed values, and an empty
    // list of invalidated names.
    changed << desktop::kControlInterface << properties << QStringList();
    connection_->send(changed);
}

} // namespace brevola
