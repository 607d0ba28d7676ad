#pragma once

#include "models/settings_enums.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace brevola {

class Clock;
struct AppSettings;

// Why flashes are or are not coming right now, as the status banner and the desktop's
// control interface report it.
struct FlashStatus {
    AffirmationStatus status = AffirmationStatus::active;
    bool paused = false;
    // The end of a timed pause that has not run out yet.
    std::optional<QDateTime> pausedUntil;

    bool isActive() const { return status == AffirmationStatus::active; }
    bool operator==(const FlashStatus&) const = default;
};

// Screen sharing (with auto-pause on) wins over a pause, a pause over the active hours,
// and the active days over the hours. A timed pause whose end has passed but which the
// scheduler has not ended yet reads as paused until resumed.
FlashStatus currentFlashStatus(const AppSettings& settings, bool recording, const Clock& clock);

// The state in lower case with underscores ("paused_with_timer"), for scripts.
QString statusIdentifier(AffirmationStatus status);

} // namespace brevola
