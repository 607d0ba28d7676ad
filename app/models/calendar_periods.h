#pragma once

#include <QDateTime>

namespace brevola {

// Local midnight of the Monday of the moment's week, found by stepping back calendar days
// (so a 23- or 25-hour day does not shift it); on a Monday, that day's midnight.
inline QDateTime startOfWeek(const QDateTime& moment) {
    const QDate day = moment.date();
    return day.addDays(1 - day.dayOfWeek()).startOfDay();
}

// Local midnight of the first day of the moment's month.
inline QDateTime startOfMonth(const QDateTime& moment) {
    const QDate day = moment.date();
    return QDate(day.year(), day.month(), 1).startOfDay();
}

} // namespace brevola
