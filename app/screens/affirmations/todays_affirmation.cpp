#include "screens/affirmations/todays_affirmation.h"

namespace brevola {

std::optional<Affirmation> todaysAffirmation(const QList<Affirmation>& active,
                                             const QDateTime& now) {
    if (active.isEmpty())
        return std::nullopt;
    constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
    const QDateTime epoch(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
    const qint64 days = epoch.msecsTo(now) / kDayMs;
    const qint64 count = active.size();
    return active.at(static_cast<qsizetype>(((days % count) + count) % count));
}

} // namespace brevola
