#include "models/iso_date_time.h"

#include "core/local_time_zone.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cstdio>

namespace brevola {
namespace {

// Rounds towards the past, also before 1970.
qint64 floorDiv(qint64 value, qint64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

QString toLocalIso(qint64 msSinceEpoch) {
    return toLocalIso(QDateTime::fromMSecsSinceEpoch(msSinceEpoch));
}

QString toLocalIso(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    // A QDateTime holds whole milliseconds, so the microsecond part is always zero
    // and the short form is the whole story. Written digit by digit: Qt's formatter
    // reads the pattern and asks the locale for every field, which a long import pays
    // for once per line. Years of other widths keep Qt's own form.
    if (!local.isValid() || date.year() < 1 || date.year() > 9999)
        return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QTime time = local.time();
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(),
                  date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec());
    return QString::fromLatin1(text, 23);
}

QString toLocalIsoUs(qint64 usSinceEpoch) {
    const qint64 ms = floorDiv(usSinceEpoch, 1000);
    const qint64 micro = usSinceEpoch - ms * 1000;
    QString text = toLocalIso(ms);
    if (micro != 0)
        text += QStringLiteral("%1").arg(micro, 3, 10, QLatin1Char('0'));
    return text;
}

namespace {

// The fields of the form every writer stores, "yyyy-MM-ddTHH:mm:ss.zzz" with up to three
// more digits, read without a regular expression.
struct StoredFields {
    int year, month, day, hour, minute, second, ms, micro;
};

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

char16_t unitAt(QStringView text, qsizetype i) {
    return text[i].unicode();
}
char16_t unitAt(QLatin1StringView text, qsizetype i) {
    return text[i].unicode();
}
char16_t unitAt(QUtf8StringView text, qsizetype i) {
    return char16_t(uchar(text[i]));
}

bool isAsciiDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// The value of a microsecond digit, or -1. QString's own test takes digits of every
// script; the 8-bit views take ASCII only, and the caller reads any other text again as a
// QString.
int microsecondDigit(QStringView text, qsizetype i) {
    return text[i].isDigit() ? text[i].digitValue() : -1;
}
template <typename View> int microsecondDigit(View text, qsizetype i) {
    const char16_t unit = unitAt(text, i);
    return isAsciiDigit(unit) ? unit - u'0' : -1;
}

template <typename View> std::optional<StoredFields> parseStoredFields(View text) {
    const qsizetype length = text.size();
    if ((length != 23 && length != 26) || unitAt(text, 4) != u'-' || unitAt(text, 7) != u'-' ||
        unitAt(text, 10) != u'T' || unitAt(text, 13) != u':' || unitAt(text, 16) != u':' ||
        unitAt(text, 19) != u'.')
        return std::nullopt;
    int fields[7] = {};
    const int starts[7] = {0, 5, 8, 11, 14, 17, 20};
    const int widths[7] = {4, 2, 2, 2, 2, 2, 3};
    for (int field = 0; field < 7; ++field) {
        for (int i = 0; i < widths[field]; ++i) {
            const char16_t digit = unitAt(text, starts[field] + i);
            if (!isAsciiDigit(digit))
                return std::nullopt;
            fields[field] = fields[field] * 10 + (digit - u'0');
        }
    }
    int micro = 0;
    for (qsizetype i = 23; i < length; ++i) {
        const int digit = microsecondDigit(text, i);
        if (digit < 0)
            return std::nullopt;
        micro = micro * 10 + digit;
    }
    const StoredFields f{fields[0], fields[1], fields[2], fields[3],
                         fields[4], fields[5], fields[6], micro};
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > daysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return f;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
qint64 daysSinceEpoch(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// Any ISO-8601 form we read, with the microseconds past the millisecond apart.
std::optional<std::pair<QDateTime, int>> parseAnyForm(const QString& text) {
    if (const std::optional<StoredFields> f = parseStoredFields(QStringView(text)))
        return std::pair(QDateTime(QDate(f->year, f->month, f->day),
                                   QTime(f->hour, f->minute, f->second, f->ms), Qt::LocalTime),
                         f->micro);
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d)(?::(\d\d)(?::(\d\d)(?:[.,](\d{1,9}))?)?)?)"
            R"((?:(Z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&match](int group) { return match.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    const QString fraction = match.captured(7);
    const int millis = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    const int micro =
        fraction.size() <= 3 ? 0 : (fraction + QStringLiteral("00")).mid(3, 3).toInt();
    const QTime time(number(4), number(5), number(6), millis);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    if (!match.captured(8).isEmpty())
        return std::pair(QDateTime(date, time, QTimeZone::utc()).toLocalTime(), micro);
    if (!match.captured(9).isEmpty()) {
        const int sign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        const int offsetSeconds = sign * (number(10) * 3600 + number(11) * 60);
        if (number(10) > 23 || number(11) > 59)
            return std::nullopt;
        return std::pair(QDateTime(date, time, QTimeZone(offsetSeconds)).toLocalTime(), micro);
    }
    return std::pair(QDateTime(date, time, Qt::LocalTime), micro);
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    if (const auto parsed = parseAnyForm(text))
        return parsed->first;
    return std::nullopt;
}

std::optional<qint64> parseIsoEpochUs(QAnyStringView text) {
    const std::optional<StoredFields> f =
        text.visit([](auto view) { return parseStoredFields(view); });
    if (f) {
        const qint64 localMs = daysSinceEpoch(f->year, f->month, f->day) * 86'400'000 +
                               ((qint64(f->hour) * 60 + f->minute) * 60 + f->second) * 1000 + f->ms;
        return epochMsOfLocalTime(localMs) * 1000 + f->micro;
    }
    if (const auto parsed = parseAnyForm(text.toString()))
        return parsed->first.toMSecsSinceEpoch() * 1000 + parsed->second;
    return std::nullopt;
}

std::optional<qint64> parseIsoEpochMs(QAnyStringView text) {
    if (const std::optional<qint64> us = parseIsoEpochUs(text))
        return floorDiv(*us, 1000);
    return std::nullopt;
}

} // namespace brevola
