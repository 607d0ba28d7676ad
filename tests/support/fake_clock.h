#pragma once

#include "core/clock.h"

namespace brevola::test {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const QDateTime& start) : nowMs_(start.toMSecsSinceEpoch()) {}

    qint64 nowMs() const override { return nowMs_; }
    void set(const QDateTime& moment) { nowMs_ = moment.toMSecsSinceEpoch(); }
    void advanceMs(qint64 ms) { nowMs_ += ms; }

private:
    qint64 nowMs_;
};

// A local date-time for tables of cases: localTime(2025, 3, 14, 9, 26).
inline QDateTime localTime(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime);
}

// The same as milliseconds since the epoch, as records keep their date-times.
inline qint64 localMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int ms = 0) {
    return localTime(year, month, day, hour, minute, second, ms).toMSecsSinceEpoch();
}

} // namespace brevola::test
