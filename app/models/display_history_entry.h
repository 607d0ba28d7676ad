#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace brevola {

class ColumnSource;

// One display-log row joined with its affirmation's text.
struct DisplayHistoryEntry {
    qint64 id = 0;
    QString affirmationId;
    QDateTime displayedAt;
    qint64 durationMs = 0;
    QString position;
    // The text as shown, else the affirmation's current text, else none (deleted).
    std::optional<QString> affirmationContent;
    // The row carries its own copy of the shown text.
    bool hasStoredText = false;

    // Throws RecordReadError when a column has the wrong type.
    static DisplayHistoryEntry fromMap(const QVariantMap& row);
    static DisplayHistoryEntry fromRow(const ColumnSource& row);
};

// The number of flashes on one calendar day, the day given as local midnight.
struct DailyCount {
    QDateTime day;
    int count = 0;
    bool operator==(const DailyCount&) const = default;
};

} // namespace brevola
