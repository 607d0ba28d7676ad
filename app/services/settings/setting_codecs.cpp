/*
 * Turns each setting's stored text into a typed value and back, with one reader and writer pair
 * per kind of value. Readers give none when the text holds nothing usable and otherwise keep
 * numbers within their range. The hour, minute and weekday parts share Whole::read through
 * readWithin, and each writer produces the form its reader accepts.
 */
#include "services/settings/setting_codecs.h"

#include "models/iso_date_time.h"

#include <QLocale>

#include <limits>

namespace brevola::SettingsCodec {
namespace {

// Hours run 0 to 23, minutes 0 to 59 and weekdays 1 to 7; a part outside is brought to the nearest
// end, so "25:70" reads as 23:59.
constexpr Range<int> kHour{0, 23};
constexpr Range<int> kMinute{0, 59};
constexpr Range<int> kWeekday{1, 7};

std::optional<int> readWithin(const QString& text, Range<int> range) {
    const std::optional<int> value = Whole::read(text);
    // For an int, limit only clamps and never gives none, so none here means the text was no
    // integer.
    return value ? limit(*value, range) : std::nullopt;
}

} // namespace

std::optional<bool> Flag::read(const QString& text) {
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

QString Flag::write(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<int> Whole::read(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // toLongLong fails beyond the range of qlonglong, giving none; a text within it but beyond int
    // is clamped, so "3000000000" reads as 2147483647.
    return static_cast<int>(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

QString Whole::write(int value) {
    return QString::number(value);
}

std::optional<double> Real::read(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A text that reads as infinite or NaN gives none, so it never reaches later arithmetic.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString Real::write(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    const bool hasFractionOrExponent = text.contains(u'.') || text.contains(u'e');
    // The finiteness test keeps "inf" and "nan", which hold neither '.' nor 'e', free of a ".0";
    // 32 becomes "32.0", while 0.5 and 1e+20 stay as written.
    if (!hasFractionOrExponent && std::isfinite(value))
        text += QStringLiteral(".0");
    return text;
}

std::optional<TimeOfDay> HourMinute::read(const QString& text) {
    // "9:0" splits into two parts; "9" or "9:0:0" give another count and read as none.
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> hour = readWithin(parts[0], kHour);
    const std::optional<int> minute = readWithin(parts[1], kMinute);
    if (!hour || !minute)
        return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

QString HourMinute::write(TimeOfDay value) {
    return QStringLiteral("%1:%2").arg(value.hour).arg(value.minute);
}

std::optional<QList<int>> DayList::read(const QString& text) {
    QList<int> days;
    // Checked before splitting, since splitting an empty text gives one empty part, which would
    // read as Monday and turn no day into [1].
    if (text.isEmpty())
        return days;
    for (const QString& part : text.split(u','))
        days.append(readWithin(part.trimmed(), kWeekday).value_or(1));
    return days;
}

QString DayList::write(const QList<int>& value) {
    QStringList parts;
    for (const int day : value)
        parts.append(QString::number(day));
    return parts.join(u',');
}

std::optional<PauseEnd::Value> PauseEnd::read(const QString& text) {
    // The outer optional is always engaged, so a row's fallback never replaces a pause end; only
    // the inner value from parseIsoDateTime can be empty.
    return std::optional<Value>(std::in_place, parseIsoDateTime(text));
}

QString PauseEnd::write(const Value& value) {
    return value ? toLocalIso(*value) : QString();
}

std::optional<QStringList> GoalList::read(const QString& text) {
    QStringList goals;
    for (const QString& part : text.split(u',')) {
        const QString goal = part.trimmed();
        // Splitting an empty text gives one empty part, which is dropped here, so empty text reads
        // as an empty list; the result is always engaged.
        if (!goal.isEmpty())
            goals.append(goal);
    }
    return goals;
}

QString GoalList::write(const QStringList& value) {
    return value.join(u',');
}

} // namespace brevola::SettingsCodec
