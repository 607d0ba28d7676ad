#include "screens/history/history_dates.h"

#include "l10n/strings.h"

#include <QLocale>

namespace brevola {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kWeekdayNamesUpTo = 6;

const QLocale& usEnglish() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

QString historyDayKey(const QDateTime& displayedAt) {
    return displayedAt.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString formatDateHeader(const QDate& day, const QDateTime& now) {
    const QDate today = now.date();
    if (day == today)
        return Strings::todayLabel();
    if (day == today.addDays(-1))
        return Strings::yesterday();
    // Whole days from that day's midnight to now, as a stopwatch counts them.
    const qint64 wholeDays = day.startOfDay().msecsTo(now) / kDayMs;
    if (wholeDays > kWeekdayNamesUpTo)
        return usEnglish().toString(day, QStringLiteral("MMMM d, yyyy"));
    return usEnglish().toString(day, QStringLiteral("dddd"));
}

QString formatTileTime(const QDateTime& displayedAt) {
    return usEnglish().toString(displayedAt.time(), QStringLiteral("h:mm AP"));
}

} // namespace brevola
