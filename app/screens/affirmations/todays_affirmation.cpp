/*
 * Counts the active records, turns the time since a fixed local midnight into whole days, and
 * returns the active record at that rotating position.
 */
#include "screens/affirmations/todays_affirmation.h"

#include <algorithm>

namespace brevola {

std::optional<Affirmation> todaysAffirmation(const QList<Affirmation>& affirmations,
                                             const QDateTime& now) {
    const auto isActive = [](const Affirmation& a) { return a.isActive(); };
    const qint64 count = std::count_if(affirmations.cbegin(), affirmations.cend(), isActive);
    if (count == 0)
        return std::nullopt;
    constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
    const QDateTime epoch(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
    const qint64 days = epoch.msecsTo(now) / kDayMs;
    // The remainder keeps the sign of days, so a time before the epoch still lands in range: days
    // -3 with count 4 gives -3, then (-3 + 4) % 4 = 1.
    qint64 position = ((days % count) + count) % count;
    for (const Affirmation& affirmation : affirmations) {
        // position only counts down on active records, so inactive ones are skipped without a
        // copy.
        if (affirmation.isActive() && position-- == 0)
            return affirmation;
    }
    return std::nullopt;
}

} // namespace brevola
