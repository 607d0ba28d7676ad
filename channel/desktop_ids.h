#pragma once

#include <QString>

#include <array>

// The names under which Brevola meets the desktop: one application id for the desktop
// entry, the session bus, the AppStream metadata and the window class.
namespace brevola::desktop {

inline const QString kApplicationId = QStringLiteral("com.brevola.Brevola");
inline const QString kObjectPath = QStringLiteral("/com/brevola/Brevola");
inline const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
inline const QString kControlInterface = QStringLiteral("com.brevola.Brevola.Control");
inline const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

namespace property {
inline const QString kActive = QStringLiteral("Active");
inline const QString kPaused = QStringLiteral("Paused");
// Local ISO-8601 time without a zone; empty unless a timed pause runs.
inline const QString kPausedUntil = QStringLiteral("PausedUntil");
// Empty while flashing; otherwise why not, e.g. "outside_active_hours".
inline const QString kReason = QStringLiteral("Reason");
} // namespace property

// The desktop entry's launcher actions, by the names the entry gives them.
namespace action {
inline const QString kPause15Minutes = QStringLiteral("pause-15-minutes");
inline const QString kPause1Hour = QStringLiteral("pause-1-hour");
inline const QString kResume = QStringLiteral("resume");
inline const QString kOpenSettings = QStringLiteral("open-settings");
inline const std::array<QString, 4> kAll{kPause15Minutes, kPause1Hour, kResume, kOpenSettings};
} // namespace action

namespace error {
inline const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
inline const QString kFailed = QStringLiteral("org.freedesktop.DBus.Error.Failed");
} // namespace error

// The longest pause a caller may ask for, in minutes: one year.
inline constexpr int kMaxPauseMinutes = 365 * 24 * 60;
// The longest text a preview shows; affirmations are a sentence or two.
inline constexpr int kMaxPreviewLength = 500;

} // namespace brevola::desktop
