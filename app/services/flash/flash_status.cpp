#include "services/flash/flash_status.h"

#include "core/clock.h"
#include "models/app_settings.h"

namespace brevola {

FlashStatus currentFlashStatus(const AppSettings& settings, bool recording, const Clock& clock) {
    FlashStatus result;
    result.paused = settings.isPaused;
    const QDateTime now = clock.now();
    const bool timerRunning =
        settings.isPaused && settings.pausedUntil && *settings.pausedUntil > now;
    if (timerRunning)
        result.pausedUntil = settings.pausedUntil;

    if (recording && settings.autoPauseRecording)
        result.status = AffirmationStatus::screenRecording;
    else if (settings.isPaused)
        result.status = timerRunning ? AffirmationStatus::pausedWithTimer
                                     : AffirmationStatus::pausedIndefinitely;
    else if (!settings.isActiveDay(clock))
        result.status = AffirmationStatus::inactiveWeekday;
    else if (!settings.isWithinActiveHours(clock))
        result.status = AffirmationStatus::outsideActiveHours;
    else
        result.status = AffirmationStatus::active;
    return result;
}

QString statusIdentifier(AffirmationStatus status) {
    switch (status) {
    case AffirmationStatus::active:
        return QStringLiteral("active");
    case AffirmationStatus::pausedIndefinitely:
        return QStringLiteral("paused_indefinitely");
    case AffirmationStatus::pausedWithTimer:
        return QStringLiteral("paused_with_timer");
    case AffirmationStatus::outsideActiveHours:
        return QStringLiteral("outside_active_hours");
    case AffirmationStatus::inactiveWeekday:
        return QStringLiteral("inactive_weekday");
    case AffirmationStatus::screenRecording:
        return QStringLiteral("screen_recording");
    }
    return {};
}

} // namespace brevola
