#pragma once

#include "models/replace.h"
#include "models/settings_enums.h"
#include "models/time_of_day.h"
#include "models/voice.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace brevola {

class Clock;

struct AppSettingsChanges;

// Everything the user can set. A record made without arguments holds what the settings
// service has before it loads; what a new user gets is the loader's business.
struct AppSettings {
    int flashDurationMs = 500;
    FlashPosition flashPosition = FlashPosition::middleCenter;
    Intensity intensity = Intensity::medium;
    double flashFontSize = 32.0;
    TimeOfDay activeHoursStart{7, 0};
    TimeOfDay activeHoursEnd{23, 0};
    // 1 = Monday ... 7 = Sunday.
    QList<int> activeDays{1, 2, 3, 4, 5, 6, 7};
    Perspective perspective = Perspective::firstPerson;
    bool autoPauseRecording = true;
    bool startAtLogin = true;
    ThemeMode themeMode = ThemeMode::dark;
    MonitorMode monitorMode = MonitorMode::primary;
    int specificMonitorIndex = 0;
    bool ttsEnabled = false;
    TTSVoice ttsVoice = TTSVoice::whisper;
    double ttsVolume = 0.5;
    bool fontRotationEnabled = true;
    bool colourRotationEnabled = true;
    bool smartScheduleEnabled = true;
    QString userName;
    bool textBackgroundEnabled = true;
    bool audioChimeEnabled = false;
    QString deviceToken;
    bool onboardingComplete = false;
    bool isPaused = false;
    // End of a timed pause; none while not paused or paused indefinitely.
    std::optional<QDateTime> pausedUntil;

    // Fields not given keep their value; only pausedUntil can be cleared.
    AppSettings copyWith(const AppSettingsChanges& changes) const;

    // Whether today's weekday (local time) is one of the active days.
    bool isActiveDay(const Clock& clock) const;
    // Whether the current minute lies within the active hours, both ends included; a
    // window whose end is before its start runs past midnight.
    bool isWithinActiveHours(const Clock& clock) const;
    // A timed pause that has run out counts as over; otherwise the active hours and days.
    bool shouldDisplayAffirmations(const Clock& clock) const;
    // The base minutes of the intensity give or take half of them, picked by the
    // millisecond clock, kept within 1 to 60 minutes.
    std::chrono::minutes getNextFlashInterval(const Clock& clock) const;

    bool operator==(const AppSettings&) const = default;
};

// Every member has an initializer so designated initializers can name only the
// fields that change.
struct AppSettingsChanges {
    std::optional<int> flashDurationMs{};
    std::optional<FlashPosition> flashPosition{};
    std::optional<Intensity> intensity{};
    std::optional<double> flashFontSize{};
    std::optional<TimeOfDay> activeHoursStart{};
    std::optional<TimeOfDay> activeHoursEnd{};
    std::optional<QList<int>> activeDays{};
    std::optional<Perspective> perspective{};
    std::optional<bool> autoPauseRecording{};
    std::optional<bool> startAtLogin{};
    std::optional<ThemeMode> themeMode{};
    std::optional<MonitorMode> monitorMode{};
    std::optional<int> specificMonitorIndex{};
    std::optional<bool> ttsEnabled{};
    std::optional<TTSVoice> ttsVoice{};
    std::optional<double> ttsVolume{};
    std::optional<bool> fontRotationEnabled{};
    std::optional<bool> colourRotationEnabled{};
    std::optional<bool> smartScheduleEnabled{};
    std::optional<QString> userName{};
    std::optional<bool> textBackgroundEnabled{};
    std::optional<bool> audioChimeEnabled{};
    std::optional<QString> deviceToken{};
    std::optional<bool> onboardingComplete{};
    std::optional<bool> isPaused{};
    Replace<QDateTime> pausedUntil{};
};

} // namespace brevola
