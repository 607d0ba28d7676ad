#pragma once

namespace brevola {

// An hour and minute of the day. Stored settings are taken as they are, so the numbers
// are not range-checked.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    constexpr int minutesOfDay() const { return hour * 60 + minute; }
    bool operator==(const TimeOfDay&) const = default;
};

} // namespace brevola
