#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace brevola {

// Dates and times of the history list, in US English whatever the interface language.

// The day's key for grouping, "2025-03-14".
QString historyDayKey(const QDateTime& displayedAt);
// "Today", "Yesterday", the weekday ("Monday") within the last six whole days, else the
// full date ("March 4, 2025").
QString formatDateHeader(const QDate& day, const QDateTime& now);
// "9:05 PM".
QString formatTileTime(const QDateTime& displayedAt);

} // namespace brevola
