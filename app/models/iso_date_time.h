#pragma once

#include <QAnyStringView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace brevola {

// The one date-time text every writer stores: local time, no zone designator,
// milliseconds always, microseconds only when not zero, e.g. 2025-03-14T09:26:53.589.
// Text comparison of two such values orders them in time.
QString toLocalIso(const QDateTime& moment);
QString toLocalIso(qint64 msSinceEpoch);
// The same form from microseconds since the epoch, with the three microsecond digits when
// they are not zero: what was stored is written back unchanged.
QString toLocalIsoUs(qint64 usSinceEpoch);

// Reads an ISO-8601 date-time: a date, optionally T (or a space) and a time with
// optional seconds and fraction, optionally Z or an offset. Without a zone the text
// is local time. Digits past the millisecond are dropped
// (parseIsoEpochUs keeps them). Nothing when the text is
// not a valid date-time.
std::optional<QDateTime> parseIsoDateTime(const QString& text);
// The same moment as milliseconds since the epoch. The stored form is read with plain
// arithmetic and no date object: loading a long list reads three per row.
std::optional<qint64> parseIsoEpochMs(QAnyStringView text);
// The same moment as microseconds since the epoch, keeping the digits past the millisecond.
std::optional<qint64> parseIsoEpochUs(QAnyStringView text);

} // namespace brevola
