#include "host/overlay/overlay_request.h"

#include "channel/overlay_protocol.h"

#include "host/overlay/argument_types.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevola::host {
namespace {

bool holdsOnlyNumbers(const QVariantMap& map) {
    for (const QVariant& value : map)
        if (!isNumber(value))
            return false;
    return true;
}

// A fraction that is absent or not finite places the flash in the middle; others are
// held to the display, so no value can push the window off screen or overflow its
// coordinates.
double fraction(const QVariantMap& position, const QString& key) {
    const double value = position.value(key, 0.5).toDouble();
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.5;
}

std::optional<QString> optionalText(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    return isText(value) ? std::optional(value.toString()) : std::nullopt;
}

bool optionalBoolean(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    return isBoolean(value) && value.toBool();
}

} // namespace

std::optional<OverlayRequest> OverlayRequest::fromArguments(const QVariant& arguments) {
    if (!isMap(arguments))
        return std::nullopt;
    const QVariantMap map = arguments.toMap();
    const QVariant text = map.value(overlay_protocol::key::text);
    if (!isText(text))
        return std::nullopt;
    const QVariant duration = map.value(overlay_protocol::key::duration);
    if (!isInteger(duration))
        return std::nullopt;
    const QVariant position = map.value(overlay_protocol::key::position);
    if (!isMap(position) || !holdsOnlyNumbers(position.toMap()))
        return std::nullopt;

    OverlayRequest request;
    request.text = text.toString();
    // The hide timer counts in int milliseconds; a negative duration hides at once.
    request.durationMs =
        std::clamp<qint64>(duration.toLongLong(), 0, std::numeric_limits<int>::max());
    request.positionX = fraction(position.toMap(), overlay_protocol::key::x);
    request.positionY = fraction(position.toMap(), overlay_protocol::key::y);
    const QVariant fontSize = map.value(overlay_protocol::key::fontSize);
    if (isNumber(fontSize) && std::isfinite(fontSize.toDouble()))
        request.fontSize = std::clamp(fontSize.toDouble(), kMinFontSize, kMaxFontSize);
    request.textColor = optionalText(map, overlay_protocol::key::textColor);
    request.textBackground = optionalBoolean(map, overlay_protocol::key::textBackground);
    request.playChime = optionalBoolean(map, overlay_protocol::key::playChime);
    request.imagePath = optionalText(map, overlay_protocol::key::imagePath);
    request.fontFamily = optionalText(map, overlay_protocol::key::fontFamily);
    return request;
}

} // namespace brevola::host
