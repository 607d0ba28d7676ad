#include "core/local_time_zone.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <ctime>

namespace brevola {
namespace {

constexpr qint64 kSlotMs = 15 * 60 * 1000;

qint64 floorDiv(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

int offsetFromCLibrary(qint64 msSinceEpoch) {
    const std::time_t seconds = std::time_t(floorDiv(msSinceEpoch, 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return int(local.tm_gmtoff);
}

struct CachedSlot {
    qint64 slot = -1;
    int offsetSeconds = 0;
    bool valid = false;
};

} // namespace

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

int localOffsetSeconds(qint64 msSinceEpoch) {
    thread_local std::array<CachedSlot, 1024> cache;
    const qint64 slot = floorDiv(msSinceEpoch, kSlotMs);
    CachedSlot& entry = cache[std::size_t(slot) % cache.size()];
    if (entry.valid && entry.slot == slot)
        return entry.offsetSeconds;
    const int atStart = offsetFromCLibrary(slot * kSlotMs);
    // The rare quarter hour with a change inside it is never remembered.
    if (offsetFromCLibrary(slot * kSlotMs + kSlotMs - 1) != atStart)
        return offsetFromCLibrary(msSinceEpoch);
    entry = {slot, atStart, true};
    return atStart;
}

qint64 epochMsOfLocalTime(qint64 localMs) {
    // The offsets a day before and after; at most one transition lies between them.
    constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
    const int earlierOffset = localOffsetSeconds(localMs - kDayMs);
    const int laterOffset = localOffsetSeconds(localMs + kDayMs);
    // Nearly always: no transition near, one offset, one answer.
    if (earlierOffset == laterOffset)
        return localMs - qint64(earlierOffset) * 1000;
    const qint64 withEarlier = localMs - qint64(earlierOffset) * 1000;
    const qint64 withLater = localMs - qint64(laterOffset) * 1000;
    const bool earlierFits = localTimeOfEpochMs(withEarlier) == localMs;
    const bool laterFits = localTimeOfEpochMs(withLater) == localMs;
    if (earlierFits && laterFits)
        return std::min(withEarlier, withLater);
    if (laterFits)
        return withLater;
    return withEarlier;
}

} // namespace brevola
