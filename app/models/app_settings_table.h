#pragma once

// One row per field of AppSettings, in declaration order. Everything else is made from
// these rows: the record's fields and their initial values, the changes copyWith takes,
// the settings table's keys, how each value is read and written as text, and the range
// a number is kept within on loading and on every change.
//
// Each row is X(type, field, initial, key, codec, fallback, range), written on two lines:
// the record's side first, then the stored side.
// - initial: what a record made without arguments holds (the service before it loads)
// - key: the key in the settings table; never change one, stored files rely on it
// - codec: how the value is written as text and read back (services/settings/setting_codecs.h)
// - fallback: what loading gives when the key is missing or its text cannot be read
// - range: within(lowest, highest) for a number, anyValue otherwise
//
// clang-format off
#define BREVOLA_APP_SETTINGS(X)                                                                    \
    X(int,                      flashDurationMs,       500,                                        \
      "flash_duration_ms",       Whole,         500,                          within(10, 2000))    \
    X(FlashPosition,            flashPosition,         FlashPosition::middleCenter,                \
      "flash_position",          PositionCode,  FlashPosition::middleCenter,  anyValue)            \
    X(Intensity,                intensity,             Intensity::medium,                          \
      "intensity",               IntensityLabel, Intensity::medium,           anyValue)            \
    X(double,                   flashFontSize,         32.0,                                       \
      "flash_font_size",         Real,          32.0,                         within(18.0, 64.0))  \
    X(TimeOfDay,                activeHoursStart,      (TimeOfDay{7, 0}),                          \
      "active_hours_start",      HourMinute,    (TimeOfDay{9, 0}),            anyValue)            \
    X(TimeOfDay,                activeHoursEnd,        (TimeOfDay{23, 0}),                         \
      "active_hours_end",        HourMinute,    (TimeOfDay{18, 0}),           anyValue)            \
    /* 1 = Monday ... 7 = Sunday */                                                                \
    X(QList<int>,               activeDays,            (QList<int>{1, 2, 3, 4, 5, 6, 7}),          \
      "active_days",             DayList,       (QList<int>{1, 2, 3, 4, 5}),  anyValue)            \
    X(Perspective,              perspective,           Perspective::firstPerson,                   \
      "perspective",             PerspectiveId, Perspective::firstPerson,     anyValue)            \
    X(bool,                     autoPauseRecording,    true,                                       \
      "auto_pause_recording",    Flag,          true,                         anyValue)            \
    X(bool,                     startAtLogin,          true,                                       \
      "start_at_login",          Flag,          true,                         anyValue)            \
    X(ThemeMode,                themeMode,             ThemeMode::dark,                            \
      "theme",                   ThemeName,     ThemeMode::dark,              anyValue)            \
    X(MonitorMode,              monitorMode,           MonitorMode::primary,                       \
      "monitor_mode",            MonitorModeId, MonitorMode::primary,         anyValue)            \
    X(int,                      specificMonitorIndex,  0,                                          \
      "specific_monitor_index",  Whole,         0,                            within(0, 63))       \
    X(bool,                     ttsEnabled,            false,                                      \
      "tts_enabled",             Flag,          false,                        anyValue)            \
    X(TTSVoice,                 ttsVoice,              TTSVoice::whisper,                          \
      "tts_voice",               VoiceId,       TTSVoice::whisper,            anyValue)            \
    X(double,                   ttsVolume,             0.5,                                        \
      "tts_volume",              Real,          0.5,                          within(0.0, 1.0))    \
    X(bool,                     fontRotationEnabled,   true,                                       \
      "font_rotation_enabled",   Flag,          true,                         anyValue)            \
    X(bool,                     colourRotationEnabled, true,                                       \
      "colour_rotation_enabled", Flag,          true,                         anyValue)            \
    X(bool,                     smartScheduleEnabled,  true,                                       \
      "smart_schedule_enabled",  Flag,          true,                         anyValue)            \
    X(QString,                  userName,              QString(),                                  \
      "user_name",               Text,          QString(),                    anyValue)            \
    X(bool,                     textBackgroundEnabled, true,                                       \
      "text_background_enabled", Flag,          true,                         anyValue)            \
    X(bool,                     audioChimeEnabled,     false,                                      \
      "audio_chime_enabled",     Flag,          false,                        anyValue)            \
    /* Empty when not stored: loading makes a new one */                                           \
    X(QString,                  deviceToken,           QString(),                                  \
      "device_token",            Text,          QString(),                    anyValue)            \
    X(bool,                     onboardingComplete,    false,                                      \
      "onboarding_complete",     Flag,          false,                        anyValue)            \
    X(bool,                     isPaused,              false,                                      \
      "is_paused",               Flag,          false,                        anyValue)            \
    /* End of a timed pause; none while not paused or paused indefinitely */                      \
    X(std::optional<QDateTime>, pausedUntil,           std::nullopt,                               \
      "paused_until",            PauseEnd,      std::nullopt,                 anyValue)
// clang-format on
