/*
 * Turns the values of one database row into typed results. StoredValue::of sorts a QVariant into a
 * kind without copying its text. RowReader asks its ColumnSource for a column and checks the kind.
 * A required read that fails throws RecordReadError through fail. Any other read that fails
 * returns a fallback and reports the column to OddValues through noteOdd. SharedTexts lets
 * repeated UTF-8 texts come back as one shared QString, and OddValues::summary turns the counts
 * into a log line.
 */
#include "models/row_reader.h"

#include "models/affirmation.h"
#include "models/iso_date_time.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevola {

// Invalid and null variants both give the default StoredValue, whose kind is null. Int and
// LongLong both widen to qint64. Any other type, such as a bool or a byte array, becomes other,
// which the readers treat as unreadable.
StoredValue StoredValue::of(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return {.kind = Kind::integer, .integer = value.toLongLong()};
    case QMetaType::Double:
        return {.kind = Kind::real, .real = value.toDouble()};
    case QMetaType::QString:
        // The view points at the string the variant holds, so it is usable only while that variant
        // lives and stays unchanged.
        return {.kind = Kind::text, .text = *static_cast<const QString*>(value.constData())};
    default:
        return {.kind = Kind::other};
    }
}

// The cache is searched in order by comparing bytes, so a lookup costs at most kMaxTexts (32)
// comparisons. A view that is not UTF-8 is converted on every call and never cached.
QString SharedTexts::textOf(QAnyStringView text) {
    return text.visit([this](auto view) -> QString {
        // Only SQLite's own UTF-8 is shared; text from elsewhere comes in few rows.
        if constexpr (!std::is_same_v<decltype(view), QUtf8StringView>) {
            return view.toString();
        } else {
            const QByteArrayView utf8(view.data(), view.size());
            for (const Entry& entry : entries_) {
                if (entry.utf8 == utf8)
                    return entry.text;
            }
            QString made = view.toString();
            // Once 32 texts are held, a new text is still returned but not remembered, and the
            // first texts met keep their places.
            if (entries_.size() < kMaxTexts)
                entries_.push_back({utf8.toByteArray(), made});
            return made;
        }
    });
}

// QMap iterates in key order, so columns come out sorted by their byte names: interval_days comes
// before repetition_count, whichever was noted first.
QString OddValues::summary() const {
    QStringList parts;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
        parts.append(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(it.key())).arg(it.value()));
    return parts.join(QStringLiteral(", "));
}

void RowReader::fail(const char* column, const char* expected) const {
    // With record "settings" and column "theme", the message reads "settings row: column theme is
    // not text".
    throw RecordReadError(std::string(record_) + " row: column " + column + " is not " + expected);
}

void RowReader::noteOdd(const char* column) const {
    // Without an OddValues the caller still gets its fallback; the column just goes unrecorded.
    if (odd_)
        odd_->note(column);
}

QString RowReader::requiredText(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind != StoredValue::Kind::text)
        fail(column, "text");
    return v.text.toString();
}

std::optional<QString> RowReader::optionalText(const char* column, SharedTexts* shared) const {
    const StoredValue v = value(column);
    if (v.kind == StoredValue::Kind::null)
        return std::nullopt;
    if (v.kind != StoredValue::Kind::text) {
        noteOdd(column);
        return std::nullopt;
    }
    // Without a SharedTexts, every call makes a new QString from the view.
    return shared ? shared->textOf(v.text) : v.text.toString();
}

qint64 RowReader::requiredInteger(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind != StoredValue::Kind::integer)
        fail(column, "an integer");
    return v.integer;
}

int RowReader::integerOr(const char* column, int fallback) const {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const StoredValue v = value(column);
    switch (v.kind) {
    case StoredValue::Kind::null:
        return fallback;
    case StoredValue::Kind::integer:
        // A 64-bit value from another writer saturates instead of wrapping around.
        if (v.integer < kMin || v.integer > kMax)
            noteOdd(column);
        // Example: 5000000000 becomes 2147483647 and -5000000000 becomes -2147483648, and the
        // column is noted for that row.
        return static_cast<int>(std::clamp<qint64>(v.integer, kMin, kMax));
    case StoredValue::Kind::real:
        // Every real is noted, even a whole one such as 3.0.
        noteOdd(column);
        // NaN must be caught here: clamp would pass NaN through, and casting NaN to int is
        // undefined.
        if (std::isnan(v.real))
            return fallback;
        // The value is cut toward zero, then clamped: 2.9 gives 2, -2.9 gives -2, 1e12 gives
        // 2147483647, and the infinities go to the range's ends.
        return static_cast<int>(std::clamp(std::trunc(v.real), double(kMin), double(kMax)));
    default:
        noteOdd(column);
        return fallback;
    }
}

double RowReader::numberOr(const char* column, double fallback) const {
    const StoredValue v = value(column);
    switch (v.kind) {
    case StoredValue::Kind::null:
        return fallback;
    case StoredValue::Kind::integer:
        // Integers beyond 2^53 lose precision in this conversion.
        return double(v.integer);
    case StoredValue::Kind::real:
        return v.real;
    // Text and other kinds are noted; only NULL gives the fallback without a note.
    default:
        noteOdd(column);
        return fallback;
    }
}

bool RowReader::isIntegerOne(const char* column) const {
    const StoredValue v = value(column);
    return v.kind == StoredValue::Kind::integer && v.integer == 1;
}

QDateTime RowReader::requiredDateTime(const char* column) const {
    // A value that is not text fails inside requiredText with "is not text" before any parsing.
    // Only text that does not parse fails with "a date-time".
    const std::optional<QDateTime> parsed = parseIsoDateTime(requiredText(column));
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

qint64 RowReader::requiredEpochUs(const char* column) const {
    const StoredValue v = value(column);
    const std::optional<qint64> parsed =
        v.kind == StoredValue::Kind::text ? parseIsoEpochUs(v.text) : std::optional<qint64>();
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

std::optional<qint64> RowReader::optionalEpochUs(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind == StoredValue::Kind::null)
        return std::nullopt;
    const std::optional<qint64> parsed =
        v.kind == StoredValue::Kind::text ? parseIsoEpochUs(v.text) : std::optional<qint64>();
    // A value that is present but is not text, or does not parse, is noted and, like NULL, gives
    // none.
    if (!parsed)
        noteOdd(column);
    return parsed;
}

} // namespace brevola
