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

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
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
