#pragma once

#include <QString>

namespace brevola {

// An hour and minute of the day. Stored settings are taken as they are, so the numbers
// are not range-checked.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    constexpr int minutesOfDay() const { return hour * 60 + minute; }
    bool operator==(const TimeOfDay&) const = default;
};

// The time on the 12-hour clock: "9:05 AM", "12:00 AM" for midnight, "6:30 PM".
inline QString toTwelveHourText(TimeOfDay time) {
    const int hourOfPeriod = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hourOfPeriod)
        .arg(time.minute, 2, 10, QLatin1Char('0'))
        .arg(time.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace brevola
