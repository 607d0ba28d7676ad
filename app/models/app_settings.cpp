/*
 * Implements the AppSettings copy and the schedule checks. copyWith expands the settings table
 * once per field, and the checks read the current time from the given Clock.
 */
#include "models/app_settings.h"

#include "core/clock.h"

#include <algorithm>
#include <cmath>

namespace brevola {

AppSettings AppSettings::copyWith(const AppSettingsChanges& changes) const {
    AppSettings next;
// Expands to one assignment per field, taking either the change or the current value.
#define BREVOLA_COPY_SETTING(Type, name, ...) next.name = replaced(name, changes.name);
    BREVOLA_APP_SETTINGS(BREVOLA_COPY_SETTING)
#undef BREVOLA_COPY_SETTING
    return next;
}

bool AppSettings::isActiveDay(const Clock& clock) const {
    return activeDays.contains(clock.now().date().dayOfWeek());
}

bool AppSettings::isWithinActiveHours(const Clock& clock) const {
    const QTime time = clock.now().time();
    const int now = time.hour() * 60 + time.minute();
    const int start = activeHoursStart.minutesOfDay();
    const int end = activeHoursEnd.minutesOfDay();
    // With start 22:00 (1320) and end 06:00 (360), 23:30 (1410) is inside and 12:00 is outside.
    // When start equals end, only that one minute counts.
    if (end < start)
        return now >= start || now <= end;
    return start <= now && now <= end;
}

bool AppSettings::shouldDisplayAffirmations(const Clock& clock) const {
    // While paused, the active hours and days are not checked. Flashing resumes only once a set
    // pausedUntil has passed.
    if (isPaused)
        return pausedUntil && clock.nowMs() > pausedUntil->toMSecsSinceEpoch();
    return isWithinActiveHours(clock) && isActiveDay(clock);
}

std::chrono::minutes AppSettings::getNextFlashInterval(const Clock& clock) const {
    const int base = baseMinutes(intensity);
    const auto jitter = static_cast<qint64>(std::round(base * 0.5));
    const qint64 span = 2 * jitter + 1;
    // The clock's milliseconds are the only randomness: cheap, and different every time.
    const qint64 draw = ((clock.nowMs() % span) + span) % span;
    const qint64 minutes = std::clamp<qint64>(base + draw - jitter, 1, 60);
    return std::chrono::minutes(minutes);
}

} // namespace brevola
