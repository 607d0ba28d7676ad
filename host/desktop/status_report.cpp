#include "host/desktop/status_report.h"

#include "channel/desktop_ids.h"
#include "models/iso_date_time.h"

#include <nlohmann/json.hpp>

namespace brevola::host {
namespace {

namespace property = desktop::property;

nlohmann::ordered_json textOrNull(const QString& text) {
    return text.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text.toStdString());
}

QString notFlashingBecause(const QString& reason) {
    if (reason == QLatin1String("outside_active_hours"))
        return QStringLiteral("outside the active hours");
    if (reason == QLatin1String("inactive_weekday"))
        return QStringLiteral("not an active day");
    if (reason == QLatin1String("screen_recording"))
        return QStringLiteral("screen sharing detected");
    return reason;
}

} // namespace

QString statusText(const QVariantMap& properties) {
    if (properties.value(property::kActive).toBool())
        return QStringLiteral("Active: affirmations are flashing");
    const QString reason = properties.value(property::kReason).toString();
    if (properties.value(property::kPaused).toBool() &&
        reason != QLatin1String("screen_recording")) {
        const std::optional<QDateTime> until =
            parseIsoDateTime(properties.value(property::kPausedUntil).toString());
        return until ? QStringLiteral("Paused until %1")
                           .arg(until->toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                     : QStringLiteral("Paused until resumed");
    }
    return QStringLiteral("Not flashing: %1").arg(notFlashingBecause(reason));
}

QByteArray statusJson(const QVariantMap& properties) {
    const nlohmann::ordered_json status = {
        {"active", properties.value(property::kActive).toBool()},
        {"paused", properties.value(property::kPaused).toBool()},
        {"paused_until", textOrNull(properties.value(property::kPausedUntil).toString())},
        {"reason", textOrNull(properties.value(property::kReason).toString())},
    };
    return QByteArray::fromStdString(status.dump());
}

} // namespace brevola::host
