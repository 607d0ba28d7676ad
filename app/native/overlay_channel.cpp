/*
 * Turns the library's overlay, display and login-item requests into named calls on a method
 * channel and checks the host's replies. Every call goes through invoke, which turns a closed
 * channel into InterruptedByShutdown. invokeForFlag and the two getters also catch host refusals,
 * log them, and return false, an empty list or none. Display entries are checked key by key for
 * type and range, and any mismatch throws MonitorInfoFormatError for the whole list.
 */
#include "native/overlay_channel.h"

#include "channel/method_channel.h"
#include "channel/overlay_protocol.h"
#include "core/interrupted_by_shutdown.h"
#include "core/logging.h"

#include <limits>

namespace brevola {
namespace {

// Returns the value only when its type is exactly the one asked for. A missing key gives an
// invalid variant, which the error names "missing".
QVariant requireType(const QVariantMap& map, QLatin1StringView key, QMetaType::Type type) {
    const QVariant value = map.value(key);
    if (value.typeId() != type) {
        throw MonitorInfoFormatError(
            QStringLiteral("Display entry: \"%1\" is %2, expected %3")
                .arg(key,
                     value.isValid() ? QLatin1String(value.typeName()) : QStringLiteral("missing"),
                     QLatin1String(QMetaType(type).name()))
                .toStdString());
    }
    return value;
}

int requireInt(const QVariantMap& map, QLatin1StringView key) {
    // The codec delivers every integer as 64 bits.
    const qint64 value = requireType(map, key, QMetaType::LongLong).toLongLong();
    // Values outside int are refused rather than truncated; for example, 3000000000 throws.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw MonitorInfoFormatError(
            QStringLiteral("Display entry: \"%1\" is out of range").arg(key).toStdString());
    return static_cast<int>(value);
}

// A null reply, or anything but a boolean, counts as "no".
bool isYes(const QVariant& reply) {
    return reply.metaType() == QMetaType::fromType<bool>() && reply.toBool();
}

// Throws MonitorInfoFormatError when a key is missing or holds another type.
MonitorInfo monitorFromMap(const QVariantMap& map) {
    MonitorInfo info;
    info.index = requireInt(map, overlay_protocol::monitor::index);
    info.name = requireType(map, overlay_protocol::monitor::name, QMetaType::QString).toString();
    // isMain must be a real boolean; a number such as 1 is refused.
    info.isMain = requireType(map, overlay_protocol::monitor::isMain, QMetaType::Bool).toBool();
    info.width = requireInt(map, overlay_protocol::monitor::width);
    info.height = requireInt(map, overlay_protocol::monitor::height);
    return info;
}

QLatin1StringView wireText(MonitorMode mode) {
    switch (mode) {
    case MonitorMode::primary:
        return overlay_protocol::monitor_mode::primary;
    case MonitorMode::all:
        return overlay_protocol::monitor_mode::all;
    case MonitorMode::specific:
        return overlay_protocol::monitor_mode::specific;
    }
    // Reached only by a value outside the enum; the return after it gives every path a value.
    Q_UNREACHABLE();
    return overlay_protocol::monitor_mode::primary;
}

// Built outside the coroutines: g++ 12 cannot compile a string literal macro or an
// initializer list inside one.
QVariantMap modeArguments(MonitorMode mode, std::optional<int> monitorIndex) {
    QVariantMap arguments{{overlay_protocol::key::mode, QString(wireText(mode))}};
    // Without an index, the key is left out altogether rather than sent as null.
    if (monitorIndex)
        arguments.insert(overlay_protocol::key::monitorIndex, *monitorIndex);
    return arguments;
}

} // namespace

OverlayChannel::OverlayChannel(channel::MethodChannel& channel) : channel_(channel) {}

void OverlayChannel::setHostCallHandler(channel::MethodCallHandler handler) {
    channel_.setMethodCallHandler(std::move(handler));
}

QCoro::Task<void> OverlayChannel::showOverlay(QVariantMap request) {
    // Nothing is caught here, so refusals and shutdown both reach the caller.
    co_await invoke(overlay_protocol::method::showOverlay, request);
}

QCoro::Task<void> OverlayChannel::hideOverlay() {
    co_await invoke(overlay_protocol::method::hideOverlay);
}

QCoro::Task<bool> OverlayChannel::isScreenBeingRecorded() {
    // The reply goes through QVariant::toBool, so a null reply reads as false.
    co_return (co_await invoke(overlay_protocol::method::isScreenBeingRecorded)).toBool();
}

QCoro::Task<QList<MonitorInfo>> OverlayChannel::getAvailableMonitors() {
    QVariant reply;
    try {
        reply = co_await invoke(overlay_protocol::method::getAvailableMonitors);
    } catch (const channel::PlatformException& refusal) {
        qCWarning(lcHost) << "[OverlayChannel] getAvailableMonitors refused:" << refusal.what();
        co_return QList<MonitorInfo>{};
    }
    // A null reply means no displays, not a format error.
    if (reply.isNull())
        co_return QList<MonitorInfo>{};
    if (reply.typeId() != QMetaType::QVariantList)
        throw MonitorInfoFormatError("The display list is not a list");

    QList<MonitorInfo> monitors;
    // One malformed entry throws for the whole reply, so a partial list is never returned.
    for (const QVariant& element : reply.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            throw MonitorInfoFormatError("A display entry is not a map");
        monitors.append(monitorFromMap(element.toMap()));
    }
    co_return monitors;
}

QCoro::Task<bool> OverlayChannel::setMonitorMode(MonitorMode mode,
                                                 std::optional<int> monitorIndex) {
    co_return co_await invokeForFlag(overlay_protocol::method::setMonitorMode,
                                     modeArguments(mode, monitorIndex));
}

QCoro::Task<bool> OverlayChannel::setLaunchAtLogin(bool enabled) {
    QVariantMap arguments;
    arguments.insert(overlay_protocol::key::enabled, enabled);
    co_return co_await invokeForFlag(overlay_protocol::method::setLaunchAtLogin,
                                     std::move(arguments));
}

QCoro::Task<std::optional<bool>> OverlayChannel::getLaunchAtLogin() {
    QVariant reply;
    try {
        reply = co_await invoke(overlay_protocol::method::getLaunchAtLogin);
    } catch (const channel::PlatformException& refusal) {
        qCWarning(lcHost) << "[OverlayChannel] getLaunchAtLogin refused:" << refusal.what();
        co_return std::nullopt;
    }
    // Anything but a boolean, null included, counts as the host not knowing.
    if (reply.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return reply.toBool();
}

QCoro::Task<QVariant> OverlayChannel::invoke(QString method, QVariant arguments) {
    try {
        // Only a closed channel is translated; PlatformException and every other exception pass
        // through unchanged.
        co_return co_await channel_.invokeMethod(method, arguments);
    } catch (const channel::ChannelClosedException& closed) {
        throw InterruptedByShutdown(closed.what());
    }
}

QCoro::Task<bool> OverlayChannel::invokeForFlag(QString method, QVariantMap arguments) {
    try {
        const QVariant reply = co_await invoke(method, arguments);
        co_return isYes(reply);
    } catch (const channel::PlatformException& refusal) {
        qCWarning(lcHost) << "[OverlayChannel]" << method << "refused:" << refusal.what();
        co_return false;
    }
}

} // namespace brevola
