/*
 * Turns the settings, the screen-recording flag and the clock into the banner's status, checking
 * causes in a fixed order where the first that applies wins. Recording with auto-pause comes
 * before a pause, and a pause comes before the schedule. The schedule is judged first by active
 * day, then by active hours. The text helpers format the time left, a start time, the active days
 * and the next active day for the subtitles.
 */
#include "widgets/affirmation_status.h"

#include "core/clock.h"
#include "theme/status_colours.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace brevola {

namespace {

constexpr std::array<const char*, 7> kShortDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 7> kFullDays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};

// Every state except active uses the caution colour; resume defaults to false, so only the two
// pause states ask for the Resume button.
AffirmationStatusInfo caution(AffirmationStatus status, const QString& title,
                              const QString& subtitle, const QString& icon, bool resume = false) {
    return {status, title, subtitle, icon, StatusColours::caution(), resume};
}

} // namespace

AffirmationStatusInfo affirmationStatusInfo(const AppSettings& settings, bool recording,
                                            const Clock& clock) {
    if (recording && settings.autoPauseRecording)
        return caution(AffirmationStatus::screenRecording,
                       QStringLiteral("Screen sharing detected"),
                       QStringLiteral("Affirmations paused for privacy"), QStringLiteral("⧉"));
    if (settings.isPaused) {
        const qint64 now = clock.nowMs();
        // A pause with no end, or one whose end has already passed, reads as indefinite instead of
        // showing zero or negative time left.
        if (!settings.pausedUntil || settings.pausedUntil->toMSecsSinceEpoch() <= now)
            return caution(
                AffirmationStatus::pausedIndefinitely, QStringLiteral("Affirmations paused"),
                QStringLiteral("Tap Resume to start again"), QStringLiteral("⏸"), true);
        const std::chrono::milliseconds left(settings.pausedUntil->toMSecsSinceEpoch() - now);
        return caution(AffirmationStatus::pausedWithTimer, QStringLiteral("Affirmations paused"),
                       QStringLiteral("Resuming in ") + timeLeftText(left), QStringLiteral("⏸"),
                       true);
    }
    const QDateTime now = clock.now();
    if (settings.isActiveDay(clock)) {
        if (settings.isWithinActiveHours(clock))
            return {AffirmationStatus::active,
                    QStringLiteral("Affirmations active"),
                    std::nullopt,
                    QStringLiteral("✔"),
                    StatusColours::positive(),
                    false};
        // Minutes since midnight: 8:45 gives 525, which is before a 9:00 start (540), so the hours
        // have yet to begin today; at or after the start they have ended and restart tomorrow.
        const int minute = now.time().hour() * 60 + now.time().minute();
        const QString lead = minute < settings.activeHoursStart.minutesOfDay()
                                 ? QStringLiteral("Will start at ")
                                 : QStringLiteral("Resumes tomorrow at ");
        return caution(AffirmationStatus::outsideActiveHours,
                       QStringLiteral("Outside active hours"),
                       lead + startTimeText(settings.activeHoursStart), QStringLiteral("◷"));
    }
    return caution(AffirmationStatus::inactiveWeekday, QStringLiteral("Not scheduled today"),
                   QStringLiteral("Runs ") + daysSummary(settings.activeDays) +
                       QStringLiteral(" • Resumes ") +
                       nextActiveDay(settings.activeDays, now.date().dayOfWeek()),
                   QStringLiteral("▦"));
}

QString timeLeftText(std::chrono::milliseconds left) {
    using namespace std::chrono;
    // Each unit is truncated: 3,900,000 ms gives 1 hour, and 65 minutes mod 60 gives 5, so the
    // text reads "1 hr 5 min".
    const auto hours = duration_cast<std::chrono::hours>(left).count();
    if (hours >= 1) {
        const auto minutes = duration_cast<std::chrono::minutes>(left).count() % 60;
        return minutes == 0 ? QStringLiteral("%1 hr").arg(hours)
                            : QStringLiteral("%1 hr %2 min").arg(hours).arg(minutes);
    }
    const auto totalSeconds = duration_cast<std::chrono::seconds>(left).count();
    if (totalSeconds < 60)
        return QStringLiteral("%1 sec").arg(totalSeconds);
    const auto minutes = totalSeconds / 60;
    const auto seconds = totalSeconds % 60;
    // Above four minutes the seconds are dropped: 310 s reads "5 min", while 190 s reads "3 min 10
    // sec".
    if (minutes > 4 || seconds == 0)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 min %2 sec").arg(minutes).arg(seconds);
}

QString startTimeText(TimeOfDay time) {
    // Hours 0 and 12 both show as 12, so 0:05 reads "12:05 AM" and 12:30 reads "12:30 PM".
    const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute, 2, 10, QLatin1Char('0'))
        .arg(time.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString daysSummary(const QList<int>& activeDays) {
    const auto weekend = [](int day) { return day == 6 || day == 7; };
    if (activeDays.size() == 7)
        return QStringLiteral("every day");
    // Days are numbered 1 for Monday to 7 for Sunday, as QDate::dayOfWeek gives them and as the
    // name tables are ordered.
    if (activeDays.size() == 5 && std::none_of(activeDays.begin(), activeDays.end(), weekend))
        return QStringLiteral("Mon–Fri");
    if (activeDays.size() == 2 && activeDays.contains(6) && activeDays.contains(7))
        return QStringLiteral("weekends");
    QList<int> sorted = activeDays;
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    // Values outside 1 to 7 are skipped instead of indexing past the table.
    for (const int day : sorted)
        if (day >= 1 && day <= 7)
            names.append(QString::fromLatin1(kShortDays[static_cast<std::size_t>(day - 1)]));
    return names.join(QStringLiteral(", "));
}

QString nextActiveDay(const QList<int>& activeDays, int todayWeekday) {
    for (int k = 1; k <= 7; ++k) {
        // Walks the seven days after today and wraps Sunday round to Monday. With today 6
        // (Saturday) and k=2, (6-1+2)%7+1 = 1, which is Monday. When k reaches 7 it checks today
        // itself a week on.
        const int day = (todayWeekday - 1 + k) % 7 + 1;
        if (activeDays.contains(day))
            return k == 1 ? QStringLiteral("tomorrow")
                          : QString::fromLatin1(kFullDays[static_cast<std::size_t>(day - 1)]);
    }
    return QStringLiteral("soon");
}

} // namespace brevola
