#include "models/row_reader.h"

#include "models/affirmation.h"
#include "models/iso_date_time.h"

#include <algorithm>
#include <limits>

namespace brevola {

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
        return {.kind = Kind::text, .text = *static_cast<const QString*>(value.constData())};
    default:
        return {.kind = Kind::other};
    }
}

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
            if (entries_.size() < kMaxTexts)
                entries_.push_back({utf8.toByteArray(), made});
            return made;
        }
    });
}

void RowReader::fail(const char* column, const char* expected) const {
    throw RecordReadError(std::string(record_) + " row: column " + column + " is not " + expected);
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
    if (v.kind != StoredValue::Kind::text)
        fail(column, "text or NULL");
    return shared ? shared->textOf(v.text) : v.text.toString();
}

qint64 RowReader::requiredInteger(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind != StoredValue::Kind::integer)
        fail(column, "an integer");
    return v.integer;
}

int RowReader::integerOr(const char* column, int fallback) const {
    const StoredValue v = value(column);
    if (v.kind == StoredValue::Kind::null)
        return fallback;
    if (v.kind != StoredValue::Kind::integer)
        fail(column, "an integer or NULL");
    // A 64-bit value from another writer saturates instead of wrapping around.
    return static_cast<int>(std::clamp<qint64>(v.integer, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

double RowReader::numberOr(const char* column, double fallback) const {
    const StoredValue v = value(column);
    switch (v.kind) {
    case StoredValue::Kind::null:
        return fallback;
    case StoredValue::Kind::integer:
        return double(v.integer);
    case StoredValue::Kind::real:
        return v.real;
    default:
        fail(column, "a number or NULL");
    }
}

bool RowReader::isIntegerOne(const char* column) const {
    const StoredValue v = value(column);
    return v.kind == StoredValue::Kind::integer && v.integer == 1;
}

QDateTime RowReader::requiredDateTime(const char* column) const {
    const std::optional<QDateTime> parsed = parseIsoDateTime(requiredText(column));
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

qint64 RowReader::requiredEpochMs(const char* column) const {
    return epochMsOf(value(column), column);
}

std::optional<qint64> RowReader::strictOptionalEpochMs(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind == StoredValue::Kind::null)
        return std::nullopt;
    return epochMsOf(v, column);
}

std::optional<qint64> RowReader::lenientOptionalEpochMs(const char* column) const {
    const StoredValue v = value(column);
    if (v.kind != StoredValue::Kind::text)
        return std::nullopt;
    return parseIsoEpochMs(v.text);
}

qint64 RowReader::epochMsOf(const StoredValue& v, const char* column) const {
    const std::optional<qint64> parsed =
        v.kind == StoredValue::Kind::text ? parseIsoEpochMs(v.text) : std::optional<qint64>();
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

} // namespace brevola
