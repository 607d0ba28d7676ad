#pragma once

#include "models/app_settings.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// The keys of the settings table.
namespace SettingsKeys {
inline const QString deviceToken = QStringLiteral("device_token");
inline const QString flashDurationMs = QStringLiteral("flash_duration_ms");
inline const QString flashPosition = QStringLiteral("flash_position");
inline const QString intensity = QStringLiteral("intensity");
inline const QString flashFontSize = QStringLiteral("flash_font_size");
inline const QString activeHoursStart = QStringLiteral("active_hours_start");
inline const QString activeHoursEnd = QStringLiteral("active_hours_end");
inline const QString activeDays = QStringLiteral("active_days");
inline const QString perspective = QStringLiteral("perspective");
inline const QString autoPauseRecording = QStringLiteral("auto_pause_recording");
inline const QString startAtLogin = QStringLiteral("start_at_login");
inline const QString theme = QStringLiteral("theme");
inline const QString onboardingComplete = QStringLiteral("onboarding_complete");
inline const QString isPaused = QStringLiteral("is_paused");
inline const QString pausedUntil = QStringLiteral("paused_until");
inline const QString monitorMode = QStringLiteral("monitor_mode");
inline const QString specificMonitorIndex = QStringLiteral("specific_monitor_index");
inline const QString ttsEnabled = QStringLiteral("tts_enabled");
inline const QString ttsVoice = QStringLiteral("tts_voice");
inline const QString ttsVolume = QStringLiteral("tts_volume");
inline const QString fontRotationEnabled = QStringLiteral("font_rotation_enabled");
inline const QString colourRotationEnabled = QStringLiteral("colour_rotation_enabled");
inline const QString smartScheduleEnabled = QStringLiteral("smart_schedule_enabled");
inline const QString userName = QStringLiteral("user_name");
inline const QString textBackgroundEnabled = QStringLiteral("text_background_enabled");
inline const QString audioChimeEnabled = QStringLiteral("audio_chime_enabled");
inline const QString personalContext = QStringLiteral("personal_context");
inline const QString selectedGoals = QStringLiteral("selected_goals");
inline const QString locale = QStringLiteral("locale");
} // namespace SettingsKeys

// Everything the settings table holds, as loading reads it.
struct StoredSettings {
    AppSettings settings;
    std::optional<QString> locale;
    QString personalContext;
    QStringList selectedGoals;
};

// The texts the settings table stores, and how they are read back. Reading never fails:
// a missing or unreadable value gives that key's fallback, and a number outside its
// meaningful range is brought to the nearest end of it.
namespace SettingsCodec {

// The device token is taken as stored; the caller makes a new one when it is empty.
StoredSettings decode(const QMap<QString, QString>& table);

QString encodeBool(bool value);
// The shortest text that reads back the same number, always with a fractional part
// (32 is written 32.0).
QString encodeReal(double value);
// Hour and minute without leading zeros: 9:0, 18:30.
QString encodeTime(TimeOfDay time);
QString encodeDays(const QList<int>& days);
QString encodeTheme(ThemeMode mode);

} // namespace SettingsCodec
} // namespace brevola
