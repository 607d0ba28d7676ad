#include "models/iso_date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace brevola {

QString toLocalIso(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    // A QDateTime holds whole milliseconds, so the microsecond part is always zero
    // and the short form is the whole story.
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

namespace {

// The form every writer stores, "yyyy-MM-ddTHH:mm:ss.zzz" with up to three more digits,
// read without a regular expression: loading a long list parses three per row.
std::optional<QDateTime> parseStoredForm(const QString& text) {
    const qsizetype length = text.size();
    if ((length != 23 && length != 26) || text[4] != QLatin1Char('-') ||
        text[7] != QLatin1Char('-') || text[10] != QLatin1Char('T') ||
        text[13] != QLatin1Char(':') || text[16] != QLatin1Char(':') ||
        text[19] != QLatin1Char('.'))
        return std::nullopt;
    int fields[7] = {};
    const int starts[7] = {0, 5, 8, 11, 14, 17, 20};
    const int widths[7] = {4, 2, 2, 2, 2, 2, 3};
    for (int field = 0; field < 7; ++field) {
        for (int i = 0; i < widths[field]; ++i) {
            const char16_t digit = text[starts[field] + i].unicode();
            if (digit < u'0' || digit > u'9')
                return std::nullopt;
            fields[field] = fields[field] * 10 + (digit - u'0');
        }
    }
    for (qsizetype i = 23; i < length; ++i)
        if (!text[i].isDigit())
            return std::nullopt;
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5], fields[6]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    if (std::optional<QDateTime> stored = parseStoredForm(text))
        return stored;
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
    const QTime time(number(4), number(5), number(6), millis);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    if (!match.captured(8).isEmpty())
        return QDateTime(date, time, QTimeZone::utc()).toLocalTime();
    if (!match.captured(9).isEmpty()) {
        const int sign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        const int offsetSeconds = sign * (number(10) * 3600 + number(11) * 60);
        if (number(10) > 23 || number(11) > 59)
            return std::nullopt;
        return QDateTime(date, time, QTimeZone(offsetSeconds)).toLocalTime();
    }
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace brevola
