#include "services/settings/settings_codec.h"

#include "models/iso_date_time.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace brevola::SettingsCodec {
namespace {

// A file written by another build or by hand may hold any number; each is kept within the
// range where it means something, so no later arithmetic on it can overflow.
template <typename Number> struct Range {
    Number lowest;
    Number highest;
    Number clamp(Number value) const { return std::clamp(value, lowest, highest); }
};

constexpr Range<int> kFlashDurationMs{10, 2000};
constexpr Range<double> kFlashFontSize{18.0, 64.0};
constexpr Range<double> kTtsVolume{0.0, 1.0};
constexpr Range<int> kMonitorIndex{0, 63};
constexpr Range<int> kHour{0, 23};
constexpr Range<int> kMinute{0, 59};
constexpr Range<int> kWeekday{1, 7};

std::optional<int> readInt(const QString& text, Range<int> range) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int>(std::clamp<qlonglong>(value, range.lowest, range.highest));
}

// A NaN or infinite size or volume would be no usable setting either.
std::optional<double> readReal(const QString& text, Range<double> range) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(range.clamp(value)) : std::nullopt;
}

std::optional<TimeOfDay> readTime(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> hour = readInt(parts[0], kHour);
    const std::optional<int> minute = readInt(parts[1], kMinute);
    if (!hour || !minute)
        return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

QList<int> readDays(const QString& text) {
    if (text.isEmpty())
        return {1, 2, 3, 4, 5};
    QList<int> days;
    for (const QString& part : text.split(u','))
        days.append(readInt(part.trimmed(), kWeekday).value_or(1));
    return days;
}

QStringList readGoals(const QString& text) {
    QStringList goals;
    for (const QString& part : text.split(u',')) {
        const QString goal = part.trimmed();
        if (!goal.isEmpty())
            goals.append(goal);
    }
    return goals;
}

} // namespace

StoredSettings decode(const QMap<QString, QString>& table) {
    namespace Keys = SettingsKeys;
    auto text = [&table](const QString& key) { return table.value(key); };
    // Flags that are on unless stored as exactly "false", and off unless exactly "true".
    auto onUnlessFalse = [&](const QString& key) { return text(key) != u"false"; };
    auto offUnlessTrue = [&](const QString& key) { return text(key) == u"true"; };

    AppSettings s;
    s.deviceToken = text(Keys::deviceToken);
    s.flashDurationMs = readInt(text(Keys::flashDurationMs), kFlashDurationMs).value_or(500);
    s.flashPosition =
        flashPositionFromCode(text(Keys::flashPosition)).value_or(FlashPosition::middleCenter);
    s.intensity = intensityFromLabel(text(Keys::intensity)).value_or(Intensity::medium);
    s.flashFontSize = readReal(text(Keys::flashFontSize), kFlashFontSize).value_or(32.0);
    s.activeHoursStart = readTime(text(Keys::activeHoursStart)).value_or(TimeOfDay{9, 0});
    s.activeHoursEnd = readTime(text(Keys::activeHoursEnd)).value_or(TimeOfDay{18, 0});
    s.activeDays = readDays(text(Keys::activeDays));
    s.perspective = perspectiveFromId(text(Keys::perspective)).value_or(Perspective::firstPerson);
    s.autoPauseRecording = onUnlessFalse(Keys::autoPauseRecording);
    s.startAtLogin = onUnlessFalse(Keys::startAtLogin);
    s.themeMode = text(Keys::theme) == u"light" ? ThemeMode::light : ThemeMode::dark;
    s.monitorMode = monitorModeFromId(text(Keys::monitorMode)).value_or(MonitorMode::primary);
    s.specificMonitorIndex = readInt(text(Keys::specificMonitorIndex), kMonitorIndex).value_or(0);
    s.ttsEnabled = offUnlessTrue(Keys::ttsEnabled);
    s.ttsVoice = ttsVoiceFromId(text(Keys::ttsVoice));
    s.ttsVolume = readReal(text(Keys::ttsVolume), kTtsVolume).value_or(0.5);
    s.fontRotationEnabled = onUnlessFalse(Keys::fontRotationEnabled);
    s.colourRotationEnabled = onUnlessFalse(Keys::colourRotationEnabled);
    s.smartScheduleEnabled = onUnlessFalse(Keys::smartScheduleEnabled);
    s.userName = text(Keys::userName);
    s.textBackgroundEnabled = onUnlessFalse(Keys::textBackgroundEnabled);
    s.audioChimeEnabled = offUnlessTrue(Keys::audioChimeEnabled);
    s.onboardingComplete = offUnlessTrue(Keys::onboardingComplete);
    s.isPaused = offUnlessTrue(Keys::isPaused);
    // A pause end only means something while paused.
    if (s.isPaused)
        s.pausedUntil = parseIsoDateTime(text(Keys::pausedUntil));

    StoredSettings stored{s, std::nullopt, text(Keys::personalContext),
                          readGoals(text(Keys::selectedGoals))};
    if (!text(Keys::locale).isEmpty())
        stored.locale = text(Keys::locale);
    return stored;
}

QString encodeBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString encodeReal(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    const bool hasFractionOrExponent = text.contains(u'.') || text.contains(u'e');
    if (!hasFractionOrExponent && std::isfinite(value))
        text += QStringLiteral(".0");
    return text;
}

QString encodeTime(TimeOfDay time) {
    return QStringLiteral("%1:%2").arg(time.hour).arg(time.minute);
}

QString encodeDays(const QList<int>& days) {
    QStringList parts;
    for (const int day : days)
        parts.append(QString::number(day));
    return parts.join(u',');
}

QString encodeTheme(ThemeMode mode) {
    return mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
}

} // namespace brevola::SettingsCodec
