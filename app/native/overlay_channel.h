#pragma once

#include "models/settings_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace brevola {

namespace channel {
class MethodChannel;
}

// One connected display as the host reports it.
struct MonitorInfo {
    int index = 0;
    QString name;
    bool isMain = false;
    int width = 0;
    int height = 0;

    // The name, marked " (Main)" for the main display.
    QString displayName() const;

    // Throws MonitorInfoFormatError when a key is missing or holds another type.
    static MonitorInfo fromMap(const QVariantMap& map);

    bool operator==(const MonitorInfo&) const = default;
};

// The host sent a display list that does not have the agreed shape.
class MonitorInfoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library's client for the host's display and login-item operations. A refusal by
// the host (an error reply) turns into a harmless default so settings never fail on it;
// anything else, such as a host without a handler, reaches the caller.
class OverlayChannel {
public:
    static constexpr const char* kChannelName = "com.brevola.app/overlay";

    explicit OverlayChannel(channel::MethodChannel& channel);

    // The displays in the host's order; empty when the host refuses or answers null.
    QCoro::Task<QList<MonitorInfo>> getAvailableMonitors();
    // The index is sent only when given. True when the host accepted the mode.
    QCoro::Task<bool> setMonitorMode(MonitorMode mode,
                                     std::optional<int> monitorIndex = std::nullopt);
    // True when the host registered or removed the login item.
    QCoro::Task<bool> setLaunchAtLogin(bool enabled);

private:
    QCoro::Task<bool> invokeForFlag(QString method, QVariantMap arguments);

    channel::MethodChannel& channel_;
};

} // namespace brevola
