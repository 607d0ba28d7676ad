#pragma once

#include <QtGlobal>

namespace brevola {

// With TZ unset, the C library looks at /etc/localtime again on every local-time
// conversion; loading a long list converts three date-times a row. Naming that same file
// in TZ keeps the zone and makes the look-up happen once. A TZ the user set is kept.
// Call before any thread starts.
void pinLocalTimeZone();

// The local zone's offset from UTC at a moment, in seconds east of Greenwich, as the C
// library (and so QDateTime) sees it. Remembered per quarter of an hour: a long list asks
// about many moments close together, and offsets change only at rare transitions.
int localOffsetSeconds(qint64 msSinceEpoch);

// The moment at which local clocks show a wall-clock time, given as milliseconds since
// 1970-01-01T00:00 local. When clocks go back the repeated hour reads as its first
// occurrence; a time skipped when clocks go forward reads with the offset before the jump.
qint64 epochMsOfLocalTime(qint64 localMs);

// The other way: the local wall-clock time of a moment, as milliseconds since
// 1970-01-01T00:00 local. Ordering these orders times as local clocks show them.
inline qint64 localTimeOfEpochMs(qint64 msSinceEpoch) {
    return msSinceEpoch + qint64(localOffsetSeconds(msSinceEpoch)) * 1000;
}

} // namespace brevola
