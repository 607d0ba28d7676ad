#pragma once

#include "models/app_settings.h"
#include "models/settings_enums.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

namespace brevola {

class Clock;

// What the status banner shows: why no flashes are coming right now, or that they are.
struct AffirmationStatusInfo {
    AffirmationStatus status = AffirmationStatus::active;
    QString title;
    std::optional<QString> subtitle;
    // A short glyph drawn at the banner's left.
    QString icon;
    QColor colour;
    bool showResume = false;
};

// In order: screen sharing (when auto-pause is on), a pause, the active hours on an active
// day, an inactive day.
AffirmationStatusInfo affirmationStatusInfo(const AppSettings& settings, bool recording,
                                            const Clock& clock);

// "1 hr 5 min", "3 min 10 sec", "45 sec", "12 min": whole units, truncated.
QString timeLeftText(std::chrono::milliseconds left);
// The 12-hour clock: "9:00 AM", "6:30 PM".
QString startTimeText(TimeOfDay time);
// "every day", "Mon–Fri", "weekends", or the days listed: "Mon, Wed, Fri".
QString daysSummary(const QList<int>& activeDays);
// "tomorrow", a weekday's full name, or "soon" when no day is active.
QString nextActiveDay(const QList<int>& activeDays, int todayWeekday);

} // namespace brevola
