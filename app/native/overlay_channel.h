#pragma once

#include "models/monitor_info.h"
#include "models/settings_enums.h"

#include "channel/method_channel.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace brevola {

// The host sent a display list that does not have the agreed shape.
class MonitorInfoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library's one way to the host. For the display and login-item operations a
// refusal by the host (an error reply) turns into a harmless default so settings never
// fail on it; anything else, such as a host without a handler, reaches the caller. The
// flash operations pass every failure on: the scheduler decides what a refusal means.
// A call cut off because the channel closed (the program is shutting down) ends with
// InterruptedByShutdown, so nobody above this class needs to know the channel's exceptions.
class OverlayChannel {
public:
    explicit OverlayChannel(channel::MethodChannel& channel);

    // Handles the calls the host sends (display sleep and wake); none stops handling.
    void setHostCallHandler(channel::MethodCallHandler handler);

    QCoro::Task<void> showOverlay(QVariantMap request);
    QCoro::Task<void> hideOverlay();
    QCoro::Task<bool> isScreenBeingRecorded();

    // The displays in the host's order; empty when the host refuses or answers null.
    QCoro::Task<QList<MonitorInfo>> getAvailableMonitors();
    // The index is sent only when given. True when the host accepted the mode.
    QCoro::Task<bool> setMonitorMode(MonitorMode mode,
                                     std::optional<int> monitorIndex = std::nullopt);
    // True when the host registered or removed the login item.
    QCoro::Task<bool> setLaunchAtLogin(bool enabled);
    // Whether the login item is registered; none when the host cannot tell (it refuses
    // or answers something other than a boolean).
    QCoro::Task<std::optional<bool>> getLaunchAtLogin();

private:
    QCoro::Task<QVariant> invoke(QString method, QVariant arguments = {});
    QCoro::Task<bool> invokeForFlag(QString method, QVariantMap arguments);

    channel::MethodChannel& channel_;
};

} // namespace brevola
